/*
 * Gives the lobby's buttons their actions, and leads the player through a queue of pop-ups before
 * the lobby can be used. checkToPopWnd blocks touches and starts an action that looks in every 0.2
 * seconds; whenever haveMsg is false, it runs the queue on to the next entry that opens something.
 * Once no entries are left, the mask goes and settled_ is set, and from then on onFrame gets the
 * next level's pictures ready.
 */
#include "app/module/main/LobbyWnd.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/define/WndParams.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "app/module/shop/ShopManager.h"
#include "app/ui/GameWnd.h"
#include "app/ui/WormWnd.h"
#include "app/utils/Analytics.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"
#include "engine/render/Assets.h"

namespace app {
namespace {

constexpr int kQueueTag = 999;
constexpr double kQueueInterval = 0.2;
constexpr int kTouchMaskZ = 1000;

// Where a tail opens the border of the welcome tip's bubble.
constexpr float kLowerTailY = 18;
constexpr float kUpperTailY = 172;

}  // namespace

LobbyWnd::LobbyWnd(const DailyCycle& daily, std::string_view dailyWnd) : daily_(daily), dailyWnd_(dailyWnd) {
    PlayMusic(Music::Lobby, true);
    // Lets a new day raise the waiting flag before popDailyReward asks for it.
    checkDailyBonus();
    Global.role->checkChallengeTime();
    if (const std::int64_t coins = WormWnd::takeUncollected(); coins > 0) Global.role->plusCoin(coins);
}

void LobbyWnd::onBackKey() {
    Global.popwndMgr->open(WND_NAME::QUIT_WND);
}

void LobbyWnd::onCloseWnd() {
    Global.popwndMgr->hide(WND_NAME::MAIN_WND);
}

void LobbyWnd::onFrame(double /*seconds*/) {
    if (!Global.role->canOpenGame()) {
        levelBackground_.forget();
        return;
    }
    // Until the queue of pop-ups is through, the level cannot be chosen, and the decoders are busy with the
    // pop-ups' pictures. A pop-up's pictures may take its place, but letting it go at once would cost a frame
    // the wait for the renderer, and its decoding again when the pop-up closes.
    if (!settled_ || Global.uiMgr->haveMsg()) return;
    if (const std::optional<std::string> path = GameWnd::backgroundOf(Global.role->getLevel())) {
        levelBackground_.expect(*path);
    }
    levelBackground_.keepExpecting();
    // Said again in every frame, like the background, so that a pop-up's pictures take the place of others.
    Director::get().assets().loadSheet(sheetPath(Sheet::Game));
}

void LobbyWnd::checkDailyBonus() const {
    daily_.checkNewDay();
}

bool LobbyWnd::isFirstStart() {
    return userdata_util::get_bool(profile_key::kShowStartTutorial);
}

void LobbyWnd::wireLevelButton(Widget& button) {
    const auto play = [this] {
        // Asked at the tap and not when the button is wired, so it goes by the player's level at
        // that moment.
        if (!Global.role->canOpenGame()) {
            Global.popwndMgr->open(WND_NAME::GAME_ALLCOMPLETE_WND);
            return;
        }
        onCloseWnd();
        Global.uiMgr->openGameWnd();
        logHit(Entrance::Play);
    };
    SimpleClicked(button, play, kButtonZoom, Sound::PlayGame);
}

void LobbyWnd::wireSettingButton(Widget& button) {
    const auto open = [] {
        Global.popwndMgr->open(WND_NAME::SETTING_WND, SettingParams{.opener = WND_NAME::MAIN_WND});
    };
    SimpleClicked(button, open, kButtonZoom);
}

void LobbyWnd::wireShopButton(Widget& button) {
    const auto open = [] { Global.shopMgr->onClickShop(); };
    SimpleClicked(button, open, kButtonZoom, Sound::ClickShop);
}

void LobbyWnd::wireDailyButton(Button& button, const std::function<bool()>& isUnlocked) {
    const auto face =
        SimpleSpriteFrame(isUnlocked() ? "main_DailyBonus_Btn.png" : "main_Help_Btn.png", kSheet);
    button.setFaces(face, face, face);

    // Keeps its own copy of isUnlocked, since the parameter is a reference and the tap comes long
    // after this call. The face is chosen once, at wiring, while each tap asks again.
    const auto open = [this, isUnlocked] {
        if (!isUnlocked()) {
            Global.uiMgr->openFaqWnd();
            return;
        }
        Global.popwndMgr->open(dailyWnd_);
        logHit(Entrance::DailyReward);
    };
    SimpleClicked(button, open, kButtonZoom);
}

void LobbyWnd::raiseLevelButton(Widget& button, Node& parent) {
    Widget& copy = parent.addClone(button);
    // The copy has another parent, so the place is carried over through world coordinates to land
    // exactly on the original.
    copy.setPosition(parent.toLocal(button.worldPosition()));
    addLoop(copy, Anim::Glow, "glow_play", {copy.size().center()});
    button.setVisible(false);
}

std::unique_ptr<Sprite> LobbyWnd::createWelcomeTip(TipSide side) {
    const bool above = side == TipSide::AboveButton;
    auto tip =
        std::make_unique<Sprite>(SimpleSpriteFrame("tutorial_Tips_Green_Welcome.png", Sheet::Tutorial));
    // The anchor lies on the edge that faces the button, so the tip grows away from it. Above the
    // button the tail sits low, at 18; below, it sits at 172 and is turned over.
    tip->setAnchor({0.5F, above ? 0.0F : 1.0F});
    auto& tail = tip->add<Sprite>(SimpleSpriteFrame("common_bubble_tail.png", Sheet::Common));
    tail.setPosition({tip->size().width / 2, above ? kLowerTailY : kUpperTailY});
    tail.setRotation(above ? 0 : 180);
    return tip;
}

void LobbyWnd::checkToPopWnd(std::vector<Popup> queue) {
    queue_ = std::move(queue);
    const auto check = [this] {
        if (Global.uiMgr->haveMsg() || popExtWnd()) return;
        stopActions(kQueueTag);
        setTouchMask(false);
        settled_ = true;
    };
    // The check comes before the delay, so the first entry does not wait out an interval, and an
    // empty queue settles at the first check. The tag lets the check stop the very action that
    // runs it.
    runAction(act::forever(act::sequence(act::call(check), act::delay(kQueueInterval))), kQueueTag);
    setTouchMask(true);
}

void LobbyWnd::setTouchMask(bool on) {
    // With an opacity of 0 the mask dims nothing; the test of touchMask_ keeps a repeated call
    // from adding a second one.
    if (on && !touchMask_) touchMask_ = addChild(createMask(0), kTouchMaskZ);
    if (!on && touchMask_) touchMask_->removeFromParent();
}

bool LobbyWnd::popExtWnd() {
    while (cursor_ < queue_.size()) {
        // The cursor moves on before the entry runs, so each is asked once; entries that open
        // nothing are passed over within the same check.
        if (queue_[cursor_++]()) break;
    }
    // Tells whether entries are left, not whether one opened. If the last of three opens a window,
    // this is false, and the lobby settles with that window still up; onFrame therefore asks
    // haveMsg as well.
    return cursor_ < queue_.size();
}

bool LobbyWnd::popPendingOrder() {
    // Emptied as it is read, so one order brings up one prize window.
    const auto coins = std::exchange(pendingOrderData, std::nullopt);
    if (!coins) return false;
    Global.popwndMgr->open(WND_NAME::PRIZE_WND,
                           PrizeParams{.data = {{ITEM_TYPE::COIN, *coins}}, .notPlus = true});
    return true;
}

bool LobbyWnd::popDailyReward() const {
    // Opening the window does not take the reward: it goes on waiting until markTaken is called.
    if (!isDailyRewardUnlocked() || !daily_.isWaiting()) return false;
    Global.popwndMgr->open(dailyWnd_);
    return true;
}

}  // namespace app
