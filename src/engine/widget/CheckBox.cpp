/*
 * A tap flips the state before the handler runs, so the handler is given the new value.
 */
#include "engine/widget/CheckBox.h"

namespace engine {

CheckBox::CheckBox(FramePtr unselected, FramePtr selected)
    : Image(std::move(unselected)), selectedFace_(std::move(selected)) {
    setTouchEnabled(true);
}

std::unique_ptr<Node> CheckBox::cloneSelf() const {
    return std::make_unique<CheckBox>(*this);
}

void CheckBox::onTap() {
    selected_ = !selected_;
    // A copy, since the handler may replace itself.
    if (const auto handler = onChange_) handler(selected_);
}

const FramePtr& CheckBox::face() const {
    // Without a selected face the normal one is shown in both states.
    return selected_ && selectedFace_ ? selectedFace_ : frame();
}

}  // namespace engine
