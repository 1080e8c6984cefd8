// The fixture of every test that runs the game. It owns a data folder, so the game can be ended and started
// again on the same saves, and it fails the test for any fault that the test did not take for itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "driver/Player.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

using driver::Player;

class GameTest : public ::testing::Test {
protected:
    using Target = platform::Target;

    // Monday, 2 March 2026, noon in UTC.
    static constexpr std::int64_t kStartTime = 1'772'452'800;
    static constexpr std::int64_t kDay = 86'400;

    GameTest();
    void TearDown() override;

    // The game, made from `options` at the first call.
    driver::Driver& drive();

    // Before the start: a player who is past every first-time lesson, and has spun the wheel today.
    void seedPlayer(int level, std::int64_t coins = 1000);
    // Starts the game and waits until the lobby takes taps.
    void boot();
    // Ends the game without a word, as a kill between two frames does. The next `drive` makes a new one on
    // the same saves, that much later.
    void kill(double secondsLater = 1);
    void relaunch(double secondsLater = 1);

    bool isOpen(std::string_view window);
    // Both fail the test when it does not come to that. The first also lets the open effect end.
    void awaitWindow(std::string_view window, double mostSeconds = 10);
    void awaitClosed(std::string_view window, double mostSeconds = 10);

    // Of a visible node; see Driver::find.
    bool shows(const std::string& path) { return drive().find(path) != nullptr; }
    std::string textOf(const std::string& path);
    std::string frameOf(const std::string& path);

    // An absent or mistyped value is 0, false or "".
    std::int64_t storedInt(std::string_view key);
    bool storedBool(std::string_view key);
    std::string storedText(std::string_view key);
    std::int64_t coins() { return storedInt("coin"); }
    void store(std::string_view key, platform::Store::Value value) {
        drive().store().set(key, std::move(value));
    }

    // Puts a file, such as "data/item.json", into the hot-patch folder.
    void patch(const std::string& file, std::string_view text) const;

    // The lines of the log so far that hold this text.
    int timesLogged(std::string_view text) const;
    // Forgets all but the lines that a failure would show.
    void trimLog();

    TempFolder folder;
    app::Options options;

private:
    ScopedVariable zone_{"TZ", "UTC"};
    std::vector<std::string> log_;
    std::unique_ptr<driver::Driver> driver_;
};
