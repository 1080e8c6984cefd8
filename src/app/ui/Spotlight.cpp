/*
 * Builds the dimmed screen with cut-out holes and the plated text that goes with it. A Spotlight
 * adds its mask on construction, and `addHole` then puts rounded boxes into the stencil.
 */
#include "app/ui/Spotlight.h"

#include "app/define/SharedAssets.h"
#include "app/utils/UiHelpers.h"
#include "engine/render/Assets.h"

namespace app {
namespace {

constexpr float kPromptFontSize = 42;
constexpr Vec2 kPlateMargin{26, 6};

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

// Can be called again on the same label: the old plate goes with the label's other children. The
// plate is measured after the text is set, so a 200 by 50 text gets a 252 by 62 plate.
void setPlatedText(Label& label, std::string text) {
    label.setText(std::move(text));
    label.removeAllChildren();
    const Size size = label.size();
    auto& plate =
        label.addChild(std::make_unique<Image>(SimpleSpriteFrame("common_pill.png", Sheet::Common)), -1);
    plate.setSize({size.width + 2 * kPlateMargin.x, size.height + 2 * kPlateMargin.y});
    plate.setPosition(size.center());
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
