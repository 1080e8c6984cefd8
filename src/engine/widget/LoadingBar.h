// An image that fills its box from the left.
#pragma once

#include "engine/widget/Image.h"

namespace engine {

class LoadingBar : public Image {
public:
    using Image::Image;

    float percent() const { return percent_; }
    // Kept within 0 to 100.
    void setPercent(float percent);

    void describe(NodeFacts& facts) const override;

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    float percent_ = 100;
};

}  // namespace engine
