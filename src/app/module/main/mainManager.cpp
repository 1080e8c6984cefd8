#include "app/module/main/mainManager.h"

#include "app/Global.h"
#include "app/define/Layers.h"
#include "app/define/SharedAssets.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/manager/UIManager.h"
#include "app/module/main/DailyBonusWnd.h"
#include "app/module/main/DailyLuckyWheelWnd.h"
#include "app/module/main/HowToPlayWnd.h"
#include "app/module/main/PrizeWnd.h"
#include "app/module/main/QuitWnd.h"
#include "app/module/main/RateWnd.h"
#include "app/module/main/SettingWnd.h"
#include "app/module/main/mainWnd.h"
#include "engine/render/Assets.h"
#include "platform/Log.h"

namespace app {
namespace {

// Never released: every screen draws on the common sheet.
constexpr std::string_view kCommonRecord = "Common";

}  // namespace

template <class Wnd>
BaseWnd* mainManager::openWnd(std::string_view name, int layerTag, const Textures& textures,
                              const WndArgs& args) {
    for (const std::string& sheet : textures.sheets) Global.uiMgr->pushPlist(name, sheet);
    for (const std::string& animation : textures.animations) Global.uiMgr->pushSpine(name, animation);
    BaseWnd* wnd = slots_[name].open<Wnd>(name, layerTag, args);
    platform::log("mainManager: with {}, {}", name, Director::get().assets().summary());
    return wnd;
}

template <class Wnd>
void mainManager::registPopup(std::string_view name, const Textures& textures) {
    const auto open = [this, name, textures](const WndArgs& args) {
        return openWnd<Wnd>(name, MSG_LAYER, textures, args);
    };
    Global.popwndMgr->registFunc(name, {open, [this, name] { closeWnd(name); }});
}

mainManager::mainManager() {
    _startTimer2();

    Global.popwndMgr->registFunc(WND_NAME::MAIN_WND, {[this](const WndArgs&) { return _openMainWnd(); },
                                                      [this] { closeWnd(WND_NAME::MAIN_WND); }});
    Global.popwndMgr->registFunc(
        WND_NAME::PRIZE_WND,
        {[this](const WndArgs& args) { return _openPrizeWnd(args); }, [this] { _closePrizeWnd(); },
         [this](const WndArgs& args) { _reopenPrizeWnd(args); }});
    registPopup<DailyBonusWnd>(WND_NAME::DAILYBONUS_WND, {.sheets = {SettingWnd::kSheet}});
    using Wheel = DailyLuckyWheelWnd;
    registPopup<Wheel>(WND_NAME::DAILY_LUCKYWHEEL_WND,
                       {.sheets = {Wheel::kSheet},
                        .animations = {Wheel::kUnlockAnim, Wheel::kArrowAnim, Wheel::kWinAnim, Anim::Glow}});
    registPopup<SettingWnd>(WND_NAME::SETTING_WND, {.sheets = {SettingWnd::kSheet}});
    registPopup<HowToPlayWnd>(WND_NAME::HOWTOPLAY_WND, {.sheets = {HowToPlayWnd::kSheet}});
    registPopup<QuitWnd>(WND_NAME::QUIT_WND);
    registPopup<RateWnd>(WND_NAME::RATE_WND);
}

int mainManager::startJob() {
    const int handle = Global.schedulerMgr->registerJob(
        lifetime(), [this](double frameTime, std::int64_t nowMs) { onUpdate(frameTime, nowMs); });
    Global.schedulerMgr->start();
    return handle;
}

void mainManager::onUpdate(double /*frameTime*/, std::int64_t nowMs) {
    if (auto* lobby = dynamic_cast<LobbyWnd*>(slots_[WND_NAME::MAIN_WND].get())) lobby->updateFrame(nowMs);
}

void mainManager::closeWnd(std::string_view name) {
    if (slots_[name].close()) Global.uiMgr->clearTexture(name);
}

BaseWnd* mainManager::_openMainWnd() {
    Global.uiMgr->pushPlist(kCommonRecord, Sheet::Common);
    return openWnd<mainWnd>(WND_NAME::MAIN_WND, MAINUI_LAYER, {.sheets = {LobbyWnd::kSheet}}, {});
}

BaseWnd* mainManager::_openPrizeWnd(const WndArgs& args) {
    Textures textures;
    // The level screen holds that sheet itself.
    if (paramsOf<PrizeParams>(args).name != WND_NAME::GAME_WND) textures.sheets = {Sheet::Game};
    return openWnd<PrizeWnd>(WND_NAME::PRIZE_WND, MSG_LAYER, textures, args);
}

void mainManager::_reopenPrizeWnd(const WndArgs& args) {
    if (auto* prize = dynamic_cast<PrizeWnd*>(slots_[WND_NAME::PRIZE_WND].get())) {
        prize->join(paramsOf<PrizeParams>(args));
    }
}

void mainManager::_closePrizeWnd() {
    const Ref<PrizeWnd> prize = dynamic_cast<PrizeWnd*>(slots_[WND_NAME::PRIZE_WND].get());
    if (prize) prize->runCallbacks();
    // A callback may have closed it already, and even opened the next one.
    if (prize) closeWnd(WND_NAME::PRIZE_WND);
}

}  // namespace app
