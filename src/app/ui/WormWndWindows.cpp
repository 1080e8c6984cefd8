// What interrupts a worm run and what ends it: the first-visit lesson, the pause with its countdown, and the
// windows of success and failure.
#include <limits>

#include "app/Global.h"
#include "app/define/SharedAssets.h"
#include "app/define/WndParams.h"
#include "app/manager/DataManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/ui/WormWnd.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"

namespace app {
namespace {

constexpr std::string_view kTutorialSeen = "tutorial_snake";
constexpr double kPromptFadeTime = 1;

// The coins of a finished run, from its success window until they are collected.
constexpr std::string_view kUncollected = "challenge_snake_uncollected";

constexpr int kAboveTheTrack = 1;
constexpr Vec2 kPileAt{0, 200};

constexpr int kCountFrom = 3;
constexpr double kCountTime = 1;
constexpr float kCountFontSize = 60;
constexpr float kCountScale = 2;

void leaveForLobby() {
    Global.uiMgr->switchTo(WND_NAME::MAIN_WND);
}

int uncollected() {
    return userdata_util::get_int_within(kUncollected, 0, std::numeric_limits<int>::max(), 0);
}

}  // namespace

std::int64_t WormWnd::takeUncollected() {
    const int coins = uncollected();
    if (coins > 0) userdata_util::save_int(kUncollected, 0);
    return coins;
}

void WormWnd::popWindow(Window window) {
    isPlaying = false;
    if (windows_ == nullptr) buildWindows();
    windows_->setVisible(true);
    need(*windows_, "Node_Pause").setVisible(window == Window::Pause);
    need(*windows_, "Node_Success").setVisible(window == Window::Success);
    need(*windows_, "Node_Failed").setVisible(window == Window::Failed);
    if (window == Window::Success) showReward(need(*windows_, "Node_Success"));
    if (window == Window::Failed) offerVideo();
}

void WormWnd::buildWindows() {
    windows_ = &addChild(std::make_unique<Node>(), kAboveTheTrack);
    windows_->addChild(createMask());
    const Node& layout = addCenteredLayout(*windows_, "ui/challenge/WormWindows");

    const auto onClick = [&](std::string_view button, void (WormWnd::*action)()) {
        SimpleClicked(
            need<Widget>(layout, button), [this, action] { (this->*action)(); }, kPressZoom);
    };
    onClick("Button_Continue", &WormWnd::resume);
    onClick("Button_Collect", &WormWnd::collect);
    onClick("Button_Ad", &WormWnd::watchVideo);
    for (const char* page : {"Node_Pause", "Node_Failed"}) {
        SimpleClicked(need<Widget>(need(layout, page), "Panel_Back"), leaveForLobby);
    }
}

void WormWnd::hideWindow() {
    windows_->setVisible(false);
}

void WormWnd::resume() {
    hideWindow();
    if (event == Event::Running) countDown();
}

void WormWnd::countDown() {
    Node& countdown = addChild(std::make_unique<Node>(), kAboveTheTrack);
    countdown.setName("Node_Countdown");
    countdown.addChild(createMask());
    auto& number = addAt(
        countdown,
        std::make_unique<Label>(std::to_string(kCountFrom), engine::TextStyle{.fontSize = kCountFontSize}),
        {screenCenter(), kCountScale * uiScl});
    number.setName("Text_Count");

    for (int passed = 1; passed < kCountFrom; ++passed) {
        number.after(passed * kCountTime,
                     [&number, passed] { number.setText(std::to_string(kCountFrom - passed)); });
    }
    countdown.after(kCountFrom * kCountTime, [this, &countdown] {
        countdown.removeFromParent();
        isPlaying = true;
    });
}

void WormWnd::showReward(Node& page) {
    const std::int64_t reward = rules::worm::reward(score_, Global.dataMgr->getConfig().snake_reward_all);
    userdata_util::save_int(kUncollected, uncollected() + reward);

    auto& amount = need<Label>(page, "Fnt_Gold");
    amount.setText("+" + std::to_string(reward));
    amount.setZOrder(1);
    addOnce(page, Anim::GetCoin, "idle", {kPileAt});
}

void WormWnd::collect() {
    hideWindow();
    // The prize window's coin counter stands where the hearts are.
    need(top_, "Node_Counters").setVisible(false);
    Global.popwndMgr->open(WND_NAME::PRIZE_WND, PrizeParams{.data = {{ITEM_TYPE::COIN, takeUncollected()}},
                                                            .notClose = true,
                                                            .callback = lifetime().guard(leaveForLobby)});
}

void WormWnd::offerVideo() {
    need(*windows_, "Button_Ad").setVisible(UserStrategy::canShowEncourageAd());
}

void WormWnd::watchVideo() {
    UserStrategy::popEncourageAd(lifetime().guard([this](int /*coins*/) {
        if (event != Event::Failed) return;
        hideWindow();
        initData();
    }));
    // Starting a video begins the wait for the next one, even if this one is not watched to its end.
    offerVideo();
}

void WormWnd::showTutorial() {
    if (userdata_util::get_bool(kTutorialSeen)) return;
    auto& layer = Global.uiMgr->msgLayer().add<Layer>();
    layer.setName("WormTutorial");
    Panel& mask = layer.addChild(createMask());
    const Node& lesson = addCenteredLayout(layer, "ui/challenge/WormTutorial", widthScale());
    need(lesson, "Fnt_Start")
        .runAction(act::forever(act::sequence(act::fadeOut(kPromptFadeTime, Ease::SineIn),
                                              act::fadeIn(kPromptFadeTime, Ease::SineOut))));
    SimpleClicked(mask, [&layer] {
        userdata_util::save_bool(kTutorialSeen, true);
        layer.removeFromParent();
    });
}

}  // namespace app
