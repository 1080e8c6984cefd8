// Fills the switches and settings from the configuration modules and from the command line.
#pragma once

#include <set>
#include <string>

#include "app/Global.h"

namespace app {

// Where patches are unpacked, under the writable path. Its files take precedence over the packaged ones.
inline constexpr const char* kHotPatchFolder = "deploy/patches/";

// A module is a JSON object of values by name; its entry "require" names a module to load first. One loader
// serves one start, so a restart reads every module anew.
class ConfigLoader {
public:
    explicit ConfigLoader(GlobalTable& global) : global_(global) {}

    // Loads a module, once. One that exists nowhere yields an error line and false. A malformed copy in the
    // hot-patch folder is logged and passed over; a malformed packaged one throws platform::StartError.
    bool require(const std::string& module);

    // Applies one NAME=VALUE. Throws platform::StartError when there is no such name or the value does not
    // suit.
    void set(const std::string& assignment);

private:
    void loadFile(const std::string& path);

    GlobalTable& global_;
    std::set<std::string> loaded_;
};

}  // namespace app
