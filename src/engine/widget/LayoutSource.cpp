/*
 * Flattens a layout and all that it borrows into one tree of untyped fields. read loads the layout
 * that is extended, applies the overrides to that tree and then merges the file's own fields, so
 * what comes later wins.
 */
#include "engine/widget/LayoutSource.h"

#include <algorithm>

#include "engine/render/Assets.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr const char* kStylesPath = "ui/styles.json";

// The styles, or the layouts, that are being worked in; meeting one of them again would never end.
using Trail = std::vector<std::string>;

// The trail is a copy, so only nested use counts: two sibling nodes may share a style, but a style
// "a" that uses "b", which uses "a", is refused.
Trail extended(Trail trail, const AssetValue& reference) {
    const std::string name = reference.text();
    if (std::find(trail.begin(), trail.end(), name) != trail.end()) {
        reference.fail("\"" + name + "\" refers to itself");
    }
    trail.push_back(name);
    return trail;
}

AssetValue findStyle(const AssetValue& name) {
    const auto styles = Director::get().assets().cached<AssetValue>(
        kStylesPath, [] { return std::make_shared<const AssetValue>(AssetValue::readFile(kStylesPath)); });
    std::optional<AssetValue> style = styles->find(name.text());
    if (!style) name.fail("there is no style \"" + name.text() + "\"");
    return std::move(*style);
}

// Lays an object's style, and then its own fields, over those that the node has; children are appended.
void merge(NodeSource& node, const AssetValue& object, const Trail& styles = {}) {
    if (const auto style = object.find("style")) merge(node, findStyle(*style), extended(styles, *style));
    for (const auto& [key, value] : object.fields()) {
        if (key == "children") {
            // The trail goes on to the children, as a style could hold a child that uses the same
            // style.
            for (const AssetValue& child : value.items()) merge(node.children.emplace_back(), child, styles);
        } else if (key != "style") {
            node.fields.insert_or_assign(key, value);
        }
    }
}

// Searches depth first and leaves out the starting node itself. Of several nodes with the same
// name the first one found wins.
NodeSource* findBelow(NodeSource& node, std::string_view name) {
    for (NodeSource& child : node.children) {
        const auto childName = child.fields.find("name");
        if (childName != child.fields.end() && childName->second.text() == name) return &child;
        if (NodeSource* found = findBelow(child, name)) return found;
    }
    return nullptr;
}

// Each step may skip levels: "panel/ok" finds "panel" anywhere below, then "ok" anywhere below
// that. If the first "panel" has no "ok", no other is tried.
NodeSource* findByPath(NodeSource& node, std::string_view path) {
    const std::size_t slash = path.find('/');
    NodeSource* first = findBelow(node, path.substr(0, slash));
    return first && slash != std::string_view::npos ? findByPath(*first, path.substr(slash + 1)) : first;
}

void applyOverrides(NodeSource& root, const AssetValue& overrides) {
    for (const auto& [path, changes] : overrides.fields()) {
        NodeSource* node = findByPath(root, path);
        if (!node) changes.fail("there is no such node");
        // Merging only appends children, so the old ones must go first for the new to replace
        // them.
        if (changes.find("children")) node->children.clear();
        merge(*node, changes);
    }
}

LayoutSource read(const std::string& path, const Trail& layouts) {
    const AssetValue file = AssetValue::readFile(path + ".json");
    LayoutSource layout;
    if (const auto base = file.find("extends")) layout = read(base->text(), extended(layouts, *base));
    // Runs before the file's own children are merged, so it reaches only nodes of the extended
    // layout.
    if (const auto overrides = file.find("override")) applyOverrides(layout.root, *overrides);
    if (const auto sheets = file.find("sheets")) {
        for (const AssetValue& sheet : sheets->items()) layout.sheets.push_back(sheet.text());
    }
    merge(layout.root, file);
    // The root's fields share the file's top level with these three, which would later be refused
    // as unknown fields.
    for (const char* fileField : {"extends", "override", "sheets"}) layout.root.fields.erase(fileField);
    return layout;
}

}  // namespace

LayoutSource readLayoutSource(const std::string& path) {
    return read(path, {path});
}

}  // namespace engine
