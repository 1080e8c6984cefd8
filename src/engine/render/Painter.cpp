/*
 * Ties the renderer's parts together for one window: a frame is recorded into a canvas that is
 * reused, and the compositor then plays it. A blur takes the same path in two stages. The node is
 * recorded at once, but its pixels are made only when the texture is first prepared, so later
 * changes to the node do not show in it.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Compositor.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A recording, blurred. A blur leaves no fine detail, so it is worked out on a small picture; that is painted
// at twice its size and halved, so that thin lines are not missed.
class BlurTexture : public Texture {
public:
    BlurTexture(Device& device, Compositor& compositor, Canvas canvas)
        : Texture(device), compositor_(compositor), canvas_(std::move(canvas)) {}

    PixelSize size() const override {
        // Cut down to whole pixels, and at least one: 640 units give 76, which `prepare` paints at
        // 152 before halving.
        const auto pixels = [](float units) { return std::max(1, static_cast<int>(units * kPixelsPerUnit)); };
        return {pixels(device().screenSize().width), pixels(device().screenSize().height)};
    }

    void prepare() override {
        // Only the first call has a recording to paint. Later ones find it gone and upload the
        // kept result again if the texture was released.
        if (canvas_) {
            const Bitmap sharp = compositor_.paintBitmap(*canvas_, {2 * size().width, 2 * size().height});
            blurred_ = sharp.halved().blurred(kSigma * kPixelsPerUnit);
            canvas_.reset();
        }
        if (!handle() && create()) upload(blurred_);
    }

private:
    static constexpr float kPixelsPerUnit = 0.12F;
    // In units.
    static constexpr float kSigma = 12;

    Compositor& compositor_;
    std::optional<Canvas> canvas_;
    // Small enough to keep, and the only way back after a lost device.
    Bitmap blurred_;
};

DrawState stateAbove(const Node& node) {
    DrawState state;
    if (node.parent()) state.transform = node.parent()->worldTransform();
    return state;
}

}  // namespace

struct Painter::Impl {
    Impl(platform::Window& window, Size screenSize) : device(window, screenSize) {}

    // Must stay first: the compositor and the atlas hold references to it, so it has to be made
    // before them and destroyed after.
    Device device;
    Compositor compositor{device};
    GlyphAtlas glyphs{device};
    Canvas frame{1};
};

Painter::Painter(platform::Window& window, Size screenSize)
    : impl_(std::make_unique<Impl>(window, screenSize)) {}

Painter::~Painter() = default;

float Painter::pixelsPerUnit() const {
    return impl_->device.pixelsPerUnit();
}

void Painter::paint(const Canvas& canvas) {
    impl_->compositor.paintWindow(canvas);
}

void Painter::paintFrame(const std::function<void(Canvas&)>& record) {
    Canvas& canvas = impl_->frame;
    // Set anew for each frame, because the scale follows the height of the window's picture.
    canvas.setPixelsPerUnit(pixelsPerUnit());
    record(canvas);
    paint(canvas);
    canvas.reset();
}

Bitmap Painter::readPixels() {
    Bitmap bitmap = device().readPixels(device().window().pictureSize());
    for (std::size_t i = Bitmap::kAlpha; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
        bitmap.pixels[i] = SDL_ALPHA_OPAQUE;
    }
    return bitmap;
}

void Painter::finish() {
    device().finish();
}

FramePtr Painter::blur(const Node& node) {
    Canvas canvas(pixelsPerUnit());
    node.visit(canvas, stateAbove(node));
    // The texture borrows the compositor, so its first `prepare` has to come while this painter
    // exists.
    const auto texture = std::make_shared<BlurTexture>(device(), impl_->compositor, std::move(canvas));
    // The frame is as large as the screen in units, which stretches the small texture over all of
    // it.
    return std::make_shared<Frame>(Frame{"blur", texture, {0, 0, 1, 1}, device().screenSize()});
}

void Painter::rehearseBlur(const Node& node) {
    // Does the whole work of a blur and then lets the result go.
    if (!device().defersTextures()) blur(node)->texture->prepare();
}

void Painter::recoverSurface() {
    device().releaseTextures();
}

Device& Painter::device() {
    return impl_->device;
}

GlyphAtlas& Painter::glyphs() {
    return impl_->glyphs;
}

}  // namespace engine
