/*
 * Shows the "Older" group of the shared layout, fades its content in and wires its buttons. It
 * then queues three steps: a pending order, the daily reward and the first-start tutorial. The
 * tutorial is a step of the queue here and comes last, behind the two that may open a window. A
 * short chain of scheduler jobs starts at the end and only writes to the log.
 */
#include "app/module/main/older/mainWnd.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/module/entergame/EnterGameWnd.h"
#include "app/utils/Analytics.h"
#include "app/utils/UiEffects.h"
#include "app/utils/UiHelpers.h"
#include "engine/animation/Particles.h"
#include "engine/render/Assets.h"
#include "platform/Log.h"

namespace app::older {
namespace {

constexpr Vec2 kTipOffset{0, -88};
constexpr Vec2 kFingerOffset{130, 0};
constexpr Vec2 kFingerStroke{15, -35};

constexpr int kDemonstrationSteps = 3;
constexpr int kDemonstrationPauseMs = 2;

}  // namespace

mainWnd::mainWnd()
    : LobbyWnd(kBonusCycle, WND_NAME::DAILYBONUS_WND),
      ui_(addLayout(kLayout)),
      levelButton_(need<Widget>(ui_, "playGame_Btn")) {
    // The layout is the live lobby's, and holds this one's nodes in a hidden group.
    for (Node* group : ui_.children()) group->setVisible(group->name() == "Older");
    initBackdrop();
    Node& content = need(ui_, "Node_main");
    content.setOpacity(0);
    content.runAction(act::fadeIn(kFadeInTime));

    need(ui_, "Node_commingSoon").setVisible(!Global.role->canOpenGame());
    initChallenge();
    wireLevelButton(levelButton_);
    wireSettingButton(need<Widget>(ui_, "setting_Btn"));
    wireShopButton(need<Widget>(ui_, "shop_Btn"));
    // The function itself is passed, so the unlock state is worked out anew whenever the button's
    // code asks.
    wireDailyButton(need<Button>(ui_, "dailyBonus_Btn"), isDailyRewardUnlocked);
    alignUI();

    checkToPopWnd(
        {popPendingOrder, [this] { return popDailyReward(); }, [this] { return popStartTutorial(); }});
    resumeDemonstration(1);
}

void mainWnd::initBackdrop() {
    // Named in the layout, the picture would be loaded for the live lobby too.
    auto& backdrop = need<Image>(ui_, "Image_bg");
    backdrop.setFrame(Director::get().assets().image(sheetPath(EnterGameWnd::kBackdrop) + ".png"));
    // The particles are a child of the picture, so they take on the stretch that alignUI gives it
    // later.
    addAt(backdrop, std::make_unique<Particles>("particle/Main_Par"), {backdrop.size().center()});
}

void mainWnd::initChallenge() {
    auto& button = need<Widget>(ui_, "challenge_Btn");
    auto& label = need<Label>(ui_, "challenge_Lab");
    const bool open = Global.role->canOpenChallenge();
    button.setVisible(open);
    label.setVisible(open);
    if (!open) return;

    // The label shows one less than the current challenge level: at level 3 the first figure is 2.
    label.setText(
        fmt::format("DAILY CHALLENGE({}/{})", Global.role->getChallengeLevel() - 1, Role::kChallengeStages));
    const auto openChooser = [] {
        Global.popwndMgr->open(WND_NAME::CHALLENGE_START_WND);
        logHit(Entrance::Challenge);
    };
    SimpleClicked(button, openChooser, kButtonZoom);
}

void mainWnd::alignUI() {
    Node& dailyButton = need(ui_, "dailyBonus_Btn");
    // Reach is the distance from the middle to either button, with the daily button's drawn margin
    // scaled to the screen. Say the design is 720 wide, the button is at 640 and the screen is
    // 1080 wide at scale 1.5: reach is 540 - 80 * 1.5 = 420, and the buttons go to -60 and 780.
    // This must run only once, because it reads the layout position that it then overwrites.
    const float reach = screenCenter().x - (kDesignWidth - dailyButton.position().x) * widthScale();
    need(ui_, "setting_Btn").setX(kDesignWidth / 2 - reach);
    dailyButton.setX(kDesignWidth / 2 + reach);
    need(ui_, "Image_bg").setScale(Vec2{widthScale(), 1});
}

// Returns false whether or not it shows the hand, so the queue cannot tell from the result that
// the tutorial is up.
bool mainWnd::popStartTutorial() {
    if (!isFirstStart()) return false;
    Node& hand = addChild(std::make_unique<Node>(), 1);
    hand.setName("StartHand");
    hand.addChild(createMask(0), -1);
    raiseLevelButton(levelButton_, hand);

    const Vec2 target = levelButton_.worldPosition();
    Sprite& tip = addAt(hand, createWelcomeTip(TipSide::BelowButton), {target + kTipOffset});
    // Keeps the tip no taller than its own y: at y 200, a tip 250 high is scaled to 0.8 at most.
    tip.setScale(std::min(widthScale(), tip.position().y / tip.size().height));

    // The way back is the exact opposite of the stroke, so the finger does not drift however often
    // the loop runs.
    addAt(hand, createFinger(), {target + kFingerOffset})
        .runAction(act::forever(act::sequence(act::moveBy(0.4, kFingerStroke, Ease::SineOut), act::delay(0.5),
                                              act::moveBy(0.2, -kFingerStroke))));
    return false;
}

// Started with 1, it logs steps 1, 2 and 3 and registers two jobs, since the last step returns
// before registering.
void mainWnd::resumeDemonstration(int step) {
    platform::log("mainWnd: demonstration step {}", step);
    if (step == kDemonstrationSteps) return;
    const auto goOn = [this, step](double, std::int64_t) {
        // The finished job is removed first, because the next step overwrites the only handle to
        // it.
        Global.schedulerMgr->unregister(demonstrationJob_);
        resumeDemonstration(step + 1);
    };
    demonstrationJob_ = Global.schedulerMgr->registerJob(lifetime(), goOn, kDemonstrationPauseMs);
}

}  // namespace app::older
