/*
 * Parses a JSON file into a tree and hands out small views of its values. A view shares ownership
 * of the file, points at one value in the tree and carries the path of field names that led there.
 * Readers start at readFile, step down by field or by list, and end with a typed read that checks
 * the kind first. A failed check ends in fail, which puts the file and the field into the error.
 */
#include "engine/AssetFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/render/Assets.h"
#include "engine/scene/Director.h"
#include "platform/System.h"

namespace engine {
namespace {

// Readers walk a file by recursion, so its depth must be bounded.
constexpr int kMaxDepth = 128;

bool isRemark(std::string_view key) {
    return key == "comment" || key.starts_with('_');
}

}  // namespace

// Shared by the values read from one file. They point into root, so it must neither change nor
// move while one of them lives; hence it is held as const behind a shared pointer.
struct AssetValue::File {
    std::string path;
    nlohmann::json root;
};

// Only the address of `json` is kept, so it must lie in the tree that `file` owns.
AssetValue::AssetValue(std::shared_ptr<const File> file, const nlohmann::json& json, std::string field)
    : file_(std::move(file)), json_(&json), field_(std::move(field)) {}

AssetValue AssetValue::readFile(const std::string& path) {
    const std::optional<std::string> bytes = platform::System::get().files().read(path);
    if (!bytes) throw AssetError(fmt::format("{}: no such file", path));
    // The parser calls this as it goes, so a file that is too deep is given up midway. Returning
    // true keeps the value just parsed.
    const auto limitDepth = [&path](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) throw AssetError(fmt::format("{}: nested too deeply", path));
        return true;
    };
    try {
        // The tree gets its final place on the heap before the root value takes its address.
        const auto file = std::make_shared<const File>(File{path, nlohmann::json::parse(*bytes, limitDepth)});
        // An empty field marks the root; fail then leaves the field out of its message.
        return {file, file->root, ""};
    } catch (const nlohmann::json::exception& error) {
        // Parser errors are turned into an AssetError with the path. The one thrown by limitDepth
        // is not a JSON exception and passes through unchanged.
        throw AssetError(fmt::format("{}: {}", path, error.what()));
    }
}

void AssetValue::fail(std::string_view problem) const {
    if (field_.empty()) throw AssetError(fmt::format("{}: {}", file_->path, problem));
    throw AssetError(fmt::format("{}: {}: {}", file_->path, field_, problem));
}

bool AssetValue::isNull() const {
    return json_->is_null();
}

bool AssetValue::isText() const {
    return json_->is_string();
}

bool AssetValue::isList() const {
    return json_->is_array();
}

bool AssetValue::flag() const {
    // fail does not return, so what follows such a check, here and in the other readers, can rely
    // on it.
    if (!json_->is_boolean()) fail("expected true or false");
    return json_->get<bool>();
}

int AssetValue::integer() const {
    const double value = seconds();
    // Judged by value, not by notation: 3.0 is accepted as 3, while 3.5 fails. The size is checked
    // before the cast, which is undefined for a number that does not fit an int.
    if (value != std::trunc(value) || std::abs(value) > std::numeric_limits<int>::max()) {
        fail("expected a whole number");
    }
    return static_cast<int>(value);
}

float AssetValue::number() const {
    return static_cast<float>(seconds());
}

double AssetValue::seconds() const {
    if (!json_->is_number()) fail("expected a number");
    const auto value = json_->get<double>();
    // The limit is that of float although the result is a double, so that number() can narrow it
    // without overflow.
    if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        fail("the number is too large");
    return value;
}

std::string AssetValue::text() const {
    if (!isText()) fail("expected text");
    return json_->get<std::string>();
}

Vec2 AssetValue::pair() const {
    const std::vector<AssetValue> both = items(2);
    return {both[0].number(), both[1].number()};
}

Size AssetValue::size() const {
    const Vec2 both = pair();
    if (both.x < 0 || both.y < 0) fail("a size cannot be negative");
    return {both.x, both.y};
}

Vec2 AssetValue::scale() const {
    return isList() ? pair() : Vec2{number(), number()};
}

AssetValue::Range AssetValue::range() const {
    // Takes both forms from scale(): a plain 3 becomes the range from 3 to 3, and [5, 2] fails
    // below.
    const Vec2 ends = scale();
    if (ends.x > ends.y) fail("expected [least, most]");
    return {ends.x, ends.y};
}

Insets AssetValue::insets() const {
    const std::vector<AssetValue> sides = items(4);
    const Insets insets{sides[0].number(), sides[1].number(), sides[2].number(), sides[3].number()};
    if (std::min({insets.left, insets.top, insets.right, insets.bottom}) < 0)
        fail("insets cannot be negative");
    return insets;
}

Color AssetValue::color() const {
    // The assets know the palette. A text they cannot resolve comes back empty and is quoted in
    // the error.
    const std::optional<Color> color = Director::get().assets().color(text());
    if (!color) fail(fmt::format("\"{}\" is not a colour", text()));
    return *color;
}

std::vector<AssetValue> AssetValue::items() const {
    if (!isList()) fail("expected a list");
    std::vector<AssetValue> items;
    items.reserve(json_->size());
    for (const nlohmann::json& item : *json_) {
        // The size before the push is the index of the new element, so the third one of "children"
        // is named "children[2]".
        items.push_back({file_, item, fmt::format("{}[{}]", field_, items.size())});
    }
    return items;
}

std::vector<AssetValue> AssetValue::items(std::size_t count) const {
    // The kind is tested before the size because an object has a size too: one with two fields
    // would otherwise pass for a pair.
    if (!isList() || json_->size() != count) fail(fmt::format("expected a list of {}", count));
    return items();
}

AssetValue AssetValue::member(std::string_view key, const nlohmann::json& json) const {
    // At the root the name is the key alone, "size"; further down it is joined on,
    // "children[2].size".
    return {file_, json, field_.empty() ? std::string(key) : fmt::format("{}.{}", field_, key)};
}

AssetValue AssetValue::operator[](std::string_view key) const {
    std::optional<AssetValue> value = find(key);
    if (!value) fail(fmt::format("\"{}\" is missing", key));
    return std::move(*value);
}

std::optional<AssetValue> AssetValue::find(std::string_view key) const {
    if (!json_->is_object()) fail("expected an object");
    const auto found = json_->find(key);
    // Only a field that is not there gives nothing. One that is there but null comes back as a
    // value, which isNull() tells apart.
    if (found == json_->end()) return std::nullopt;
    return member(key, *found);
}

std::vector<std::pair<std::string, AssetValue>> AssetValue::fields() const {
    if (!json_->is_object()) fail("expected an object");
    std::vector<std::pair<std::string, AssetValue>> fields;
    for (auto field = json_->begin(); field != json_->end(); ++field) {
        // Leaving remarks out here is also what lets them pass allowOnly, which walks this list.
        // find still reaches them by name.
        if (!isRemark(field.key())) fields.emplace_back(field.key(), member(field.key(), field.value()));
    }
    return fields;
}

std::vector<AssetValue> AssetValue::itemsOf(std::string_view key) const {
    const std::optional<AssetValue> list = find(key);
    // A field left out counts as an empty list, but one that is there and is not a list still
    // fails in items().
    if (!list) return {};
    return list->items();
}

std::vector<std::pair<std::string, AssetValue>> AssetValue::fieldsOf(std::string_view key) const {
    const std::optional<AssetValue> object = find(key);
    if (!object) return {};
    return object->fields();
}

void AssetValue::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : fields()) {
        // Fails on the field's own value, not on this object, so that the message names the
        // unknown field.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) value.fail("unknown field");
    }
}

}  // namespace engine
