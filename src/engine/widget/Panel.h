// A box that holds other nodes, with an optional plain background. It is anchored at its lower left corner.
#pragma once

#include "engine/widget/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    void setBackground(Color color, float opacity = 255);
    // Children are neither drawn nor touched outside a clipping panel.
    void setClipping(bool clipping) { clipping_ = clipping; }

    void visit(Canvas& canvas, const DrawState& parentState) const override;

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;
    bool clipsTouches() const override { return clipping_; }

private:
    Color background_;
    float backgroundOpacity_ = 0;
    bool clipping_ = false;
};

}  // namespace engine
