/*
 * Runs the game from the platform up to the application. A frame steps the phone and the director
 * and closes with `endFrame`, which frees removed nodes, writes the store and, if a restart was
 * asked for, tears the game down and calls `start` again. Background and foreground events close
 * the same way. Errors reach `onError` through a hook that the constructor installs and the
 * destructor gives back.
 */
#include "app/Game.h"

#include <algorithm>
#include <ctime>

#include "app/GameStart.h"
#include "app/Global.h"
#include "app/MyApp.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/SceneManager.h"
#include "app/update/PatchFolder.h"
#include "engine/widget/LayoutLoader.h"
#include "platform/Log.h"

namespace app {
namespace {

using platform::Target;

constexpr int kVerbose = 2;
constexpr double kMemoryReportInterval = 10;

platform::SystemOptions systemOptions(const Options& options, Mode mode) {
    using Output = platform::Audio::Output;
    return {.target = options.platform,
            .packagePath = options.package,
            .writablePath = options.dataDir,
            .startTime = options.time,
            .audio = mode == Mode::ByHand ? Output::Device : Output::Silent};
}

platform::WindowOptions windowOptions(const Options& options, Mode mode, const platform::Files& files) {
    return {.offscreen = mode == Mode::Driven,
            .size = options.size,
            .title = "Quembry",
            .iconPath = files.find("res/icon.png").value_or("")};
}

// An exception_ptr can't be asked for its type, so it is thrown again and caught. Null counts as
// no layout error.
bool isLayoutError(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
        return false;
    } catch (const engine::LayoutError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// A patch whose layouts stop the loading screen, or leave no screen at all, would lock the player out for
// good: even the patch that mends it comes through the loading screen.
void dropPatchThatBarsTheWay() {
    // `current_exception` is null outside a handler, so this has an effect only when the hook is
    // called from within a catch.
    if (!Global.sceneMgr || !isLayoutError(std::current_exception())) return;
    const bool hasWayOn = Global.sceneMgr->gameScene() != nullptr && !Global.popwndMgr->openNames().empty();
    // Restarts only if a patch was really set aside; otherwise the same layouts could fail again,
    // restart after restart.
    if (!hasWayOn && PatchFolder::setAside()) GameStart::restart();
}

void onError(const std::string& message, const std::string& callStack) {
    const std::string rule(40, '-');
    platform::log("{}", rule);
    platform::fault("GAME ERROR: {}", message);
    platform::log("\n{}\nstack traceback:\n{}\n{}", message, callStack, rule);

    const platform::System& system = platform::System::get();
    if (system.isPhone() && system.native() != nullptr)
        system.native()->reportCrash(message, platform::callStack());
    dropPatchThatBarsTheWay();
}

}  // namespace

// Members are built in the order of their declaration, and the window's icon is looked up through
// `system_`, so `system_` has to stay ahead of `window_`.
Game::Game(const Options& options, Mode mode)
    : settings_(options.settings),
      system_(systemOptions(options, mode)),
      window_(windowOptions(options, mode, system_.files())),
      director_(window_) {
    tzset();
    if (options.platform != Target::Windows) {
        using Pace = phone::StandInPhone::Pace;
        phone_ = std::make_unique<phone::StandInPhone>(mode == Mode::ByHand ? Pace::ByHand : Pace::Driven);
        system_.setNative(phone_.get());
    }
    earlierHook_ = platform::setErrorHook(onError);
}

Game::~Game() {
    GameStart::shutDown();
    // `shutDown` leaves this alone for the sake of restarts, so it is cleared here, before another
    // Game in the same process could see it.
    pendingOrderData.reset();
    platform::setErrorHook(earlierHook_);
    // `phone_` is destroyed before `system_`, which would otherwise be left with a dangling
    // pointer.
    system_.setNative(nullptr);
}

void Game::start() {
    MyApp(settings_).run();
    started_ = true;

    // Tells a key given as empty from one not given: with `publicKey=` among the settings it stays
    // empty, and the phone's key is not used.
    const auto isKeyGiven = [this] {
        return std::ranges::any_of(settings_,
                                   [](const std::string& each) { return each.starts_with("publicKey="); });
    };
    if (system_.target() == Target::Android && Global.config.publicKey.empty() && !isKeyGiven()) {
        Global.config.publicKey = phone_->publicKey();
    }
    if (Global.config.DEBUG_MEM) {
        // Bound to the session, which a restart ends; the next `start` schedules the job again.
        director_.scheduler().schedule(*Global.session, kMemoryReportInterval,
                                       [](double) { GameStart::clearMemory(true); });
    }
    system_.store().commit();
}

void Game::frame() {
    if (phone_) phone_->step(director_.frameInterval());
    director_.step(director_.frameInterval());
    endFrame();
}

void Game::enterBackground() {
    system_.audio().setPaused(true);
    // This also writes the store, which matters because no frame follows while the window is
    // minimised.
    dispatch(engine::kEnterBackgroundEvent);
}

void Game::enterForeground() {
    system_.audio().setPaused(false);
    dispatch(engine::kEnterForegroundEvent);
}

void Game::pressBackKey() {
    director_.pressKey(system_.target() == Target::Android ? engine::Key::Back : engine::Key::F5);
}

void Game::dispatch(std::string_view event) {
    if (Global.config.DEBUG >= kVerbose) platform::log("Game: event {}", event);
    director_.events().dispatch(event);
    endFrame();
}

// A restart is carried out here, once the director's step or the event is over, and not from
// within a manager's or node's own call. The store is written first, so the last saves are kept.
void Game::endFrame() {
    director_.freeRemovedNodes();
    system_.store().commit();
    if (!GameStart::isRestartDue()) return;
    GameStart::shutDown();
    start();
}

}  // namespace app
