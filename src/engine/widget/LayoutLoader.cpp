/*
 * Builds fresh nodes from a layout's description, which is kept in the assets' cache by path. For
 * each node, make creates the object with what its type needs, applyCommon sets what all types
 * share, and build then adds the children and works out their percentages. The listed sheets are
 * loaded before the build, because nodes look up their frames by name as they are made. An
 * AssetError from reading the layout is turned into a LayoutError.
 */
#include "engine/widget/LayoutLoader.h"

#include "engine/AssetFile.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Assets.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/LayoutDescription.h"
#include "engine/widget/LoadingBar.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/TextField.h"

namespace engine {
namespace {

using Type = NodeDescription::Type;

FramePtr frameNamed(const std::string& name) {
    return name.empty() ? nullptr : Director::get().assets().frame(name);
}

FramePtr pictureOf(const NodeDescription& node) {
    // An image wins over a frame when both are given; with neither the result is null.
    return node.image.empty() ? frameNamed(node.frame) : Director::get().assets().image(node.image);
}

std::unique_ptr<Node> makeLabel(const NodeDescription& node) {
    auto label = std::make_unique<Label>(node.text, node.textStyle);
    label->setMaxWidth(node.maxWidth);
    return label;
}

template <class Kind>
std::unique_ptr<Kind> makePanel(const NodeDescription& node) {
    auto panel = std::make_unique<Kind>();
    panel->setBackground(node.background, node.backgroundOpacity);
    // Left alone when the layout says nothing, so that each kind of panel keeps its own default.
    if (node.clip) panel->setClipping(*node.clip);
    return panel;
}

std::unique_ptr<Node> makeScroll(const NodeDescription& node) {
    auto scroll = makePanel<ScrollView>(node);
    scroll->setInnerSize(node.innerSize);
    return scroll;
}

template <class Kind>
std::unique_ptr<Kind> makeImage(const NodeDescription& node) {
    auto image = std::make_unique<Kind>(pictureOf(node));
    if (node.insets) image->setInsets(*node.insets);
    return image;
}

std::unique_ptr<Node> makeButton(const NodeDescription& node) {
    auto button = makeImage<Button>(node);
    // setFaces replaces all three faces, so the normal one that makeImage has set is handed in
    // again. An empty name gives null, and the button then shades its normal face instead.
    button->setFaces(button->frame(), frameNamed(node.pressedFrame), frameNamed(node.disabledFrame));
    return button;
}

std::unique_ptr<Node> makeBar(const NodeDescription& node) {
    auto bar = makeImage<LoadingBar>(node);
    bar->setPercent(node.percent);
    return bar;
}

std::unique_ptr<Node> makeField(const NodeDescription& node) {
    auto field = std::make_unique<TextField>(node.textStyle);
    field->setText(node.text);
    field->setPlaceholder(node.placeholder);
    field->setMaxWidth(node.maxWidth);
    field->setMaxLength(node.maxLength);
    return field;
}

std::unique_ptr<Node> makeAnimation(const NodeDescription& node) {
    auto skeleton = std::make_unique<Skeleton>(node.effect);
    if (!node.loopedClip.empty()) skeleton->play(node.loopedClip, Skeleton::Mode::Loop);
    return skeleton;
}

std::unique_ptr<Node> make(const NodeDescription& node) {
    switch (node.type) {
        case Type::Node:
            break;
        case Type::Sprite:
            return std::make_unique<Sprite>(pictureOf(node));
        case Type::Label:
            return makeLabel(node);
        case Type::Panel:
            return makePanel<Panel>(node);
        case Type::Image:
            return makeImage<Image>(node);
        case Type::Button:
            return makeButton(node);
        case Type::CheckBox:
            return std::make_unique<CheckBox>(frameNamed(node.frame), frameNamed(node.selectedFrame));
        case Type::Bar:
            return makeBar(node);
        case Type::Scroll:
            return makeScroll(node);
        case Type::Field:
            return makeField(node);
        case Type::Animation:
            return makeAnimation(node);
        case Type::Particles:
            return std::make_unique<Particles>(node.effect);
    }
    // Reached by Type::Node alone, since the other cases return.
    return std::make_unique<Node>();
}

void applyCommon(const NodeDescription& from, Node& node) {
    node.setName(from.name);
    node.setTag(from.tag);
    node.setZOrder(from.z);
    node.setPosition(from.at);
    if (from.anchor) node.setAnchor(*from.anchor);
    // Comes after make, so a size in the layout replaces the one that an image took from its
    // frame. Without one the frame's size stays.
    if (from.size) node.setSize(*from.size);
    node.setScale(from.scale);
    node.setRotation(from.rotation);
    node.setColor(from.color);
    node.setOpacity(from.opacity);
    node.setCascadeOpacity(from.cascade);
    node.setVisible(from.visible);
    // The cast is unchecked. It relies on the description setting `touch` only for types that make
    // builds as widgets.
    if (from.touch) static_cast<Widget&>(node).setTouchEnabled(*from.touch);
}

std::unique_ptr<Node> build(const NodeDescription& description) {
    std::unique_ptr<Node> node = make(description);
    applyCommon(description, *node);
    // Children of a scroll view go into its inner node, so their percentages are shares of the
    // inner size and not of the visible one.
    Node& holder = description.type == Type::Scroll ? static_cast<ScrollView&>(*node).inner() : *node;
    for (const NodeDescription& child : description.children) {
        Node& added = holder.addChild(build(child), child.z);
        if (child.atShare == Vec2{}) continue;
        // The holder's size is already set, since make and applyCommon ran before the children are
        // added. In a holder of 400 by 300, a child with 10 units in x and a share of 0.5 in y
        // lands at (10, 150).
        const Size space = holder.size();
        added.setPosition(child.at + Vec2{child.atShare.x * space.width, child.atShare.y * space.height});
    }
    return node;
}

std::shared_ptr<const LayoutDescription> readLayout(const std::string& path) {
    try {
        return std::make_shared<const LayoutDescription>(describeLayout(path));
    } catch (const AssetError& error) {
        // The fault may lie in a style, or in the layout that this one extends.
        const std::string message = error.what();
        const std::string file = path + ".json: ";
        // A message that starts with this file's name is kept, so the name does not appear twice.
        // Any other gets it in front, which shows which layout was being loaded when a style or a
        // base failed.
        throw LayoutError(message.starts_with(file) ? message : file + message);
    }
}

}  // namespace

std::unique_ptr<Node> loadLayout(const std::string& path) {
    Assets& assets = Director::get().assets();
    const auto layout = assets.cached<LayoutDescription>(path, [&path] { return readLayout(path); });
    // Done at every call, also when the description comes from the cache.
    for (const std::string& sheet : layout->sheets)
        assets.loadSheet(std::string(Assets::kSheetFolder) + sheet);
    return build(layout->root);
}

}  // namespace engine
