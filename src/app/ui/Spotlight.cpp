#include "app/ui/Spotlight.h"

#include "app/utils/UiHelpers.h"
#include "engine/render/Assets.h"

namespace app {
namespace {

constexpr float kPromptFontSize = 42;
constexpr Vec2 kPlateMargin{26, 4};

}  // namespace

Spotlight::Spotlight() : mask_(addChild(createMask(kLessonShade))) {
    setName("Clip");
}

void Spotlight::addHole(const Rect& box) {
    stencil().addChild(createRoundedBox(box));
}

std::unique_ptr<Label> createPrompt() {
    engine::TextStyle style;
    style.fontSize = kPromptFontSize;
    auto prompt = std::make_unique<Label>("", style);
    prompt->setName("Text");
    return prompt;
}

void setPlatedText(Label& label, std::string text) {
    label.setText(std::move(text));
    label.removeAllChildren();
    const Size size = label.size();
    const Rect plate{-kPlateMargin.x, -kPlateMargin.y, size.width + 2 * kPlateMargin.x,
                     size.height + 2 * kPlateMargin.y};
    label.addChild(createRoundedBox(plate), -1)
        .setColor(Director::get().assets().color("night").value_or(engine::kBlack));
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
