// A font whose glyphs are pictures, described by a ".fnt" file. A character that it lacks is left out.
#pragma once

#include <unordered_map>

#include "engine/render/Font.h"

namespace engine {

class BitmapFont : public Font {
public:
    // A font without glyphs.
    BitmapFont() = default;
    // Throws std::runtime_error for a description that makes no sense.
    BitmapFont(const std::string& path, const std::string& description);

    float advance(char32_t code) const override;
    void draw(Canvas& canvas, const GlyphRun& run, const DrawState& state) const override;

private:
    class Line;
    struct Glyph {
        Frame frame;
        // From the pen.
        Rect box;
        float advance = 0;
    };

    void addGlyph(const Line& line, const Frame& page, float base);
    float toEms(float pixels) const;

    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
