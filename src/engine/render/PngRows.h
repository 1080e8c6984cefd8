// Reads a PNG file a few rows at a time. SDL_image decodes only whole pictures, and a second copy of a large
// sheet would take up to 40 MB.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include <png.h>

#include "engine/render/Bitmap.h"

namespace engine {

class PngRows {
public:
    // Null unless it is a PNG file of that size with its rows in order, as those that are not interlaced are.
    static std::unique_ptr<PngRows> open(const std::string& path, PixelSize size);

    PngRows() = default;
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // Fills the strip with the next rows. Throws when they are damaged.
    void read(Bitmap& strip);

private:
    static void onError(png_structp png, png_const_charp message);
    bool readHeader(PixelSize size);

    std::FILE* file_ = nullptr;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::string error_;
};

}  // namespace engine
