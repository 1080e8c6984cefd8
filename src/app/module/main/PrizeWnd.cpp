/*
 * Grants a reward list and plays its arrival in up to four slots. The constructor grants and lays
 * out; each used slot then fades in with the old amount, pauses, and turns to the new one in
 * showGetReward. The first reveal schedules onCloseWnd, which closes the window or, for one that
 * stays open, runs the openers' callbacks. Openers that come later go through join and share the
 * same callback queue.
 */
#include "app/module/main/PrizeWnd.h"

#include <algorithm>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/manager/UIManager.h"
#include "app/ui/Spotlight.h"
#include "app/utils/UiHelpers.h"

namespace app {
namespace {

using string_util::numToStr;

constexpr float kMaskOpacity = 90;
constexpr int kCoinSlot = 1;
constexpr int kLastSlot = 4;

constexpr double kFadeInTime = 0.5;
constexpr double kRevealPause = 0.5;
constexpr double kStayTime = 1.5;
constexpr double kPopTime = 0.2;
constexpr double kPopFadeTime = 0.8;
constexpr float kPopScale = 1.5F;
constexpr int kCountSteps = 20;

// In the layout: its middle, and how the coin animation lies to it and to the top edge.
constexpr Vec2 kLayoutCenter{384, 682};
constexpr float kPileShift = 15;
constexpr float kCounterDepth = 39;
constexpr float kLowestAmount = 200;
constexpr float kStockGap = 3;

constexpr std::string_view kPileName = "Anim";

struct ItemButton {
    const char* frame;
    PrizeTargets::Target target;
};

// Empty for an id without a button, coins among them, which keeps such rewards out of the item
// slots.
std::optional<ItemButton> buttonOf(int itemId) {
    const PrizeTargets& targets = Global.uiMgr->getPrizeData();
    switch (itemId) {
        case ITEM_TYPE::HINT:
            return ItemButton{"game_Button_Hint_Normal.png", targets.bt_hint};
        case ITEM_TYPE::FILL:
            return ItemButton{"game_Button_Fill_Normal.png", targets.bt_fill};
        case ITEM_TYPE::BRUSH:
            return ItemButton{"game_Button_Brush_Normal.png", targets.bt_brush};
        default:
            return std::nullopt;
    }
}

// Never below 0, though part of a reward that was granted earlier may have been spent since.
std::int64_t amountBefore(const RewardItem& reward) {
    // Holding 5 after a grant of 3 gives 2; holding only 1 gives 0 instead of -2.
    return std::max<std::int64_t>(0, Global.role->getItem(reward.id) - reward.count);
}

void layOutCoins(Node& slot) {
    const PrizeTargets& targets = Global.uiMgr->getPrizeData();
    Node& icon = need(slot, "Image_icon");
    targets.img_coin.place(icon);
    targets.text_coin.place(need(slot, "Lab_num"));

    const float scale = widthScale();
    // The pile follows the counter's height: at scale 1, with the icon at 1300 and the screen's
    // middle at 682, it lies at 1300 + 39 - 682 = 657.
    const Vec2 pileAt{kLayoutCenter.x + kPileShift * scale,
                      icon.position().y + scale * (kCounterDepth - screenCenter().y)};
    addOnce(slot, Anim::GetCoin, "idle", {pileAt, scale}).setName(std::string(kPileName));

    Node& amount = need(slot, "Fnt_getCoin");
    amount.setScale(scale);
    amount.setZOrder(1);
    amount.setY(std::max(kLowestAmount, pileAt.y - scale * (kLayoutCenter.y - amount.position().y)));
}

void layOutItem(Node& slot, const ItemButton& button) {
    auto& icon = need<Image>(slot, "Image_icon");
    icon.setFrame(SimpleSpriteFrame(button.frame, Sheet::Game));
    button.target.place(icon);

    // Taken once the icon has its frame and place. A height of 100 at scale 0.8 puts the foot 40
    // below the icon's position.
    const Vec2 foot = icon.position() - Vec2{0, icon.size().height * icon.scale() / 2};
    Node& badge = need(slot, "Image_frame");
    badge.setScale(icon.scale());
    badge.setPosition(foot);
    Node& stock = need(slot, "Lab_num");
    stock.setScale(icon.scale());
    stock.setPosition(foot - Vec2{0, kStockGap});
}

void popUp(Label& label, const std::string& text) {
    label.setText(text);
    label.setOpacity(255);
    label.runAction(act::sequence(act::scaleTo(kPopTime, kPopScale), act::scaleTo(kPopTime, 1),
                                  act::fadeOut(kPopFadeTime)));
}

}  // namespace

PrizeWnd::PrizeWnd(const PrizeParams& params)
    : ui_(addLayout("ui/main/prize_View")), notClose(params.notClose) {
    // Has to come before the slots are laid out, because amountBefore takes the reward off a
    // balance that already holds it.
    join(params);
    addChild(createMask(kMaskOpacity), -1);
    // It is not in the list of open windows yet, so it cannot close from here.
    if (!layOutSlots(params.data)) after(0, [this] { onCloseWnd(); });
}

void PrizeWnd::join(const PrizeParams& params) {
    if (!params.notPlus) Global.role->plusItems(params.data);
    if (params.callback) callbacks_.push_back(params.callback);
    // The end of the display has passed and will not come again, so a late opener's callback is
    // run from here, deferred rather than inside join.
    if (displayEnded_) after(0, [this] { runCallbacks(); });
}

void PrizeWnd::runCallbacks() {
    // A callback may close this window, which comes back here, or join it.
    while (!callbacks_.empty()) {
        // Taken off the queue before it is called, so a nested run cannot call it a second time.
        const auto callback = std::move(callbacks_.front());
        callbacks_.pop_front();
        callback();
    }
}

void PrizeWnd::onCloseWnd() {
    // No close follows here, so the callbacks run now; otherwise _closePrizeWnd in mainManager
    // runs them.
    if (notClose) {
        displayEnded_ = true;
        runCallbacks();
        return;
    }
    closeWnd();
    Global.uiMgr->checkMsgClose(true);
}

void PrizeWnd::onEnter() {
    BaseWnd::onEnter();
    if (ScreenWnd* screen = Global.uiMgr->mainScreen()) screen->onShowPrize();
}

void PrizeWnd::onExit() {
    BaseWnd::onExit();
    if (ScreenWnd* screen = Global.uiMgr->mainScreen()) {
        screen->updateUI();
        screen->onHidePrize();
    }
}

Node& PrizeWnd::slot(int number) const {
    return need(ui_, "Node_" + std::to_string(number));
}

bool PrizeWnd::layOutSlots(const RewardList& rewards) {
    for (int number = kCoinSlot; number <= kLastSlot; ++number) {
        slot(number).setOpacity(0);
        slot(number).setTag(number);
    }

    RewardItem coins;
    int lastUsed = kCoinSlot;
    for (const RewardItem& reward : rewards) {
        if (reward.id == ITEM_TYPE::COIN) coins = reward;
        const auto button = buttonOf(reward.id);
        // Items fill slots 2, 3 and 4 in list order. A fourth item is left out of the display
        // only, not out of the grant.
        if (!button || lastUsed == kLastSlot) continue;
        Node& itemSlot = slot(++lastUsed);
        layOutItem(itemSlot, *button);
        fadeInSlot(itemSlot, reward);
    }
    if (coins.count > 0) {
        layOutCoins(slot(kCoinSlot));
        fadeInSlot(slot(kCoinSlot), coins);
    }
    return coins.count > 0 || lastUsed > kCoinSlot;
}

void PrizeWnd::fadeInSlot(Node& slot, const RewardItem& reward) {
    need<Label>(slot, "Lab_num").setText(numToStr(amountBefore(reward)));
    // The gain starts on the icon, so the slot has to be laid out first. A slot without this label
    // is passed over.
    if (Node* gain = seek(slot, "Lab_addnum")) {
        gain->setOpacity(0);
        gain->setPosition(need(slot, "Image_icon").position());
    }
    // The reward is copied, since the opener's list may be gone when the action gets to it a
    // second later.
    slot.runAction(act::sequence(act::fadeIn(kFadeInTime), act::delay(kRevealPause),
                                 act::call([this, &slot, reward] { showGetReward(slot, reward); })));
}

void PrizeWnd::showGetReward(Node& slot, const RewardItem& reward) {
    const std::int64_t current = Global.role->getItem(reward.id);
    const std::string gain = "+" + numToStr(reward.count);
    if (auto* label = seek<Label>(slot, "Lab_addnum")) popUp(*label, gain);

    auto& number = need<Label>(slot, "Lab_num");
    if (reward.id == ITEM_TYPE::COIN) {
        PlaySound(Sound::GetCoin);
        need<Skeleton>(slot, kPileName).play("get");
        setPlatedText(need<Label>(slot, "Fnt_getCoin"), gain);
        SimplePlusAnim(number, amountBefore(reward), current, kCountSteps);
    } else {
        number.setText(numToStr(current));
    }
    // Several slots may be revealed, but only the first to get here sets the timer.
    if (!std::exchange(closeScheduled_, true)) after(kStayTime, [this] { onCloseWnd(); });
}

}  // namespace app
