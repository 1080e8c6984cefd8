// A node that shows one frame, at the frame's own size and anchored at its centre.
#pragma once

#include "engine/render/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(FramePtr frame = nullptr);

    const FramePtr& frame() const { return frame_; }
    void setFrame(FramePtr frame);

    void describe(NodeFacts& facts) const override;

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    FramePtr frame_;
};

}  // namespace engine
