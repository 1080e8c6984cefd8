// A widget that shows a frame, anchored at its centre. It follows its frame's size until it is given one of
// its own; then the frame is stretched to it, as a nine-slice where the image or the frame has insets.
#pragma once

#include "engine/render/Frame.h"
#include "engine/widget/Widget.h"

namespace engine {

class Image : public Widget {
public:
    explicit Image(FramePtr frame = nullptr);

    const FramePtr& frame() const { return frame_; }
    void setFrame(FramePtr frame);
    void setInsets(Insets insets) { insets_ = insets; }
    void setSize(Size size) override;

    void describe(NodeFacts& facts) const override;

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;
    // The frame to draw now.
    virtual const FramePtr& face() const { return frame_; }
    // Null for a picture that is simply stretched.
    const Insets* insets() const;
    void drawFace(Canvas& canvas, const Rect& box, const DrawState& state) const;
    DrawState shaded(DrawState state) const;

private:
    FramePtr frame_;
    std::optional<Insets> insets_;
    bool sized_ = false;
};

}  // namespace engine
