// Reads the JSON files that describe assets into typed values. Whatever is missing or of the wrong kind
// throws an AssetError that names the file and the field, so a reader is written as if nothing could go
// wrong.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Geometry.h"

namespace engine {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value of an asset file. It keeps the file's contents alive.
class AssetValue {
public:
    struct Range {
        float least = 0;
        float most = 0;
    };

    // The root of the file at that path (with extension), found through the search paths.
    static AssetValue readFile(const std::string& path);

    bool isNull() const;
    bool isText() const;
    bool isList() const;

    bool flag() const;
    int integer() const;
    float number() const;
    // A number in full precision, for times.
    double seconds() const;
    std::string text() const;
    // [x, y].
    Vec2 pair() const;
    // [width, height], neither below 0.
    Size size() const;
    // A number for both ways, or [x, y].
    Vec2 scale() const;
    // A number, or [least, most].
    Range range() const;
    // [left, top, right, bottom].
    Insets insets() const;
    // A name of the palette, or "#rrggbb".
    Color color() const;

    // The elements of a list; of one that must have exactly `count`.
    std::vector<AssetValue> items() const;
    std::vector<AssetValue> items(std::size_t count) const;

    // A field of an object: one that must be there, and one that may.
    AssetValue operator[](std::string_view key) const;
    std::optional<AssetValue> find(std::string_view key) const;
    // The fields of an object by name, without its remarks ("comment", and names that begin with "_").
    std::vector<std::pair<std::string, AssetValue>> fields() const;
    // The elements, and the fields, of a field that may be left out.
    std::vector<AssetValue> itemsOf(std::string_view key) const;
    std::vector<std::pair<std::string, AssetValue>> fieldsOf(std::string_view key) const;
    // Any other field, remarks apart, is an error.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    // Throws "file: field: problem".
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct File;

    AssetValue(std::shared_ptr<const File> file, const nlohmann::json& json, std::string field);
    AssetValue member(std::string_view key, const nlohmann::json& json) const;

    std::shared_ptr<const File> file_;
    const nlohmann::json* json_;
    // The way from the root, such as "children[2].size".
    std::string field_;
};

}  // namespace engine
