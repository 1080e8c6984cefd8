// What the installed package says of itself. It is always read from the package: a patch cannot change what
// it is a patch of.
#pragma once

#include <optional>
#include <string>

#include "app/update/UpdateFiles.h"

namespace app::Package {

// The section of the version control files that this platform reads: "ios" on iOS and the Mac, "android"
// on the rest.
std::string platformSection();
// A file under the package's "src/" folder, or "" when there is none.
std::string read(const char* folder, const std::string& name);
// The package's version and patch number; none when it names no version.
std::optional<VersionCtrl> versions();

}  // namespace app::Package
