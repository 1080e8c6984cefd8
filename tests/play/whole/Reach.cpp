/*
 * Lists the nodes that could take a touch, and finds a point where a touch would truly land on one
 * of them. The list comes from the tree alone, while `spotOn` asks the director what lies at a
 * point, so a listed node may still have no spot.
 */
#include "play/whole/Reach.h"

#include "engine/scene/Director.h"

using engine::Node;
using engine::Vec2;

namespace {

void collect(const Node& node, std::vector<const Node*>& nodes) {
    // Ends the walk for the whole branch, so a visible child of a hidden node is not listed
    // either.
    if (!node.isVisible()) return;
    if (node.takesTouches()) nodes.push_back(&node);
    for (const Node* child : node.children()) collect(*child, nodes);
}

}  // namespace

std::vector<const Node*> touchables(const Node& root) {
    std::vector<const Node*> nodes;
    collect(root, nodes);
    return nodes;
}

std::optional<Vec2> spotOn(const Node& node) {
    const engine::Director& director = engine::Director::get();
    const engine::Rect screen{0, 0, director.screenSize().width, director.screenSize().height};
    const engine::Rect box = node.worldBox();
    // A mask's middle is often under something else.
    for (const Vec2 spot : {box.center(), Vec2{box.x + box.width / 8, box.y + box.height * 3 / 4}}) {
        if (screen.contains(spot) && director.touchTarget(spot) == &node) return spot;
    }
    return std::nullopt;
}

std::string describe(const Node& node) {
    std::vector<const Node*> upwards;
    for (const Node* each = &node; each != nullptr; each = each->parent()) upwards.push_back(each);
    // The scene holds layers, and they hold the windows.
    constexpr std::size_t kWindowDepth = 3;
    // A button in a window has the chain button, window, layer, scene: four nodes, so index 4 - 3
    // = 1 is the window. A window itself has only three, and gives just its own name.
    if (upwards.size() <= kWindowDepth) return node.name();
    return upwards[upwards.size() - kWindowDepth]->name() + "/" + node.name();
}
