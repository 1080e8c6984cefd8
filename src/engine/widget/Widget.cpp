#include "engine/widget/Widget.h"

namespace engine {
namespace {

constexpr Color kDimmed{150, 150, 150};

}  // namespace

Widget::Widget(const Widget& other)
    : Node(other), touchEnabled_(other.touchEnabled_), enabled_(other.enabled_), bright_(other.bright_) {
    if (other.handler_) setTouchHandler(*other.handler_);
}

std::unique_ptr<Node> Widget::cloneSelf() const {
    return std::unique_ptr<Node>(new Widget(*this));
}

void Widget::setTouchHandler(TouchHandler handler) {
    handler_ = handler ? std::make_shared<const TouchHandler>(std::move(handler)) : nullptr;
}

bool Widget::onTouch(const Touch& touch) {
    using Phase = Touch::Phase;
    if (touch.phase == Phase::Began) touchedBox_ = worldBox();
    // A button that shrinks when pressed must not slip out from under a finger on its edge.
    const bool inside = hitTest(touch.at) || touchedBox_.contains(touch.at);
    const Phase phase = touch.phase == Phase::Ended && !inside ? Phase::Cancelled : touch.phase;
    pressed_ = inside && (phase == Phase::Began || phase == Phase::Moved);

    if (phase == Phase::Ended) onTap();
    if (const auto handler = handler_; handler && lifetime().alive()) (*handler)(*this, phase);
    return true;
}

Color Widget::shade() const {
    return bright_ ? kWhite : kDimmed;
}

}  // namespace engine
