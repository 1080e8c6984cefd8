#include <algorithm>
#include <fstream>
#include <string_view>

#include <SDL_image.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr int kLongestSide = 16384;
constexpr int kStripHeight = 128;

// A surface over the bitmap's own pixels.
Surface viewOf(const Bitmap& bitmap) {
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

int readBigEndian(std::istream& file, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8U | static_cast<std::uint8_t>(file.get());
    return static_cast<int>(value);
}

std::optional<PixelSize> measurePng(std::istream& file) {
    using namespace std::string_view_literals;
    if (!continuesWith(file, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) return std::nullopt;
    const int width = readBigEndian(file, 4);
    const int height = readBigEndian(file, 4);
    if (!endsWith(file, "IEND\xae\x42\x60\x82")) return std::nullopt;
    return PixelSize{width, height};
}

// A JPEG file is a row of segments, each a marker and a length; the one that starts the frame has the size.
std::optional<PixelSize> measureJpeg(std::istream& file) {
    constexpr int kBaselineFrame = 0xffc0;
    constexpr int kProgressiveFrame = 0xffc2;
    if (!continuesWith(file, "\xff\xd8")) return std::nullopt;
    while (file) {
        const int marker = readBigEndian(file, 2);
        const int length = readBigEndian(file, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            file.ignore();  // The bits a sample.
            const int height = readBigEndian(file, 2);
            const int width = readBigEndian(file, 2);
            if (!endsWith(file, "\xff\xd9")) break;
            return PixelSize{width, height};
        }
        if (length < 2) break;
        file.ignore(length - 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> Bitmap::measure(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::optional<PixelSize> size = file.peek() == 0xff ? measureJpeg(file) : measurePng(file);
    const auto isSane = [](int side) { return side > 0 && side <= kLongestSide; };
    return size && isSane(size->width) && isSane(size->height) ? size : std::nullopt;
}

bool Bitmap::decode(const std::string& path, PixelSize size, const std::function<void(Bitmap, int)>& take) {
    const Surface decoded(IMG_Load(path.c_str()));
    if (!decoded || PixelSize{decoded->w, decoded->h} != size) return false;
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    for (int top = 0; top < size.height; top += kStripHeight) {
        const SDL_Rect rows{0, top, size.width, std::min(kStripHeight, size.height - top)};
        Bitmap strip = blank({rows.w, rows.h});
        if (SDL_BlitSurface(decoded.get(), &rows, viewOf(strip).get(), nullptr) != 0) return false;
        take(std::move(strip), top);
    }
    return true;
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface view = viewOf(*this);
    return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}

}  // namespace engine
