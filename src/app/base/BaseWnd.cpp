/*
 * Gives windows their sound calls, their closing by name, and the two scale-and-fade effects. Both
 * effects run under one action tag and set the shield, which isHiding reads, so a window counts as
 * hiding from the start of playHideEffect.
 */
#include "app/base/BaseWnd.h"

#include "app/Global.h"
#include "app/manager/PopWindowManager.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/music_util.h"
#include "platform/Log.h"

namespace app {
namespace {

constexpr int kEffectTag = 7001;
constexpr double kGrowTime = 0.35;
constexpr double kSettleTime = 0.2;
constexpr double kFadeTime = 0.2;

}  // namespace

std::optional<int> BaseWnd::PlaySound(std::string_view sound, bool isLoop) {
    return Global.musicMgr->playSound(sound, isLoop);
}

void BaseWnd::PlayMusic(std::string_view music, bool isLoop) {
    Global.musicMgr->playMusic(music, isLoop);
}

void BaseWnd::toDestory() {
    removeFromParent();
}

void BaseWnd::closeWnd() {
    // The registry finds a window by this name, which WndSlot fills in before ctor() runs. Without
    // one the window stays open.
    if (_wndName.empty()) {
        platform::log("[ERROR] a window without a name: BaseWnd closeWnd");
        return;
    }
    Global.popwndMgr->hide(_wndName);
}

void BaseWnd::playOpenEffect() {
    setAnchor(engine::kCenter);
    setScale(0.5F);
    setOpacity(0);
    setShield(Shield::Beneath);
    // Grows from 0.5 to 1.1 in 0.35 s and settles to 1 in another 0.2 s, so the shield is lifted
    // after 0.55 s.
    runAction(act::sequence(
                  act::together(act::scaleTo(kGrowTime, 1.1F, Ease::SineInOut), act::fadeIn(kFadeTime)),
                  act::scaleTo(kSettleTime, 1, Ease::SineIn), act::call([this] { setShield(Shield::None); })),
              kEffectTag);
}

void BaseWnd::playHideEffect(std::function<void()> callfunc) {
    // An opening effect still running would go on scaling the window, and its last step would set
    // the shield back to None while the window hides.
    stopActions(kEffectTag);
    setAnchor(engine::kCenter);
    setScale(1);
    setOpacity(255);
    setShield(Shield::Whole);
    auto finish = [this, callfunc = std::move(callfunc)] {
        platform::log("BaseWnd: the hide effect of {} has ended", _wndName);
        if (callfunc) callfunc();
    };
    runAction(act::sequence(act::together(act::scaleTo(kFadeTime, 0, Ease::SineIn), act::fadeOut(kFadeTime)),
                            act::call(std::move(finish))),
              kEffectTag);
}

Node& BaseWnd::addLayout(const std::string& path, float scale, int z) {
    return addCenteredLayout(*this, path, scale, z);
}

}  // namespace app
