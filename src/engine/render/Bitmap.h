// A picture in memory, and the few things that the renderer does to pixels itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "platform/Window.h"

namespace engine {

using platform::PixelSize;

// Rows from the top, four bytes a pixel (red, green, blue, alpha).
struct Bitmap {
    static constexpr int kChannels = 4;
    static constexpr int kAlpha = 3;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Fully transparent.
    static Bitmap blank(PixelSize size);
    // The size of a PNG file, by its full path and from its header alone; nothing when it is no
    // picture, or is cut short.
    static std::optional<PixelSize> measure(const std::string& path);
    // Hands over such a file from the top, with straight alpha, in strips that start at even rows, until
    // `take` returns false. Throws when it is damaged, or no longer of that size. Any thread may call it. The
    // strips are large enough for malloc to give their memory back even once they are shrunk to that many
    // eighths.
    using StripTaker = std::function<bool(Bitmap strip, int top)>;
    static void decode(const std::string& path, PixelSize size, int eighths, const StripTaker& take);

    PixelSize size() const { return {width, height}; }
    int pitch() const { return width * kChannels; }
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kChannels; }
    Color at(int x, int y) const;
    bool savePng(const std::string& path) const;

    void premultiply();
    void unpremultiply();

    // The filters below want premultiplied pixels, or the colour of transparent ones bleeds in.

    // Each pixel is the mean of four; an odd side is rounded up.
    Bitmap halved() const;
    // A Gaussian blur, with the edge pixels repeated outwards.
    Bitmap blurred(float sigma) const;
    // Erases it as far as a picture of the same size is opaque.
    void erase(const Bitmap& holes);
};

// Makes a picture smaller by some eighths while its strips arrive, so that it is never whole at either size.
// Each new pixel is the mean of the old ones that it covers, in part or whole; those at the far edges cover
// what is left, so that a side is rounded up. Premultiplied, as above.
class ShrinkingRows {
public:
    static constexpr int kWhole = 8;

    // Of a side of that many pixels.
    static int side(int pixels, int eighths) { return (pixels * eighths + kWhole - 1) / kWhole; }

    // From one to seven eighths. Halving a whole picture at once, `halved` is quicker.
    ShrinkingRows(PixelSize from, int eighths);

    // Takes the next rows from the top, and gives the rows that they complete, which follow those given
    // before. The last rows of the picture complete the last.
    Bitmap add(const Bitmap& strip);
    PixelSize size() const { return size_; }
    // The first row that `add` will give next.
    int nextRow() const { return done_; }

private:
    // Where a pixel goes: most of it into one new pixel, the rest into the one after.
    struct Share {
        int into = 0;
        std::uint64_t first = 0;
        std::uint64_t rest = 0;
    };

    static std::vector<Share> sharesOf(int pixels, int eighths);
    // In eighths: what the new pixel of that index covers along a side.
    std::uint64_t cover(int pixels, int index, int count) const;
    // The row that is being filled, which is whole.
    void emitRow(std::uint8_t* out) const;

    PixelSize from_;
    int eighths_;
    PixelSize size_;
    std::vector<Share> columns_;
    std::vector<Share> rows_;
    // Each new pixel's four channels, weighted, in 16 bits each: one row that is being filled and the next.
    std::vector<std::uint64_t> row_;
    std::vector<std::uint64_t> nextRow_;
    std::vector<std::uint64_t> across_;
    int taken_ = 0;
    int done_ = 0;
};

}  // namespace engine
