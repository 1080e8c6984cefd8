/*
 * Sizes a layer to the screen, and puts a shift by the anchor's offset within the box before the
 * node's own transform.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setSize(screenSize());
    setAnchor(kCenter);
}

Transform Layer::transform() const {
    const Vec2 pivot{anchor().x * size().width, anchor().y * size().height};
    return Transform::make(pivot) * Node::transform();
}

std::unique_ptr<Node> Layer::cloneSelf() const {
    return std::make_unique<Layer>(*this);
}

}  // namespace engine
