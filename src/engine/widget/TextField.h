// One line of typed text. A tap gives it the focus.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/widget/Widget.h"

namespace engine {

class TextField : public Widget, public TextInput {
public:
    explicit TextField(TextStyle style = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setPlaceholder(std::string placeholder);
    // In characters; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    // Wider text is shrunk to this; 0 is no limit.
    void setMaxWidth(float width) { shown_.setMaxWidth(width); }

    void typeText(std::string_view text) override;
    void eraseText() override;

    void describe(NodeFacts& facts) const override;

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    void refresh();

    // The text or the placeholder. It is no child: to everyone else the field is one node.
    Label shown_;
    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
};

}  // namespace engine
