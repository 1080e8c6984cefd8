// Most cases are JSON, which keeps them readable and lets a mutation change one value deep inside a record.
// This turns a part of a case into the bytes that the game meets.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace fuzz {

using nlohmann::json;
// Texts that a case cannot know, such as a signature, by the marks that stand for them.
using Marks = std::map<std::string, std::string>;

// Stand for lists nested deeply enough to overflow the stack of a recursive reader, and for a long word.
inline constexpr const char* kDeep = "<deep>";
inline constexpr const char* kLong = "<long>";

// Discarded when it is no JSON, or is nested more deeply than any record is.
json parseCase(std::string_view input);
// Null when there is no such member.
const json& member(const json& object, const std::string& name);

// A text gives one byte for each character, so that it can hold bytes that are not UTF-8. Anything else gives
// its JSON.
std::string bytesOf(const json& value, const Marks& marks = {});
json textOfBytes(std::string_view bytes);

}  // namespace fuzz
