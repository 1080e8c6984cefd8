/*
 * Builds the actions that take a set time, or none, on one template, Timed. An action is made with
 * its target values only; start reads the node's current ones and makes the function that shows a
 * progress. Each advance then adds the frame's time, shows the eased progress and hands back the
 * time it did not need. Steps such as callbacks and hiding are actions of length 0, which do their
 * work in their first advance.
 */
#include "engine/action/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// An action of a fixed length. `begin(node)` reads the starting values and returns the function that shows a
// progress on the node.
template <class Begin>
class Timed : public Action {
public:
    // A negative duration counts as 0.
    Timed(double duration, Ease ease, Begin begin)
        : duration_(std::max(duration, 0.0)), ease_(ease), begin_(std::move(begin)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        // Made anew at each start, so a repeated round begins from the node's values at that time.
        // emplace is used because a lambda with captures cannot be assigned.
        show_.emplace(begin_(node));
    }

    bool advance(Node& /*node*/, double& seconds) override {
        elapsed_ += seconds;
        // With 0.9 of 1 second elapsed, a frame of 0.3 ends the action and leaves 0.2 for the next
        // one.
        seconds = std::max(elapsed_ - duration_, 0.0);
        const bool ended = elapsed_ + kTimeTolerance >= duration_;
        // The end skips the easing and shows exactly 1. It also skips the division, which a
        // duration of 0 needs, since such an action has ended at its first advance.
        if (show_) (*show_)(ended ? 1 : applyEase(ease_, static_cast<float>(elapsed_ / duration_)));
        return ended;
    }

private:
    double duration_;
    double elapsed_ = 0;
    Ease ease_;
    Begin begin_;
    // Empty until start; it may refer to the node and to begin_.
    std::optional<std::invoke_result_t<Begin&, Node&>> show_;
};

template <class Begin>
ActionPtr timed(double seconds, Ease ease, Begin begin) {
    return std::make_unique<Timed<Begin>>(seconds, ease, std::move(begin));
}

// Exactly `to` at 1, which `from + (to - from) * progress` is not.
template <class Value>
Value mix(Value from, Value to, float progress) {
    return from * (1 - progress) + to * progress;
}

// Adds `amount` to a property over time, on top of whatever else changes it meanwhile.
template <class Value>
ActionPtr changeBy(double seconds, Ease ease, Value amount, Value (Node::*get)() const,
                   void (Node::*set)(Value)) {
    return timed(seconds, ease, [=](Node& node) {
        return [=, &node, from = (node.*get)(), shown = (node.*get)()](float progress) mutable {
            // What the node has moved since the last value shown here is someone else's doing and
            // shifts the base. From 10, with an amount of 20, an outside push of 5 makes the base
            // 15, and half way shows 25. `shown` must be kept up to date, or the action would take
            // its own change for an outside one.
            from = from + ((node.*get)() - shown);
            shown = from + amount * progress;
            (node.*set)(shown);
        };
    });
}

}  // namespace

ActionPtr delay(double seconds) {
    return timed(seconds, Ease::Linear, [](Node&) { return [](float) {}; });
}

ActionPtr call(std::function<void()> callback) {
    // With length 0 the first advance is also the last, so the callback runs once per start.
    return tween(0, [callback = std::move(callback)](float) {
        if (callback) callback();
    });
}

ActionPtr tween(double seconds, std::function<void(float)> apply, Ease ease) {
    // The function stays in begin_, and a reference to it is enough because begin_ and the
    // function shown belong to the same action.
    return timed(seconds, ease, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

ActionPtr moveTo(double seconds, Vec2 position, Ease ease) {
    return timed(seconds, ease, [position](Node& node) {
        // The start position is read when the action starts, not when it is built, so the move
        // begins wherever the node is by then.
        return [&node, position, from = node.position()](float progress) {
            node.setPosition(mix(from, position, progress));
        };
    });
}

ActionPtr moveBy(double seconds, Vec2 offset, Ease ease) {
    return changeBy(seconds, ease, offset, &Node::position, &Node::setPosition);
}

ActionPtr scaleTo(double seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

ActionPtr scaleTo(double seconds, Vec2 scale, Ease ease) {
    return timed(seconds, ease, [scale](Node& node) {
        return [&node, scale, from = node.scaleXY()](float progress) {
            node.setScale(mix(from, scale, progress));
        };
    });
}

ActionPtr rotateBy(double seconds, float degrees, Ease ease) {
    return changeBy(seconds, ease, degrees, &Node::rotation, &Node::setRotation);
}

ActionPtr fadeTo(double seconds, float opacity, Ease ease) {
    return timed(seconds, ease, [opacity](Node& node) {
        return [&node, opacity, from = node.opacity()](float progress) {
            // Keeps the opacity in its range even if an easing gives a progress outside 0 to 1.
            node.setOpacity(std::clamp(mix(from, opacity, progress), 0.0F, 255.0F));
        };
    });
}

ActionPtr fadeIn(double seconds, Ease ease) {
    return fadeTo(seconds, 255, ease);
}

ActionPtr fadeOut(double seconds, Ease ease) {
    return fadeTo(seconds, 0, ease);
}

ActionPtr blink(double seconds, int times) {
    return timed(seconds, Ease::Linear, [times](Node& node) {
        return [&node, times](float progress) {
            const float withinBlink = std::fmod(progress * static_cast<float>(times), 1.0F);
            // Each blink is hidden in its first half and visible in its second. With 2 blinks,
            // progress 0.1 hides and 0.3 shows. At 1 the remainder is 0, which would hide the
            // node, hence the separate test.
            node.setVisible(progress == 1 || withinBlink >= 0.5F);
        };
    });
}

ActionPtr hide() {
    return timed(0, Ease::Linear, [](Node& node) { return [&node](float) { node.setVisible(false); }; });
}

ActionPtr removeSelf() {
    // advance has worked out its result and the time left before this runs, and touches neither
    // the node nor the action afterwards.
    return timed(0, Ease::Linear, [](Node& node) { return [&node](float) { node.removeFromParent(); }; });
}

}  // namespace engine::act
