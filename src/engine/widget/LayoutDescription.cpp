/*
 * Turns the merged, untyped fields of a layout into typed node records. For each node a Fields
 * object holds a copy of its fields; the readers take out those that the node's type knows, and
 * anything left at the end is refused. A field that is absent leaves the record's default as it
 * is. A new field thus needs both a member in the record and a read here, or layouts that use it
 * are refused.
 */
#include "engine/widget/LayoutDescription.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/widget/LayoutSource.h"

namespace engine {
namespace {

using Type = NodeDescription::Type;

// In the order of the enumerations.
constexpr std::array kTypeNames{"node",     "sprite", "label",  "panel", "image",     "button",
                                "checkbox", "bar",    "scroll", "field", "animation", "particles"};
constexpr std::array kAlignNames{"left", "center", "right"};

// The place of the name in the table becomes the enumerator: "label" stands at index 2 of
// kTypeNames and gives Type::Label. For an unknown name the function relies on fail not returning,
// as no result follows it.
template <class Enum, std::size_t count>
Enum choose(const AssetValue& value, const std::array<const char*, count>& names) {
    const std::string name = value.text();
    for (std::size_t index = 0; index < count; ++index) {
        if (name == names[index]) return static_cast<Enum>(index);
    }
    value.fail(fmt::format("\"{}\" is unknown", name));
}

// Hands out the fields of one node. Those that nobody has asked for in the end are unknown to its type.
class Fields {
public:
    explicit Fields(const NodeSource& source) : left_(source.fields) {}

    // Takes the field out of the copy, so a second take of the same key finds nothing and
    // refuseRest no longer sees it.
    std::optional<AssetValue> take(const std::string& key) {
        const auto field = left_.extract(key);
        return field ? std::optional(field.mapped()) : std::nullopt;
    }

    // `as` is the AssetValue member that converts the value to the type wanted. Without the field
    // `target` is not touched, which is how defaults survive.
    template <class Target, class Value>
    void read(const std::string& key, Target& target, Value (AssetValue::*as)() const) {
        if (const auto value = take(key)) target = ((*value).*as)();
    }

    // Must come after all readers of the node have run, or it would refuse fields that are still
    // to be taken.
    void refuseRest(Type type) const {
        if (left_.empty()) return;
        left_.begin()->second.fail(
            fmt::format("unknown field of a {}", kTypeNames[static_cast<std::size_t>(type)]));
    }

private:
    decltype(NodeSource::fields) left_;
};

// A number of units, or a percentage such as "50%".
void readCoordinate(const AssetValue& value, float& units, float& share) {
    if (!value.isText()) {
        units = value.number();
        return;
    }
    const std::string text = value.text();
    float percent = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), percent);
    // What follows the number must be exactly "%": "50%" gives a share of 0.5, while "50" and "50
    // %" are refused. The rest can be read from parsed.ptr because the string ends in a zero. The
    // last test is for "inf%" and "nan%", which from_chars accepts.
    if (parsed.ec != std::errc() || std::string_view(parsed.ptr) != "%" || !std::isfinite(percent)) {
        value.fail("expected a number or a percentage");
    }
    share = percent / 100;
}

void readCommon(Fields& fields, NodeDescription& node) {
    if (const auto at = fields.take("at")) {
        // Each axis is read on its own, so [10, "50%"] gives 10 units in x and a share of 0.5 in
        // y.
        const std::vector<AssetValue> both = at->items(2);
        readCoordinate(both[0], node.at.x, node.atShare.x);
        readCoordinate(both[1], node.at.y, node.atShare.y);
    }
    fields.read("tag", node.tag, &AssetValue::integer);
    fields.read("z", node.z, &AssetValue::integer);
    fields.read("anchor", node.anchor, &AssetValue::pair);
    fields.read("size", node.size, &AssetValue::size);
    fields.read("scale", node.scale, &AssetValue::scale);
    fields.read("rotation", node.rotation, &AssetValue::number);
    fields.read("color", node.color, &AssetValue::color);
    fields.read("opacity", node.opacity, &AssetValue::number);
    fields.read("cascade", node.cascade, &AssetValue::flag);
    fields.read("visible", node.visible, &AssetValue::flag);
}

void readWidget(Fields& fields, NodeDescription& node) {
    // Only for types that the loader builds as widgets, since it casts a node with `touch` set to
    // Widget. When absent it stays unset, and the widget keeps its own default.
    fields.read("touch", node.touch, &AssetValue::flag);
}

void readFramedWidget(Fields& fields, NodeDescription& node) {
    readWidget(fields, node);
    fields.read("frame", node.frame, &AssetValue::text);
    fields.read("insets", node.insets, &AssetValue::insets);
}

void readPanel(Fields& fields, NodeDescription& node) {
    readWidget(fields, node);
    // A colour alone gives an opaque background. The opacity is read afterwards so that it can
    // replace the 255; with neither field it stays 0.
    if (const auto background = fields.take("background")) {
        node.background = background->color();
        node.backgroundOpacity = 255;
    }
    fields.read("backgroundOpacity", node.backgroundOpacity, &AssetValue::number);
    fields.read("clip", node.clip, &AssetValue::flag);
}

TextStyle::Outline readOutline(const AssetValue& value) {
    value.allowOnly({"color", "width"});
    return {value["color"].color(), value["width"].number()};
}

TextStyle::Shadow readShadow(const AssetValue& value) {
    value.allowOnly({"color", "opacity", "offset"});
    TextStyle::Shadow shadow{.color = value["color"].color(), .offset = value["offset"].pair()};
    // Only the opacity is looked up as optional; without it the shadow keeps its default.
    if (const auto opacity = value.find("opacity")) shadow.opacity = opacity->number();
    return shadow;
}

void readText(Fields& fields, NodeDescription& node) {
    TextStyle& style = node.textStyle;
    fields.read("text", node.text, &AssetValue::text);
    fields.read("maxWidth", node.maxWidth, &AssetValue::number);
    fields.read("font", style.font, &AssetValue::text);
    fields.read("fontSize", style.fontSize, &AssetValue::number);
    fields.read("textColor", style.color, &AssetValue::color);
    fields.read("lineSpacing", style.lineSpacing, &AssetValue::number);
    if (const auto align = fields.take("align")) style.align = choose<TextStyle::Align>(*align, kAlignNames);
    if (const auto outline = fields.take("outline")) style.outline = readOutline(*outline);
    if (const auto shadow = fields.take("shadow")) style.shadow = readShadow(*shadow);
}

// The field bears the name of the type: a node of type "particles" names its effect in a field
// "particles". It is the one field here whose absence is an error.
void readEffect(Fields& fields, NodeDescription& node, const AssetValue& type) {
    const auto effect = fields.take(type.text());
    if (!effect) type.fail(fmt::format("the field \"{}\" is missing", type.text()));
    node.effect = effect->text();
}

void readOwnFields(Fields& fields, NodeDescription& node, const AssetValue& type) {
    // There is no default case, so that a compiler can warn when a new type is left out.
    switch (node.type) {
        case Type::Node:
            break;
        case Type::Sprite:
            fields.read("frame", node.frame, &AssetValue::text);
            fields.read("image", node.image, &AssetValue::text);
            break;
        case Type::Label:
            readText(fields, node);
            break;
        case Type::Panel:
            readPanel(fields, node);
            break;
        case Type::Image:
            readFramedWidget(fields, node);
            fields.read("image", node.image, &AssetValue::text);
            break;
        case Type::Button:
            readFramedWidget(fields, node);
            fields.read("pressedFrame", node.pressedFrame, &AssetValue::text);
            fields.read("disabledFrame", node.disabledFrame, &AssetValue::text);
            break;
        case Type::CheckBox:
            readWidget(fields, node);
            fields.read("frame", node.frame, &AssetValue::text);
            fields.read("selectedFrame", node.selectedFrame, &AssetValue::text);
            break;
        case Type::Bar:
            readFramedWidget(fields, node);
            fields.read("image", node.image, &AssetValue::text);
            fields.read("percent", node.percent, &AssetValue::number);
            break;
        case Type::Scroll:
            readPanel(fields, node);
            fields.read("innerSize", node.innerSize, &AssetValue::size);
            break;
        case Type::Field:
            readWidget(fields, node);
            readText(fields, node);
            fields.read("placeholder", node.placeholder, &AssetValue::text);
            fields.read("maxLength", node.maxLength, &AssetValue::integer);
            break;
        case Type::Animation:
            readEffect(fields, node, type);
            fields.read("play", node.loopedClip, &AssetValue::text);
            break;
        case Type::Particles:
            readEffect(fields, node, type);
            break;
    }
}

NodeDescription describe(const NodeSource& source) {
    NodeDescription node;
    try {
        Fields fields(source);
        // The name is read before the rest so that an error in a later field can tell which node
        // it belongs to.
        fields.read("name", node.name, &AssetValue::text);
        readCommon(fields, node);
        // Without a type the node stays a plain Type::Node, and only the common fields are
        // accepted.
        if (const auto type = fields.take("type")) {
            node.type = choose<Type>(*type, kTypeNames);
            readOwnFields(fields, node, *type);
        }
        fields.refuseRest(node.type);
    } catch (const AssetError& error) {
        if (node.name.empty()) throw;
        throw AssetError(fmt::format("{} (in node \"{}\")", error.what(), node.name));
    }
    // Children are described outside the try block, so an error in one names that node alone and
    // does not collect the names of its parents on the way up.
    for (const NodeSource& child : source.children) node.children.push_back(describe(child));
    return node;
}

}  // namespace

LayoutDescription describeLayout(const std::string& path) {
    const LayoutSource source = readLayoutSource(path);
    LayoutDescription layout{source.sheets, describe(source.root)};
    // A child gets its share from its parent while the tree is built, which nobody does for the
    // root. The source still has its "at" to report on, because Fields worked on a copy. "0%"
    // passes, being the same as no share.
    if (layout.root.atShare != Vec2{})
        source.root.fields.at("at").fail("the root has no parent to take a percentage of");
    return layout;
}

}  // namespace engine
