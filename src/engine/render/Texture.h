// Pixels on the renderer. A texture keeps no copy of them but knows how to make them, so it can wait until it
// is first painted, follow the window's resolution and outlive a lost device.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

struct SDL_Texture;

namespace engine {

class Decoder;
class Device;

class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Says that it is about to be painted, so that slow work can begin on the side.
    virtual void request() {}
    // The same for one that will probably be painted soon, as far as there is memory to spare.
    virtual void prefetch() {}
    // Whether that work is still going on; `prepare` would wait for it.
    virtual bool isArriving() const { return false; }
    // Brings the pixels up to date. Never call it while painting: it may itself paint.
    virtual void prepare() = 0;
    // Null before `prepare`, and when that has failed.
    SDL_Texture* handle() const { return handle_; }
    void release();

    // As held by the renderer, or as it will be.
    virtual PixelSize size() const = 0;
    std::size_t bytes() const;
    // The part of the texture that the picture fills, 0 to 1 each way.
    virtual Vec2 extent() const { return {1, 1}; }

protected:
    enum class Use { Picture, Target };

    explicit Texture(Device& device);
    Device& device() const { return *device_; }

    // Makes the renderer's texture anew, with undefined pixels.
    bool create(Use use = Use::Picture);
    // Takes premultiplied pixels.
    void upload(Bitmap bitmap, int x = 0, int y = 0);

private:
    friend class Device;

    // Null once the device has gone: a frame may be held for longer than the window lives.
    Device* device_;
    SDL_Texture* handle_ = nullptr;
};

// The picture of an image file, held at the resolution at which the screen shows it, rounded up to eighths of
// the file's: pixels beyond those would only take memory and the time to make them. Never below half, since
// the renderer has no mipmaps and would alias there; so on a screen of up to one pixel a unit it is halved.
class ImageTexture : public Texture {
public:
    static constexpr float kPixelsPerUnit = 2;

    ImageTexture(Device& device, std::string fullPath, PixelSize fileSize);
    ~ImageTexture() override;

    PixelSize fileSize() const { return fileSize_; }

    void request() override;
    void prefetch() override;
    bool isArriving() const override { return decoder_ != nullptr; }
    void prepare() override;
    PixelSize size() const override;
    Vec2 extent() const override;

    // Uploads what has been decoded so far, or waits for all of it.
    void receive(bool wait);
    // Lets go of its pixels, and of those that it is still decoding; it decodes them again when it is next
    // wanted.
    void drop();
    // The device's frame in which it was last requested; a prefetch counts as the frame before.
    std::uint64_t lastWanted() const { return lastWanted_; }
    // Whether this frame or the one before has prefetched it.
    bool isExpected() const;
    // Whether it has been prefetched since it was last requested.
    bool wasOnlyExpected() const { return lastWanted_ < lastExpected_; }
    // Once made, its pixels stay for as long as it lives: for a font's page, which any label may show at
    // once.
    void pin() { pinned_ = true; }
    bool isPinned() const { return pinned_; }

private:
    int wantedEighths() const;
    void startDecoding();
    void fail(const std::string& reason);

    std::string fullPath_;
    PixelSize fileSize_;
    // Of the file's size, as held by the renderer.
    int eighths_;
    bool broken_ = false;
    bool pinned_ = false;
    std::uint64_t lastWanted_ = 0;
    std::uint64_t lastExpected_ = 0;
    std::unique_ptr<Decoder> decoder_;
};

// A texture to paint into.
class TargetTexture : public Texture {
public:
    TargetTexture(Device& device, PixelSize size) : Texture(device), size_(size) {}

    void prepare() override;
    PixelSize size() const override { return size_; }
    using Texture::upload;

private:
    PixelSize size_;
};

}  // namespace engine
