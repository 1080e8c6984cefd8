/*
 * Fills the board of the last level with wrong guesses and hints, then compares the time of a
 * whole frame with that of painting its draw list alone. Each run has a process of its own and
 * returns medians over its frames; the report takes all its figures from one run.
 */
#include "app/Global.h"
#include "app/define/WndName.h"
#include "app/manager/UIManager.h"
#include "app/ui/LevelKeys.h"
#include "bench/Benchmarks.h"
#include "bench/OwnProcess.h"
#include "bench/Report.h"
#include "bench/Session.h"
#include "bench/Timing.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"

namespace bench {
namespace {

constexpr int kLastLevel = 1000;
constexpr std::size_t kLetters = 8;
constexpr double kHintTime = 1.5;
constexpr int kFrames = 180;

struct Cost {
    double drawCalls = 0;
    double frame = 0;
    double painting = 0;
};

// Needs a lobby and a level already entered. The stored ten guesses are two more than the eight
// wrong words played below, and the level's window is opened again after they are set.
void fillBoard(Session& session) {
    // No level begins with guesses enough to fill this log; a player gets them by reviving.
    session.drive().store().set(app::level_key::kGuess, std::int64_t{kLetters + 2});
    app::Global.uiMgr->switchTo(app::WND_NAME::GAME_WND);
    driver::Player& player = session.player();
    player.clearTheWay();
    if (player.answer().size() != kLetters) throw driver::DriverError("the last level has no eight letters");

    // The list counts the guesses and also tells wrongWord which words were already used.
    std::vector<std::string> guesses;
    while (guesses.size() < kLetters) player.guess(guesses.emplace_back(player.wrongWord(guesses)));
    // Takes hints only until the glow shows. After eight hints without it, the run fails rather
    // than measure a lesser board.
    for (std::size_t hints = 0; !session.shows("GameWnd/Lastword"); ++hints) {
        if (hints == kLetters) throw driver::DriverError("the board does not glow");
        session.drive().tap("GameWnd/Button_Hint");
        session.drive().wait(kHintTime);
    }
    session.drive().wait(kHintTime);
}

// The two are timed by turns, so that whatever else the machine does falls on both alike.
Cost measure(platform::PixelSize size) {
    Session session(size, kLastLevel);
    session.boot();
    session.closeWheel();
    session.enterLevel();
    fillBoard(session);

    engine::Painter& painter = session.director().painter();
    std::vector<double> frames;
    std::vector<double> paintings;
    int drawCalls = 0;
    while (frames.size() < kFrames) {
        frames.push_back(secondsOf([&] {
            session.drive().frame();
            session.director().draw();
            painter.finish();
        }));
        // The same frame is recorded again outside both timings, so that the second one holds
        // nothing but the painting.
        engine::Canvas list(painter.pixelsPerUnit());
        session.director().record(list);
        // The number of calls may vary from frame to frame, and the highest counts.
        drawCalls = std::max(drawCalls, list.drawCalls());
        paintings.push_back(secondsOf([&] {
            painter.paint(list);
            painter.finish();
        }));
    }
    session.requireNoFault();
    // Medians keep a few slow frames out of the 180 from shifting the result.
    return {static_cast<double>(drawCalls), median(frames), median(paintings)};
}

}  // namespace

void fullestBoard(benchmark::State& state, platform::PixelSize size) {
    std::vector<Cost> costs;
    while (state.KeepRunning()) costs.push_back(fromOwnProcess([size] { return measure(size); }));

    // Frame and painting come from the same run, so their ratio compares like with like: 5 ms
    // against 4 ms gives 1.25.
    const Cost calmest = std::ranges::min(costs, {}, &Cost::painting);
    report(state, {"frame_ms", "frame, ms"}, calmest.frame / kMillisecond);
    report(state, {"frame_ratio", "against painting its draw list alone", 1.25},
           calmest.frame / calmest.painting);
    report(state, {"draw_calls", "draw calls", 40}, calmest.drawCalls);
}

}  // namespace bench
