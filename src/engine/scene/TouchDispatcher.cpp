/*
 * Works out which nodes a finger can reach and passes the phases of its touch to one of them, the
 * holder. `dispatch` stores the position, cancels a holder that has gone out of reach, and then
 * starts, moves or ends the touch. Reach is worked out afresh from the overlay and the running
 * scene, so a change to the tree counts at the next call. `start_` stays where the finger went
 * down, even when an ancestor takes the touch over.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "platform/Errors.h"

namespace engine {

bool TouchDispatcher::listReachable(Node& node, std::vector<Node*>& nodes) {
    if (!node.visible_) return false;
    const auto end = node.children_.rend();
    // Children are walked from the back of the list, those with a z of 0 or more before the node
    // itself and the rest after it. With z values of -1, 0 and 2 in the list, the order is 2, 0,
    // the node, -1. `Whole` starts at the end and so leaves out all children.
    auto child = node.shield_ == Node::Shield::Whole ? end : node.children_.rbegin();
    for (; child != end && (*child)->z_ >= 0; ++child) {
        if (listReachable(**child, nodes)) return true;
    }
    if (node.takesTouches()) nodes.push_back(&node);
    for (; child != end; ++child) {
        if (listReachable(**child, nodes)) return true;
    }
    return node.shield_ != Node::Shield::None;
}

std::vector<Node*> TouchDispatcher::reachableNodes() const {
    std::vector<Node*> nodes;
    const bool shielded = listReachable(director_.overlay(), nodes);
    if (!shielded && director_.runningScene()) listReachable(*director_.runningScene(), nodes);
    return nodes;
}

bool TouchDispatcher::isReachable(const Node& node) const {
    const std::vector<Node*> nodes = reachableNodes();
    return std::find(nodes.begin(), nodes.end(), &node) != nodes.end();
}

bool TouchDispatcher::isClippedAway(const Node& node, Vec2 at) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsTouches() && !above->hitTest(at)) return true;
    }
    return false;
}

std::vector<Node*> TouchDispatcher::candidates(Vec2 at) const {
    std::vector<Node*> nodes = reachableNodes();
    std::erase_if(nodes, [at](const Node* node) { return !node->hitTest(at) || isClippedAway(*node, at); });
    return nodes;
}

Node* TouchDispatcher::focus() const {
    return focus_ && isReachable(*focus_) ? focus_.get() : nullptr;
}

void TouchDispatcher::dispatch(Touch::Phase phase, Vec2 at) {
    at_ = at;
    cancelIfOutOfReach();
    if (phase == Touch::Phase::Began) {
        begin();
    } else if (phase == Touch::Phase::Moved) {
        move();
    } else {
        finish(phase);
    }
}

void TouchDispatcher::cancelIfOutOfReach() {
    if (holder_ && !isReachable(*holder_)) finish(Touch::Phase::Cancelled);
}

void TouchDispatcher::begin() {
    // The end of the last touch may have been lost, as when the window was minimised.
    finish(Touch::Phase::Cancelled);
    start_ = at_;
    focus_ = {};
    for (Node* candidate : candidates(at_)) {
        // One that passed the touch on may have removed those beneath it.
        if (!candidate->isRunning()) continue;
        Node* const above = interceptor(*candidate, Touch::Phase::Began);
        Node& taker = above ? *above : *candidate;
        if (send(taker, Touch::Phase::Began)) {
            holder_ = focus_ = taker;
            return;
        }
    }
}

void TouchDispatcher::move() {
    if (!holder_) return;
    // Held as a `Ref` and tested again below, because the old holder may remove this ancestor
    // while it hears Cancelled. If the ancestor refuses Began, nobody holds the touch any more.
    if (const Ref<Node> above = interceptor(*holder_, Touch::Phase::Moved)) {
        finish(Touch::Phase::Cancelled);
        if (above && send(*above, Touch::Phase::Began)) holder_ = above;
    }
    if (holder_) send(*holder_, Touch::Phase::Moved);
}

void TouchDispatcher::finish(Touch::Phase phase) {
    // The holder is cleared before the call, so a handler that leads back here finds none, and the
    // end is not sent twice.
    if (Node* holder = std::exchange(holder_, {}).get()) send(*holder, phase);
}

Node* TouchDispatcher::interceptor(const Node& node, Touch::Phase phase) const {
    for (Node* above = node.parent(); above; above = above->parent()) {
        bool takesOver = false;
        platform::guarded([&] {
            takesOver = above->takesTouches() && above->interceptTouch({phase, at_, start_});
        });
        if (takesOver) return above;
    }
    return nullptr;
}

bool TouchDispatcher::send(Node& node, Touch::Phase phase) const {
    // A node that throws has taken the touch: it must not fall through to what lies beneath.
    bool taken = true;
    platform::guarded([&] { taken = node.onTouch({phase, at_, start_}); });
    return taken;
}

}  // namespace engine
