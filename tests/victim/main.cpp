// quembry-victim JOB CHANGE NTH HOW [the driver's options]: the process that tests/play/KillTest.cpp kills.
//
// It plays the real game by taps, and says on standard output what happens, a line at a time:
//   change KIND   it is about to change the disk, such as "rename phone/android-store.json.tmp"
//   shown COINS   the player has been shown a reward, and has this many coins
//   now COINS     the NTH change of the kind CHANGE has come, with this many coins in memory
//   end           the job was done before that
// At "now" it waits to be killed: HOW is "before" the change or "halfway" through it. With "running" it goes
// on playing instead.
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/UIManager.h"
#include "driver/Player.h"
#include "victim/DiskWatch.h"

namespace {

using driver::Driver;
using driver::DriverError;

// The second round begins with whatever the first has left in memory.
constexpr int kRounds = 2;
constexpr const char* kPatchKey = "local_small_version";
constexpr double kPatience = 30;
constexpr double kSettleTime = 0.7;
constexpr auto kServerPatience = std::chrono::seconds(120);

void say(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

[[noreturn]] void waitToBeKilled() {
    for (;;) pause();
}

std::int64_t coinsOf(Driver& game) {
    return std::get<std::int64_t>(game.store().get(app::profile_key::kCoin).value());
}

// Names the changes to the data folder, and stops the process at one of them.
class Fuse {
public:
    Fuse(std::string folder, std::string kind, int nth, std::string how)
        : folder_(std::move(folder)), kind_(std::move(kind)), left_(nth), how_(std::move(how)) {}

    void follow(Driver& game) {
        game_ = &game;
        coins_ = coinsOf(game);
        patch_ = game.store().get(kPatchKey);
        game.game().director().scheduler().schedule(lifetime_, 0, [this](double) { saved_.clear(); });
    }

    void onChange(const DiskChange& change) {
        if (!change.path.starts_with(folder_)) return;
        const std::scoped_lock lock(mutex_);
        const std::string kind = fmt::format("{} {}{}", change.call, placeOf(change.path), savedNow());
        say("change " + kind);
        if (kind != kind_ || --left_ != 0) return;
        if (how_ == "halfway") change.makeHalf();
        say(fmt::format("now {}", coins_));
        if (how_ != "running") waitToBeKilled();
    }

private:
    // Two names deep: the files of a patch are all of a kind.
    std::string placeOf(const std::string& path) const {
        const std::string place = path.substr(folder_.size());
        const std::size_t end = place.find('/', place.find('/') + 1);
        return end < place.size() - 1 ? place.substr(0, end) + "/*" : place;
    }

    // Tells the frames that save new coins or a new patch number from the many that do not.
    std::string savedNow() {
        if (game_ == nullptr || std::this_thread::get_id() != gameThread_) return "";
        if (std::exchange(coins_, coinsOf(*game_)) != coins_) saved_ = " with coins";
        if (std::exchange(patch_, game_->store().get(kPatchKey)) != patch_) saved_ = " with a patch number";
        return saved_;
    }

    std::string folder_;
    std::string kind_;
    int left_;
    std::string how_;
    std::mutex mutex_;
    std::thread::id gameThread_ = std::this_thread::get_id();
    Driver* game_ = nullptr;
    std::int64_t coins_ = 0;
    std::optional<platform::Store::Value> patch_;
    std::string saved_;
    platform::Lifetime lifetime_;
};

void await(Driver& game, const std::string& path, bool shown = true) {
    if (!game.waitUntil([&] { return (game.find(path) != nullptr) == shown; }, kPatience)) {
        throw DriverError(path + (shown ? " did not come" : " did not go"));
    }
}

void tapWhenReady(Driver& game, const std::string& path) {
    await(game, path);
    game.wait(kSettleTime);
    game.tap(path);
}

void sayShown(Driver& game) {
    say(fmt::format("shown {}", coinsOf(game)));
}

void seePrize(Driver& game) {
    await(game, "PrizeWnd");
    sayShown(game);
    await(game, "PrizeWnd", false);
}

void winLevels(Driver& game) {
    driver::Player player(game);
    tapWhenReady(game, "MainWnd/Button_Level");
    for (int round = 0; round < kRounds; ++round) {
        player.clearTheWay();
        player.solve();
        sayShown(game);
        player.closeSuccessPanel();
    }
}

void winStages(Driver& game) {
    driver::Player player(game);
    tapWhenReady(game, "MainWnd/Button_Challenge");
    for (int round = 0; round < kRounds && app::Global.role->canOpenChallenge(); ++round) {
        player.solveStage();
        sayShown(game);
        game.wait(2);
        game.tap("SuccessPanel/Mask");
        seePrize(game);
    }
}

void spin(Driver& game) {
    tapWhenReady(game, "DailyLuckyWheelWnd/spin_btn");
    seePrize(game);
}

void buy(Driver& game, const std::string& pack) {
    await(game, "MainWnd");
    for (int round = 0; round < kRounds; ++round) {
        // The lobby may first show what the last kill left unpaid.
        game.wait(2);
        await(game, "PrizeWnd", false);
        tapWhenReady(game, "MainWnd/Button_Shop");
        tapWhenReady(game, "ShopWnd/Item_" + pack + "/Button_buy");
        seePrize(game);
    }
}

void update(Driver& game) {
    const auto end = std::chrono::steady_clock::now() + kServerPatience;
    while (game.find("MainWnd") == nullptr) {
        if (std::chrono::steady_clock::now() > end) throw DriverError("the update did not end");
        // The clock stands still, so that nothing times out on a slow machine.
        game.game().frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void play(Driver& game, const std::string& job) {
    const std::map<std::string, void (*)(Driver&)> jobs{
        {"levels", winLevels}, {"stages", winStages}, {"spin", spin}, {"update", update}};
    game.start();
    if (job.starts_with("buy ")) {
        buy(game, job.substr(job.find(' ') + 1));
    } else {
        jobs.at(job)(game);
    }
    for (const std::string& fault : game.takeFaults()) throw DriverError(fault);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kOwnArguments = 4;
    if (argc <= kOwnArguments) throw DriverError("usage: quembry-victim JOB CHANGE NTH HOW [OPTIONS]");
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const app::Options options =
        app::parseOptions(argc - kOwnArguments, argv + kOwnArguments, app::Mode::Driven).value();

    const auto fuse = std::make_shared<Fuse>(options.dataDir, argv[2], std::stoi(argv[3]), argv[4]);
    watchDisk([fuse](const DiskChange& change) { fuse->onChange(change); });
    Driver game(options, [](std::string_view) {});
    fuse->follow(game);
    try {
        play(game, argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quembry-victim: {}\n", error.what());
        std::_Exit(1);
    }
    say("end");
    waitToBeKilled();
}
