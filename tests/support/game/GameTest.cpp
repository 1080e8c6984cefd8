/*
 * Runs one game at a time, behind a driver that `drive` makes when first needed and `kill` drops.
 * The data folder, `options` and the log belong to the fixture and outlast each driver, which is
 * how a relaunch finds the same saves at a later time. The store is reached through `drive` too,
 * so seeding already makes the game, and changes to `options` belong before it.
 */
#include "support/game/GameTest.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr double kOpenEffectTime = 0.6;
constexpr std::ptrdiff_t kLinesShownOnFailure = 40;

template <class T>
T stored(platform::Store& store, std::string_view key) {
    const auto value = store.get(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : T{};
}

engine::NodeFacts factsOf(const engine::Node& node) {
    engine::NodeFacts facts;
    node.describe(facts);
    return facts;
}

}  // namespace

GameTest::GameTest() {
    options.dataDir = folder.path();
    options.time = kStartTime;
}

void GameTest::TearDown() {
    // Comes before the check, because a fault left in the driver fails the test only here, and the
    // log should be shown for that as well.
    kill();
    if (!HasFailure()) return;
    std::cerr << "The end of the game's log:\n";
    trimLog();
    for (const std::string& line : log_) std::cerr << "  " << line << '\n';
}

driver::Driver& GameTest::drive() {
    if (!driver_) {
        // The sink writes to `log_`, which is declared before `driver_` and so is destroyed after
        // it.
        driver_ = std::make_unique<driver::Driver>(
            options, [this](std::string_view line) { log_.emplace_back(line); });
    }
    return *driver_;
}

void GameTest::seedPlayer(int level, std::int64_t coins) {
    // Any earlier day makes this no first run.
    store("Last_login_day", 20200101);
    store("level", level);
    store("coin", coins);
    for (const char* lesson : {"tutorial_item_30201", "tutorial_item_30301", "tutorial_item_30401",
                               "tutorial_challenge", "tutorial_snake"}) {
        store(lesson, true);
    }
    store("LastWheelCollectTime", drive().game().system().clock().seconds());
    store("WheelCollectDayNum", 2);
}

void GameTest::boot() {
    drive().start();
    awaitWindow("MainWnd");
}

void GameTest::kill(double secondsLater) {
    // With no game there is nothing to end and the time stays as it is, so a test may call this
    // itself before `TearDown` does.
    if (!driver_) return;
    // The faults are held by the driver, so they must be taken before it goes.
    EXPECT_THAT(driver_->takeFaults(), testing::IsEmpty());
    // Continues from the game's own clock, not from the last start: if that reads 12:00:20, a kill
    // with 1 makes the next game begin at 12:00:21.
    options.time = driver_->game().system().clock().now() + secondsLater;
    driver_.reset();
}

void GameTest::relaunch(double secondsLater) {
    kill(secondsLater);
    boot();
}

bool GameTest::isOpen(std::string_view window) {
    return std::ranges::count(drive().windows(), window) > 0;
}

void GameTest::awaitWindow(std::string_view window, double mostSeconds) {
    // A failed assertion leaves only this method. The caller, `boot` included, carries on with the
    // test already marked as failed.
    ASSERT_TRUE(drive().waitUntil([&] { return isOpen(window); }, mostSeconds))
        << window << " did not open; open are " << testing::PrintToString(drive().windows());
    drive().wait(kOpenEffectTime);
}

void GameTest::awaitClosed(std::string_view window, double mostSeconds) {
    ASSERT_TRUE(drive().waitUntil([&] { return !isOpen(window); }, mostSeconds)) << window << " stayed open";
}

std::string GameTest::textOf(const std::string& path) {
    return factsOf(drive().node(path)).text.value_or("");
}

std::string GameTest::frameOf(const std::string& path) {
    return factsOf(drive().node(path)).frame.value_or("");
}

std::int64_t GameTest::storedInt(std::string_view key) {
    return stored<std::int64_t>(drive().store(), key);
}

bool GameTest::storedBool(std::string_view key) {
    return stored<bool>(drive().store(), key);
}

std::string GameTest::storedText(std::string_view key) {
    return stored<std::string>(drive().store(), key);
}

void GameTest::patch(const std::string& file, std::string_view text) const {
    folder.write("deploy/patches/res/" + file, text);
}

int GameTest::timesLogged(std::string_view text) const {
    // Counts lines, so one that holds the text twice counts once. Those dropped by `trimLog` are
    // no longer found.
    return static_cast<int>(std::ranges::count_if(
        log_, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void GameTest::trimLog() {
    // Of 100 lines the first 60 go. With 15, the smaller number is 15 and nothing is erased;
    // without the limit the range would start before the log does.
    log_.erase(log_.begin(), log_.end() - std::min(kLinesShownOnFailure, std::ssize(log_)));
}
