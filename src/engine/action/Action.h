// Actions change a node over time. They are built with the functions in `act`, handed to Node::runAction,
// and advance only while their node is in the running scene.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/action/Easing.h"

namespace engine {

class Node;

// Frames do not add up to a duration exactly; a time that is this close has come.
inline constexpr double kTimeTolerance = 1e-6;

class Action {
public:
    virtual ~Action() = default;

    // Takes its starting values from the node; called again for each round of a repeat.
    virtual void start(Node& node) = 0;
    // Uses up as much of `seconds` as it needs and says whether it has ended. What is left goes to the next
    // action of a sequence, so timings do not drift with the frames.
    virtual bool advance(Node& node, double& seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

namespace act {

ActionPtr delay(double seconds);
ActionPtr call(std::function<void()> callback);
// Calls `apply` each frame with the eased progress, last with exactly 1.
ActionPtr tween(double seconds, std::function<void(float)> apply, Ease ease = Ease::Linear);

ActionPtr moveTo(double seconds, Vec2 position, Ease ease = Ease::Linear);
// Adds to whatever else moves the node meanwhile.
ActionPtr moveBy(double seconds, Vec2 offset, Ease ease = Ease::Linear);
ActionPtr scaleTo(double seconds, float scale, Ease ease = Ease::Linear);
ActionPtr scaleTo(double seconds, Vec2 scale, Ease ease = Ease::Linear);
ActionPtr rotateBy(double seconds, float degrees, Ease ease = Ease::Linear);
ActionPtr fadeTo(double seconds, float opacity, Ease ease = Ease::Linear);
ActionPtr fadeIn(double seconds, Ease ease = Ease::Linear);
ActionPtr fadeOut(double seconds, Ease ease = Ease::Linear);
// Ends visible.
ActionPtr blink(double seconds, int times);
ActionPtr hide();
ActionPtr removeSelf();

// Goes no further once one of its steps has stopped it or removed the node.
ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr together(std::vector<ActionPtr> actions);
ActionPtr repeat(int times, ActionPtr action);
// An action that takes no time is repeated once a frame.
ActionPtr forever(ActionPtr action);

template <class... Rest>
std::vector<ActionPtr> listOf(Rest... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}
template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}
template <class... Rest>
ActionPtr together(ActionPtr first, Rest... rest) {
    return together(listOf(std::move(first), std::move(rest)...));
}

}  // namespace act
}  // namespace engine
