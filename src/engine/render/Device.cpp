#include "engine/render/Device.h"

#include <algorithm>

#include "engine/render/BlendModes.h"
#include "engine/render/Texture.h"
#include "platform/Log.h"

namespace engine {

Device::~Device() {
    releaseTextures();
    for (Texture* texture : textures_) texture->device_ = nullptr;
}

float Device::pixelsPerUnit() const {
    return static_cast<float>(std::max(1, window_.pictureSize().height)) / screenSize_.height;
}

bool Device::premultiplies() {
    if (!premultiplies_) premultiplies_ = SDL_SetRenderDrawBlendMode(renderer(), overMode()) == 0;
    return *premultiplies_;
}

Bitmap Device::readPixels(PixelSize size) const {
    Bitmap bitmap = Bitmap::blank(size);
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.pitch()) != 0) {
        platform::log("Cannot read the picture back: {}", SDL_GetError());
    }
    return bitmap;
}

void Device::releaseTextures() {
    for (Texture* texture : textures_) texture->release();
}

std::size_t Device::textureBytes() const {
    std::size_t bytes = 0;
    for (const Texture* texture : textures_) {
        const PixelSize size = texture->size();
        bytes += static_cast<std::size_t>(size.width) * size.height * Bitmap::kChannels;
    }
    return bytes;
}

}  // namespace engine
