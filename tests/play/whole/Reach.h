// What a finger can reach on the screen as it stands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// The visible nodes below `root` that take touches, whether or not something covers them.
std::vector<const engine::Node*> touchables(const engine::Node& root);

// A place on the screen where a touch would go to that node.
std::optional<engine::Vec2> spotOn(const engine::Node& node);

// The window or overlay that the node belongs to, and its own name: "ShopWnd/Button_close".
std::string describe(const engine::Node& node);
