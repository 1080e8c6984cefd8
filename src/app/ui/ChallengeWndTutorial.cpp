// The challenge teaches no items: it shows those that the levels have taught, and explains itself once.
#include "app/Global.h"
#include "app/base/Role.h"
#include "app/ui/ChallengeKeys.h"
#include "app/ui/ChallengeWnd.h"
#include "app/ui/LevelKeys.h"
#include "app/ui/Spotlight.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"
#include "engine/widget/LayoutLoader.h"

namespace app {
namespace {

using namespace userdata_util;

constexpr float kPromptHeight = 48;

}  // namespace

std::set<int> ChallengeWnd::getTutorialItemStatus() const {
    const int playerLevel = Global.role->getLevel();
    std::set<int> hidden;
    for (const auto& [level, id] : tutorialInfo) {
        const bool taught =
            playerLevel > level || (playerLevel == level && get_bool(level_key::itemTutorial(id)));
        if (!taught) hidden.insert(id);
    }
    return hidden;
}

void ChallengeWnd::checkTutorial() {
    if (get_bool(challenge_key::kTutorial)) return;
    Node& layer = addOverlay("ChallengeTutorial");
    Spotlight& spotlight = layer.addChild(std::make_unique<Spotlight>(), -1);
    const Rect column = panel_log->worldBox();
    spotlight.addHole(column);
    setClick(spotlight.mask(), [&layer] {
        save_bool(challenge_key::kTutorial, true);
        layer.removeFromParent();
    });

    const Node& notes = layer.addChild(engine::loadLayout("ui/challenge/ChallengeTutorial"));
    for (Node* note : notes.children()) note->setScale(uiScl);
    need(notes, "Sprite_Tip").setPosition({column.center().x, column.y});
    startPrompt_ = need(notes, "Text_Start");
}

// The keyboard is fitted at the end of every set-up, when it is known whether a banner would hide the prompt.
void ChallengeWnd::resizeCards() {
    GameWnd::resizeCards();
    if (startPrompt_) startPrompt_->setPosition({screenCenter().x, bannerHeight() + kPromptHeight});
}

}  // namespace app
