/*
 * Finds out the size of PNG files, decodes them in strips and saves bitmaps as PNG. Measuring
 * looks at a file's first and last bytes alone. Decoding reads rows in turn where `PngRows` opens
 * the file, and otherwise copies them out of a picture that SDL_image decoded whole. Both ways go
 * through `cutIntoStrips`, so the taker gets the same tops and heights from either.
 */
#include <algorithm>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include <SDL_image.h>

#include "engine/render/Bitmap.h"
#include "engine/render/PngRows.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr int kLongestSide = 16384;
// Large enough for malloc to hand it back to the system; a heap would keep the room of all that once waited.
constexpr int kStripBytes = 256 * 1024;

// A surface over the bitmap's own pixels.
Surface viewOf(const Bitmap& bitmap) {
    // SDL copies no pixels here, so the bitmap must outlive the surface. A blit into the surface
    // writes through the cast, which is allowed only where the bitmap itself is not const.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                      bitmap.width, bitmap.height, 32, bitmap.pitch(),
                                                      SDL_PIXELFORMAT_RGBA32));
}

bool continuesWith(std::istream& file, std::string_view expected) {
    std::string bytes(expected.size(), '\0');
    return file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) && bytes == expected;
}

bool endsWith(std::istream& file, std::string_view expected) {
    file.seekg(-static_cast<std::streamoff>(expected.size()), std::ios::end);
    return continuesWith(file, expected);
}

int readBigEndian(std::istream& file) {
    std::uint32_t value = 0;
    // The first byte weighs most: 0, 0, 2 and 128 give 640.
    for (int i = 0; i < 4; ++i) value = value << 8U | static_cast<std::uint8_t>(file.get());
    return static_cast<int>(value);
}

std::optional<PixelSize> measurePng(std::istream& file) {
    using namespace std::string_view_literals;
    // The suffix keeps the zero bytes, at which a plain C string would end.
    if (!continuesWith(file, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) return std::nullopt;
    const int width = readBigEndian(file);
    const int height = readBigEndian(file);
    if (!endsWith(file, "IEND\xae\x42\x60\x82")) return std::nullopt;
    return PixelSize{width, height};
}

void cutIntoStrips(PixelSize size, int eighths, const std::function<void(Bitmap& strip, int top)>& fill,
                   const Bitmap::StripTaker& take) {
    // Enough rows that even the rows that they shrink to are large enough.
    constexpr int kWhole = ShrinkingRows::kWhole;
    const int shrunkRow = ShrinkingRows::side(size.width, eighths) * Bitmap::kChannels;
    const int shrunkRows = kStripBytes / shrunkRow + 2;
    // Doubling keeps each top even. At a width of 1000 and four eighths, a new row takes 2000
    // bytes and 133 of them are wanted; 268 old rows then make 134 new ones, which is 268000 bytes
    // and above the 262144 asked for.
    const int stripHeight = 2 * ((shrunkRows * kWhole + eighths - 1) / eighths / 2 + 1);
    for (int top = 0; top < size.height; top += stripHeight) {
        Bitmap strip = Bitmap::blank({size.width, std::min(stripHeight, size.height - top)});
        fill(strip, top);
        if (!take(std::move(strip), top)) return;
    }
}

Surface decodeWhole(const std::string& path, PixelSize size) {
    // The library sets its formats up at their first use, and not safely.
    static std::mutex library;
    // Held until the return, so pictures that are decoded whole are decoded one at a time,
    // whichever thread asks.
    const std::lock_guard lock(library);
    Surface whole(IMG_Load(path.c_str()));
    if (!whole) throw std::runtime_error(IMG_GetError());
    if (PixelSize{whole->w, whole->h} != size) throw std::runtime_error("its size has changed");
    // Otherwise a blit would blend with the empty strip, which multiplies the colours by their
    // alpha.
    SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
    return whole;
}

}  // namespace

std::optional<PixelSize> Bitmap::measure(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::optional<PixelSize> size = measurePng(file);
    const auto isSane = [](int side) { return side > 0 && side <= kLongestSide; };
    return size && isSane(size->width) && isSane(size->height) ? size : std::nullopt;
}

void Bitmap::decode(const std::string& path, PixelSize size, int eighths, const StripTaker& take) {
    if (const std::unique_ptr<PngRows> png = PngRows::open(path, size)) {
        // The top is not needed, as strips are asked for in order.
        cutIntoStrips(
            size, eighths, [&](Bitmap& strip, int) { png->read(strip); }, take);
        return;
    }
    const Surface whole = decodeWhole(path, size);
    const auto copy = [&](const Bitmap& strip, int top) {
        const SDL_Rect rows{0, top, strip.width, strip.height};
        if (SDL_BlitSurface(whole.get(), &rows, viewOf(strip).get(), nullptr) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
    };
    cutIntoStrips(size, eighths, copy, take);
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface view = viewOf(*this);
    return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}

}  // namespace engine
