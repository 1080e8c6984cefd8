/*
 * Shows the wheels that the current day has opened, spins them together and pays what they land
 * on. The constructor prepares the cycle and draws either the waiting or the finished state. A tap
 * draws the results first and then turns each wheel to its own; every wheel that stops lowers
 * wheelsTurning_, and the last one marks the day as taken and adds the rewards. The prize window
 * follows, and its callback puts this window into the finished state and lets it be closed again.
 */
#include "app/module/main/DailyLuckyWheelWnd.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/WndParams.h"
#include "app/manager/DataManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/module/Notify/Notify.h"
#include "app/module/main/DailyCycle.h"
#include "app/rules/Wheel.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/RewardIcon.h"
#include "app/utils/TimeTool.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Assets.h"
#include "engine/scene/Director.h"

namespace app {
namespace {

constexpr double kSpinTime = 6;
constexpr double kButtonFadeTime = 1;
constexpr double kPrizeDelay = 1;
constexpr double kCloseDelay = 0.5;

// What sets one wheel apart from the others; effectScale applies to its unlocking animation as
// well as to its winning glow.
struct WheelLook {
    // The day on which it is unlocked before the player's eyes; 0 for the wheel that is always open.
    int unlockDay;
    const char* winClip;
    float effectScale;
};
constexpr std::array<WheelLook, 3> kWheels{
    {{0, "2", 1}, {rules::kItemWheelDay, "1", 1}, {rules::kMultiplierWheelDay, "1", 0.9F}}};
constexpr int kWheelCount = kWheels.size();

// Wheels are numbered from 1, as the layout's nodes are, so wheel 1 is entry 0; a number outside 1
// to 3 makes at() throw.
const WheelLook& lookOf(int wheel) {
    return kWheels.at(static_cast<std::size_t>(wheel - 1));
}

engine::FramePtr wheelFrame(std::string_view name) {
    return SimpleSpriteFrame(name, DailyLuckyWheelWnd::kSheet);
}

void showSegment(const Node& wheel, const WheelSegment& segment) {
    const bool multiplies = segment.reward_id == WheelSegment::kMultiplier;
    // A patched table may hold more than the layout has places for.
    if (auto* count = seek<Label>(wheel, fmt::format("rewardnum_{}", segment.id))) {
        // A multiplier of 2 reads "x2", while two of an item read just "2".
        count->setText(fmt::format("{}{}", multiplies ? "x" : "", segment.reward_num));
    }
    if (auto* icon = seek<Sprite>(wheel, fmt::format("Icon_{}", segment.id))) {
        icon->setFrame(rewardIcon(segment.reward_id, "common_more_coin.png"));
    }
}

}  // namespace

DailyLuckyWheelWnd::DailyLuckyWheelWnd()
    : ui_(buildPopup("ui/main/dailyLuckyWheel_View", Global.uiScale)),
      closeButton_(need<Widget>(ui_, "close_Btn")),
      spinButton_(need<Widget>(ui_, "spin_btn")),
      spinText_(need(ui_, "spin_text")) {
    initData();
    initUI();
}

void DailyLuckyWheelWnd::initData() {
    Global.dataMgr->setDailyLuckWheelData();
    kWheelCycle.prepare();
}

void DailyLuckyWheelWnd::initUI() {
    closeOnClick(closeButton_.name(), kPressZoom);
    SimpleClicked(
        spinButton_, [this] { onSpin(); }, kPressZoom);

    const bool waiting = kWheelCycle.isWaiting();
    // With day 3 waiting this is 3; once that day is spun nextDay is 4, and this is 3 again, the
    // last day spun.
    const int day = kWheelCycle.nextDay() - (waiting ? 0 : 1);
    // Only the length of the day's list counts here, so the open wheels have to be the first ones,
    // from 1 up. The lower bound covers a nextDay of 1 with nothing waiting, which would ask for
    // day 0.
    const auto open = std::ssize(Global.dataMgr->getDailyWheelStatueByDay(std::max(1, day)));
    for (int wheel = 1; wheel <= kWheelCount; ++wheel) initWheel(wheel, wheel <= open);
    if (waiting) {
        showWaiting(day);
    } else {
        showDone(day);
    }
}

void DailyLuckyWheelWnd::initWheel(int wheel, bool open) {
    const Node& node = wheelNode(wheel);
    need(node, "Image_close").setVisible(!open);
    if (open) {
        need<Sprite>(node, "luckWheel_mark")
            .setFrame(wheelFrame(fmt::format("luckWheel_markOpen_{}.png", wheel)));
    }
    for (const WheelSegment& segment : Global.dataMgr->dailyLuck.at(wheel)) showSegment(node, segment);
}

void DailyLuckyWheelWnd::showWaiting(int day) {
    setNotice(false);
    addLoop(need(spinButton_, "Node_arrowEffect"), kArrowAnim, "animation");
    showDays(day, true);
    dayGlow_ = addLoop(need(ui_, fmt::format("Node_day{}", day)), Anim::Glow, "glow_daily");

    for (int wheel = 1; wheel <= kWheelCount; ++wheel) {
        // Plays the unlocking only on the very day that opens the wheel. The first wheel's 0 never
        // matches, as a waiting day is at least 1.
        if (lookOf(wheel).unlockDay != day) continue;
        PlaySound(Sound::DailyWheelOpen);
        addOnce(wheelNode(wheel), kUnlockAnim, "animation", {.scale = lookOf(wheel).effectScale});
    }
}

void DailyLuckyWheelWnd::showDone(int day) {
    spinButton_.setVisible(false);
    spinText_.setVisible(false);
    setNotice(true);
    showDays(day, false);
    // There is a glow only if the window opened with a spin waiting; opened after the spin, it
    // comes here without one.
    if (dayGlow_) dayGlow_->removeFromParent();
}

void DailyLuckyWheelWnd::setNotice(bool shown) {
    auto& notice = need<Label>(ui_, "daily_Lab");
    notice.setVisible(shown);
    notice.setText(std::string(rules::wheelNotice(kWheelCycle.nextDay() - 1)));
}

void DailyLuckyWheelWnd::showDays(int day, bool waiting) {
    // With day 3 waiting, days 1 and 2 are gray, 3 is purple and 4 to 7 are white with brown
    // numbers. After the spin, 3 turns gray as well.
    for (int each = 1; each <= DailyCycle::kDays; ++each) {
        const char* floor = each > day ? "luckWheel_Whitefloor.png" : "luckWheel_Gray_floor.png";
        if (each == day && waiting) floor = "luckWheel_Purple_floor.png";
        need<Sprite>(ui_, fmt::format("bottom{}", each)).setFrame(wheelFrame(floor));
        need<Sprite>(ui_, fmt::format("Sprite_day{}", each))
            .setFrame(wheelFrame(fmt::format("luckWheel_{}{}.png", each > day ? "Brown" : "white", each)));
    }
}

Node& DailyLuckyWheelWnd::wheelNode(int wheel) const {
    return need(ui_, fmt::format("Node_{}", wheel));
}

// A wheel's glow shows at full strength the moment that it stops, so its pictures are made ready while it
// turns.
void DailyLuckyWheelWnd::onFrame(double /*seconds*/) {
    if (wheelsTurning_ > 0) Director::get().assets().loadSheet(Skeleton::sheetPath(kWinAnim));
}

void DailyLuckyWheelWnd::onSpin() {
    if (!kWheelCycle.isWaiting()) return;
    PlaySound(Sound::DailyWheelTurn);
    SetSpinFunc();
    Notify::pushDailyBouns();

    closeButton_.setTouchEnabled(false);
    // The cycle goes on waiting until paySpin, so the check at the top would let a second tap
    // through during the turn; this is what stops it.
    spinButton_.setTouchEnabled(false);
    spinButton_.runAction(act::fadeOut(kButtonFadeTime));
    spinText_.runAction(act::fadeOut(kButtonFadeTime));
}

void DailyLuckyWheelWnd::SetSpinFunc() {
    // The spin belongs to the day of the tap, also when the wheels stop after midnight.
    tapTime_ = TimeTool::now();
    std::vector<WheelSegment> drawn;
    for (const int wheel : Global.dataMgr->getDailyWheelStatueByDay(kWheelCycle.nextDay())) {
        // The result is settled here, before anything moves. The turn is worked out from it and
        // from the angle the face has now, so the animation only leads to it.
        drawn.push_back(Global.dataMgr->getSymbolRandom(wheel));
        const auto segments = static_cast<int>(Global.dataMgr->dailyLuck.at(wheel).size());
        Node& face = need(wheelNode(wheel), "Node_wheel");
        const float turn = rules::wheelTurn(face.rotation(), drawn.back().id, segments);
        face.runAction(act::sequence(act::rotateBy(kSpinTime, turn, Ease::ExpoOut),
                                     act::call([this, wheel] { onWheelStopped(wheel); })));
    }
    rewards_ = rules::wheelRewards(drawn);
    // Set before any wheel can stop, since each turns for six seconds; onWheelStopped counts down
    // from it.
    wheelsTurning_ = drawn.size();
}

void DailyLuckyWheelWnd::onWheelStopped(int wheel) {
    const WheelLook& look = lookOf(wheel);
    addLoop(need(wheelNode(wheel), "Node_winEffect"), kWinAnim, look.winClip, {.scale = look.effectScale});
    // Wheels report one by one, with three of them 3, 2, 1, 0, so the spin is paid once, after the
    // last.
    if (--wheelsTurning_ == 0) paySpin();
}

void DailyLuckyWheelWnd::paySpin() {
    // Both in one frame, and so in one save: a kill leaves either the spin or its rewards.
    kWheelCycle.markTaken(tapTime_);
    Global.role->plusItems(rewards_);
    after(kPrizeDelay, [this] { showPrize(); });
}

void DailyLuckyWheelWnd::showPrize() {
    // The rewards were already added in paySpin, hence notPlus.
    Global.popwndMgr->open(WND_NAME::PRIZE_WND,
                           PrizeParams{.data = rewards_,
                                       .notPlus = true,
                                       .name = WND_NAME::DAILY_LUCKYWHEEL_WND,
                                       .callback = lifetime().guard([this] { getPrizeData(); })});
    PlaySound(Sound::DailyWheelWin);
    PlatformTool::logFacebookWithParams3("Brannow_DailyReward",
                                         {{"Reward", std::int64_t{kWheelCycle.nextDay()}}});
}

void DailyLuckyWheelWnd::getPrizeData() {
    after(kCloseDelay, [this] { closeButton_.setTouchEnabled(true); });
    // markTaken has moved the cycle on, so one less is the day just spun: after the seventh,
    // nextDay is 8 and this shows 7.
    showDone(kWheelCycle.nextDay() - 1);
}

}  // namespace app
