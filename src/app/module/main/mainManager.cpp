/*
 * Connects window names to the functions that open and close the lobby and its pop-ups. The
 * constructor registers them with the pop-up manager, and each window then lives in its own slot,
 * which is given the sheets and animations to open it with. The prize window also has a function
 * for being opened while it is up. Apart from that, startJob sets up a frame job that hands the
 * wall clock to the lobby.
 */
#include "app/module/main/mainManager.h"

#include "app/Global.h"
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
#include "app/module/main/ThemeWnd.h"
#include "app/module/main/mainWnd.h"

namespace app {
namespace {

// Never released: every screen draws on the common sheet.
constexpr std::string_view kCommonRecord = "Common";

}  // namespace

mainManager::mainManager() {
    // Now, so that a broken table stops the start like any other.
    ThemeWnd::readThemes();
    _startTimer2();

    using Self = mainManager;
    // Nothing is built here: a window is created when its open function is called.
    PopWindowManager& windows = *Global.popwndMgr;
    windows.registFunc(WND_NAME::MAIN_WND, funcsOf(*this, &Self::_openMainWnd, &Self::_closeMainWnd));
    windows.registFunc(WND_NAME::SETTING_WND,
                       funcsOf(*this, &Self::_openSettingWnd, &Self::_closeSettingWnd));
    windows.registFunc(WND_NAME::DAILYBONUS_WND,
                       funcsOf(*this, &Self::_openDailyBonusWnd, &Self::_closeDailyBonusWnd));
    windows.registFunc(WND_NAME::HOWTOPLAY_WND,
                       funcsOf(*this, &Self::_openHowToPlayWnd, &Self::_closeHowToPlayWnd));
    // The third function lets a second opener join the prize window that is already showing,
    // instead of replacing it.
    windows.registFunc(WND_NAME::PRIZE_WND, funcsOf(*this, &Self::_openPrizeWnd, &Self::_closePrizeWnd,
                                                    [this](const WndArgs& args) { _reopenPrizeWnd(args); }));
    windows.registFunc(WND_NAME::QUIT_WND, funcsOf(*this, &Self::_openQuitWnd, &Self::_closeQuitWnd));
    windows.registFunc(WND_NAME::RATE_WND, funcsOf(*this, &Self::_openRateWnd, &Self::_closeRateWnd));
    windows.registFunc(WND_NAME::DAILY_LUCKYWHEEL_WND,
                       funcsOf(*this, &Self::_openDailyLuckyWheelWnd, &Self::_closeDailyLuckyWheelWnd));
}

int mainManager::startJob() {
    // The job is registered before the scheduler is started, and its handle goes to the caller.
    const int handle = Global.schedulerMgr->registerJob(
        lifetime(), [this](double frameTime, std::int64_t nowMs) { onUpdate(frameTime, nowMs); });
    Global.schedulerMgr->start();
    return handle;
}

void mainManager::onUpdate(double /*frameTime*/, std::int64_t nowMs) {
    // Frames also come while no lobby is open, and then there is nothing to update. The slot is
    // asked for the base class, which declares updateFrame.
    if (auto* lobby = lobby_.get<LobbyWnd>()) lobby->updateFrame(nowMs);
}

BaseWnd* mainManager::_openMainWnd() {
    // Comes before the lobby is built, so that the common sheet is there for it to draw on.
    Global.uiMgr->pushPlist(kCommonRecord, Sheet::Common);
    return lobby_.open<mainWnd>({.sheets = {LobbyWnd::kSheet}});
}

BaseWnd* mainManager::_openSettingWnd(const WndArgs& args) {
    return settings_.open<SettingWnd>({.sheets = {SettingWnd::kSheet}}, args);
}

BaseWnd* mainManager::_openDailyBonusWnd() {
    // The daily bonus has no sheet of its own here and draws on that of the settings.
    return dailyBonus_.open<DailyBonusWnd>({.sheets = {SettingWnd::kSheet}});
}

BaseWnd* mainManager::_openHowToPlayWnd() {
    return howToPlay_.open<HowToPlayWnd>({.sheets = {HowToPlayWnd::kSheet}});
}

BaseWnd* mainManager::_openQuitWnd() {
    return quit_.open<QuitWnd>();
}

BaseWnd* mainManager::_openRateWnd() {
    return rate_.open<RateWnd>();
}

BaseWnd* mainManager::_openDailyLuckyWheelWnd() {
    using Wheel = DailyLuckyWheelWnd;
    // The wheel needs three animations of its own besides the shared glow, and all four are named
    // before it is built.
    return wheel_.open<Wheel>(
        {.sheets = {Wheel::kSheet},
         .animations = {Wheel::kUnlockAnim, Wheel::kArrowAnim, Wheel::kWinAnim, Anim::Glow}});
}

BaseWnd* mainManager::_openPrizeWnd(const WndArgs& args) {
    // Item slots take their button pictures from the game sheet. For a prize opened from the
    // settings it is therefore requested here.
    TexturedSlot::Textures textures;
    // The level screen holds that sheet itself.
    if (paramsOf<PrizeParams>(args).name != WND_NAME::GAME_WND) textures.sheets = {Sheet::Game};
    return prize_.open<PrizeWnd>(textures, args);
}

void mainManager::_reopenPrizeWnd(const WndArgs& args) {
    // The slot may be empty by now, and then the arguments are dropped without a grant or a
    // callback.
    if (auto* prize = prize_.get<PrizeWnd>()) prize->join(paramsOf<PrizeParams>(args));
}

void mainManager::_closePrizeWnd() {
    // This reference holds the window while its callbacks run, since one of them may close it.
    const Ref<PrizeWnd> prize = prize_.get<PrizeWnd>();
    if (prize) prize->runCallbacks();
    // A callback may have closed it already, and even opened the next one.
    if (prize) prize_.close();
}

}  // namespace app
