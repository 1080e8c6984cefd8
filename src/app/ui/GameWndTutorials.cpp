// Each item appears at a level of its own, where a one-time lesson has the player use it.
#include <fmt/core.h>

#include "app/define/SharedAssets.h"
#include "app/ui/GameWnd.h"
#include "app/ui/LevelKeys.h"
#include "app/ui/Spotlight.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"

namespace app {
namespace {

// The tip's tail is this far from its right edge.
constexpr float kTipOverhang = 60;
constexpr float kGuidedPromptScale = 1.5F;
constexpr int kHandZ = 2;

void finishTutorial(int id) {
    userdata_util::save_bool(level_key::itemTutorial(id), true);
}

}  // namespace

std::map<int, int> GameWnd::getTutorialInfo() {
    return {{3, ITEM_TYPE::HINT}, {11, ITEM_TYPE::BRUSH}, {21, ITEM_TYPE::FILL}};
}

std::set<int> GameWnd::getTutorialItemStatus() const {
    std::set<int> hidden;
    for (const auto& [level, id] : getTutorialInfo()) {
        if (levelNum < level) hidden.insert(id);
    }
    return hidden;
}

void GameWnd::checkTutorial() {
    for (const auto& [level, id] : getTutorialInfo()) {
        if (levelNum == level && !userdata_util::get_bool(level_key::itemTutorial(id))) showItemTutorial(id);
    }
}

void GameWnd::showItemTutorial(int id) {
    Node& layer = addOverlay("ItemTutorial");
    layer.addChild(createMask(kLessonShade), -1);

    const Widget& button = *items_.at(id).button;
    const float scale = button.parent()->scale() * button.scale();
    Widget& copy = layer.addClone(button);
    copy.setPosition(button.worldPosition());
    copy.setScale(scale);
    // It is the only way on, also on a resumed board where the item has nothing left to do.
    copy.setEnabled(true);
    copy.setBright(true);
    showItemBadge(id, false);

    const std::string picture = fmt::format("tutorial_Tip_{}.png", itemName(id));
    const Vec2 corner{copy.position().x + kTipOverhang * scale, copy.boundingBox().top()};
    Sprite& tip =
        addAt(layer, std::make_unique<Sprite>(SimpleSpriteFrame(picture, Sheet::Tutorial)), {corner, scale});
    tip.setName("Tip");
    tip.setAnchor({1, 0});

    const auto use = [this, id, &layer] {
        layer.removeFromParent();
        const bool applied = useItem(id);
        showItemBadge(id, true);
        if (id != ITEM_TYPE::FILL) {
            finishTutorial(id);
        } else if (applied) {
            guideFillChooser();
        }
    };
    setClick(copy, use, itemClickSound(id));
}

void GameWnd::guideFillChooser() {
    chooser_.mask->setTouchHandler({});
    setPlatedText(*chooser_.text, "Choose a letter");
    chooser_.text->setScale(chooser_.text->scale() * kGuidedPromptScale);

    const int first = chooser_.boxes.begin()->first;
    for (const auto& [slot, box] : chooser_.boxes) box->setEnabled(slot == first);
    Widget& box = *chooser_.boxes.at(first);
    addLoop(*chooser_.layer, Anim::Hand, "hand", {box.position(), 1, kHandZ}).setName("Hand");
    setClick(box, [this, first] {
        fillSlot(first);
        finishTutorial(ITEM_TYPE::FILL);
    });
}

}  // namespace app
