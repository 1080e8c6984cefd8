/*
 * Draws whatever face() returns, tinted by shade(), so a derived widget changes its look by
 * overriding these two.
 */
#include "engine/widget/Image.h"

#include "engine/render/Canvas.h"

namespace engine {

Image::Image(FramePtr frame) {
    setAnchor(kCenter);
    setFrame(std::move(frame));
}

void Image::setFrame(FramePtr frame) {
    frame_ = std::move(frame);
    // Calls the base directly, because this class's own setSize would set sized_ and keep later
    // frames from bringing their size.
    if (!sized_) Node::setSize(frame_ ? frame_->size : Size{});
}

void Image::setSize(Size size) {
    sized_ = true;
    Widget::setSize(size);
}

void Image::describe(NodeFacts& facts) const {
    if (face()) facts.frame = face()->name;
}

std::unique_ptr<Node> Image::cloneSelf() const {
    return std::make_unique<Image>(*this);
}

const Insets* Image::insets() const {
    // Insets set on the image win over those of the frame that is shown.
    if (insets_) return &*insets_;
    const FramePtr& shown = face();
    return shown && shown->insets ? &*shown->insets : nullptr;
}

DrawState Image::shaded(DrawState state) const {
    state.tint = state.tint * shade();
    return state;
}

void Image::draw(Canvas& canvas, const DrawState& state) const {
    drawFace(canvas, localBox(), shaded(state));
}

void Image::drawFace(Canvas& canvas, const Rect& box, const DrawState& state) const {
    if (!face()) return;
    if (const Insets* borders = insets()) {
        canvas.drawSliced(*face(), box, *borders, state);
    } else {
        canvas.drawFrame(*face(), box, state);
    }
}

}  // namespace engine
