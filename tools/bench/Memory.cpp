#include "app/Global.h"
#include "app/define/WndName.h"
#include "app/manager/UIManager.h"
#include "bench/Benchmarks.h"
#include "bench/OwnProcess.h"
#include "bench/Report.h"
#include "bench/Session.h"

namespace bench {
namespace {

using namespace app::WND_NAME;

// A phone's screen holds a background and a sheet at full size, and its pictures must fit beside those of
// other apps; on a small window everything is halved, and it should take no more than it does.
constexpr double kMostOnPhone = 125;
constexpr double kMostOnDesktop = 81;
constexpr int kPhoneHeight = 2000;

// The levels from here lie in three chapters.
constexpr int kFirstLevel = 40;
constexpr int kLevels = 11;
constexpr int kBareFrames = 10;

// Showing every frame would take minutes, and no more memory.
class Glancer : public driver::FrameWatcher {
public:
    explicit Glancer(Session& session) : session_(session) { session.drive().setWatcher(this); }
    ~Glancer() override { session_.drive().setWatcher(nullptr); }

    void beforeWork() override {}
    void afterFrame() override {
        constexpr int kFramesPerGlance = 10;
        if (frames_++ % kFramesPerGlance == 0) session_.show();
    }

private:
    Session& session_;
    int frames_ = 0;
};

double bareWindow(platform::PixelSize size) {
    platform::Window window({.size = size});
    for (int frame = 0; frame < kBareFrames; ++frame) {
        window.beginFrame();
        window.present();
    }
    return peakMemory();
}

void browseLobby(Session& session) {
    session.open("MainWnd/Button_Shop", SHOP_WND);
    session.close(SHOP_WND, "Button_close");
    session.open("MainWnd/Button_Setting", SETTING_WND);
    session.open("SettingWnd/HowToPlay_Btn", HOWTOPLAY_WND);
    session.close(HOWTOPLAY_WND, "Button_Close");
}

void returnToLobby(Session& session) {
    app::Global.uiMgr->switchTo(MAIN_WND);
    session.drive().wait(1);
}

double tour(platform::PixelSize size) {
    Session session(size, kFirstLevel);
    const Glancer glancer(session);
    session.boot();
    session.spinWheel();
    browseLobby(session);

    session.enterLevel();
    for (int level = 0; level < kLevels; ++level) {
        session.player().win();
    }
    returnToLobby(session);
    session.open("MainWnd/Button_Challenge", CHALLENGE_WND);
    returnToLobby(session);
    browseLobby(session);
    session.requireNoFault();
    return peakMemory();
}

}  // namespace

void memory(benchmark::State& state, platform::PixelSize size) {
    const double bare = fromOwnProcess([size] { return bareWindow(size); });
    double peak = 0;
    while (state.KeepRunning()) peak = std::max(peak, fromOwnProcess([size] { return tour(size); }));

    report(state, {"bare_mb", "a bare window, MB"}, bare / kMegabyte);
    const double most = size.height >= kPhoneHeight ? kMostOnPhone : kMostOnDesktop;
    report(state, {"peak_mb", "the game's peak above that, MB", most}, (peak - bare) / kMegabyte);
}

}  // namespace bench
