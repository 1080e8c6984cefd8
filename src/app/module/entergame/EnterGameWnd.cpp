#include "app/module/entergame/EnterGameWnd.h"

#include <algorithm>

#include "app/Global.h"
#include "app/define/SharedAssets.h"
#include "app/define/WndName.h"
#include "app/manager/DataManager.h"
#include "app/manager/SceneManager.h"
#include "app/manager/UIManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/charge/ChargeManager.h"
#include "app/module/main/DailyCycle.h"
#include "app/module/main/DailyLuckyWheelWnd.h"
#include "app/module/main/LobbyWnd.h"
#include "app/ui/GameWnd.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/UiHelpers.h"
#include "engine/render/Assets.h"
#include "engine/render/Device.h"
#include "engine/render/Painter.h"
#include "engine/widget/LoadingBar.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {
namespace {

// The screen stays long enough not to be a flicker, and its full bar long enough to be seen.
constexpr double kShortestStay = 1;
constexpr double kFullBarTime = 0.1;
constexpr double kPreloadDelay = 0.2;
constexpr double kSkipDelay = 3;
constexpr double kSkipFadeTime = 0.3;

double now() {
    return platform::System::get().clock().now();
}

}  // namespace

EnterGameWnd::EnterGameWnd() : startTime(now()) {
    const UIConfig screen = UIManager::getUIConfig();
    Global.uiSize = {kDesignWidth, static_cast<float>(screen.height)};
    Global.uiScale = screen.popupScale;
    // A tall screen draws everything smaller, and a wide one its backgrounds across its width.
    Director::get().painter().device().setDrawingScale(std::max(screen.popupScale, widthScale()));

    const Node& ui = addLayout("ui/login/login_View");
    loadingBar = &need<LoadingBar>(ui, "LoadingBar_1");
    Text_progress = &need<Label>(ui, "Text_progress");
    onDictionaryFinish(false, 0);
    platform::log("EnterGameWnd: version keys {} and {}", Global.config.USERDATA_KEY_STR_LOCAL_BIG_VERSION,
                  Global.config.USERDATA_KEY_STR_LOCAL_SMALL_VERSION);
    addLandscape(*this, -1);

    UserStrategy::start();
    PlatformTool::initInterstitial();
    Global.chargeMgr->init();

    runAction(act::call([this] {
        Global.dataMgr->initDictionaryAync(lifetime().guard(
            [this](bool finished, int progress) { onDictionaryFinish(finished, progress); }));
    }));
}

void EnterGameWnd::onDictionaryFinish(bool finished, int progress) {
    // It is told after every word, and hundreds of words make one percent.
    if (progress != shownPercent_) {
        shownPercent_ = progress;
        loadingBar->setPercent(static_cast<float>(progress));
        Text_progress->setText(std::to_string(progress));
    }
    if (!finished) return;
    isDict = true;
    loadingFinish();
}

void EnterGameWnd::onHotUpdateFinish() {
    isHot = true;
    loadingFinish();
}

void EnterGameWnd::offerSkip(std::function<void()> skip) {
    Node& offer = addLayout("ui/update/skip_View");
    SimpleClicked(need<Widget>(offer, "Button_skip"), std::move(skip), kPressZoom);
    offer.setVisible(false);
    offer.setOpacity(0);
    offer.after(kSkipDelay, [&offer] {
        offer.setVisible(true);
        offer.runAction(act::fadeIn(kSkipFadeTime));
    });
    skipOffer_ = offer;
}

void EnterGameWnd::withdrawSkip() {
    if (skipOffer_) skipOffer_->removeFromParent();
}

void EnterGameWnd::loadingFinish() {
    if (!isHot || !isDict) return;
    const double delay = std::clamp(kShortestStay - (now() - startTime), kFullBarTime, kShortestStay);
    after(delay, [] { Global.sceneMgr->enterGameScene(); });
    after(0, [this] { warmUp(); });
    // A few frames on, since it takes milliseconds of its own; the bar stays full for longer than that.
    after(kFullBarTime / 2, [] { GameWnd::readAhead(); });
}

// The rest of the stay is idle, and is spent on what would otherwise hold up a frame of play.
void EnterGameWnd::warmUp() const {
    engine::Assets& assets = Director::get().assets();
    assets.loadSheet(sheetPath(LobbyWnd::kSheet));
    Skeleton::preload(Anim::Logo);
    // The wheel opens over the lobby at once when a spin waits, and is opaque before its pictures could be
    // decoded in its fade.
    if (kWheelCycle.isWaiting()) assets.loadSheet(sheetPath(DailyLuckyWheelWnd::kSheet));
    // Every level and every prize draws on it, and each prize would drop it again.
    assets.keepSheet(sheetPath(Sheet::Game));
    Director::get().painter().rehearseBlur(*this);
}

void EnterGameWnd::setLoadingPercent(int percent) const {
    platform::log("EnterGameWnd: percent {}", percent);
}

void EnterGameWnd::setText(std::string_view text) const {
    platform::log("EnterGameWnd: text {}", text);
}

void EnterGameWnd::setLoadingBarVisible(bool state) const {
    platform::log("EnterGameWnd: bar visible {}", state);
}

void EnterGameWnd::loadingAddSpriteFrames() {
    after(kPreloadDelay, [this] {
        Global.uiMgr->pushTexture(WND_NAME::ENTER_GAME_WND, kBackdrop);
        loadCallBack();
    });
}

void EnterGameWnd::loadCallBack() {
    Global.sceneMgr->enterGameScene();
}

}  // namespace app
