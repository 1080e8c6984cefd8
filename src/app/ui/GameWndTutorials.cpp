// Each item appears at a level of its own, where a one-time lesson has the player use it.
#include <algorithm>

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

// Saves the flag that `checkTutorial` reads, so a finished lesson is not shown again.
void finishTutorial(int id) {
    userdata_util::save_bool(level_key::itemTutorial(id), true);
}

}  // namespace

// Keyed by level, so one level can introduce at most one item.
std::map<int, int> GameWnd::getTutorialInfo() {
    return {{3, ITEM_TYPE::HINT}, {11, ITEM_TYPE::BRUSH}, {21, ITEM_TYPE::FILL}};
}

// Collects the items whose level is still ahead: on level 11 the brush is out of the set and only
// the fill remains in it.
std::set<int> GameWnd::getTutorialItemStatus() const {
    std::set<int> hidden;
    for (const auto& [level, id] : tutorialInfo) {
        if (levelNum < level) hidden.insert(id);
    }
    return hidden;
}

// The level must match exactly, so a lesson left unfinished is not offered on a later level.
// `items_` must hold the lesson's item, since the search result is dereferenced unchecked.
void GameWnd::checkTutorial() {
    const auto lesson = tutorialInfo.find(levelNum);
    if (lesson == tutorialInfo.end() || userdata_util::get_bool(level_key::itemTutorial(lesson->second)))
        return;
    showItemTutorial(**std::ranges::find(items_, lesson->second, &ItemButton::id));
}

void GameWnd::showItemTutorial(const ItemButton& item) {
    Node& layer = addOverlay("ItemTutorial");
    layer.addChild(createMask(kLessonShade), -1);

    const Widget& button = *item.widget;
    // The clone leaves its old parent, so that parent's scale is multiplied in to keep the
    // button's size on screen.
    const float scale = button.parent()->scale() * button.scale();
    Widget& copy = layer.addClone(button);
    copy.setPosition(button.worldPosition());
    copy.setScale(scale);
    // It is the only way on, also on a resumed board where the item has nothing left to do.
    copy.setEnabled(true);
    copy.setBright(true);
    showItemBadge(item, false);

    const std::string picture = fmt::format("tutorial_Tip_{}.png", item.name);
    const Vec2 corner{copy.position().x + kTipOverhang * scale, copy.boundingBox().top()};
    Sprite& tip =
        addAt(layer, std::make_unique<Sprite>(SimpleSpriteFrame(picture, Sheet::Tutorial)), {corner, scale});
    tip.setName("Tip");
    tip.setAnchor({1, 0});

    const auto use = [this, &item, &layer] {
        layer.removeFromParent();
        const bool applied = (this->*item.use)();
        showItemBadge(item, true);
        // For the fill, using the item only opens the lesson's second half, which saves the flag
        // itself. If the fill was not applied, nothing is saved and the lesson stays due.
        if (item.id != ITEM_TYPE::FILL) {
            finishTutorial(item.id);
        } else if (applied) {
            guideFillChooser();
        }
    };
    setClick(copy, use, item.clickSound);
}

void GameWnd::guideFillChooser() {
    // Drops the mask's own handler, so that a tap beside the boxes no longer triggers it.
    chooser_.mask->setTouchHandler({});
    setPlatedText(*chooser_.text, "Choose a letter");
    chooser_.text->setScale(chooser_.text->scale() * kGuidedPromptScale);

    const int first = chooser_.boxes.begin()->first;
    // Leaves just the first box tappable; `boxes` must not be empty here.
    for (const auto& [slot, box] : chooser_.boxes) box->setEnabled(slot == first);
    Widget& box = *chooser_.boxes.at(first);
    addLoop(*chooser_.layer, Anim::Hand, "hand", {box.position(), 1, kHandZ}).setName("Hand");
    setClick(box, [this, first] {
        fillSlot(first);
        finishTutorial(ITEM_TYPE::FILL);
    });
}

}  // namespace app
