// An image with two faces, which a tap switches between.
#pragma once

#include "engine/widget/Image.h"

namespace engine {

class CheckBox : public Image {
public:
    CheckBox(FramePtr unselected, FramePtr selected);

    bool isSelected() const { return selected_; }
    // Does not call the handler.
    void setSelected(bool selected) { selected_ = selected; }
    void setOnChange(std::function<void(bool selected)> handler) { onChange_ = std::move(handler); }

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void onTap() override;
    const FramePtr& face() const override;

private:
    FramePtr selectedFace_;
    std::function<void(bool)> onChange_;
    bool selected_ = false;
};

}  // namespace engine
