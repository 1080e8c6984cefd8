/*
 * Turns downloaded text into version data without throwing on malformed JSON. Broken text and
 * missing fields take the same path: `member` finds nothing, `textOf` gives an empty text, and the
 * parser then returns no value or skips the entry. Version texts are split into numbers by
 * `partsOf`, for the check in `parseVersionCtrl` and for comparing.
 */
#include "app/update/UpdateFiles.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "app/utils/string_util.h"

namespace app {
namespace {

using nlohmann::json;

json decode(std::string_view text) {
    // The `false` turns exceptions off: broken text gives a discarded value, which is neither an
    // object nor an array.
    return json::parse(text, nullptr, false);
}

// Null when there is no such member, or no object.
const json& member(const json& object, const std::string& name) {
    // Static, because the reference handed out has to outlive the call.
    static const json absent;
    const auto found = object.find(name);
    return found != object.end() ? *found : absent;
}

// A text or a whole number as text; anything else is empty.
std::string textOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_number_integer() ? value.dump() : "";
}

// A part that is no number counts as -1.
std::vector<int> partsOf(std::string_view version) {
    std::vector<int> parts;
    for (const std::string& part : string_util::split(version, ".")) {
        // "1.x.3" becomes 1, -1, 3. `parsePatchNumber` refuses negative numbers, so -1 cannot come
        // from a real part.
        parts.push_back(parsePatchNumber(part).value_or(-1));
    }
    return parts;
}

std::map<std::string, std::string> textsOf(const json& object) {
    std::map<std::string, std::string> texts;
    if (!object.is_object()) return texts;
    for (const auto& entry : object.items()) {
        if (!entry.value().is_string()) continue;
        if (std::string text = textOf(entry.value()); !text.empty()) texts[entry.key()] = std::move(text);
    }
    return texts;
}

}  // namespace

std::optional<VersionCtrl> parseVersionCtrl(std::string_view text, const std::string& section) {
    const json file = decode(text);
    const json& platform = member(file, section);
    const std::string version = textOf(member(platform, "version"));
    const std::optional<int> patch = parsePatchNumber(textOf(member(platform, "patch")));
    if (!patch || std::ranges::count(partsOf(version), -1) > 0) return std::nullopt;
    return VersionCtrl{version, *patch, textsOf(member(file, "download"))};
}

std::optional<int> parsePatchFile(std::string_view text) {
    // The decoded document lives until this statement ends, and `textOf` copies the text out
    // before that.
    return parsePatchNumber(textOf(member(decode(text), "patch")));
}

std::optional<std::vector<ThemeVersion>> parseThemeList(std::string_view text) {
    const json file = decode(text);
    if (!file.is_array()) return std::nullopt;
    std::vector<ThemeVersion> themes;
    for (const json& entry : file) {
        const json& theme = member(entry, "theme");
        ThemeVersion read{textOf(member(theme, "id")), textOf(member(theme, "version"))};
        // An entry without an id or version is skipped and the rest still count, so a list may
        // come out empty.
        if (!read.id.empty() && !read.version.empty()) themes.push_back(std::move(read));
    }
    return themes;
}

std::optional<VideoList> parseVideoList(std::string_view text) {
    const json file = decode(text);
    if (!file.is_object()) return std::nullopt;
    return textsOf(file);
}

std::optional<int> parsePatchNumber(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, number);
    // The end check refuses "12a", whose leading digits `from_chars` accepts. The sign check
    // refuses "-5", and a number too large for an int sets the error.
    if (read.ec != std::errc() || read.ptr != end || text.starts_with('-')) return std::nullopt;
    return number;
}

int compareVersionByStr(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty()) return 0;
    const std::vector<int> ours = partsOf(first);
    const std::vector<int> theirs = partsOf(second);
    if (ours == theirs) return 0;
    // Vectors compare part by part as numbers: "1.10" is newer than "1.9", though as text it would
    // sort first.
    return ours < theirs ? -1 : 1;
}

}  // namespace app
