/*
 * Ties the window to the game: each pass waits for the pacer, hands over input, runs the frames
 * that are due and draws once. Minimised, it neither steps nor draws but only waits for events.
 */
#include "app/MainLoop.h"

#include <fmt/core.h>

#include "app/Global.h"
#include "engine/render/Painter.h"
#include "engine/scene/Label.h"

namespace app {
namespace {

// While minimised, the loop sleeps until an event comes.
constexpr double kIdleWait = 1;
constexpr const char* kFrameRateLabel = "FrameRate";

}  // namespace

MainLoop::MainLoop(Game& game) : game_(game), pacer_(game.director().frameInterval()) {}

void MainLoop::run() {
    while (!game_.hasEnded()) {
        const int steps = minimised_ ? 0 : pacer_.waitForFrame();
        for (const auto& event : game_.window().pollEvents(minimised_ ? kIdleWait : 0)) handle(event);
        // Looks at `minimised_` again because an event just handled may have changed it.
        if (minimised_ || steps == 0) continue;

        // Several frames may be due at once: with 3 steps the game moves on three times and is
        // drawn once.
        for (int step = 0; step < steps; ++step) game_.frame();
        if (Global.config.DEBUG_FPS) countFrame();
        game_.director().draw();
        game_.window().present();
    }
}

void MainLoop::handle(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    using Phase = engine::Touch::Phase;
    engine::Director& director = game_.director();
    // The event's position is a fraction of the window: 0.5 across a screen 768 wide gives 384.
    const engine::Vec2 at{event.x * director.screenSize().width, event.y * director.screenSize().height};
    switch (event.kind) {
        case Kind::Down:
            director.touch(Phase::Began, at);
            break;
        case Kind::Move:
            director.touch(Phase::Moved, at);
            break;
        case Kind::Up:
            director.touch(Phase::Ended, at);
            break;
        case Kind::BackKey:
            game_.pressBackKey();
            break;
        case Kind::Text:
            director.typeText(event.text);
            break;
        case Kind::Backspace:
            director.eraseText();
            break;
        case Kind::Minimised:
            setMinimised(true);
            break;
        case Kind::Restored:
            setMinimised(false);
            break;
        case Kind::SurfaceLost:
            director.painter().recoverSurface();
            break;
        case Kind::Quit:
            director.end();
            break;
    }
}

void MainLoop::setMinimised(bool minimised) {
    // A repeated event changes nothing, so the game sees background and foreground in turn.
    if (std::exchange(minimised_, minimised) == minimised) return;
    if (minimised) {
        // Ends a touch in progress, whose release may not reach a minimised window.
        game_.director().touch(engine::Touch::Phase::Cancelled, {});
        game_.enterBackground();
    } else {
        game_.enterForeground();
        // Otherwise the time spent minimised could count as frames to catch up on.
        pacer_.reset();
    }
}

void MainLoop::countFrame() {
    ++frames_;
    const auto now = std::chrono::steady_clock::now();
    if (now - countedSince_ < std::chrono::seconds(1)) return;

    engine::Node& overlay = game_.director().overlay();
    // Looked up by name each time, so it is made anew if the overlay no longer holds it.
    auto* label = dynamic_cast<engine::Label*>(overlay.childByName(kFrameRateLabel));
    if (label == nullptr) {
        label = &overlay.add<engine::Label>("", engine::TextStyle{.outline = {{engine::kBlack, 2}}});
        label->setName(kFrameRateLabel);
        label->setAnchor(engine::kLowerLeft);
    }
    // The number is that of drawn passes, not of steps, since the last update, and counting starts
    // again from 0.
    label->setText(fmt::format("{} fps", std::exchange(frames_, 0)));
    countedSince_ = now;
}

}  // namespace app
