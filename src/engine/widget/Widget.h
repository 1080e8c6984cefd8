// A node that can take touches. A touch goes to the topmost visible widget that takes them, and stops there;
// released outside the widget, or dragged into a scroll, it is cancelled.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Widget : public Node {
public:
    // Given the widget that was touched, which for a clone is the clone.
    using TouchHandler = std::function<void(Widget&, Touch::Phase)>;

    Widget() = default;

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    // A disabled widget takes no touch, whatever `setTouchEnabled` says.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // A widget that is not bright looks disabled, and so do its children.
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }

    // Replaces the handler; safe from inside the old one.
    void setTouchHandler(TouchHandler handler);

    bool takesTouches() const override { return touchEnabled_ && enabled_; }

protected:
    Widget(const Widget& other);
    std::unique_ptr<Node> cloneSelf() const override;
    bool onTouch(const Touch& touch) override;
    Color shade() const override;
    // A touch has ended inside the widget; called before the handler.
    virtual void onTap() {}
    // A finger is down on it, and still inside.
    bool isPressed() const { return pressed_; }

private:
    // Shared with whoever is calling it, so that it outlives its own replacement.
    std::shared_ptr<const TouchHandler> handler_;
    // Where the widget stood on the screen when the touch began.
    Rect touchedBox_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool pressed_ = false;
};

}  // namespace engine
