#include "app/ui/Spotlight.h"

#include "app/utils/UiHelpers.h"
#include "engine/render/Assets.h"

namespace app {

Spotlight::Spotlight() : mask_(addChild(createMask(kLessonShade))) {
    setName("Clip");
}

void Spotlight::addHole(const Rect& box) {
    stencil().addChild(createRoundedBox(box));
}

std::unique_ptr<Image> createRoundedBox(const Rect& box) {
    constexpr float kCorner = 15;
    auto image = std::make_unique<Image>(Director::get().assets().image("ui/csdResources/rect.png"));
    image->setInsets({kCorner, kCorner, kCorner, kCorner});
    image->setSize(box.size());
    image->setPosition(box.center());
    return image;
}

}  // namespace app
