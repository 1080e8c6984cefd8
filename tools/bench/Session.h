// The game in a player's window and with a player's sound, played through the driver.
#pragma once

#include <string>
#include <string_view>

#include "app/define/WndName.h"
#include "driver/Driver.h"
#include "driver/Player.h"

namespace bench {

class Session {
public:
    // A standing clock makes every run the same, frame for frame.
    enum class Clock { Standing, Real };

    // A returning player at that level. The game has not started.
    Session(platform::PixelSize size, int level, Clock clock = Clock::Standing);

    driver::Driver& drive() { return driver_; }
    driver::Player& player() { return player_; }
    engine::Director& director() { return driver_.game().director(); }
    bool shows(const std::string& path) const { return driver_.find(path) != nullptr; }

    // From the start to the day's wheel, which opens over the lobby.
    void boot();
    // Spins that wheel, takes its prize and closes it.
    void spinWheel();
    // From the lobby to a level that takes taps.
    void enterLevel();
    // Taps the button and waits until the window is up and at rest.
    void open(const std::string& button, std::string_view window);
    void close(std::string_view window, const std::string& button);
    void closeWheel() { close(app::WND_NAME::DAILY_LUCKYWHEEL_WND, "close_Btn"); }

    // What the main loop does after a step, and then waits until the picture is done.
    void show();
    // Throws if the game has reported one, since the figures of a broken game mean nothing.
    void requireNoFault();

private:
    void await(std::string_view window, bool open);

    driver::Driver driver_;
    driver::Player player_{driver_};
};

}  // namespace bench
