/*
 * Paints a recorded canvas through SDL, into the window or into a bitmap. Textures are prepared
 * first; then `play` walks the steps in order, `addVertices` gathers quads in `vertices_`, and
 * `submit` sends them and empties it. Cut-outs are painted into layers, which `enterLayer` and
 * `leaveLayer` handle as a stack, saving and restoring the target, the viewport and `erasing_`. A
 * device that blends premultiplied colours takes a whole step in one call and erases holes by
 * blend mode. Any other gets each quad alone, in straight colours and on whole pixels, and has its
 * holes taken out in memory.
 */
#include "engine/render/Compositor.h"

#include <algorithm>
#include <cmath>

#include "engine/render/BlendModes.h"

namespace engine {
namespace {

using Kind = Canvas::Step::Kind;

constexpr std::size_t kCorners = 4;
// Two triangles that share the diagonal from the first corner to the third.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

SDL_Color straightColor(SDL_Color color) {
    // An alpha of 0 marks added light. SDL's additive mode multiplies by alpha, so only full alpha
    // adds all of it.
    if (color.a == 0) return {color.r, color.g, color.b, SDL_ALPHA_OPAQUE};
    const auto divided = [&](Uint8 value) {
        // At an alpha of 128, a value of 64 becomes 127. The cap is for values above their alpha,
        // which would not fit in a byte.
        return static_cast<Uint8>(std::min(255, value * 255 / color.a));
    };
    return {divided(color.r), divided(color.g), divided(color.b), color.a};
}

// The software renderer copies whole texels to whole pixels, and truncates; rounding first leaves no seams.
Rect onWholeTexels(const Rect& uv, const Texture& texture) {
    constexpr float kRoundingRoom = 0.01F;
    const auto snap = [](float from, float length, float extent, int side) {
        const auto texels = static_cast<float>(side);
        // With 64 texels, a stretch from 0.25 to 0.5 covers texels 16 to 32 and starts at 16.01 /
        // 64, so truncating cannot slip to texel 15. The limits here and below leave even the
        // thinnest stretch one texel inside the texture.
        const float first = std::min(std::round(from * extent * texels), texels - 1);
        const float last = std::max(std::round((from + length) * extent * texels), first + 1);
        const float start = (first + kRoundingRoom) / texels;
        return Vec2{start, std::min(1.0F, (last + kRoundingRoom) / texels) - start};
    };
    const Vec2 across = snap(uv.x, uv.width, texture.extent().x, texture.size().width);
    const Vec2 down = snap(uv.y, uv.height, texture.extent().y, texture.size().height);
    return {across.x, down.x, across.y, down.y};
}

}  // namespace

// What is still faint can do without its picture for a few frames. So a pop-up opens at once, and its sheet
// is decoded while it fades in.
void Compositor::prepareTextures(const Canvas& canvas, Patience patience) {
    // All are requested before any is prepared, so that preparing one does not delay the request
    // for another.
    for (const Canvas::Step& step : canvas.steps()) {
        if (step.texture) step.texture->request();
    }
    if (patience == Patience::SkipFaint) device_.receiveImages();
    for (const Canvas::Step& step : canvas.steps()) {
        if (!step.texture) continue;
        // A texture left out here may still be prepared for another step that is not faint. If it
        // is not, `draw` passes its step over while it is arriving.
        const bool canWait = patience == Patience::SkipFaint && step.faint && step.texture->isArriving();
        if (!canWait) step.texture->prepare();
    }
}

void Compositor::paintWindow(const Canvas& canvas) {
    prepareTextures(canvas, device_.defersTextures() ? Patience::WaitForAll : Patience::SkipFaint);
    device_.window().beginFrame();
    if (!hasMetEveryDraw_ && device_.premultiplies()) meetEveryDraw();
    layersUsed_ = 0;
    const float scale = device_.pixelsPerUnit();
    play(canvas, device_.window().pictureSize(), {scale, scale});
    // Frees the layers deeper than this frame went: after a frame with two nested layers, one with
    // a single layer drops the second.
    layers_.resize(layersUsed_);
    device_.endFrame();
}

Bitmap Compositor::paintBitmap(const Canvas& canvas, PixelSize size) {
    prepareTextures(canvas, Patience::WaitForAll);
    const Size screen = device_.screenSize();
    enterLayer(size);
    // The bitmap shows the whole screen at its own size: 480 pixels for a screen 960 units wide
    // make a scale of 0.5.
    play(canvas, size,
         {static_cast<float>(size.width) / screen.width, static_cast<float>(size.height) / screen.height});
    // Must come before the layer is left, while it is still the target that is read.
    Bitmap bitmap = device_.readPixels(size);
    leaveLayer();
    return bitmap;
}

void Compositor::play(const Canvas& canvas, PixelSize size, Vec2 scale) {
    size_ = size;
    scale_ = scale;
    for (const Canvas::Step& step : canvas.steps()) {
        switch (step.kind) {
            case Kind::Draw:
                draw(step);
                break;
            case Kind::BeginCutOut:
                // Layers are as large as the target, so the same scale and clips hold inside them.
                enterLayer(size_);
                break;
            case Kind::BeginHoles:
                beginHoles();
                break;
            case Kind::EndCutOut:
                endCutOut();
                break;
        }
    }
    // The clip of the last step would otherwise cut off whatever is drawn next.
    SDL_RenderSetClipRect(device_.renderer(), nullptr);
}

void Compositor::draw(const Canvas::Step& step) {
    const Texture* texture = step.texture.get();
    if (texture && (!texture->handle() || texture->isArriving())) return;
    setClip(step.clip);
    if (!device_.premultiplies()) return drawStraight(step);
    const Vec2 extent = texture ? texture->extent() : Vec2{};
    for (const Canvas::Quad& quad : step.quads) addVertices(quad, extent);
    submit(texture ? texture->handle() : nullptr, blendMode());
}

void Compositor::drawStraight(const Canvas::Step& step) {
    for (Canvas::Quad quad : step.quads) {
        if (step.texture) quad.uv = onWholeTexels(quad.uv, *step.texture);
        // The extent is 1 because `onWholeTexels` has already applied the texture's own.
        addVertices(quad, {1, 1});
        for (SDL_Vertex& vertex : vertices_) {
            vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
            vertex.color = straightColor(vertex.color);
        }
        // Added light needs another mode here, so quads of one step cannot share a call.
        submit(step.texture ? step.texture->handle() : nullptr,
               quad.alpha == 0 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
}

void Compositor::addVertices(const Canvas::Quad& quad, Vec2 extent) {
    const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.alpha};
    const float left = quad.uv.x * extent.x;
    // Rounding in the sums could lead slightly past the texture's edge, hence the cap.
    const float right = std::min(1.0F, quad.uv.right() * extent.x);
    const float upper = quad.uv.y * extent.y;
    const float lower = std::min(1.0F, quad.uv.top() * extent.y);
    vertices_.push_back({toPixels(quad.corners[0]), color, {left, upper}});
    vertices_.push_back({toPixels(quad.corners[1]), color, {right, upper}});
    vertices_.push_back({toPixels(quad.corners[2]), color, {right, lower}});
    vertices_.push_back({toPixels(quad.corners[3]), color, {left, lower}});
}

void Compositor::submit(SDL_Texture* texture, SDL_BlendMode mode) {
    const std::size_t quads = vertices_.size() / kCorners;
    // The indices of a quad depend only on its place, such as 4, 5, 6, 4, 6, 7 for the second, so
    // they are kept between calls and only added to when a step has more quads than any before.
    for (std::size_t quad = indices_.size() / kQuadIndices.size(); quad < quads; ++quad) {
        for (const int corner : kQuadIndices) indices_.push_back(static_cast<int>(quad * kCorners) + corner);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        // Without a texture, SDL takes the blend mode from the renderer.
        SDL_SetRenderDrawBlendMode(device_.renderer(), mode);
    }
    SDL_RenderGeometry(device_.renderer(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(quads * kQuadIndices.size()));
    vertices_.clear();
}

// The software renderer makes its code for each kind of draw when it first meets one, in up to 7 ms: a
// pop-up's first plain fill would cost its frame that. So the first frame meets each kind that the window
// sees, in a pixel that stays as it is. Those of layers are met at the first blur, which is in a frame of its
// own anyway; meeting them here would also keep 12 MB that a layer is otherwise spared.
void Compositor::meetEveryDraw() {
    hasMetEveryDraw_ = true;
    TargetTexture picture(device_, {1, 1});
    picture.prepare();
    for (const SDL_BlendMode mode : {overMode(), eraseMode()}) {
        for (SDL_Texture* texture : {static_cast<SDL_Texture*>(nullptr), picture.handle()}) {
            constexpr SDL_Color kNone{0, 0, 0, 0};
            // With colour and alpha at 0, both modes add nothing and keep all of what is there.
            vertices_ = {{{0, 0}, kNone, {0, 0}},
                         {{1, 0}, kNone, {1, 0}},
                         {{1, 1}, kNone, {1, 1}},
                         {{0, 1}, kNone, {0, 1}}};
            submit(texture, mode);
        }
        // As a layer is laid down.
        SDL_SetTextureBlendMode(picture.handle(), mode);
        SDL_SetTextureAlphaMod(picture.handle(), 0);
        const SDL_Rect pixel{0, 0, 1, 1};
        SDL_RenderCopy(device_.renderer(), picture.handle(), nullptr, &pixel);
    }
}

void Compositor::setClip(const Rect& box) const {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_FPoint from = toPixels({box.x, box.top()});
    const SDL_FPoint to = toPixels({box.right(), box.y});
    // An empty rectangle would turn clipping off.
    const SDL_Rect clip{whole(from.x), whole(from.y), std::max(1, whole(to.x) - whole(from.x)),
                        std::max(1, whole(to.y) - whole(from.y))};
    SDL_RenderSetClipRect(device_.renderer(), &clip);
}

SDL_FPoint Compositor::toPixels(Vec2 point) const {
    // The canvas counts y from the bottom, SDL from the top: at a height of 1080 and a scale of 2,
    // a y of 100 lands at 880.
    return {point.x * scale_.x, static_cast<float>(size_.height) - point.y * scale_.y};
}

SDL_BlendMode Compositor::blendMode() const {
    if (!device_.premultiplies()) return SDL_BLENDMODE_BLEND;
    return erasing_ ? eraseMode() : overMode();
}

// Without a blend mode that erases, the holes get a layer of their own and are taken out pixel by pixel.
void Compositor::beginHoles() {
    if (device_.premultiplies()) {
        erasing_ = true;
    } else {
        enterLayer(size_);
    }
}

void Compositor::endCutOut() {
    if (!device_.premultiplies()) {
        // The holes are the innermost layer. Leaving it makes the content the target again, so the
        // second read gets the content.
        const Bitmap holes = device_.readPixels(size_);
        leaveLayer();
        Bitmap content = device_.readPixels(size_);
        content.erase(holes);
        // Still inside the content's layer, which is therefore the last one in use.
        layers_[outer_.size() - 1]->upload(std::move(content));
    }
    // Leaving comes before `blendMode`, because it restores the `erasing_` of the surroundings: a
    // cut-out that is itself drawn among holes must erase.
    SDL_Texture* layer = leaveLayer().handle();
    SDL_SetTextureBlendMode(layer, blendMode());
    SDL_RenderCopy(device_.renderer(), layer, nullptr, nullptr);
}

void Compositor::enterLayer(PixelSize size) {
    SDL_Renderer* renderer = device_.renderer();
    Destination here{SDL_GetRenderTarget(renderer), {}, erasing_};
    SDL_RenderGetViewport(renderer, &here.viewport);
    outer_.push_back(here);
    layersUsed_ = std::max(layersUsed_, outer_.size());
    if (layers_.size() < outer_.size()) layers_.emplace_back();

    std::unique_ptr<TargetTexture>& layer = layers_[outer_.size() - 1];
    // Each depth keeps its texture from frame to frame, and replaces it only when the size
    // differs.
    if (!layer || layer->size() != size) layer = std::make_unique<TargetTexture>(device_, size);
    layer->prepare();
    // A new layer starts with plain drawing, even among holes; the old value waits in `outer_`.
    erasing_ = false;
    SDL_SetRenderTarget(renderer, layer->handle());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    // A reused texture still holds what was painted into it before.
    SDL_RenderClear(renderer);
}

TargetTexture& Compositor::leaveLayer() {
    SDL_Renderer* renderer = device_.renderer();
    const Destination back = outer_.back();
    outer_.pop_back();
    SDL_SetRenderTarget(renderer, back.target);
    SDL_RenderSetViewport(renderer, &back.viewport);
    SDL_RenderSetClipRect(renderer, nullptr);
    erasing_ = back.erasing;
    // After the pop, the depth is the index of the layer just left. Its texture stays valid until
    // that depth is entered again or the frame's end frees it.
    return *layers_[outer_.size()];
}

}  // namespace engine
