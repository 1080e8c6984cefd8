/*
 * Keeps a node's size equal to that of the frame it shows. A null frame is allowed: the size goes
 * back to its default, nothing is drawn and no name is reported.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Canvas.h"

namespace engine {

Sprite::Sprite(FramePtr frame) {
    setAnchor(kCenter);
    setFrame(std::move(frame));
}

void Sprite::setFrame(FramePtr frame) {
    frame_ = std::move(frame);
    Node::setSize(frame_ ? frame_->size : Size{});
}

void Sprite::describe(NodeFacts& facts) const {
    if (frame_) facts.frame = frame_->name;
}

std::unique_ptr<Node> Sprite::cloneSelf() const {
    return std::make_unique<Sprite>(*this);
}

void Sprite::draw(Canvas& canvas, const DrawState& state) const {
    if (frame_) canvas.drawFrame(*frame_, localBox(), state);
}

}  // namespace engine
