/*
 * Draws a card for each row of the bonus table that has a place in the layout, and hands out the
 * reward of the day that waits. What the cards show follows kBonusCycle, so order matters: the
 * constructor prepares the cycle before the first initUI, and collect looks up the reward before
 * it marks the day as taken. The prize window's callback then draws the cards again and closes
 * this window shortly after.
 */
#include "app/module/main/DailyBonusWnd.h"

#include <fmt/core.h>

#include "app/Global.h"
#include "app/define/WndParams.h"
#include "app/manager/DataManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/module/Notify/Notify.h"
#include "app/module/main/DailyCycle.h"
#include "app/utils/RewardIcon.h"
#include "app/utils/TimeTool.h"

namespace app {
namespace {

constexpr float kMaskOpacity = 200;
constexpr double kCloseDelay = 0.5;
constexpr float kCollectedTilt = 10;
constexpr std::size_t kMostRewards = 3;

// The height on its card of the reward at `index`. The last day's wide card has them side by side.
float rewardY(int day, std::size_t index, std::size_t count) {
    constexpr float kFoot = -58;
    constexpr float kRowOfThree = -51;
    constexpr float kAlone = -32;
    // Three rewards share one row on any day, the seventh included, so this test comes first. Two
    // rewards on day 3 sit at 0 and -58 and a single one at -32, while on day 7 one or two both
    // sit at -58.
    if (count >= kMostRewards) return kRowOfThree;
    if (day == DailyCycle::kDays || index > 0) return kFoot;
    return count == 1 ? kAlone : 0;
}

void showRewards(const Node& card, int day, const RewardList& rewards) {
    // Goes through the places and not the rewards, so that a place left without a reward is
    // hidden.
    for (std::size_t index = 0; index < kMostRewards; ++index) {
        Node* item = seek(card, fmt::format("Node_item{}", index + 1));
        if (item == nullptr) continue;
        item->setVisible(index < rewards.size());
        if (index >= rewards.size()) continue;
        item->setY(rewardY(day, index, rewards.size()));
        need<Sprite>(*item, "Sprite_icon").setFrame(rewardIcon(rewards[index].id, "common_icon_coin.png"));
        need<Label>(*item, "item_num").setText(std::to_string(rewards[index].count));
    }
}

Skeleton& addGift(Node& card, int day) {
    constexpr const char* kGiftAnim = "Daily_Gift/Daily_Gift";
    constexpr float kSecondDayScale = 0.83F;
    if (day == 2) return addLoop(card, kGiftAnim, "Day_2", {.scale = kSecondDayScale});
    return addLoop(card, kGiftAnim, day == DailyCycle::kDays ? "Day_7" : "Day_1");
}

}  // namespace

DailyBonusWnd::DailyBonusWnd()
    : ui_(addLayout("ui/main/dailyBonus_View", Global.uiScale)),
      closeButton_(need<Widget>(ui_, "Close_Btn")),
      collectButton_(need<Widget>(ui_, "Collect_Btn")) {
    addChild(createMask(kMaskOpacity), -1);
    Global.dataMgr->setDailyBonusData();
    // Has to run before initUI: if nextDay is 8 on a new day, this sets it back to 1, without
    // which all seven cards would show as collected.
    kBonusCycle.prepare();

    closeOnClick(closeButton_.name(), kPressZoom);
    SimpleClicked(collectButton_, [this] { collect(); });
    initUI();
}

void DailyBonusWnd::initUI() {
    collectButton_.setVisible(kBonusCycle.isWaiting());
    need(ui_, "Collect_Text").setVisible(kBonusCycle.isWaiting());
    if (gift_) gift_->removeFromParent();

    int day = 0;
    for (const DailyBonus& row : Global.dataMgr->_dailybonus) {
        if (Node* card = seek(ui_, fmt::format("Node_day_{}", ++day))) showDay(*card, day, row.reward);
    }
}

void DailyBonusWnd::showDay(Node& card, int day, const RewardList& rewards) {
    need<Label>(card, "day_Lab").setText(fmt::format("DAY {}", day));
    showRewards(card, day, rewards);

    // With day 4 waiting, days 1 to 3 are ticked and 4 is today's. Once it is taken nextDay is 5,
    // so 4 is ticked too, and 5 keeps its plain gift.
    const bool collected = day < kBonusCycle.nextDay();
    const bool today = day == kBonusCycle.nextDay() && kBonusCycle.isWaiting();
    need(card, "Sprite_gotReward").setVisible(collected);
    card.setRotation(collected ? kCollectedTilt : 0);
    // The tick, or the animation's own gift, takes its place.
    need(card, "Sprite_gift").setVisible(!collected && !today);
    if (today) gift_ = addGift(card, day);
}

void DailyBonusWnd::collect() {
    if (!kBonusCycle.isWaiting()) return;
    Global.popwndMgr->open(
        WND_NAME::PRIZE_WND,
        PrizeParams{.data = Global.dataMgr->getDailyBonusRewardByDay(kBonusCycle.nextDay()),
                    .name = WND_NAME::DAILYBONUS_WND,
                    .callback = lifetime().guard([this] { onPrizeShown(); })});
    // Moves nextDay on, so the reward has to be looked up before this.
    kBonusCycle.markTaken(TimeTool::now());
    Notify::pushDailyBouns();
    closeButton_.setTouchEnabled(false);
}

void DailyBonusWnd::onPrizeShown() {
    after(kCloseDelay, [this] {
        closeButton_.setTouchEnabled(true);
        onCloseWnd();
    });
    initUI();
}

}  // namespace app
