// Text in a TrueType or a bitmap font: how it is styled, measured and recorded. Measuring draws no glyph;
// they are drawn when first recorded, at the screen's real resolution.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

class Canvas;
struct DrawState;

inline constexpr std::string_view kDefaultFont = "font/ARLRDBD.TTF";

struct TextStyle {
    enum class Align { Left, Center, Right };
    struct Outline {
        Color color;
        float width = 0;
    };
    struct Shadow {
        Color color;
        float opacity = 255;
        Vec2 offset;
    };

    // A path ending in ".fnt" is a bitmap font.
    std::string font{kDefaultFont};
    // 0: a bitmap font's own size, or 32 for TrueType.
    float fontSize = 0;
    Color color;
    Align align = Align::Center;
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;
    float lineSpacing = 1;
};

// The size of UTF-8 text, broken at line feeds and, when `wrapWidth` is above 0, between words.
Size measureText(std::string_view text, const TextStyle& style, float wrapWidth = 0);

// Records it aligned in `box` and centred vertically, so that capitals stand in the box's optical middle.
void drawText(Canvas& canvas, std::string_view text, const TextStyle& style, float wrapWidth, const Rect& box,
              const DrawState& state);

}  // namespace engine
