#include "engine/render/Texture.h"

#include <utility>

#include <SDL_render.h>

#include "engine/render/Device.h"
#include "platform/Log.h"

namespace engine {

Texture::Texture(Device& device) : device_(&device) {
    device.textures_.insert(this);
}

Texture::~Texture() {
    release();
    if (device_) device_->textures_.erase(this);
}

void Texture::release() {
    if (handle_) SDL_DestroyTexture(std::exchange(handle_, nullptr));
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

bool ImageTexture::wantsHalf() const {
    return device().pixelsPerUnit() <= kPixelsPerUnit / 2;
}

void ImageTexture::prepare() {
    if (broken_ || (handle() && halved_ == wantsHalf())) return;
    halved_ = wantsHalf();
    const auto takeStrip = [this](Bitmap strip, int top) {
        strip.premultiply();
        upload(halved_ ? strip.halved() : std::move(strip), 0, halved_ ? top / 2 : top);
    };
    if (create() && Bitmap::decode(fullPath_, fileSize_, takeStrip)) return;
    release();
    broken_ = true;
    platform::fault("Cannot load the image {}: {}", fullPath_, SDL_GetError());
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
