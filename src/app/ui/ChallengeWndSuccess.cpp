// Winning a stage. The reward is granted in the frame that stores the win; the panel and the prize window
// only show it.
#include <algorithm>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/define/WndParams.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/ui/ChallengeKeys.h"
#include "app/ui/ChallengeWnd.h"
#include "app/utils/RewardIcon.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"

namespace app {
namespace {

using namespace userdata_util;

constexpr float kCoinIconScale = 1.45F;
constexpr float kItemIconScale = 2;
constexpr float kIconGap = 5;
constexpr float kRewardGap = 20;
constexpr float kWidestRewardRow = 700;
constexpr double kCardFade = 0.3;

// Centres the icon and the count on the entry's origin, and returns their width.
float fillRewardEntry(const Node& entry, const RewardItem& reward) {
    auto& icon = need<Image>(entry, "Image_Icon");
    icon.setFrame(rewardIcon(reward.id, "game_Icon_coin3.png", Sheet::Game));
    icon.setScale(reward.id == ITEM_TYPE::COIN ? kCoinIconScale : kItemIconScale);
    auto& count = need<Label>(entry, "Text_Num");
    count.setText(fmt::format("+{}", reward.count));

    const float iconWidth = icon.boundingBox().width;
    const float width = iconWidth + count.boundingBox().width + kIconGap;
    icon.setX((iconWidth - width) / 2);
    count.setX(iconWidth - width / 2 + kIconGap);
    return width;
}

void fillRewardRow(Node& row, const RewardList& rewards) {
    Node& part = need(row, "Node_Part");
    std::vector<std::pair<Node*, float>> entries;
    float total = -kRewardGap;
    for (const RewardItem& reward : rewards) {
        Node& entry = row.addClone(part);
        entries.emplace_back(&entry, fillRewardEntry(entry, reward));
        total += entries.back().second + kRewardGap;
    }
    part.removeFromParent();

    const float factor = kWidestRewardRow / std::max(kWidestRewardRow, total);
    float start = -factor * total / 2;
    for (const auto& [entry, width] : entries) {
        entry->setScale(factor);
        entry->setX(start + factor * width / 2);
        start += factor * (width + kRewardGap);
    }
}

// The prize window piles its coins up where the panel lists them, and takes no tap to continue.
void makeWayForPrize(const Node& panel) {
    for (const char* part : {"Node_Card", "Panel_Map"}) need(panel, part).runAction(act::fadeOut(kCardFade));
}

}  // namespace

void ChallengeWnd::levelSuccess() {
    // Opened when the whole day is won already, the screen plays the last stage again, but not for its
    // reward.
    const bool wonBefore = Global.role->getChallengeLevel() > levelNum;
    const RewardList rewards = wonBefore ? RewardList{} : stageInfo().reward;
    Global.role->plusItems(rewards);
    ++alreadyGuessNum;
    logStageWon();

    save_int(challenge_key::kLevel, levelNum + 1);
    save_str(challenge_key::kInfo, "");
    save_int(challenge_key::kAlreadyGuess, 0);
    setChallengeResultWords();
    showSuccessWnd(rewards);
}

void ChallengeWnd::setChallengeResultWords() const {
    std::vector<std::string> won = rules::parseWonWords(get_str(challenge_key::kResult));
    won.insert(won.end(), wordResultArr.begin(), wordResultArr.end());
    save_str(challenge_key::kResult, rules::wonWordsText(won));
}

void ChallengeWnd::showSuccessWnd(const RewardList& rewards) {
    const SuccessPanel panel =
        getSuccessWnd("ui/challenge/ChallengeComplete", fmt::format("STAGE {}", levelNum));
    UserStrategy::hideAdBar();
    panel.anim.play("Stage");
    PlaySound(Sound::ChallengeSuccess);
    fillRewardRow(need(panel.node_ui, "Node_Reward"), rewards);
    need(panel.node_ui, "Text_NoReward").setVisible(rewards.empty());
    setSuccessWndCascadeOpacity(panel.node_ui);

    // The panel goes with the screen, and only once, however often this is called.
    const auto moveOn = [this, layer = panel.layer] {
        if (!layer) return;
        layer->removeFromParent();
        nextLevel();
    };
    const auto showPrize = [this, panel, rewards, moveOn] {
        if (!panel.canClose()) return;
        makeWayForPrize(*panel.layer);
        Global.popwndMgr->open(WND_NAME::PRIZE_WND,
                               PrizeParams{.data = rewards, .notPlus = true, .callback = moveOn});
        checkADState();
    };
    SimpleClicked(panel.mask, showPrize, 0, Sound::None);
}

void ChallengeWnd::nextLevel() {
    if (levelNum >= Role::kChallengeStages) {
        Global.popwndMgr->open(WND_NAME::CHALLENGE_ALLCOMPLETE_WND);
        return;
    }
    afterInterstitial([this] {
        Global.uiMgr->setUpOrLeave([this] {
            initData();
            logEnterLevel();
        });
    });
}

}  // namespace app
