#include "app/update/PatchFolder.h"

#include "app/ConfigLoader.h"
#include "app/update/UpdateFiles.h"
#include "app/utils/userdata_util.h"
#include "platform/System.h"

namespace app::PatchFolder {
namespace {

constexpr const char* kLabelFile = "patch_number";

std::string path() {
    return platform::System::get().files().writablePath() + kHotPatchFolder;
}

}  // namespace

SwappedFolder folder() {
    return SwappedFolder(path());
}

bool label(const SwappedFolder& patch, std::string_view number) {
    return platform::Files::write(patch.aside() + kLabelFile, number);
}

void storeNumber() {
    const std::optional<int> number =
        parsePatchNumber(platform::System::get().files().read(path() + kLabelFile).value_or(""));
    const std::string& key = Global.config.USERDATA_KEY_STR_LOCAL_SMALL_VERSION;
    if (number && userdata_util::get_int(key) != *number) userdata_util::save_int(key, *number);
}

bool setAside() {
    std::string patch = path();
    patch.pop_back();
    return platform::Files::isFolder(patch) && platform::Files::setAside(patch);
}

}  // namespace app::PatchFolder
