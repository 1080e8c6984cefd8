// A node that can take touches. A touch goes to the topmost visible widget that takes them, and stops there;
// released outside the widget, or dragged into a scroll, it is cancelled.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Widget : public Node {
public:
    // Given the widget that was touched, which for a clone is the clone.
    using TouchHandler = std::function<void(Widget&, Touch::Phase)>;

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    // A disabled widget takes no touch, whatever `setTouchEnabled` says.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // A widget that is not bright looks disabled.
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }

    // Replaces the handler; safe from inside the old one.
    void setTouchHandler(TouchHandler handler) { handler_ = std::move(handler); }

    bool takesTouches() const override { return touchEnabled_ && enabled_; }

protected:
    bool onTouch(const Touch& touch) override;
    // A finger is down on it, and still inside.
    bool isPressed() const { return pressed_; }

private:
    TouchHandler handler_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool pressed_ = false;
};

}  // namespace engine
