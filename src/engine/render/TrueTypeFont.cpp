#include "engine/render/TrueTypeFont.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <SDL_ttf.h>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Painter.h"
#include "engine/render/Surface.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kRulerSize = 1000;
// In pixels; anything larger is magnified.
constexpr float kLargestFont = 320;
constexpr float kWidestOutline = 48;

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

float toEms(int rulerPixels) {
    return static_cast<float>(rulerPixels) / kRulerSize;
}

// A fraction of a pixel matters the more, the smaller the text is.
int samplesPerPixelAt(float fontPixels) {
    return fontPixels <= 32 ? 4 : fontPixels <= 96 ? 2 : 1;
}

// The power of two that stands in for a changing scale; it is seldom magnified, and then only a little.
float steppedScale(float scale) {
    constexpr float kLeastStep = 0.5F;
    return std::max(kLeastStep, std::exp2(std::ceil(std::log2(scale) - 0.25F)));
}

// How much of each sample of a glyph's box is covered.
class Coverage {
public:
    Coverage(PixelSize size, int samplesPerPixel)
        : size_(size),
          samples_(samplesPerPixel),
          width_(size.width * samples_),
          height_(size.height * samples_),
          values_(static_cast<std::size_t>(width_) * height_) {}

    // Takes in a rendered glyph whose upper left corner lies at that sample.
    void add(const SDL_Surface& glyph, int left, int top) {
        const int firstX = std::max(0, -left);
        const int endX = std::min(glyph.w, width_ - left);
        for (int y = std::max(0, -top); y < std::min(glyph.h, height_ - top); ++y) {
            const auto* in = static_cast<const std::uint8_t*>(glyph.pixels) + std::ptrdiff_t{y} * glyph.pitch;
            std::uint8_t* out = &values_[static_cast<std::size_t>(y + top) * width_];
            for (int x = firstX; x < endX; ++x) out[x + left] = std::max(out[x + left], in[x]);
        }
    }

    Bitmap averaged() const {
        Bitmap bitmap = Bitmap::blank(size_);
        for (int y = 0; y < size_.height; ++y) {
            for (int x = 0; x < size_.width; ++x) {
                std::fill_n(&bitmap.pixels[bitmap.offset(x, y)], Bitmap::kChannels, meanOfPixel(x, y));
            }
        }
        return bitmap;
    }

private:
    std::uint8_t meanOfPixel(int x, int y) const {
        const std::uint8_t* row = &values_[(static_cast<std::size_t>(y) * width_ + x) * samples_];
        int sum = 0;
        for (int down = 0; down < samples_; ++down) {
            for (int across = 0; across < samples_; ++across) sum += row[down * width_ + across];
        }
        return static_cast<std::uint8_t>(sum / (samples_ * samples_));
    }

    PixelSize size_;
    int samples_;
    int width_;
    int height_;
    std::vector<std::uint8_t> values_;
};

// The width of two characters in a row as the library shapes them, with any ink that sticks out at the ends.
int pairWidth(TTF_Font* face, char32_t left, char32_t right) {
    const std::array<Uint16, 3> text{static_cast<Uint16>(left), static_cast<Uint16>(right), 0};
    int width = 0;
    TTF_SizeUNICODE(face, text.data(), &width, nullptr);
    return width;
}

}  // namespace

void TrueTypeFont::FaceCloser::operator()(TTF_Font* face) const {
    TTF_CloseFont(face);
    TTF_Quit();
}

TrueTypeFont::TrueTypeFont(std::string bytes) : bytes_(std::move(bytes)), ruler_(open()), brush_(open()) {
    metrics_.lineHeight = toEms(TTF_FontLineSkip(ruler_.get()));
    metrics_.middle = measured(U'H').ink.center().y;
    metrics_.hasOutlines = true;
}

TrueTypeFont::Face TrueTypeFont::open() const {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    Face face(
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, kRulerSize));
    if (!face) {
        TTF_Quit();
        throw std::runtime_error("it is no TrueType font");
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

const TrueTypeFont::Measured& TrueTypeFont::measured(char32_t code) const {
    const auto [entry, isNew] = measured_.try_emplace(code);
    if (isNew) {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
        int advance = 0;
        TTF_GlyphMetrics32(ruler_.get(), code, &left, &right, &bottom, &top, &advance);
        entry->second = {{toEms(left), toEms(bottom), toEms(right - left), toEms(top - bottom)},
                         toEms(advance)};
    }
    return entry->second;
}

// The library's own query reads only the old kerning table, which modern fonts leave out; its shaper reads
// both.
float TrueTypeFont::kerning(char32_t left, char32_t right) const {
    constexpr char32_t kFirstSurrogate = 0xd800;
    if (std::max(left, right) >= kFirstSurrogate) return 0;
    const auto [entry, isNew] = kerning_.try_emplace(std::uint64_t{left} << 32U | right);
    if (isNew) {
        const Measured first = measured(left);
        const Measured second = measured(right);
        const float unkerned =
            std::max(0.0F, -first.ink.x) + first.advance + std::max(second.advance, second.ink.right());
        entry->second = toEms(pairWidth(ruler_.get(), left, right)) - unkerned;
    }
    return entry->second;
}

void TrueTypeFont::draw(Canvas& canvas, const GlyphRun& run, const DrawState& state) const {
    const Transform& place = state.transform;
    const float scale = std::max(std::hypot(place.a, place.b), std::hypot(place.c, place.d));
    const float screenDensity = canvas.pixelsPerUnit();
    const float wanted = screenDensity * (run.zooming ? steppedScale(scale) : scale);
    const float density = std::min(wanted, kLargestFont / run.fontSize);
    if (!(density * run.fontSize >= 1)) return;

    GlyphShape shape{.samplesPerPixel = samplesPerPixelAt(density * run.fontSize)};
    const auto samples = static_cast<float>(shape.samplesPerPixel);
    shape.fontSize = whole(run.fontSize * density * samples);
    shape.outline = whole(std::min(run.outline * density, kWidestOutline) * samples);

    // Upright text at rest is laid texel on pixel, which is what keeps it sharp.
    const bool upright = place.b == 0 && place.c == 0 && place.a > 0 && place.a == place.d;
    const bool aligned = upright && !run.zooming && density == wanted;
    const float texel =
        aligned ? 1 / screenDensity : run.fontSize * samples / static_cast<float>(shape.fontSize);
    DrawState glyphState = state;
    if (aligned) glyphState.transform = {};

    GlyphAtlas& atlas = Director::get().painter().glyphs();
    for (const PlacedGlyph& placed : run.glyphs) {
        if (measured(placed.code).ink.height <= 0) continue;
        shape.code = placed.code;
        Vec2 pen = placed.at;
        if (aligned) {
            const Vec2 pixel = place.apply(pen) * screenDensity;
            const float x = std::round(pixel.x * samples) / samples;
            shape.shift = whole((x - std::floor(x)) * samples);
            pen = Vec2{std::floor(x), std::round(pixel.y)} * texel;
        }
        const GlyphAtlas::Glyph& glyph = atlas.glyph(*this, shape);
        canvas.drawFrame(glyph.frame, Transform{texel, 0, 0, texel, pen.x, pen.y}.apply(glyph.box),
                         glyphState);
    }
}

GlyphBox TrueTypeFont::boxOf(const GlyphShape& shape) const {
    const Rect& ink = measured(shape.code).ink;
    const auto edge = [&](float ems, int moreSamples) {
        return (ems * static_cast<float>(shape.fontSize) + static_cast<float>(moreSamples)) /
               static_cast<float>(shape.samplesPerPixel);
    };
    // One clear pixel all round lets the edge fade when the glyph is turned or scaled.
    const int left = whole(std::floor(edge(ink.x, shape.shift - shape.outline))) - 1;
    const int right = whole(std::ceil(edge(ink.right(), shape.shift + shape.outline))) + 1;
    const int bottom = whole(std::floor(edge(ink.y, -shape.outline))) - 1;
    const int top = whole(std::ceil(edge(ink.top(), shape.outline))) + 1;
    return {left, top, {right - left, top - bottom}};
}

Bitmap TrueTypeFont::rasterise(const GlyphShape& shape, const GlyphBox& box) const {
    TTF_Font* face = brush_.get();
    if (std::exchange(brushSize_, shape.fontSize) != shape.fontSize) TTF_SetFontSize(face, shape.fontSize);
    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(face, shape.code, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    // The library's picture begins at the pen and the font's ascent, or where the ink sticks out beyond them.
    const int left = std::min(0, inkLeft) + shape.shift - box.left * shape.samplesPerPixel;
    const int top = box.top * shape.samplesPerPixel - std::max(TTF_FontAscent(face), inkTop);

    Coverage coverage(box.size, shape.samplesPerPixel);
    const auto add = [&](int outline) {
        // Between black and white, each pixel of a shaded picture is its coverage.
        const Surface glyph(TTF_RenderGlyph32_Shaded(face, shape.code, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (glyph) coverage.add(*glyph, left - outline, top - outline);
    };
    add(0);
    if (shape.outline > 0) {
        TTF_SetFontOutline(face, shape.outline);
        add(shape.outline);
        TTF_SetFontOutline(face, 0);
    }
    return coverage.averaged();
}

}  // namespace engine
