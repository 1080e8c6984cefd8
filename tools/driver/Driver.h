// The real game with no window, no sound and a clock that moves only when told. Tests use this class
// directly; quembry-drive puts a line protocol over it (docs/driver.md).
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/Log.h"

namespace driver {

// A command that cannot be carried out, such as a tap on a node that is not there.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Stats {
    std::size_t nodes = 0;
    std::size_t actions = 0;
    std::size_t jobs = 0;
    std::size_t textureBytes = 0;
    int drawCalls = 0;
};

// Sees each frame that the driver runs, in order to draw it or to time it.
class FrameWatcher {
public:
    virtual ~FrameWatcher() = default;
    // Before each input of the frame, and before its step.
    virtual void beforeWork() = 0;
    virtual void afterFrame() = 0;
};

class Driver {
public:
    using LogObserver = std::function<void(std::string_view line)>;

    // Without a data folder it makes a temporary one. Without an observer the log goes to standard error.
    // `ByHand` gives the game a player's window and sound, and the system's clock unless a time is set.
    explicit Driver(app::Options options = {}, LogObserver observer = {}, app::Mode mode = app::Mode::Driven);
    ~Driver();

    app::Game& game() { return *game_; }
    // Values may be stored, and the phone's switches set, before the start.
    platform::Store& store() { return game_->system().store(); }
    phone::Switches& phone();

    void start();

    // Null for none.
    void setWatcher(FrameWatcher* watcher) { watcher_ = watcher; }

    void frame();
    void wait(double seconds);
    // At real speed, for network work.
    void waitRealtime(double seconds);
    // Runs frames until the condition holds, and says whether it came to.
    bool waitUntil(const std::function<bool()>& condition, double mostSeconds);
    // The background event, that long with no frames, the foreground event.
    void away(double seconds);

    // Touch down, a frame, touch up, a frame; whatever covers the point gets it.
    void tap(engine::Vec2 at);
    void tap(const engine::Node& target) { tap(target.worldBox().center()); }
    void tap(const std::string& path) { tap(node(path)); }
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void back();
    // Into the focused text field; a backspace character erases.
    void type(const std::string& text);

    void open(const std::string& window);
    // The two windows that are registered under no name: "ThemeWnd", and "OlderMainWnd", which takes the
    // lobby's place.
    void exhibit(const std::string& window);
    std::vector<std::string> windows() const;

    // A path such as "GameWnd/Button_Hint": an open window or a node of the scene, then for each further name
    // the first visible match below the one before. `find` gives null where `node` throws.
    engine::Node* find(const std::string& path) const;
    engine::Node& node(const std::string& path) const;
    engine::Node& scene() const;

    // Each gives what has happened since it was last asked.
    std::vector<std::string> takeFaults() { return std::exchange(faults_, {}); }
    std::vector<phone::Call> takeCalls() { return std::exchange(calls_, {}); }
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
    std::vector<std::string> takeUrls() { return std::exchange(urls_, {}); }

    void shot(const std::string& file);
    Stats stats();

private:
    class Surroundings;

    void requireRunning() const;
    // The game, for something that is part of the next frame.
    app::Game& work();

    std::vector<std::string> faults_;
    std::vector<phone::Call> calls_;
    std::vector<std::string> sounds_;
    std::vector<std::string> urls_;
    // Stands in for the phone's on a platform without one.
    phone::Switches unusedSwitches_;
    FrameWatcher* watcher_ = nullptr;
    std::unique_ptr<Surroundings> surroundings_;
    std::unique_ptr<app::Game> game_;
};

}  // namespace driver
