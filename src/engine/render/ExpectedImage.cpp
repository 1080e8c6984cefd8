#include "engine/render/ExpectedImage.h"

#include "engine/render/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {

void ExpectedImage::expect(const std::string& path) {
    if (isExpected(path)) return;
    forget();
    Assets& assets = Director::get().assets();
    frame_ = assets.image(path);
    if (!frame_) return;
    path_ = path;
    // The cache would keep it after it is no longer expected.
    assets.dropImage(path);
}

void ExpectedImage::forget() {
    frame_.reset();
    path_.clear();
}

void ExpectedImage::keepExpecting() const {
    if (frame_) frame_->texture->prefetch();
}

}  // namespace engine
