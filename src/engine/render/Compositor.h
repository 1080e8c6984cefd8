// Plays a canvas's steps on the renderer: draw calls, clips, and the layers in which cut-outs are made.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <SDL_render.h>

#include "engine/render/Canvas.h"
#include "engine/render/Device.h"
#include "engine/render/Texture.h"

namespace engine {

class Compositor {
public:
    explicit Compositor(Device& device) : device_(device) {}

    void paintWindow(const Canvas& canvas);
    // The whole screen at that size, premultiplied, and transparent where nothing was drawn.
    Bitmap paintBitmap(const Canvas& canvas, PixelSize size);

private:
    // Where painting goes on once a layer is done.
    struct Destination {
        SDL_Texture* target;
        SDL_Rect viewport;
        bool erasing;
    };

    enum class Patience { WaitForAll, SkipFaint };

    void prepareTextures(const Canvas& canvas, Patience patience);
    void play(const Canvas& canvas, PixelSize size, Vec2 scale);
    void draw(const Canvas::Step& step);
    void drawStraight(const Canvas::Step& step);
    void addVertices(const Canvas::Quad& quad, Vec2 extent);
    void submit(SDL_Texture* texture, SDL_BlendMode mode);
    void setClip(const Rect& box) const;
    SDL_FPoint toPixels(Vec2 point) const;

    SDL_BlendMode blendMode() const;
    void beginHoles();
    void endCutOut();
    void meetEveryDraw();
    void enterLayer(PixelSize size);
    TargetTexture& leaveLayer();

    Device& device_;
    PixelSize size_;
    // Pixels to a unit.
    Vec2 scale_;
    bool erasing_ = false;
    bool hasMetEveryDraw_ = false;
    std::vector<Destination> outer_;
    // One for each depth, kept for as long as each frame needs them.
    std::vector<std::unique_ptr<TargetTexture>> layers_;
    std::size_t layersUsed_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
