// libpng reports an error by a long jump, so nothing with a destructor may live between a `setjmp` here and a
// call into the library.
#include "engine/render/PngRows.h"

#include <stdexcept>

namespace engine {

// The object's heap address serves as libpng's error pointer, so it stays valid when the caller
// takes over the unique_ptr. On failure the destructor frees whatever had been made by then.
std::unique_ptr<PngRows> PngRows::open(const std::string& path, PixelSize size) {
    auto rows = std::make_unique<PngRows>();
    rows->file_ = std::fopen(path.c_str(), "rbe");
    rows->png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, rows.get(), onError,
                                        [](png_structp, png_const_charp) {});
    rows->info_ = png_create_info_struct(rows->png_);
    if (!rows->file_ || !rows->info_ || !rows->readHeader(size)) return nullptr;
    return rows;
}

PngRows::~PngRows() {
    png_destroy_read_struct(&png_, &info_, nullptr);
    if (file_) std::fclose(file_);
}

void PngRows::onError(png_structp png, png_const_charp message) {
    // The text is stored before the jump because libpng requires that an error handler never
    // returns.
    static_cast<PngRows*>(png_get_error_ptr(png))->error_ = message;
    png_longjmp(png, 1);
}

bool PngRows::readHeader(PixelSize size) {
    constexpr png_uint_32 kOpaque = 255;
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    png_init_io(png_, file_);
    png_read_info(png_, info_);
    // Palette, grey and 16-bit pictures all end up as four 8-bit channels, RGBA. The filler is
    // added only where a picture has no alpha of its own.
    png_set_expand(png_);
    png_set_scale_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, kOpaque, PNG_FILLER_AFTER);
    png_read_update_info(png_, info_);
    const PixelSize found{static_cast<int>(png_get_image_width(png_, info_)),
                          static_cast<int>(png_get_image_height(png_, info_))};
    return found == size && png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
}

void PngRows::read(Bitmap& strip) {
    // A jump may only land in a function that is still running, so the target is set anew for each
    // strip. libpng keeps its own place in the file, so strips come strictly from top to bottom.
    if (setjmp(png_jmpbuf(png_)) != 0) throw std::runtime_error(error_);
    for (int y = 0; y < strip.height; ++y) png_read_row(png_, &strip.pixels[strip.offset(0, y)], nullptr);
}

}  // namespace engine
