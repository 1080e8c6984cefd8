// The whole game in one object: the platform, the engine, the stand-in phone where one is needed, and the
// application on top. The executable and the driver differ only in who calls `frame`.
#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/scene/Director.h"
#include "phone/StandInPhone.h"
#include "platform/Errors.h"

namespace app {

class Game {
public:
    // Throws platform::StartError, as do `start` and a frame that restarts into a broken package.
    Game(const Options& options, Mode mode);
    ~Game();

    void start();
    bool hasStarted() const { return started_; }
    bool hasEnded() const { return director_.hasEnded(); }

    // One step of the game, without drawing. Its saves reach the disk together at its end.
    void frame();

    void enterBackground();
    void enterForeground();
    void pressBackKey();

    platform::System& system() { return system_; }
    platform::Window& window() { return window_; }
    engine::Director& director() { return director_; }
    // Null on "windows".
    phone::StandInPhone* phone() { return phone_.get(); }

private:
    void dispatch(std::string_view event);
    void endFrame();

    std::vector<std::string> settings_;
    platform::System system_;
    platform::Window window_;
    engine::Director director_;
    std::unique_ptr<phone::StandInPhone> phone_;
    platform::ErrorHook earlierHook_;
    bool started_ = false;
};

}  // namespace app
