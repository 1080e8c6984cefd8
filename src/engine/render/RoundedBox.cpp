#include "engine/render/RoundedBox.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Assets.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Solid pixels between the corners, which are stretched to make the sides.
constexpr int kMiddle = 2;

// Four white corners, drawn for the size they have on the screen, since the renderer would alias larger ones.
class CornerTexture : public Texture {
public:
    CornerTexture(Device& device, int radius) : Texture(device), radius_(radius) {}

    PixelSize size() const override { return {2 * radius_ + kMiddle, 2 * radius_ + kMiddle}; }

    void prepare() override {
        if (handle() != nullptr || !create()) return;
        Bitmap bitmap = Bitmap::blank(size());
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                std::fill_n(&bitmap.pixels[bitmap.offset(x, y)], Bitmap::kChannels, coverage(x, y));
            }
        }
        upload(std::move(bitmap));
    }

private:
    // How far the middle of a pixel lies beyond the straight part.
    float reach(int pixel) const {
        return std::max(0.0F,
                        static_cast<float>(std::max(radius_ - 1 - pixel, pixel - radius_ - kMiddle)) + 0.5F);
    }

    std::uint8_t coverage(int x, int y) const {
        const float inside = static_cast<float>(radius_) + 0.5F - std::hypot(reach(x), reach(y));
        return static_cast<std::uint8_t>(std::lround(255 * std::clamp(inside, 0.0F, 1.0F)));
    }

    int radius_;
};

FramePtr corners(int radius) {
    Director& director = Director::get();
    return director.assets().cached<Frame>("round corners " + std::to_string(radius), [&] {
        auto texture = std::make_shared<CornerTexture>(director.painter().device(), radius);
        return std::make_shared<const Frame>(Frame{.texture = std::move(texture), .uv = {0, 0, 1, 1}});
    });
}

}  // namespace

void fillRoundedBox(Canvas& canvas, const Rect& box, float radius, const DrawState& state) {
    radius = std::min({radius, box.width / 2, box.height / 2});
    const auto pixels = static_cast<int>(std::lround(radius * canvas.pixelsPerUnit()));
    if (pixels < 1) {
        canvas.fillRect(box, state);
        return;
    }
    Frame frame = *corners(pixels);
    const float side = radius * static_cast<float>(frame.texture->size().width) / static_cast<float>(pixels);
    frame.size = {side, side};
    canvas.drawSliced(frame, box, {radius, radius, radius, radius}, state);
}

}  // namespace engine
