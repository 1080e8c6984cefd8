#include "engine/widget/Panel.h"

#include "engine/render/Canvas.h"

namespace engine {

Panel::Panel(Size size) {
    Node::setSize(size);
}

void Panel::setBackground(Color color, float opacity) {
    background_ = color;
    backgroundOpacity_ = opacity;
}

void Panel::visit(Canvas& canvas, const DrawState& parentState) const {
    const bool clips = clipping_ && isVisible();
    if (clips) canvas.pushClip((parentState.transform * transform()).apply(localBox()));
    Widget::visit(canvas, parentState);
    if (clips) canvas.popClip();
}

std::unique_ptr<Node> Panel::cloneSelf() const {
    return std::make_unique<Panel>(*this);
}

void Panel::draw(Canvas& canvas, const DrawState& state) const {
    if (backgroundOpacity_ <= 0) return;
    canvas.fillRect(localBox(), {state.transform, state.tint * background_ * shade(),
                                 state.alpha * backgroundOpacity_ / 255, state.blend});
}

}  // namespace engine
