/*
 * Reads files from the installed package's "src/" folder and parses its version control file for
 * the running platform. A missing file reaches the parser as empty text, so versions has no
 * separate check for it.
 */
#include "app/update/Package.h"

#include "app/define/update_define.h"
#include "platform/System.h"

namespace app::Package {

std::string platformSection() {
    const platform::Target target = platform::System::get().target();
    return target == platform::Target::Ios || target == platform::Target::Mac ? "ios" : "android";
}

std::string read(const char* folder, const std::string& name) {
    const platform::Files& files = platform::System::get().files();
    return files.read(files.packagePath() + "src/" + folder + name).value_or("");
}

std::optional<VersionCtrl> versions() {
    return parseVersionCtrl(read(kVersionsFolder, kVersionFile), platformSection());
}

}  // namespace app::Package
