#include "engine/widget/LoadingBar.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace engine {

void LoadingBar::setPercent(float percent) {
    // Written so that the result of 0 / 0 shows as empty.
    percent_ = percent > 0 ? std::min(percent, 100.0F) : 0;
}

void LoadingBar::describe(NodeFacts& facts) const {
    Image::describe(facts);
    facts.percent = percent_;
}

std::unique_ptr<Node> LoadingBar::cloneSelf() const {
    return std::make_unique<LoadingBar>(*this);
}

void LoadingBar::draw(Canvas& canvas, const DrawState& state) const {
    if (!frame() || percent_ == 0) return;
    const float part = percent_ / 100;
    const Rect filled{0, 0, size().width * part, size().height};
    // A nine-slice keeps its rounded end; any other picture is uncovered, not squeezed.
    if (insets()) {
        drawFace(canvas, filled, shaded(state));
    } else {
        Frame uncovered = *frame();
        uncovered.uv.width *= part;
        uncovered.size.width *= part;
        canvas.drawFrame(uncovered, filled, shaded(state));
    }
}

}  // namespace engine
