// A clipping panel whose content is dragged up and down, and glides on when let go.
#pragma once

#include "engine/widget/Panel.h"

namespace engine {

class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {});

    // The node that scrolls. Content is added to it, not to the view.
    Node& inner() const;
    // Never smaller than the view. Scrolls to the top.
    void setInnerSize(Size size);
    void setSize(Size size) override;

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    bool onTouch(const Touch& touch) override;
    bool interceptTouch(const Touch& touch) override;
    void onFrame(double seconds) override;

private:
    // Moves the content up, as far as it goes, and returns how far that was.
    float scrollBy(float distance);

    // The height of the finger in the view's space, while it drags.
    std::optional<float> fingerY_;
    float draggedThisFrame_ = 0;
    // Units a second, upwards.
    float speed_ = 0;
};

}  // namespace engine
