// What text asks of a font, TrueType or bitmap. Its measures are in ems: parts of the font size.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/Canvas.h"

namespace engine {

struct PlacedGlyph {
    char32_t code;
    // Where the pen stands on the baseline, in units.
    Vec2 at;
};

// Glyphs to be drawn in one colour.
struct GlyphRun {
    std::span<const PlacedGlyph> glyphs;
    float fontSize = 0;
    // Widens each glyph by this many units all round.
    float outline = 0;
    // Its scale is changing from frame to frame, so the glyphs need not fit the pixels exactly.
    bool zooming = false;
};

class Font {
public:
    static constexpr float kDefaultSize = 32;

    struct Metrics {
        // In units: the size of a label that names none.
        float ownSize = kDefaultSize;
        float lineHeight = 1;
        // From the baseline up to the middle of a capital.
        float middle = 0;
        bool hasOutlines = false;
    };

    // Read once. One that cannot be read is a fault, and has no glyphs.
    static std::shared_ptr<const Font> load(const std::string& path);
    virtual ~Font() = default;

    const Metrics& metrics() const { return metrics_; }
    virtual float advance(char32_t code) const = 0;
    virtual float kerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }
    virtual void draw(Canvas& canvas, const GlyphRun& run, const DrawState& state) const = 0;

protected:
    Metrics metrics_;
};

}  // namespace engine
