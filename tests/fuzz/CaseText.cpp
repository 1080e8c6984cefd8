/*
 * Carries arbitrary bytes through JSON, which holds only Unicode text. textOfBytes stores each
 * byte as the character with that number; bytesOf turns such characters back into bytes and then
 * puts the real content in place of the marks. parseCase refuses deep nesting, so code that walks
 * a parsed case can recurse.
 */
#include "fuzz/CaseText.h"

namespace fuzz {
namespace {

constexpr int kDeepestCase = 12;
constexpr std::size_t kDepth = 100'000;
constexpr std::size_t kLength = 5'000;

void replaceFirst(std::string& text, const std::string& mark, const std::string& replacement) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), replacement);
}

// U+0080 to U+00FF take two bytes, the first being C2 or C3: C3 A9 becomes E9. Larger characters
// keep their UTF-8 bytes.
std::string narrowed(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool fitsAByte = text[i] == '\xC2' || text[i] == '\xC3';
        bytes += fitsAByte ? static_cast<char>((text[i] & 0x03) << 6 | (text[i + 1] & 0x3F)) : text[i];
        i += fitsAByte ? 1 : 0;
    }
    return bytes;
}

}  // namespace

json parseCase(std::string_view input) {
    bool tooDeep = false;
    // Returning false only drops a part of the value, so the flag is what discards the whole case.
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth > kDeepestCase;
        return !tooDeep;
    };
    json value = json::parse(input, watchDepth, false);
    return tooDeep ? json(json::value_t::discarded) : value;
}

const json& member(const json& object, const std::string& name) {
    static const json absent;
    return object.contains(name) ? object.at(name) : absent;
}

std::string bytesOf(const json& value, const Marks& marks) {
    std::string bytes = value.is_string() ? narrowed(value.get<std::string>()) : value.dump();
    for (const auto& [mark, text] : marks) {
        // In dumped JSON a mark sits inside a quoted string, so its text is escaped and loses its
        // own quotes.
        const std::string quoted = json(text).dump(-1, ' ', false, json::error_handler_t::replace);
        replaceFirst(bytes, mark, value.is_string() ? text : quoted.substr(1, quoted.size() - 2));
    }
    // In JSON the quotes go together with the mark, which turns the string into a real list.
    const std::string deep = value.is_string() ? kDeep : json(kDeep).dump();
    if (bytes.find(deep) != std::string::npos) {
        replaceFirst(bytes, deep, std::string(kDepth, '[') + std::string(kDepth, ']'));
    }
    replaceFirst(bytes, kLong, std::string(kLength, 'A'));
    return bytes;
}

json textOfBytes(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        if (byte >= 0x80) text += static_cast<char>(0xC0 | byte >> 6);
        text += static_cast<char>(byte >= 0x80 ? 0x80 | (byte & 0x3F) : byte);
    }
    return text;
}

}  // namespace fuzz
