// A TrueType font. It is measured once at a large size and without hinting, so a text takes the same room on
// every screen; its glyphs are drawn through the atlas, at the size that they have on this one.
#pragma once

#include <unordered_map>

#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

// One picture of a glyph. It is drawn several times too large and averaged down, so that its size, its
// outline and its place can be fractions of a pixel: they are counted in those samples.
struct GlyphShape {
    char32_t code = 0;
    int samplesPerPixel = 1;
    int fontSize = 0;
    int outline = 0;
    // How far the pen stands right of a pixel's edge.
    int shift = 0;

    bool operator==(const GlyphShape&) const = default;
};

// The pixels that a shape may touch: from the pen to their upper left corner (y up), and their size.
struct GlyphBox {
    int left = 0;
    int top = 0;
    PixelSize size;
};

class TrueTypeFont : public Font, public std::enable_shared_from_this<TrueTypeFont> {
public:
    // Throws std::runtime_error for bytes that are no font.
    explicit TrueTypeFont(std::string bytes);

    float advance(char32_t code) const override { return measured(code).advance; }
    float kerning(char32_t left, char32_t right) const override;
    void draw(Canvas& canvas, const GlyphRun& run, const DrawState& state) const override;

    GlyphBox boxOf(const GlyphShape& shape) const;
    // White and premultiplied, as large as the box.
    Bitmap rasterise(const GlyphShape& shape, const GlyphBox& box) const;

private:
    struct FaceCloser {
        void operator()(_TTF_Font* face) const;
    };
    using Face = std::unique_ptr<_TTF_Font, FaceCloser>;
    struct Measured {
        Rect ink;
        float advance = 0;
    };

    Face open() const;
    const Measured& measured(char32_t code) const;

    std::string bytes_;
    Face ruler_;
    // Set to each size in turn.
    Face brush_;
    mutable int brushSize_ = 0;
    mutable std::unordered_map<char32_t, Measured> measured_;
    mutable std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace engine
