#include "engine/widget/TextField.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kPlaceholderOpacity = 100;
constexpr float kCaretWidth = 3;
// As a part of the field's height.
constexpr float kCaretHeight = 0.7F;

// Whether the byte begins a character of UTF-8.
bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

}  // namespace

TextField::TextField(TextStyle style) : shown_("", std::move(style)) {
    setAnchor(kCenter);
    setTouchEnabled(true);
    if (shown_.style().align == TextStyle::Align::Left) shown_.setAnchor({0, 0.5F});
    if (shown_.style().align == TextStyle::Align::Right) shown_.setAnchor({1, 0.5F});
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

void TextField::refresh() {
    shown_.setText(text_.empty() ? placeholder_ : text_);
    shown_.setOpacity(text_.empty() ? kPlaceholderOpacity : 255);
}

void TextField::typeText(std::string_view text) {
    auto length = std::count_if(text_.begin(), text_.end(), beginsCharacter);
    for (const char byte : text) {
        if (isControl(byte)) continue;
        if (beginsCharacter(byte) && maxLength_ > 0 && ++length > maxLength_) break;
        text_ += byte;
    }
    refresh();
}

void TextField::eraseText() {
    const auto last = std::find_if(text_.rbegin(), text_.rend(), beginsCharacter);
    text_.erase(last == text_.rend() ? text_.begin() : std::prev(last.base()), text_.end());
    refresh();
}

void TextField::describe(NodeFacts& facts) const {
    facts.text = text_;
}

std::unique_ptr<Node> TextField::cloneSelf() const {
    return std::make_unique<TextField>(*this);
}

void TextField::draw(Canvas& canvas, const DrawState& state) const {
    DrawState aligned = state;
    aligned.transform =
        state.transform * Transform::make({shown_.anchor().x * size().width, size().height / 2});
    shown_.visit(canvas, aligned);
    if (!Director::get().hasFocus(*this)) return;

    const float height = size().height * kCaretHeight;
    aligned.tint = state.tint * shown_.style().color;
    canvas.fillRect({text_.empty() ? 0 : shown_.boundingBox().right(), -height / 2, kCaretWidth, height},
                    aligned);
}

}  // namespace engine
