/*
 * Builds the lobby from one layout, a landscape and an animated title, then leads a first-time
 * player to the level button or starts the pop-up queue. The layout begins transparent, and both
 * branches of checkTutorial end in its fade-in, so one of them has to run last. The title skeleton
 * travels from addScenery to checkTutorial because a first start waits for its animation. The coin
 * label is written from the role's balance, and the prize hooks take the counter away and bring it
 * back.
 */
#include "app/module/main/mainWnd.h"

#include <algorithm>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/define/WndName.h"
#include "app/manager/DataManager.h"
#include "app/manager/UIManager.h"
#include "app/utils/Analytics.h"
#include "app/utils/UiHelpers.h"

namespace app {
namespace {

// The title and the layout's "Center" are drawn for a screen of this height.
constexpr float kDrawnHeight = 1664;
constexpr double kFadeInDelay = 0.01;
constexpr Vec2 kTipOffset{0, 80};

// From back to front: landscape, title, first-start mask, and the hand with the raised button
// above that mask.
constexpr int kLandscapeZ = -2;
constexpr int kTitleZ = -1;
constexpr int kStartMaskZ = 1;
constexpr int kStartHandZ = 2;

// A screen 1664 high gives 1, and one 832 high gives 0.5.
float heightScale() {
    return screenSize().height / kDrawnHeight;
}

// Shrinks on narrow screens but never enlarges: a width scale of 0.8 stays 0.8, while 1.3 becomes
// 1.
float narrowScale() {
    return std::min(1.0F, widthScale());
}

}  // namespace

mainWnd::mainWnd()
    : LobbyWnd(kWheelCycle, WND_NAME::DAILY_LUCKYWHEEL_WND),
      ui_(addLayout(kLayout)),
      coinText_(need<Label>(ui_, "Text_Coin")),
      coinButton_(need<Widget>(ui_, "Button_Coin")),
      levelButton_(need<Widget>(ui_, "Button_Level")) {
    Skeleton& title = addScenery();
    ui_.setOpacity(0);

    Node& center = need(ui_, "Center");
    Node& bottom = need(ui_, "Bottom");
    alignUI(center, need(ui_, "Top"), bottom);
    initCenter(center);
    initBottom(bottom);
    wireShopButton(coinButton_);

    // Virtual dispatch does not reach a derived class from a constructor, and the qualified name
    // makes that plain.
    mainWnd::updateUI();
    checkTutorial(title);
}

Skeleton& mainWnd::addScenery() {
    addLandscape(*this, kLandscapeZ);
    Skeleton& title = addOnce(*this, Anim::Logo, "in", {screenCenter(), heightScale(), kTitleZ});
    title.playNext("loop", Skeleton::Mode::Loop);
    return title;
}

void mainWnd::alignUI(Node& center, Node& top, Node& bottom) {
    center.setScale(heightScale());
    top.setPosition({0, screenCenter().y});
    bottom.setPosition({0, -screenCenter().y});
    bottom.setScale(narrowScale());

    // The three targets lie under top, so they are handed over after top has moved to its final
    // position.
    const PrizeTargets& targets = Global.uiMgr->getPrizeData();
    targets.img_coin.place(need(top, "Sprite_Coin"));
    targets.text_coin.place(need(top, "Text_Coin"));
    targets.bt_shop.place(need(top, "Button_Coin"));
}

void mainWnd::initCenter(const Node& center) {
    // The number shown stops at the configured maximum: with a max_level of 500, a player at 501
    // still reads 500.
    const int level = std::min(Global.role->getLevel(), Global.dataMgr->getConfig().max_level);
    need<Label>(center, "Text_Level").setText(std::to_string(level));
    wireLevelButton(levelButton_);

    const bool hasChallenge = Global.role->canOpenChallenge();
    Node& singlePanel = need(center, "Sprite_Panel1");
    auto& challengeButton = need<Widget>(center, "Button_Challenge");
    singlePanel.setVisible(!hasChallenge);
    need(center, "Sprite_Panel2").setVisible(hasChallenge);
    challengeButton.setVisible(hasChallenge);
    // Without the challenge, the level button and its panel move to the middle, since nothing
    // stands beside them.
    if (!hasChallenge) {
        singlePanel.setX(0);
        levelButton_.setX(0);
        return;
    }
    const auto openChallenge = [] {
        Global.uiMgr->switchTo(WND_NAME::CHALLENGE_WND);
        logHit(Entrance::Challenge);
    };
    SimpleClicked(challengeButton, openChallenge, kButtonZoom);
}

void mainWnd::initBottom(const Node& bottom) {
    if (Global.role->canOpenGame()) need(bottom, "Node_Coming").setVisible(false);
    wireSettingButton(need<Widget>(bottom, "Button_Setting"));
    wireShopButton(need<Widget>(bottom, "Button_Shop"));
    // The unlock state is read once, here, and the predicate repeats that answer for as long as
    // this lobby lives.
    wireDailyButton(need<Button>(bottom, "Button_Daily"),
                    [unlocked = isDailyRewardUnlocked()] { return unlocked; });
}

void mainWnd::updateFrame(std::int64_t /*nowMs*/) {
    // A slow store reports a purchase after the queue has looked. The next lobby shows its coins arriving,
    // but the counter must not be wrong until then.
    if (pendingOrderData) updateUI();
}

void mainWnd::updateUI() {
    coinText_.setText(string_util::numToStr(Global.role->getCoin()));
}

void mainWnd::onShowPrize() {
    showCoinCounter(false);
}

void mainWnd::onHidePrize() {
    showCoinCounter(true);
}

void mainWnd::showCoinCounter(bool shown) {
    coinButton_.setVisible(shown);
    // The old balance would show through the one that counts up.
    coinText_.setOpacity(shown ? 255 : 0);
}

void mainWnd::checkTutorial(Skeleton& title) {
    if (isFirstStart()) {
        addChild(createMask(0), kStartMaskZ);
        // The hand waits for the title and then for the fade, because showStartHand takes its
        // target from the button's place on screen. The pop-up queue is not started on this path.
        title.setOnEnd([this](const std::string&) {
            ui_.runAction(act::sequence(act::fadeIn(kFadeInTime), act::call([this] { showStartHand(); })));
        });
        return;
    }
    after(kFadeInDelay, [this] {
        ui_.runAction(act::fadeIn(kFadeInTime));
        checkToPopWnd({popPendingOrder, [this] { return popDailyReward(); }});
    });
}

void mainWnd::showStartHand() {
    Node& hand = addChild(std::make_unique<Node>(), kStartHandZ);
    hand.setName("StartHand");
    // The new holder copies the scale of the button's present parent, so the button keeps its
    // size. The arguments are evaluated before the call, while that parent is still the old one.
    raiseLevelButton(levelButton_,
                     addAt(hand, std::make_unique<Node>(), {screenCenter(), levelButton_.parent()->scale()}));

    const Vec2 target = levelButton_.worldPosition();
    addAt(hand, createWelcomeTip(TipSide::AboveButton), {target + kTipOffset, narrowScale()});
    addLoop(hand, Anim::Hand, "hand", {target});
}

}  // namespace app
