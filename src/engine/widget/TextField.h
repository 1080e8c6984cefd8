// One line of typed text. A tap gives it the focus.
#pragma once

#include "engine/render/Text.h"
#include "engine/scene/Scene.h"
#include "engine/widget/Widget.h"

namespace engine {

class TextField : public Widget, public TextInput {
public:
    explicit TextField(TextStyle style = {});

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    // In characters; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }

    void typeText(std::string_view text) override;
    void eraseText() override;

    void describe(NodeFacts& facts) const override;

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    void drawCaret(Canvas& canvas, const DrawState& state) const;

    TextStyle style_;
    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
};

}  // namespace engine
