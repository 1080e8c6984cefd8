/*
 * Manages SDL textures and fills them with decoded image strips. Each texture registers with its
 * device and leaves a count of the bytes it frees there. An image is requested or prefetched,
 * which starts a decoder; receive then creates the texture at the first strip and uploads strips
 * as they come, while prepare waits for all of them. The device's frame number records when an
 * image was last wanted, which decides whether it may be created when memory is short.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL_render.h>

#include "engine/render/Decoder.h"
#include "engine/render/Device.h"
#include "platform/Log.h"

namespace engine {
namespace {

// A screen of exactly some eighths of full size is not held larger for a rounding error.
constexpr float kNearlyWhole = 0.001F;

std::size_t bytesOf(PixelSize size) {
    return static_cast<std::size_t>(size.width) * size.height * Bitmap::kChannels;
}

}  // namespace

Texture::Texture(Device& device) : device_(&device) {
    device.textures_.insert(this);
}

Texture::~Texture() {
    release();
    if (device_) device_->textures_.erase(this);
}

void Texture::release() {
    if (!handle_) return;
    // The size is asked of SDL because size() is virtual and can't be called from the base
    // destructor, where this also runs.
    PixelSize held;
    SDL_QueryTexture(handle_, nullptr, nullptr, &held.width, &held.height);
    device_->releasedBytes_ += bytesOf(held);
    SDL_DestroyTexture(std::exchange(handle_, nullptr));
}

std::size_t Texture::bytes() const {
    return bytesOf(size());
}

bool Texture::create(Use use) {
    release();
    const PixelSize pixels = size();
    handle_ = SDL_CreateTexture(device_->renderer(), SDL_PIXELFORMAT_RGBA32,
                                use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                pixels.width, pixels.height);
    // A failed creation leaves the handle null, which callers must check before uploading.
    if (handle_) SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
    return handle_ != nullptr;
}

void Texture::upload(Bitmap bitmap, int x, int y) {
    // The bitmap is taken by value since it may be converted in place for a renderer that can't
    // blend premultiplied pixels.
    if (!device_->premultiplies()) bitmap.unpremultiply();
    const SDL_Rect place{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(handle_, &place, bitmap.pixels.data(), bitmap.pitch());
}

ImageTexture::ImageTexture(Device& device, std::string fullPath, PixelSize fileSize)
    : Texture(device), fullPath_(std::move(fullPath)), fileSize_(fileSize), eighths_(wantedEighths()) {}

// Defined here, where Decoder is a complete type, as the unique_ptr needs.
ImageTexture::~ImageTexture() = default;

int ImageTexture::wantedEighths() const {
    constexpr int kWhole = ShrinkingRows::kWhole;
    const float share = device().pixelsPerUnit() * device().drawingScale() / kPixelsPerUnit;
    // At 1.3 pixels a unit and a drawing scale of 1, the share is 0.65, or 5.2 eighths, which
    // becomes 6.
    const auto eighths = static_cast<int>(std::ceil(share * kWhole - kNearlyWhole));
    return std::clamp(eighths, kWhole / 2, kWhole);
}

void ImageTexture::request() {
    lastWanted_ = device().frame();
    startDecoding();
}

void ImageTexture::prefetch() {
    // Counting as the frame before keeps a prefetch from passing for a request, and the maximum
    // keeps it from undoing one made in this frame.
    lastWanted_ = std::max(lastWanted_, device().frame() - 1);
    lastExpected_ = device().frame();
    // One that would not fit would be decoded only to be dropped, frame after frame; and a window that nobody
    // sees may never paint it.
    if (device().defersTextures()) return;
    if (handle() || decoder_ || device().hasRoomFor(bytes())) startDecoding();
}

bool ImageTexture::isExpected() const {
    return lastExpected_ + 1 >= device().frame();
}

void ImageTexture::startDecoding() {
    // A changed resolution gets past this check and starts over; a broken image is never tried
    // again.
    if (broken_ || ((handle() || decoder_) && eighths_ == wantedEighths())) return;
    release();
    eighths_ = wantedEighths();
    decoder_ = std::make_unique<Decoder>(fullPath_, fileSize_, eighths_);
}

void ImageTexture::prepare() {
    request();
    receive(true);
}

void ImageTexture::receive(bool wait) {
    if (!decoder_) return;
    while (std::optional<Decoder::Strip> strip = decoder_->take(wait)) {
        if (strip->top == 0) {
            const bool shown = lastWanted_ == device().frame();
            // An image wanted in this frame is created even if no room could be made; any other
            // gives up its decoding.
            if (!device().makeRoom(bytes(), shown) && !shown) return decoder_.reset();
            if (!create()) return fail(SDL_GetError());
        } else if (!handle()) {
            // The strips before this one have gone with a lost device.
            decoder_ = std::make_unique<Decoder>(fullPath_, fileSize_, eighths_);
            // The strip in hand is discarded, as the new decoder delivers the picture from the top
            // again.
            continue;
        }
        upload(std::move(strip->pixels), 0, strip->top);
    }
    // Out of strips for now, but not finished: the decoder stays for the next call, and the lower
    // rows are still undefined.
    if (!decoder_->hasEnded()) return;
    // Clearing the decoder marks the image as arrived; a failure also drops the strips already
    // uploaded.
    if (const auto failure = std::exchange(decoder_, nullptr)->failure()) fail(*failure);
}

void ImageTexture::drop() {
    decoder_.reset();
    release();
}

void ImageTexture::fail(const std::string& reason) {
    drop();
    broken_ = true;
    platform::fault("Cannot load the image {}: {}", fullPath_, reason);
}

PixelSize ImageTexture::size() const {
    return {ShrinkingRows::side(fileSize_.width, eighths_), ShrinkingRows::side(fileSize_.height, eighths_)};
}

Vec2 ImageTexture::extent() const {
    const PixelSize held = size();
    // A side of 101 at 5 eighths needs 63.125 texels; held in 64, the picture fills 505 / 512 of
    // them.
    const auto part = [&](int file, int texels) {
        return static_cast<float>(file * eighths_) / static_cast<float>(texels * ShrinkingRows::kWhole);
    };
    return {part(fileSize_.width, held.width), part(fileSize_.height, held.height)};
}

void TargetTexture::prepare() {
    // An existing target keeps what was painted into it; a new one starts with undefined pixels.
    if (!handle()) create(Use::Target);
}

}  // namespace engine
