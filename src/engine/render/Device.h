// The window's renderer as the engine sees it: what it can do, and the textures that live on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class ImageTexture;
class Texture;

class Device {
public:
    Device(platform::Window& window, Size screenSize) : window_(window), screenSize_(screenSize) {}
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    platform::Window& window() const { return window_; }
    Size screenSize() const { return screenSize_; }
    float pixelsPerUnit() const;
    // The largest share of their own size at which the game shows its pictures on this screen's shape, so
    // that they are held no larger: a tall screen's layouts are drawn smaller, a wide one's backgrounds
    // larger. Pictures already held follow it when they are next wanted.
    float drawingScale() const { return drawingScale_; }
    void setDrawingScale(float share) { drawingScale_ = share; }
    // A window that nobody sees may never be painted, so its textures wait until they are.
    bool defersTextures() const { return window_.isOffscreen(); }

    // These three make an offscreen window create its renderer.
    SDL_Renderer* renderer() const { return window_.renderer(); }
    // False where there are no custom blend modes, as on the software renderer: textures then have straight
    // alpha.
    bool premultiplies();
    // The present target, inside its viewport.
    Bitmap readPixels(PixelSize size) const;

    // Waits until all that has been painted is done.
    void finish() const;

    // The number of the frame that is being painted, or else of the next.
    std::uint64_t frame() const { return frame_; }
    void endFrame() { ++frame_; }

    // Uploads whatever has been decoded on the side, and waits for nothing.
    void receiveImages();
    bool hasImagesArriving() const;
    // Makes room for that many more bytes of an image that this frame shows, or else only expects: frees the
    // pixels of large ones that are neither shown nor expected where the budget would be exceeded, and for
    // one that is shown, those of expected ones where even the room for those would be. The longest unwanted
    // go first, and are decoded again when they are wanted. Says whether an expected image may take that
    // room.
    bool makeRoom(std::size_t bytes, bool shown);
    // Whether an expected one may, without freeing anything.
    bool hasRoomFor(std::size_t bytes) const;

    // Frees every texture's pixels; each makes them again when it is next painted.
    void releaseTextures();
    std::size_t textureCount() const { return textures_.size(); }
    std::size_t textureBytes() const;

private:
    friend class Texture;

    std::vector<ImageTexture*> images() const;
    // Those that `makeRoom` would free, and whether that would be enough.
    std::pair<std::vector<ImageTexture*>, bool> toFree(std::size_t bytes, bool shown) const;
    void reclaim() const;

    platform::Window& window_;
    Size screenSize_;
    float drawingScale_ = 1;
    std::uint64_t frame_ = 1;
    // Since room was last made.
    std::size_t releasedBytes_ = 0;
    std::optional<bool> premultiplies_;
    std::unordered_set<Texture*> textures_;
};

}  // namespace engine
