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
    // `take` returns false. Throws when it is damaged, or no longer of that size. Any thread may call it.
    using StripTaker = std::function<bool(Bitmap strip, int top)>;
    static void decode(const std::string& path, PixelSize size, const StripTaker& take);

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

}  // namespace engine
