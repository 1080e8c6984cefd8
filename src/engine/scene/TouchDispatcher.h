// Follows the one finger. A touch is offered to the nodes under it in the reverse of drawing order, and the
// one that takes it holds it until it ends.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Director;

class TouchDispatcher {
public:
    explicit TouchDispatcher(Director& director) : director_(director) {}

    void dispatch(Touch::Phase phase, Vec2 at);
    // Cancels the touch when its holder has been hidden, disabled or shielded. A removed one hears nothing.
    void cancelIfOutOfReach();

    // The nodes that a touch beginning there is offered to, topmost first.
    std::vector<Node*> candidates(Vec2 at) const;
    // The node on which the last touch began, for as long as it can be touched.
    Node* focus() const;

private:
    // Every node that takes touches and lies above all shields, topmost first.
    std::vector<Node*> reachableNodes() const;
    // True when a shield in this tree ends the search.
    static bool listReachable(Node& node, std::vector<Node*>& nodes);
    static bool isClippedAway(const Node& node, Vec2 at);
    bool isReachable(const Node& node) const;

    void begin();
    void move();
    void finish(Touch::Phase phase);
    // The ancestor of the node that takes the touch over, if any.
    Node* interceptor(const Node& node, Touch::Phase phase) const;
    bool send(Node& node, Touch::Phase phase) const;

    Director& director_;
    Ref<Node> holder_;
    Ref<Node> focus_;
    Vec2 start_;
    Vec2 at_;
};

}  // namespace engine
