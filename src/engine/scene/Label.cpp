/*
 * Measures the text when its size is asked for, keeps the result until the text, style or box is
 * set anew, and scales the drawing down to a width limit.
 */
#include "engine/scene/Label.h"

#include "engine/render/Canvas.h"
#include "engine/render/Font.h"

namespace engine {

Label::Label(std::string text, TextStyle style) : text_(std::move(text)) {
    setStyle(std::move(style));
    setAnchor(kCenter);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    measured_.reset();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    // Now, so that a missing font is reported with the screen that asks for it, drawn or not.
    Font::load(style_.font);
    measured_.reset();
}

Size Label::size() const {
    if (box_) return *box_;
    const Size natural = textSize();
    return {natural.width * shrink(), natural.height * shrink()};
}

void Label::setSize(Size box) {
    box_ = box;
    measured_.reset();
}

void Label::setMaxWidth(float width) {
    // The limit plays no part in the measurement, so that is kept.
    maxWidth_ = width;
}

Size Label::textSize() const {
    if (!measured_) measured_ = measureText(text_, style_, box_ ? box_->width : 0);
    return *measured_;
}

// Text 400 wide with a limit of 300 gives 0.75.
float Label::shrink() const {
    return maxWidth_ > 0 && textSize().width > maxWidth_ ? maxWidth_ / textSize().width : 1;
}

void Label::describe(NodeFacts& facts) const {
    facts.text = text_;
}

std::unique_ptr<Node> Label::cloneSelf() const {
    return std::make_unique<Label>(*this);
}

void Label::draw(Canvas& canvas, const DrawState& state) const {
    if (text_.empty()) return;
    const float factor = shrink();
    const Size box = size();
    DrawState shrunk = state;
    shrunk.transform = state.transform * Transform::make({}, {factor, factor});
    // The box is passed in units before shrinking: a size of 300 by 30 at 0.75 becomes 400 by 40,
    // which the transform brings back to 300 by 30.
    drawText(canvas, text_, style_, box_ ? box.width : 0, {0, 0, box.width / factor, box.height / factor},
             shrunk);
}

}  // namespace engine
