#include "engine/widget/TextField.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kPlaceholderAlpha = 0.4F;
constexpr float kCaretWidth = 3;

// Whether the byte begins a character of UTF-8.
bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

}  // namespace

TextField::TextField(TextStyle style) : style_(std::move(style)) {
    setAnchor(kCenter);
    setTouchEnabled(true);
}

void TextField::typeText(std::string_view text) {
    auto length = std::count_if(text_.begin(), text_.end(), beginsCharacter);
    for (const char byte : text) {
        if (isControl(byte)) continue;
        if (beginsCharacter(byte) && maxLength_ > 0 && ++length > maxLength_) return;
        text_ += byte;
    }
}

void TextField::eraseText() {
    const auto last = std::find_if(text_.rbegin(), text_.rend(), beginsCharacter);
    text_.erase(last == text_.rend() ? text_.begin() : std::prev(last.base()), text_.end());
}

void TextField::describe(NodeFacts& facts) const {
    facts.text = text_;
}

std::unique_ptr<Node> TextField::cloneSelf() const {
    return std::make_unique<TextField>(*this);
}

void TextField::draw(Canvas& canvas, const DrawState& state) const {
    DrawState textState = state;
    if (text_.empty()) textState.alpha *= kPlaceholderAlpha;
    drawText(canvas, text_.empty() ? placeholder_ : text_, style_, 0, localBox(), textState);
    if (Director::get().hasFocus(*this)) drawCaret(canvas, state);
}

void TextField::drawCaret(Canvas& canvas, const DrawState& state) const {
    const float textWidth = measureText(text_, style_).width;
    const float height = std::min(measureText("|", style_).height, size().height);
    float x = size().width;
    if (style_.align == TextStyle::Align::Left) x = textWidth;
    if (style_.align == TextStyle::Align::Center) x = (size().width + textWidth) / 2;
    canvas.fillRect({x, (size().height - height) / 2, kCaretWidth, height},
                    {state.transform, state.tint * style_.color, state.alpha});
}

}  // namespace engine
