/*
 * Breaks UTF-8 text into lines of positioned glyphs, then measures them or records them on a
 * canvas. Both public functions build a temporary TextBlock, whose constructor does the whole
 * layout, so measuring and drawing agree on every line break. While a line is open, its glyphs
 * have x positions counted from the line's own start; closing it stores its end and width. Only
 * drawing goes on to move the glyphs into the box, and hands them to the font up to three times,
 * for shadow, outline and fill.
 */
#include "engine/render/Text.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
// A text that was measured to fit must not wrap because of rounding.
constexpr float kWrapSlack = 0.01F;

// Takes the first character off UTF-8 text; what is malformed gives the replacement character.
char32_t takeCharacter(std::string_view& text) {
    // The text must not be empty. The number of leading one bits gives the sequence's length: 0 is
    // ASCII, 1 is a stray continuation byte.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // The mask keeps the lead byte's payload. For the bytes C3 A9 the length is 2, the mask 1F and
    // the payload 3; shifting by 6 and adding 29 gives E9, which is é.
    char32_t code = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in the text, so it is read as a character of
        // its own next.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return kReplacement;
        code = code << 6U | (static_cast<unsigned char>(text.front()) & 0x3fU);
        text.remove_prefix(1);
    }
    return code;
}

// A text set in lines.
class TextBlock {
public:
    // The initialisers build on each other, so the font, its size and the line step must stay
    // declared in that order.
    TextBlock(std::string_view text, const TextStyle& style, float wrapWidth)
        : font_(Font::load(style.font)),
          fontSize_(style.fontSize > 0 ? style.fontSize : font_->metrics().ownSize),
          lineStep_(font_->metrics().lineHeight * fontSize_ * style.lineSpacing),
          wraps_(wrapWidth > 0) {
        glyphs_.reserve(text.size());
        while (!text.empty()) {
            const char32_t code = takeCharacter(text);
            if (code == U'\n') {
                // A line feed closes the line but becomes no glyph; other control characters, such
                // as tabs, are dropped.
                breakLine(glyphs_.size());
            } else if (code >= U' ') {
                append(code);
                // Spaces never cause a wrap; they may hang over the edge until the next visible
                // character does.
                if (wraps_ && code != U' ') wrapAt(wrapWidth + kWrapSlack);
            }
        }
        // Closing the last line even for empty text means there is always at least one, on which
        // baselineSpan relies.
        breakLine(glyphs_.size());
    }

    const Font& font() const { return *font_; }
    float fontSize() const { return fontSize_; }

    Size size() const {
        float width = 0;
        for (const Line& line : lines_) width = std::max(width, line.width);
        // Line spacing widens only the gaps: three lines of height 24 at spacing 1.5 take 24 + 2 *
        // 36 = 96.
        return {width, font_->metrics().lineHeight * fontSize_ + baselineSpan()};
    }

    // Moves the glyphs to their places in the box.
    std::span<const PlacedGlyph> place(const Rect& box, TextStyle::Align align) {
        // Adds to the positions that the glyphs already have, so it may be called only once for a
        // block. The result points into the block and must not outlive it.
        const float share = align == TextStyle::Align::Left ? 0 : align == TextStyle::Align::Right ? 1 : 0.5F;
        float baseline = box.center().y + baselineSpan() / 2 - font_->metrics().middle * fontSize_;
        std::size_t next = 0;
        for (const Line& line : lines_) {
            const Vec2 origin{box.x + (box.width - line.width) * share, baseline};
            for (; next < line.end; ++next) glyphs_[next].at = glyphs_[next].at + origin;
            baseline -= lineStep_;
        }
        return glyphs_;
    }

private:
    struct Line {
        // One past the line's last glyph, and so also the start of the next line.
        std::size_t end;
        float width;
    };

    float baselineSpan() const { return lineStep_ * static_cast<float>(lines_.size() - 1); }
    std::size_t lineStart() const { return lines_.empty() ? 0 : lines_.back().end; }

    // Of the open line, up to that glyph.
    float widthTo(std::size_t end) const {
        if (end == lineStart()) return 0;
        const PlacedGlyph& last = glyphs_[end - 1];
        return last.at.x + font_->advance(last.code) * fontSize_;
    }

    void append(char32_t code) {
        float x = widthTo(glyphs_.size());
        // The first glyph of a line is not kerned against the last one of the line before.
        if (glyphs_.size() > lineStart()) x += font_->kerning(glyphs_.back().code, code) * fontSize_;
        glyphs_.push_back({code, {x, 0}});
    }

    // Moves the last word to a new line if it sticks out; a word that fills the line alone is broken.
    void wrapAt(float width) {
        if (glyphs_.size() - lineStart() < 2 || widthTo(glyphs_.size()) <= width) return;
        std::size_t word = glyphs_.size() - 1;
        while (word > lineStart() && glyphs_[word - 1].code != U' ') --word;
        // With no space to break at, only the glyph that sticks out moves down. In "ab cd" with d
        // sticking out, the word starts at index 3 and "cd" moves together.
        if (word == lineStart()) word = glyphs_.size() - 1;
        breakLine(word);
    }

    // Spaces at the end of a wrapped line take no room, or they would push it off centre.
    void breakLine(std::size_t end) {
        std::size_t inkEnd = end;
        while (inkEnd > lineStart() && glyphs_[inkEnd - 1].code == U' ') --inkEnd;
        // The width is worked out before the push, since afterwards lineStart would already give
        // the new line's start.
        lines_.push_back({end, widthTo(wraps_ ? inkEnd : end)});
        if (end == glyphs_.size()) return;
        // Glyphs carried over are shifted so that the new line starts at 0: from 30 and 40 to 0
        // and 10.
        const float start = glyphs_[end].at.x;
        for (std::size_t i = end; i < glyphs_.size(); ++i) glyphs_[i].at.x -= start;
    }

    std::shared_ptr<const Font> font_;
    float fontSize_;
    float lineStep_;
    bool wraps_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<Line> lines_;
};

DrawState tinted(DrawState state, Color color) {
    state.tint = state.tint * color;
    return state;
}

DrawState shadowed(const DrawState& state, const TextStyle::Shadow& shadow) {
    DrawState result = tinted(state, shadow.color);
    result.alpha *= shadow.opacity / 255;
    result.transform = state.transform * Transform::make(shadow.offset);
    return result;
}

}  // namespace

Size measureText(std::string_view text, const TextStyle& style, float wrapWidth) {
    return TextBlock(text, style, wrapWidth).size();
}

void drawText(Canvas& canvas, std::string_view text, const TextStyle& style, float wrapWidth, const Rect& box,
              const DrawState& state) {
    if (text.empty() || state.alpha <= 0) return;
    TextBlock block(text, style, wrapWidth);
    const Font& font = block.font();
    const float scale = state.transform.a;
    // The canvas is asked first, so that it hears of each drawn text even at scale 1.
    const bool zooming = canvas.isZooming(std::hash<std::string_view>()(text), scale) && scale != 1;
    const GlyphRun fill{block.place(box, style.align), block.fontSize(), 0, zooming};

    GlyphRun outer = fill;
    // The shadow is cast by the outlined shape, and the fill comes last to cover the inner part of
    // the outline. A width above 0 implies that the style has an outline.
    if (style.outline && font.metrics().hasOutlines) outer.outline = std::max(0.0F, style.outline->width);
    if (style.shadow) font.draw(canvas, outer, shadowed(state, *style.shadow));
    if (outer.outline > 0) font.draw(canvas, outer, tinted(state, style.outline->color));
    font.draw(canvas, fill, tinted(state, style.color));
}

}  // namespace engine
