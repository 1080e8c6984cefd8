// The win and its panel. All that the win changes is stored before the panel shows.
#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/manager/DataManager.h"
#include "app/module/Notify/Notify.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/ui/ChapterBar.h"
#include "app/ui/GameWnd.h"
#include "app/ui/LevelKeys.h"
#include "app/ui/WordCard.h"
#include "app/utils/Analytics.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/RewardedVideo.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"

namespace app {
namespace {

// The tags of the panel's mask.
constexpr int kMayClose = 0;
// The mask starts with this tag, and canClose refuses until it is changed to kMayClose.
constexpr int kMustWait = 1;

constexpr float kPanelShade = 180;
constexpr double kPanelFade = 0.5;
constexpr double kPanelHold = 1;
constexpr double kAnswerPause = 0.05;
constexpr double kAnswerFlight = 0.5;
constexpr float kBookGap = 25;

constexpr double kDeclinePause = 1;
constexpr float kDeclineY = -590;
constexpr Color kDeclineColor{130, 130, 130};

constexpr const char* kContinueText = "Text_Continue";
constexpr const char* kBar = "Node_Bar";

void setTitle(const Node& layout, const std::string& title) {
    auto& label = need<Label>(layout, "Text_Chapter");
    label.setText(title);
    // The book stands to the left of the title, so it can be placed only after the text has set
    // the label's width. With the label's left edge at 200, the book goes to 175.
    need(layout, "Sprite_Book").setX(label.boundingBox().x - kBookGap);
}

// The panel takes 0.5 seconds to appear and holds for 1 more. At 1.5 seconds the mask's tag allows
// closing and the prompt starts to fade in, so an early tap can't skip the panel.
void fadePanelIn(Node& content, Node& mask) {
    Node& prompt = need(content, kContinueText);
    prompt.setOpacity(0);
    content.setOpacity(0);
    content.runAction(
        act::sequence(act::fadeIn(kPanelFade), act::delay(kPanelHold), act::call([&mask, &prompt] {
                          mask.setTag(kMayClose);
                          prompt.runAction(act::fadeIn(kPanelFade));
                      })));
}

// Turns "tap to continue" into the quiet way past the video, which opens only after a moment.
void offerDecline(const Node& content, Widget& area) {
    auto& text = need<Label>(content, kContinueText);
    text.setText("NO THANKS");
    text.setTextColor(kDeclineColor);
    text.setY(kDeclineY);
    text.setVisible(false);
    area.setEnabled(false);
    // The area and its text are switched on together, so a tap can't decline the video before the
    // choice is on show.
    area.after(kDeclinePause, [&area, &text] {
        area.setEnabled(true);
        text.setVisible(true);
    });
}

}  // namespace

// The layer is tested first because the mask belongs to it and goes with it. This also makes
// closing a one-time act: after the first close the layer is gone and further calls do nothing.
bool GameWnd::SuccessPanel::canClose() const {
    return layer && mask.tag() == kMayClose;
}

// Stores the win, then shows it. The order matters: the progress and the replay test need the
// state before plusLevel, while the checks for notifications further down need the state after it.
void GameWnd::levelSuccess() {
    logComplete();
    userdata_util::save_str(level_key::kCards, "");
    userdata_util::save_int(level_key::kAnswerIndex, 1);
    rules::ChapterProgress progress =
        rules::chapterProgress(*Global.dataMgr->getChapterInfo(levelChapter), levelNum);
    // Opened when every level is won already, the screen plays the last one again, but not for its reward.
    const bool wonBefore = !Global.role->canOpenGame();
    // Zero coins also steer the panel: the reward is hidden, no video is offered, and closing goes
    // straight on without the coin animation.
    if (wonBefore) progress.coin = 0;
    // Credited before the panel shows, so leaving the app on the panel doesn't lose the reward.
    // showGetCoinWnd counts on this when it works back to the old balance.
    if (progress.coin > 0) Global.role->plusCoin(progress.coin);
    if (!wonBefore) Global.role->plusLevel();
    showSuccessWnd(progress);
    readyNextBackground();

    if (Global.role->canOpenGame()) Notify::pushAnswer();
    // The level read here already includes this win. With WheelLevel at 5 the condition holds when
    // the role's level is 6.
    if (Global.role->getLevel() == Global.dataMgr->getCommonConfigValueByKey(CommonKey::WheelLevel) + 1) {
        Notify::pushDailyBouns();
    }
    resetStatisticsData();
    userdata_util::save_int(level_key::kStartTick, 0);
}

// Builds the panel with its closing mask, its celebration and, if the input row matches the
// answer, the player's own cards. The returned struct is how showSuccessWnd and showDoubleReward
// reach these parts.
GameWnd::SuccessPanel GameWnd::getSuccessWnd(const std::string& layout, const std::string& title) {
    Node& layer = addOverlay("SuccessPanel");
    Node& root = addCenteredLayout(layer, layout, uiScl);
    Node& content = need(root, "Node_UI");
    // The mask lies inside content, to fade with it, and so inherits the layout's scale. The
    // inverse undoes that: with uiScl 0.8 the mask gets 1.25 and covers the full screen.
    Panel& mask = addAt(content, createMask(kPanelShade), {{}, 1 / uiScl, -1});
    mask.setAnchor(engine::kCenter);
    mask.setTag(kMustWait);
    Skeleton& celebration = root.addChild(SimpleCreateSpineFix(Anim::Celebration));
    celebration.setName("Clear");

    if (wordInput == wordResult) moveAnswerTo(need(root, "Panel_Map"));
    setTitle(root, title);
    fadePanelIn(content, mask);
    return {layer, mask, celebration, content};
}

// Takes the typed cards out of the input row and flies them into the panel's row. They belong to
// the panel afterwards and go when it is removed.
void GameWnd::moveAnswerTo(Node& map) {
    // The slots share the width evenly. A map 500 wide with 5 slots has cells of 100; slot 1 is
    // centred at x 50, slot 5 at 450, and all at y 50.
    const float cell = map.size().width / static_cast<float>(wordSize);
    map.setSize({map.size().width, cell});
    for (int slot = 1; slot <= wordSize; ++slot) {
        WordCard* card = typedCard(slot);
        if (card == nullptr) continue;
        card->right();
        card->setSuccessAnim();
        card->removeClickEvent();
        // The place on the screen must be read before the card changes parents; put back in the
        // new parent's coordinates, the card doesn't jump.
        const Vec2 onScreen = card->worldPosition();
        card->moveToParent(map);
        card->setPosition(map.toLocal(onScreen));
        // The panel's layout is scaled by uiScl, so dividing by it keeps the card at the size it
        // had on the board until the flight begins.
        card->setScale(card->scale() / uiScl);
        const Vec2 place{cell * (static_cast<float>(slot) - 0.5F), cell / 2};
        card->runAction(act::sequence(act::delay(kAnswerPause),
                                      act::together(act::moveTo(kAnswerFlight, place),
                                                    act::scaleTo(kAnswerFlight, cell / NORMAL_BOUND))));
    }
}

// Goes through the whole subtree, because opacity reaches the deeper nodes only if every parent on
// the way passes it on. It runs after showChapterBar, so the parts of the bar are included.
void GameWnd::setSuccessWndCascadeOpacity(Node& node) {
    if (node.hasChildren()) node.setCascadeOpacity(true);
    for (Node* child : node.children()) setSuccessWndCascadeOpacity(*child);
}

void GameWnd::showSuccessWnd(const rules::ChapterProgress& progress) {
    // The panel is copied into the close callback, which canClose keeps from acting once the layer
    // has gone.
    const SuccessPanel panel = getSuccessWnd("ui/game/GameComplete", fmt::format("CHAPTER {}", levelChapter));
    panel.anim.play(progress.endsChapter() ? "Chapter" : "Level");
    PlaySound(progress.endsChapter() ? Sound::WinChapter : Sound::WinLevel);

    const int coins = progress.coin;
    auto& reward = need<Label>(panel.node_ui, "Text_coin1");
    reward.setText(fmt::format("+{}", coins));
    reward.parent()->setVisible(coins > 0);
    showChapterBar(need(panel.node_ui, kBar), progress);
    setSuccessWndCascadeOpacity(panel.node_ui);

    // It may be called when the screen has gone; but then so has the panel.
    const auto close = [this, panel, coins](int multiplier) {
        // Both the mask and the video offer end up here, so a second tap or a late callback is
        // stopped at this one place.
        if (!panel.canClose()) return;
        panel.layer->removeFromParent();
        if (coins > 0) {
            PlaySound(Sound::GetCoin);
            // Widened before the multiplication, so the product is worked out in 64 bits.
            showGetCoinWnd(std::int64_t{coins} * multiplier);
        } else {
            PlaySound(Sound::Click);
            checkToShowChallengUnlockWnd();
        }
    };
    // Without an offer a tap anywhere on the mask closes the panel. With one, the offer's own
    // buttons take over and the mask gets no handler. No sound is set here, as close plays the
    // fitting one.
    if (!showDoubleReward(panel, coins, close))
        SimpleClicked(
            panel.mask, [close] { close(1); }, 0, Sound::None);
    UserStrategy::hideAdBar();
}

// Returns true if the offer is shown, in which case it has also taken on calling close. A video
// that is wanted but not ready is logged and leaves the plain panel.
bool GameWnd::showDoubleReward(const SuccessPanel& panel, int coins, const std::function<void(int)>& close) {
    const bool wanted = coins > 0 && UserStrategy::getCurLevelData().if_reward_multiple_video;
    const bool ready = PlatformTool::isRewardedADReady(AD_TYPE::INSPIRING_AD);
    Node& offer = need(panel.node_ui, "Node_Double");
    offer.setVisible(wanted && ready);
    if (wanted && !ready) logVideoMissing(VideoOffer::LevelReward);
    if (!offer.isVisible()) return false;

    // The offer's buttons end in close too, which would refuse them while the mask still has to
    // wait for the fade.
    panel.mask.setTag(kMayClose);
    logVideoOffered(VideoOffer::LevelReward, levelNum);
    const int multiplier = Global.dataMgr->getCommonConfigValueByKey(CommonKey::RewardMultiplier);
    need<Label>(offer, "Text_coin2").setText(fmt::format("+{}", coins * multiplier));
    need(panel.node_ui, kBar).setVisible(false);

    auto& watch = need<Widget>(offer, "Button_watch");
    auto& decline = need<Widget>(offer, "Panel_click");
    addLoop(watch, Anim::Shine, "shine2", {watch.size().center()});
    const auto onVideoEnd = [coins, multiplier, close](bool earned) {
        if (earned) Global.role->plusCoin(coins);
        close(earned ? multiplier : 1);
    };
    // The level is copied, so that the log entries name the level the offer was made for, even if
    // levelNum has changed by then.
    const auto playVideo = [&watch, &decline, onVideoEnd, level = levelNum] {
        // Disabled before the video opens, so a second tap can't start another.
        watch.setEnabled(false);
        decline.setEnabled(false);
        logVideoClicked(VideoOffer::LevelReward, level);
        OpenInspringAD(onVideoEnd, {VideoOffer::LevelReward, level});
    };
    SimpleClicked(watch, playVideo, kPressZoom);
    SimpleClicked(decline, [close] { close(1); });
    offerDecline(panel.node_ui, decline);
    return true;
}

}  // namespace app
