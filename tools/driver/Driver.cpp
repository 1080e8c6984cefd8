/*
 * Runs the game one frame at a time on a clock that it moves itself, a sixtieth of a second per
 * frame. Commands hand an input to the game and then run the frame that takes it in; the waits are
 * loops over frame(). Touches, the back key and each step go through work(), which tells the
 * watcher first. What the game does meanwhile, such as faults, sounds and calls, gathers in lists
 * until a caller takes it.
 */
#include "driver/Driver.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/Global.h"
#include "app/define/Layers.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/SceneManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/manager/UIManager.h"
#include "app/module/main/ThemeWnd.h"
#include "app/module/main/older/mainWnd.h"
#include "app/utils/string_util.h"
#include "engine/render/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"

namespace driver {
namespace {

using engine::Node;
using Phase = engine::Touch::Phase;

constexpr platform::PixelSize kDefaultSize{768, 1364};
constexpr double kFrameTime = 1.0 / 60;

// Rounds up to whole frames: 0.11 seconds are 6.6 frames and become 7. The small amount taken off
// keeps a rounding error from adding a frame, so that 0.1 seconds stay 6. Zero gives none.
std::int64_t framesIn(double seconds) {
    return static_cast<std::int64_t>(std::ceil(seconds / kFrameTime - 1e-6));
}

// Goes depth first and tests a child before what lies below it. A hidden node hides its whole
// branch from the search, and the parent itself is not tested.
Node* firstVisible(const Node& parent, const std::string& name) {
    for (Node* child : parent.children()) {
        if (!child->isVisible()) continue;
        if (child->name() == name) return child;
        if (Node* below = firstVisible(*child, name)) return below;
    }
    return nullptr;
}

// Between a restart and the next frame no scene runs yet; the loading scene is waiting to.
Node* currentScene(const engine::Director& director) {
    if (director.runningScene() != nullptr) return director.runningScene();
    return app::Global.sceneMgr ? app::Global.sceneMgr->p_curScene.get() : nullptr;
}

void count(const Node& node, Stats& stats) {
    ++stats.nodes;
    stats.actions += node.actionCount();
    for (const Node* child : node.children()) count(*child, stats);
}

}  // namespace

// What the driver borrows from its process for as long as the game exists: the log, and a data folder.
class Driver::Surroundings {
public:
    explicit Surroundings(platform::LogSink sink) : earlierSink_(platform::setLogSink(std::move(sink))) {}

    // Removes only a folder that makeFolder() made; one that the caller named is left alone. The
    // sink goes back last, so anything logged during the removal still reaches the driver's.
    ~Surroundings() {
        if (!folder_.empty()) platform::Files::remove(folder_);
        platform::setLogSink(earlierSink_);
    }

    const std::string& makeFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quembry-XXXXXX";
        // mkdtemp writes the name that it chose over the X's, so from here on the pattern holds
        // the real path.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw platform::StartError("No temporary folder can be made. Name a folder with --data-dir.");
        }
        return folder_ = pattern;
    }

private:
    platform::LogSink earlierSink_;
    std::string folder_;
};

Driver::Driver(app::Options options, LogObserver observer, app::Mode mode) {
    // The sink is set before the game is built, so faults from its construction are collected too.
    // The callbacks here hold this, which works because a Driver can be neither copied nor moved.
    // The lists are declared ahead of surroundings and game and therefore outlive both.
    surroundings_ = std::make_unique<Surroundings>(
        [this, observer = std::move(observer)](platform::LogKind kind, std::string_view line) {
            if (kind == platform::LogKind::Fault) faults_.emplace_back(line);
            if (observer) {
                observer(line);
            } else {
                fmt::print(stderr, "{}\n", line);
            }
        });
    if (options.dataDir.empty()) options.dataDir = surroundings_->makeFolder();
    if (options.size == platform::PixelSize{}) options.size = kDefaultSize;
    // A driven game without a given time starts at the present whole second. By hand the time
    // stays unset.
    if (!options.time && mode == app::Mode::Driven) options.time = std::floor(platform::Clock().now());

    game_ = std::make_unique<app::Game>(options, mode);
    game_->system().audio().setObserver([this](const std::string& path) { sounds_.push_back(path); });
    game_->system().setUrlOpener([this](const std::string& url) { urls_.push_back(url); });
    if (game_->phone() != nullptr) {
        game_->phone()->setObserver([this](const phone::Call& call) { calls_.push_back(call); });
    }
}

// Stands here because the header only declares Surroundings, and a unique_ptr needs the whole type
// to delete it. The game is the last member and so goes first, while its folder and the log sink
// are still there.
Driver::~Driver() = default;

phone::Switches& Driver::phone() {
    return game_->phone() != nullptr ? game_->phone()->switches() : unusedSwitches_;
}

void Driver::start() {
    if (game_->hasStarted()) throw DriverError("the game has started already");
    game_->start();
    frame();
}

void Driver::requireRunning() const {
    if (!game_->hasStarted()) throw DriverError("the game has not been started");
    if (game_->hasEnded()) throw DriverError("the game has exited");
}

// The watcher may hear of several pieces of work before one frame ends: a touch, then the step
// itself.
app::Game& Driver::work() {
    if (watcher_ != nullptr) watcher_->beforeWork();
    return *game_;
}

void Driver::frame() {
    // Once the game has exited, a frame does nothing and the watcher hears of none, so a wait that
    // runs past the exit just counts down.
    if (game_->hasEnded()) return;
    // The clock moves before the step, which thus sees the frame's new time.
    game_->system().clock().advance(kFrameTime);
    work().frame();
    if (watcher_ != nullptr) watcher_->afterFrame();
}

void Driver::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

void Driver::waitRealtime(double seconds) {
    requireRunning();
    const auto begin = std::chrono::steady_clock::now();
    for (std::int64_t done = 1; done <= framesIn(seconds); ++done) {
        // Each frame is due at a time counted from the beginning, the third at 50 ms, so one slow
        // frame does not push back all that follow.
        std::this_thread::sleep_until(begin +
                                      std::chrono::duration<double>(static_cast<double>(done) * kFrameTime));
        frame();
    }
}

bool Driver::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    requireRunning();
    // The condition is tested before each frame and once more after the last. With zero seconds it
    // is tested once and no frame runs.
    for (std::int64_t left = framesIn(mostSeconds); left > 0; --left) {
        if (condition()) return true;
        frame();
    }
    return condition();
}

void Driver::away(double seconds) {
    requireRunning();
    game_->enterBackground();
    // The whole absence passes in a single step of the clock. No frame follows the return to the
    // foreground; the next command brings it.
    game_->system().clock().advance(seconds);
    game_->enterForeground();
}

void Driver::tap(engine::Vec2 at) {
    requireRunning();
    work().director().touch(Phase::Began, at);
    frame();
    work().director().touch(Phase::Ended, at);
    frame();
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    requireRunning();
    // At least one frame, since the share is divided by their number. A drag of 0.05 seconds has
    // 3: the finger is at a third, at two thirds and at the end, and lifting it takes a fourth.
    const std::int64_t frames = std::max<std::int64_t>(1, framesIn(seconds));
    work().director().touch(Phase::Began, from);
    for (std::int64_t done = 1; done <= frames; ++done) {
        const float share = static_cast<float>(done) / static_cast<float>(frames);
        work().director().touch(Phase::Moved, from + (to - from) * share);
        frame();
    }
    work().director().touch(Phase::Ended, to);
    frame();
}

void Driver::back() {
    requireRunning();
    work().pressBackKey();
    frame();
}

void Driver::type(const std::string& text) {
    requireRunning();
    const std::vector<std::string> runs = app::string_util::split(text, "\b");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Each break between two runs stands for one backspace: "ab", a backspace and "c" type ab,
        // erase the b and leave "ac".
        if (i > 0) game_->director().eraseText();
        if (!game_->director().typeText(runs[i])) throw DriverError("no text field has the focus");
    }
    frame();
}

void Driver::open(const std::string& window) {
    requireRunning();
    // Called only for its word to the watcher, since opening a window is work of the next frame as
    // well.
    work();
    platform::guarded([&] { app::Global.popwndMgr->open(window); });
    frame();
    if (!app::Global.popwndMgr->isRegistered(window))
        throw DriverError("no window is registered as " + window);
}

void Driver::exhibit(const std::string& window) {
    requireRunning();
    if (window == "ThemeWnd") {
        app::Global.uiMgr->msgLayer().add<app::ThemeWnd>();
        frame();
    } else if (window == "OlderMainWnd") {
        const std::string name(app::WND_NAME::MAIN_WND);
        // Both functions share this slot, so that closing finds the window that opening made.
        // Their copies of the pointer keep it alive after this method has returned.
        const auto slot = std::make_shared<app::WndSlot>();
        const auto openOlder = [slot](const app::WndArgs&) {
            return slot->open<app::older::mainWnd>(app::WND_NAME::MAIN_WND, app::MAINUI_LAYER);
        };
        app::Global.uiMgr->closeAllWnd();
        // Takes over the lobby's own name, so that open() below, and whatever else opens the lobby
        // by name, gets the older window.
        app::Global.popwndMgr->registFunc(app::WND_NAME::MAIN_WND,
                                          {openOlder, [slot](const app::WndArgs&) { slot->close(); }});
        open(name);
    } else {
        throw DriverError(window + " is no window to exhibit");
    }
}

std::vector<std::string> Driver::windows() const {
    // Empty as long as there is no window manager, so it can be asked before the game has started.
    return app::Global.popwndMgr ? app::Global.popwndMgr->openNames() : std::vector<std::string>();
}

Node* Driver::find(const std::string& path) const {
    Node* node = currentScene(game_->director());
    if (node == nullptr) return nullptr;
    const std::vector<std::string> names = app::string_util::split(path, "/");

    // The first name is tried as an open window, then as the scene itself, then as a visible node
    // in it; the scene's own find is the last resort.
    if (Node* window = app::Global.popwndMgr->getWndByName(names.front())) {
        node = window;
    } else if (node->name() != names.front()) {
        Node* visible = firstVisible(*node, names.front());
        node = visible != nullptr ? visible : node->find(names.front());
    }
    // A name may lie at any depth below the one before, so a path can leave out what is between.
    // The search does not turn back: if the first visible match lacks the next name, the result is
    // null, even if a later match has it.
    for (std::size_t i = 1; i < names.size() && node != nullptr; ++i) node = firstVisible(*node, names[i]);
    return node;
}

Node& Driver::node(const std::string& path) const {
    Node* found = find(path);
    if (found == nullptr) throw DriverError("no node matches " + path);
    return *found;
}

Node& Driver::scene() const {
    Node* current = currentScene(game_->director());
    if (current == nullptr) throw DriverError("no scene is running");
    return *current;
}

void Driver::shot(const std::string& file) {
    // Draws afresh, so the picture shows the present state without a frame or a move of the clock.
    game_->director().draw();
    if (!game_->director().painter().readPixels().savePng(file)) throw DriverError("cannot write " + file);
}

Stats Driver::stats() {
    engine::Director& director = game_->director();
    Stats stats;
    if (director.runningScene() != nullptr) count(*director.runningScene(), stats);
    stats.jobs = director.scheduler().timerCount();
    if (app::Global.schedulerMgr) stats.jobs += app::Global.schedulerMgr->jobCount();

    // Recorded on a canvas that is thrown away: the draw calls are counted without painting
    // anything.
    engine::Canvas canvas(director.painter().pixelsPerUnit());
    director.record(canvas);
    stats.drawCalls = canvas.drawCalls();
    stats.textureBytes = director.assets().textureBytes();
    return stats;
}

}  // namespace driver
