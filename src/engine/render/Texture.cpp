#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include <SDL_render.h>

#include "engine/render/Decoder.h"
#include "engine/render/Device.h"
#include "platform/Log.h"

namespace engine {
namespace {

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
    if (handle_) SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
    return handle_ != nullptr;
}

void Texture::upload(Bitmap bitmap, int x, int y) {
    if (!device_->premultiplies()) bitmap.unpremultiply();
    const SDL_Rect place{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(handle_, &place, bitmap.pixels.data(), bitmap.pitch());
}

ImageTexture::ImageTexture(Device& device, std::string fullPath, PixelSize fileSize)
    : Texture(device), fullPath_(std::move(fullPath)), fileSize_(fileSize), halved_(wantsHalf()) {}

ImageTexture::~ImageTexture() = default;

bool ImageTexture::wantsHalf() const {
    return device().pixelsPerUnit() <= kPixelsPerUnit / 2;
}

void ImageTexture::request() {
    lastWanted_ = device().frame();
    startDecoding();
}

void ImageTexture::prefetch() {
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
    if (broken_ || ((handle() || decoder_) && halved_ == wantsHalf())) return;
    release();
    halved_ = wantsHalf();
    decoder_ = std::make_unique<Decoder>(fullPath_, fileSize_, halved_);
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
            if (!device().makeRoom(bytes(), shown) && !shown) return decoder_.reset();
            if (!create()) return fail(SDL_GetError());
        } else if (!handle()) {
            // The strips before this one have gone with a lost device.
            decoder_ = std::make_unique<Decoder>(fullPath_, fileSize_, halved_);
            continue;
        }
        upload(std::move(strip->pixels), 0, strip->top);
    }
    if (!decoder_->hasEnded()) return;
    if (const auto failure = std::exchange(decoder_, nullptr)->failure()) fail(*failure);
}

void ImageTexture::fail(const std::string& reason) {
    decoder_.reset();
    release();
    broken_ = true;
    platform::fault("Cannot load the image {}: {}", fullPath_, reason);
}

PixelSize ImageTexture::size() const {
    return halved_ ? PixelSize{(fileSize_.width + 1) / 2, (fileSize_.height + 1) / 2} : fileSize_;
}

Vec2 ImageTexture::extent() const {
    if (!halved_) return {1, 1};
    const auto part = [](int side) { return static_cast<float>(side) / static_cast<float>(side + side % 2); };
    return {part(fileSize_.width), part(fileSize_.height)};
}

void TargetTexture::prepare() {
    if (!handle()) create(Use::Target);
}

}  // namespace engine
