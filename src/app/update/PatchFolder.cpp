/*
 * Keeps the installed patch, its label file and the stored patch number in agreement. label writes
 * into the folder that waits aside, so the swap brings number and version in together, and
 * storeNumber then copies the number to the user data. setAsideIfForAnotherPackage compares the
 * labelled version with the package's and moves a patch that does not match out of the way.
 */
#include "app/update/PatchFolder.h"

#include <fmt/core.h>

#include "app/ConfigLoader.h"
#include "app/update/Package.h"
#include "app/utils/string_util.h"
#include "app/utils/userdata_util.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app::PatchFolder {
namespace {

// Two lines: the number, and the package version that the patch is for. Patches installed before the
// version was written carry the number alone.
constexpr const char* kLabelFile = "patch_number";

struct Label {
    std::optional<int> number;
    std::string version;
};

std::string path() {
    return platform::System::get().files().writablePath() + kHotPatchFolder;
}

// "7\n1.2.0\n" gives number 7 and version "1.2.0"; a lone "7" gives an empty version, which
// setAsideIfForAnotherPackage leaves in place.
Label readLabel() {
    const std::string text = platform::System::get().files().read(path() + kLabelFile).value_or("");
    const std::vector<std::string> lines = string_util::split(text, "\n");
    return {parsePatchNumber(lines[0]), lines.size() > 1 ? lines[1] : ""};
}

}  // namespace

SwappedFolder folder() {
    return SwappedFolder(path());
}

// The text is part of what is signed, so changing even the line break invalidates existing
// signatures.
std::string signedLine(std::string_view number, std::string_view version) {
    return fmt::format("quembry patch {} for {}\n", number, version);
}

bool label(const SwappedFolder& patch, std::string_view number, std::string_view version) {
    return platform::Files::write(patch.aside() + kLabelFile, fmt::format("{}\n{}\n", number, version));
}

void storeNumber() {
    const std::optional<int> number = readLabel().number;
    const std::string& key = Global.config.USERDATA_KEY_STR_LOCAL_SMALL_VERSION;
    if (number && userdata_util::get_int(key) != *number) userdata_util::save_int(key, *number);
}

bool setAsideIfForAnotherPackage() {
    const Label label = readLabel();
    const std::optional<VersionCtrl> package = Package::versions();
    if (label.version.empty() || !package || label.version == package->version) return false;
    platform::log("PatchFolder: the patch was made for the package {}, and this is {}", label.version,
                  package->version);
    return setAside();
}

bool setAside() {
    std::string patch = path();
    // The folder constant ends in a slash, which is dropped to name the folder itself.
    patch.pop_back();
    return platform::Files::isFolder(patch) && platform::Files::setAside(patch);
}

}  // namespace app::PatchFolder
