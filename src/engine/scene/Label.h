// A node that shows text in a TrueType or a bitmap font, anchored at its centre. Setting the text is cheap:
// it is measured only when its size is asked for.
#pragma once

#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    explicit Label(std::string text = "", TextStyle style = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setTextColor(Color color) { style_.color = color; }

    // As large as its text, unless it was given a box to wrap the text in.
    Size size() const override;
    void setSize(Size box) override;
    // Wider text is shrunk to this; 0 is no limit.
    void setMaxWidth(float width);

    void describe(NodeFacts& facts) const override;

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    Size textSize() const;
    // Below 1 for text that is wider than it may be.
    float shrink() const;

    std::string text_;
    TextStyle style_;
    std::optional<Size> box_;
    float maxWidth_ = 0;
    mutable std::optional<Size> measured_;
};

}  // namespace engine
