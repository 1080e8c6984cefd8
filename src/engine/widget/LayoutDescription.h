// A layout file as checked, typed records, from which its nodes are built each time. It names pictures but
// holds none, so keeping it keeps no texture alive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace engine {

struct NodeDescription {
    enum class Type {
        Node,
        Sprite,
        Label,
        Panel,
        Image,
        Button,
        CheckBox,
        Bar,
        Scroll,
        Field,
        Animation,
        Particles
    };

    Type type = Type::Node;
    std::string name;
    int tag = Node::kNoTag;
    int z = 0;
    // Its place is `at` plus `atShare` of its parent's size.
    Vec2 at;
    Vec2 atShare;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color color;
    float opacity = 255;
    bool cascade = true;
    bool visible = true;

    // Only ever set for a widget.
    std::optional<bool> touch;

    // Pictures; an empty name is none.
    std::string frame;
    std::string image;
    std::string pressedFrame;
    std::string disabledFrame;
    std::string selectedFrame;
    std::optional<Insets> insets;
    float percent = 100;

    // Labels and fields.
    std::string text;
    TextStyle textStyle;
    float maxWidth = 0;
    std::string placeholder;
    int maxLength = 0;

    // Panels.
    Color background;
    float backgroundOpacity = 0;
    std::optional<bool> clip;
    Size innerSize;

    // The name of an animation, or the path of a particle system.
    std::string effect;
    std::string loopedClip;

    std::vector<NodeDescription> children;
};

struct LayoutDescription {
    std::vector<std::string> sheets;
    NodeDescription root;
};

// By its path without extension. Throws AssetError.
LayoutDescription describeLayout(const std::string& path);

}  // namespace engine
