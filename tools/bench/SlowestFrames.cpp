/*
 * Plays one fixed session in a process of its own, times its frames and reports the slowest of
 * each kind as a multiple of a level's median frame. The play functions set the recorder's moment
 * before they act, and the recorder stamps it on the frames that follow. Repeated runs are merged
 * frame by frame before a figure is taken, so each run has to give the same number of frames.
 */
#include <array>
#include <thread>

#include "app/define/WndName.h"
#include "bench/Benchmarks.h"
#include "bench/OwnProcess.h"
#include "bench/Report.h"
#include "bench/Session.h"
#include "bench/Timing.h"
#include "engine/render/Device.h"
#include "engine/render/Painter.h"

namespace bench {
namespace {

using namespace app::WND_NAME;

// Its win gives no coins; the next gives some and ends the chapter.
constexpr int kFirstLevel = 49;
// A goal in medians, not in time: if the usual frame takes 4 ms, the slowest may take 20 ms.
constexpr double kMostMedians = 5;

// Other and Level have no entry in kFigures. Frames of the first are recorded but not reported;
// those of the second give the median by which the rest are divided.
enum class Moment {
    Other,
    Level,
    Win,
    NewBackground,
    Wheel,
    Prize,
    Shop,
    Revive,
    Settings,
    HowToPlay,
    NewScreen
};

// Crosses the pipe as raw bytes, so it must stay trivially copyable: a string or a vector in here
// would not compile.
struct Sample {
    Moment moment;
    double seconds;
};

constexpr std::array<std::pair<Moment, Figure>, 9> kFigures{{
    {Moment::Win, {"win", "slowest from a win to the next level, in median frames", kMostMedians}},
    {Moment::Wheel, {"wheel", "at the blur of the wheel", kMostMedians}},
    {Moment::Shop, {"shop", "at the blur of the shop", kMostMedians}},
    {Moment::Revive, {"revive", "at the blur of the revive offer", kMostMedians}},
    {Moment::Settings, {"settings", "at the blur of the settings", kMostMedians}},
    {Moment::HowToPlay, {"how_to_play", "at the blur of how to play", kMostMedians}},
    {Moment::Prize, {"prize", "in a spin and its prize", kMostMedians}},
    {Moment::NewScreen, {"new_screen", "from the lobby to a level", kMostMedians}},
    {Moment::NewBackground, {"new_background", "at a new chapter's background", kMostMedians}},
}};

// Shows and times every frame, from its first input until its picture is done.
class Recorder : public driver::FrameWatcher {
public:
    // The driver keeps a bare pointer to the recorder, so the recorder must go before its session
    // does. measure() declares it second for that.
    explicit Recorder(Session& session) : session_(session) { session.drive().setWatcher(this); }
    ~Recorder() override { session_.drive().setWatcher(nullptr); }

    // What the frames from now on belong to.
    Moment moment = Moment::Other;
    std::vector<Sample> samples;

    void beforeWork() override {
        // One frame can bring several calls, as a tap does with its touch and then with the step.
        // The first starts the watch and the others must not restart it.
        if (!watch_) watch_.emplace();
    }

    void afterFrame() override {
        session_.show();
        // Read after show(), so that drawing is part of the time. Emptying the watch lets the next
        // frame start its own.
        const double seconds = std::exchange(watch_, std::nullopt).value_or(Stopwatch()).seconds();
        // The background is followed at every frame, whatever the moment, so the one that the
        // first level opens with is already known when a win comes and does not pass for a new
        // one.
        const bool isNew = std::exchange(background_, background()) != background();
        samples.push_back({isNew && moment == Moment::Win ? Moment::NewBackground : moment, seconds});
        // Decoding goes on between a player's frames, too; otherwise that time need not pass.
        if (session_.director().painter().device().hasImagesArriving()) {
            // A frame that took longer than the interval gives a negative time here, and the sleep
            // returns at once.
            std::this_thread::sleep_for(
                std::chrono::duration<double>(session_.director().frameInterval() - seconds));
        }
    }

private:
    std::string background() const {
        engine::NodeFacts facts;
        // Outside a level there is no such node, and the name stays empty.
        if (const engine::Node* picture = session_.drive().find("GameWnd/Background"))
            picture->describe(facts);
        return facts.frame.value_or("");
    }

    Session& session_;
    std::optional<Stopwatch> watch_;
    std::string background_;
};

void playLobby(Session& session, Moment& moment) {
    session.drive().start();
    session.drive().waitUntil([&] { return session.shows("MainWnd"); }, 10);
    moment = Moment::Wheel;
    session.drive().wait(1);
    moment = Moment::Prize;
    session.spinWheel();
    moment = Moment::Shop;
    session.open("MainWnd/Button_Shop", SHOP_WND);
    session.close(SHOP_WND, "Button_close");
    moment = Moment::Settings;
    session.open("MainWnd/Button_Setting", SETTING_WND);
    moment = Moment::HowToPlay;
    session.open("SettingWnd/HowToPlay_Btn", HOWTOPLAY_WND);
    session.close(HOWTOPLAY_WND, "Button_Close");
}

void playLevels(Session& session, Moment& moment) {
    driver::Player& player = session.player();
    moment = Moment::NewScreen;
    session.enterLevel();
    for (int level = 0; level < 2; ++level) {
        moment = Moment::Level;
        player.guess(player.wrongWord());
        session.drive().wait(1);
        moment = Moment::Win;
        player.win();
    }
    moment = Moment::Revive;
    player.runOutOfGuesses();
}

std::vector<Sample> measure(platform::PixelSize size) {
    Session session(size, kFirstLevel);
    Recorder recorder(session);
    playLobby(session, recorder.moment);
    playLevels(session, recorder.moment);
    // Comes before the samples are handed over: the throw ends the child with the fault's text,
    // which the parent throws again in place of a list.
    session.requireNoFault();
    return recorder.samples;
}

// A hitch of the game's comes at the same frame in every run; one of the machine's does not.
void keepQuickest(std::vector<Sample>& quickest, const std::vector<Sample>& run) {
    // The first run is taken whole. After that a frame of 9 ms that took 7 ms in a later run
    // counts as 7.
    if (quickest.empty()) quickest = run;
    if (quickest.size() != run.size()) throw driver::DriverError("two runs were not the same");
    for (std::size_t frame = 0; frame < run.size(); ++frame) {
        quickest[frame].seconds = std::min(quickest[frame].seconds, run[frame].seconds);
    }
}

std::vector<double> secondsAt(const std::vector<Sample>& samples, Moment moment) {
    std::vector<double> seconds;
    for (const Sample& sample : samples) {
        if (sample.moment == moment) seconds.push_back(sample.seconds);
    }
    if (seconds.empty()) throw driver::DriverError("the session left out a moment that is measured");
    return seconds;
}

}  // namespace

void slowestFrames(benchmark::State& state, platform::PixelSize size) {
    std::vector<Sample> samples;
    while (state.KeepRunning())
        keepQuickest(samples, listFromOwnProcess<Sample>([size] { return measure(size); }));

    const double usual = median(secondsAt(samples, Moment::Level));
    report(state, {"median_ms", "median frame of a level, ms"}, usual / kMillisecond);
    for (const auto& [moment, figure] : kFigures) {
        // With a usual frame of 4 ms, a slowest one of 14 ms is reported as 3.5.
        report(state, figure, std::ranges::max(secondsAt(samples, moment)) / usual);
    }
}

}  // namespace bench
