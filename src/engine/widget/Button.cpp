#include "engine/widget/Button.h"

#include "engine/render/Canvas.h"

namespace engine {
namespace {

// Light enough to leave a caption readable on a grey face.
constexpr Color kSlightShade{228, 228, 228};

}  // namespace

Button::Button(FramePtr normal) : Image(std::move(normal)) {
    setTouchEnabled(true);
}

void Button::setFaces(FramePtr normal, FramePtr pressed, FramePtr disabled) {
    setFrame(std::move(normal));
    pressedFace_ = std::move(pressed);
    disabledFace_ = std::move(disabled);
}

std::unique_ptr<Node> Button::cloneSelf() const {
    return std::make_unique<Button>(*this);
}

const FramePtr& Button::face() const {
    if (!isBright()) return disabledFace_ ? disabledFace_ : frame();
    return isPressed() && pressedFace_ ? pressedFace_ : frame();
}

Color Button::shade() const {
    if (!isBright()) return disabledFace_ ? kSlightShade : Image::shade();
    return isPressed() && !pressedFace_ ? kSlightShade : kWhite;
}

void Button::draw(Canvas& canvas, const DrawState& state) const {
    // A face that was drawn for the state shows it already.
    drawFace(canvas, localBox(), face() == frame() ? shaded(state) : state);
}

}  // namespace engine
