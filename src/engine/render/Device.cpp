#include "engine/render/Device.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/render/BlendModes.h"
#include "engine/render/Texture.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Pictures are held at the resolution that the screen shows them at, and this holds a level with its effects
// at a phone's. Beyond it, pictures that are neither shown nor expected give up their pixels.
constexpr std::size_t kImageBudget = std::size_t{48} << 20U;
// What is expected may go beyond it as far as this, and gives way to what is shown only then: room for the
// lobby beside all of a level's first pictures. Where textures take the process's own memory, as with a
// software renderer, all of it counts.
constexpr std::size_t kMostImages = std::size_t{64} << 20U;
// Smaller ones, at full size, are effects that come and go, and would save too little for the wait when they
// next do.
constexpr std::size_t kLeastWorthFreeing = std::size_t{2} << 20U;
// Even those give way to what is expected, as held.
constexpr std::size_t kLeastWorthFreeingForExpected = std::size_t{256} << 10U;
// Waiting for the driver to give back less would cost more than it saves.
constexpr std::size_t kLeastWorthReclaiming = std::size_t{2} << 20U;

}  // namespace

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

std::vector<ImageTexture*> Device::images() const {
    std::vector<ImageTexture*> found;
    for (Texture* texture : textures_) {
        if (auto* image = dynamic_cast<ImageTexture*>(texture)) found.push_back(image);
    }
    return found;
}

void Device::receiveImages() {
    // Making a texture is the slow part, so only one is begun in a frame: first of all one that it shows.
    std::vector<ImageTexture*> arriving = images();
    std::erase_if(arriving, [](const ImageTexture* image) { return !image->isArriving(); });
    std::ranges::sort(arriving, std::greater(), &ImageTexture::lastWanted);
    bool begun = false;
    for (ImageTexture* image : arriving) {
        const bool isNew = !image->handle();
        if (isNew && begun) continue;
        image->receive(false);
        begun = begun || (isNew && image->handle());
    }
}

bool Device::hasImagesArriving() const {
    return std::ranges::any_of(textures_, &Texture::isArriving);
}

std::pair<std::vector<ImageTexture*>, bool> Device::toFree(std::size_t bytes, bool shown) const {
    std::vector<ImageTexture*> held = images();
    std::erase_if(held, [](const ImageTexture* image) { return !image->handle(); });
    std::ranges::sort(held, {}, &ImageTexture::lastWanted);
    for (const ImageTexture* image : held) bytes += image->bytes();

    // Effects come and go, and one that is shown waits for them no longer than it must; what is sure to be
    // shown next is worth more than any of them.
    const auto isWorthFreeing = [&](const ImageTexture& image) {
        const PixelSize file = image.fileSize();
        const std::size_t fileBytes = static_cast<std::size_t>(file.width) * file.height * Bitmap::kChannels;
        return shown ? fileBytes >= kLeastWorthFreeing : image.bytes() >= kLeastWorthFreeingForExpected;
    };
    // One that is still expected is said to be so in every frame.
    std::vector<ImageTexture*> freed;
    const auto free = [&](bool expectedToo, std::size_t budget) {
        for (ImageTexture* image : held) {
            if (bytes <= budget) break;
            if (image->lastWanted() == frame_ || (image->isExpected() && !expectedToo)) continue;
            if (!isWorthFreeing(*image) || image->isPinned()) continue;
            // A picture on its way to the screen is as good as there; one that only an expectation that has
            // gone by wanted is not.
            if (image->isArriving() && !image->wasOnlyExpected()) continue;
            if (std::ranges::count(freed, image) > 0) continue;
            bytes -= image->bytes();
            freed.push_back(image);
        }
    };
    free(false, kImageBudget);
    if (shown) free(true, kMostImages);
    return {freed, bytes <= kMostImages};
}

bool Device::makeRoom(std::size_t bytes, bool shown) {
    const auto [freed, fits] = toFree(bytes, shown);
    for (ImageTexture* image : freed) image->drop();
    if (std::exchange(releasedBytes_, 0) >= kLeastWorthReclaiming) reclaim();
    return fits;
}

bool Device::hasRoomFor(std::size_t bytes) const {
    return toFree(bytes, false).second;
}

// SDL has no call for it, but no pixel can be read back any sooner.
void Device::finish() const {
    SDL_Rect corner;
    SDL_RenderGetViewport(renderer(), &corner);
    corner.w = corner.h = 1;
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// The driver holds on to a destroyed texture until the work that last used it is done and other work has
// followed. Without this, two screens' pictures would be in memory at the change from one to the other.
void Device::reclaim() const {
    finish();
    SDL_RenderDrawPoint(renderer(), 0, 0);
    finish();
}

void Device::releaseTextures() {
    for (Texture* texture : textures_) texture->release();
}

std::size_t Device::textureBytes() const {
    std::size_t bytes = 0;
    for (const Texture* texture : textures_) bytes += texture->bytes();
    return bytes;
}

}  // namespace engine
