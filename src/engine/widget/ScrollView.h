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

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    bool onTouch(const Touch& touch) override;
    void onFrame(double seconds) override;
};

}  // namespace engine
