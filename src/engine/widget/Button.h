// An image that takes touches and shows them. Without a pressed or a disabled face of its own, it darkens or
// dims its normal one.
#pragma once

#include "engine/widget/Image.h"

namespace engine {

class Button : public Image {
public:
    explicit Button(FramePtr normal = nullptr);

    void setFaces(FramePtr normal, FramePtr pressed, FramePtr disabled);

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;
    const FramePtr& face() const override;
    Color shade() const override;

private:
    FramePtr pressedFace_;
    FramePtr disabledFace_;
};

}  // namespace engine
