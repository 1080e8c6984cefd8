/*
 * Prepares a stored player and plays the game by the paths of its buttons. open() and close() tap
 * a button and leave the rest to await(), which runs frames until the list of windows agrees and
 * then lets the effects finish. The constructor only fills the store; boot() has to come before
 * the other steps.
 */
#include "bench/Session.h"

#include <algorithm>

#include "app/define/WndName.h"
#include "app/rules/Reward.h"
#include "app/ui/LevelKeys.h"
#include "engine/render/Painter.h"

namespace bench {
namespace {

using namespace app::WND_NAME;

constexpr double kStartTime = 1'750'000'000;
constexpr std::int64_t kCoins = 5000;
constexpr double kPatience = 30;
constexpr double kEffectTime = 0.6;

app::Options optionsFor(platform::PixelSize size, Session::Clock clock) {
    app::Options options;
    options.size = size;
    if (clock == Session::Clock::Standing) options.time = kStartTime;
    return options;
}

}  // namespace

// The observer that does nothing drops the log, which an empty one would send to standard error.
// The driver collects faults all the same.
Session::Session(platform::PixelSize size, int level, Clock clock)
    : driver_(
          optionsFor(size, clock), [](std::string_view) {}, app::Mode::ByHand) {
    platform::Store& store = driver_.store();
    store.set("Last_login_day", std::int64_t{20200101});
    store.set("level", std::int64_t{level});
    store.set("coin", kCoins);
    for (const int item : {app::ITEM_TYPE::HINT, app::ITEM_TYPE::BRUSH, app::ITEM_TYPE::FILL}) {
        store.set(app::level_key::itemTutorial(item), true);
    }
}

void Session::boot() {
    driver_.start();
    await(DAILY_LUCKYWHEEL_WND, true);
}

void Session::spinWheel() {
    open("DailyLuckyWheelWnd/spin_btn", PRIZE_WND);
    // Nothing is tapped here: the prize window has to go by itself before the wheel can be closed.
    await(PRIZE_WND, false);
    driver_.wait(kEffectTime);
    closeWheel();
}

void Session::enterLevel() {
    open("MainWnd/Button_Level", GAME_WND);
    player_.clearTheWay();
}

void Session::open(const std::string& button, std::string_view window) {
    driver_.tap(button);
    await(window, true);
}

void Session::close(std::string_view window, const std::string& button) {
    driver_.tap(fmt::format("{}/{}", window, button));
    await(window, false);
}

void Session::await(std::string_view window, bool open) {
    const auto isSo = [&] { return (std::ranges::count(driver_.windows(), window) > 0) == open; };
    // Patience is counted in the game's time: 30 seconds are at most 1800 frames, however long
    // those take.
    if (!driver_.waitUntil(isSo, kPatience)) {
        throw driver::DriverError(fmt::format("{} did not {}", window, open ? "open" : "close"));
    }
    driver_.wait(kEffectTime);
}

void Session::show() {
    director().draw();
    director().painter().finish();
    driver_.game().window().present();
}

void Session::requireNoFault() {
    // Taking the faults empties the driver's list, so a second call sees only later ones.
    const std::vector<std::string> faults = driver_.takeFaults();
    if (!faults.empty()) throw driver::DriverError(faults.front());
}

}  // namespace bench
