// Reads the files of the download server. Each parser takes any bytes at all, and gives nothing for those
// that are not the file it expects.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One platform's section of the version control file, and the endpoints that the file replaces.
struct VersionCtrl {
    std::string version;
    int patch = 0;
    // By role, such as "patches_url". None is empty.
    std::map<std::string, std::string> download;
};

struct ThemeVersion {
    std::string id;
    std::string version;
};

// A video's name, and the MD5 digest of its file.
using VideoList = std::map<std::string, std::string>;

std::optional<VersionCtrl> parseVersionCtrl(std::string_view text, const std::string& section);
// The "patch" of a platform version file, or of a patch info.
std::optional<int> parsePatchFile(std::string_view text);
std::optional<std::vector<ThemeVersion>> parseThemeList(std::string_view text);
std::optional<VideoList> parseVideoList(std::string_view text);

// Decimal digits alone.
std::optional<int> parsePatchNumber(std::string_view text);
// -1 when the first is older, 1 when it is newer, and 0 when they are equal or either is empty. "1.2" is
// older than "1.2.0".
int compareVersionByStr(std::string_view first, std::string_view second);

}  // namespace app
