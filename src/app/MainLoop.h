// Plays the game in its window: input in, frames out, sixty times a second, until the game or the window
// ends.
#pragma once

#include <chrono>

#include "app/Game.h"
#include "platform/FramePacer.h"

namespace app {

class MainLoop {
public:
    explicit MainLoop(Game& game);

    void run();

private:
    void handle(const platform::InputEvent& event);
    void setMinimised(bool minimised);
    // With DEBUG_FPS, shows the frames drawn in the last second.
    void countFrame();

    Game& game_;
    platform::FramePacer pacer_;
    bool minimised_ = false;
    int frames_ = 0;
    std::chrono::steady_clock::time_point countedSince_ = std::chrono::steady_clock::now();
};

}  // namespace app
