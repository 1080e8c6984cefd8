// From the first frame to the lobby, and back to the first frame after a long absence.
#include <filesystem>

#include "app/ConfigLoader.h"
#include "app/GameStart.h"
#include "app/Global.h"
#include "app/define/WndParams.h"
#include "app/manager/DataManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/SceneManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/utils/PlatformTool.h"
#include "support/game/GameTest.h"

namespace app {
namespace {

using namespace testing;

// The limit itself does not restart the game; one second more does.
constexpr double kTwentyMinutes = 20 * 60;

class Startup : public GameTest {
protected:
    // A copy of the package, made of links, in which one file is replaced or, without a text, left out.
    void breakPackage(const std::string& file, const char* text) {
        namespace fs = std::filesystem;
        // Ends the running game before its package changes. The option is then cleared, so that
        // the path read next is the shipped package and not a copy from an earlier call, and the
        // game made for reading it is ended as well.
        kill();
        options.package.clear();
        const fs::path shipped = drive().game().system().files().packagePath();
        kill();
        // A test may call this several times, and creating a link where one exists would throw.
        for (const char* part : {"res", "src"}) fs::remove_all(package_.path() + part);
        for (const auto& entry :
             fs::recursive_directory_iterator(shipped, fs::directory_options::follow_directory_symlink)) {
            const fs::path name = entry.path().lexically_relative(shipped);
            const fs::path copy = package_.path() / name;
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else if (name != file) {
                fs::create_symlink(entry.path(), copy);
            }
        }
        if (text != nullptr) package_.write(file, text);
        options.package = package_.path();
    }

    // Returns an empty text if the game does start, which then fails the caller's search for a
    // message. Exceptions other than StartError pass through.
    std::string whyItDoesNotStart() {
        try {
            drive().start();
        } catch (const platform::StartError& error) {
            return error.what();
        }
        return "";
    }

private:
    TempFolder package_;
};

class EveryPlatform : public Startup, public WithParamInterface<platform::Target> {};

TEST_P(EveryPlatform, TheLobbyComesAfterOneSecondOfLoading) {
    options.platform = GetParam();
    drive().start();
    EXPECT_THAT(drive().windows(), ElementsAre("EnterGameWnd"));
    EXPECT_EQ(textOf("EnterGameWnd/Text_progress"), "0");
    // At 0.9 seconds the progress is full but the loading window must still be there; 0.2 more
    // pass the one-second mark.
    drive().wait(0.9);
    EXPECT_EQ(textOf("EnterGameWnd/Text_progress"), "100");
    drive().wait(0.2);
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    EXPECT_EQ(Global.sceneMgr->getCurSceneName(), "GameScene");

    EXPECT_EQ(Global.config.DEBUG, GetParam() == Target::Android ? 2 : 1);
    // Comparing the two truth values checks each platform in one line: the address is filled on
    // iOS and empty elsewhere. The package name below works the same way for Android.
    EXPECT_EQ(Global.config.CONFIG_APPSTORE_URL.empty(), GetParam() != Target::Ios);
    EXPECT_THAT(Global.config.CONFIG_VERSION_URL, EndsWith("/quembry/versions/"));
    EXPECT_EQ(storedText("android_package_name").empty(), GetParam() != Target::Android);
}

TEST_P(EveryPlatform, AnErrorIsReportedAndTheGameGoesOn) {
    options.platform = GetParam();
    boot();
    int runs = 0;
    // The job throws on its first run. The second run, one frame later, shows that it was not
    // removed for that.
    Global.schedulerMgr->registerJob(*Global.session, [&](double, std::int64_t) {
        if (++runs == 1) throw std::runtime_error("a broken job");
    });
    // Two frames at sixty a second.
    drive().wait(2.0 / 60);
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(drive().takeFaults(), ElementsAre(HasSubstr("a broken job")));
    EXPECT_GE(timesLogged("Scheduler::advance"), 1) << "no call stack";
}

INSTANTIATE_TEST_SUITE_P(Startup, EveryPlatform,
                         Values(platform::Target::Windows, platform::Target::Mac, platform::Target::Android,
                                platform::Target::Ios));

TEST_F(Startup, ANewPlayerIsSetUpOnceAndANewDayClearsOnlyTheCounters) {
    boot();
    const GameSettings settings = Global.dataMgr->getConfig();
    EXPECT_EQ(coins(), settings.default_coin);
    EXPECT_EQ(storedInt("item_30301"), settings.default_fill);
    EXPECT_EQ(storedInt("Last_login_day"), 20260302);
    EXPECT_TRUE(storedBool("ShowStartTutorial"));
    EXPECT_TRUE(storedBool("Sounds_ON_OFF") && storedBool("Music_ON_OFF"));

    // A balance unlike the default, so that setting the player up a second time would show.
    store("coin", 7);
    store("Daily_InspiringAd_retrieve_times", 2);
    relaunch();
    // A second start on the same day raises the login count and leaves the other counters alone.
    EXPECT_EQ(storedInt("Daily_login_times"), 2);
    EXPECT_EQ(storedInt("Daily_InspiringAd_retrieve_times"), 2);

    // On the next day the login count begins at 1 again and the advert counter at 0, while the day
    // of the challenge goes on to 2 and the coins stay.
    relaunch(kDay);
    EXPECT_EQ(storedInt("Last_login_day"), 20260303);
    EXPECT_EQ(storedInt("Daily_login_times"), 1);
    EXPECT_EQ(storedInt("Daily_InspiringAd_retrieve_times"), 0);
    EXPECT_EQ(storedInt("challenge_snake_day"), 2);
    EXPECT_EQ(coins(), 7);
}

TEST_F(Startup, OnlyAnAbsenceOfOverTwentyMinutesRestarts) {
    // Given once at the start and checked again at the end, since the restart must not lose it.
    options.settings = {"Global.SERVER_TEST=true"};
    seedPlayer(5);
    boot();
    drive().away(kTwentyMinutes);
    drive().frame();
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));

    drive().away(kTwentyMinutes + 1);
    drive().frame();
    EXPECT_THAT(drive().windows(), ElementsAre("EnterGameWnd"));
    awaitWindow("MainWnd");
    // The restart counts as another login.
    EXPECT_EQ(storedInt("Daily_login_times"), 2);
    EXPECT_TRUE(Global.SERVER_TEST);
}

TEST_F(Startup, NothingFromBeforeARestartIsCalledAfterIt) {
    options.platform = Target::Android;
    seedPlayer(5);
    boot();
    const driver::Stats before = drive().stats();
    // The prize callback, the scene's timer and the first job each fail the test if they run. They
    // are left pending when the restart comes.
    Global.popwndMgr->open(WND_NAME::PRIZE_WND,
                           PrizeParams{.data = {{ITEM_TYPE::COIN, 5}}, .callback = [] { ADD_FAILURE(); }});
    drive().scene().after(0.5, [] { ADD_FAILURE(); });
    Global.schedulerMgr->registerJob(
        *Global.session, [](double, std::int64_t) { ADD_FAILURE(); }, 500);
    // Asked for from inside a job, with a native reply due.
    Global.schedulerMgr->registerJob(*Global.session, [](double, std::int64_t) {
        PlatformTool::loginFaceBook([](const std::string&) { ADD_FAILURE(); });
        // The restart is called while the scheduler is still running this very job, so it must not
        // pull the job away from under it.
        GameStart::restart();
    });
    drive().wait(0.1);
    awaitWindow("MainWnd");
    // As many jobs as before the three additions: the old ones are gone and the lobby's own are
    // not doubled.
    EXPECT_EQ(drive().stats().jobs, before.jobs);
    // Long enough for the half-second timer and for the answer to the login to fall due.
    drive().wait(5);
    // The five coins of the prize are kept, although its callback is not called.
    EXPECT_EQ(coins(), 1005);
}

TEST_F(Startup, APatchedTableAndConfigurationTakeEffectAtTheRestart) {
    boot();
    patch("data/item.json", R"([{"item_id": 30201, "item_price": 1}, {"item_id": 30301, "item_price": 2},
                                {"item_id": 30401, "item_price": 3}])");
    // Both patches are written while the game runs, and the restart has to read them.
    folder.write("deploy/patches/src/config_common.json", R"({"supportEmail": "new@example.com"})");
    drive().away(kTwentyMinutes + 1);
    EXPECT_EQ(Global.dataMgr->getItemCoin(ITEM_TYPE::FILL), 2);
    EXPECT_EQ(Global.config.supportEmail, "new@example.com");
}

TEST_F(Startup, ABrokenPatchIsLoggedAndThePackageUsed) {
    // A price that is text spoils the table. The message names row and field, and prices then come
    // from the package.
    patch("data/item.json", R"([{"item_id": 30201, "item_price": "dear"}])");
    // The file is refused as a whole: NEED_UPDATE has the wrong type, so the well-formed address
    // beside it is not applied either.
    folder.write("deploy/patches/src/config_common.json", R"({"CONFIG_NOTICE_URL": "x", "NEED_UPDATE": 3})");
    boot();
    EXPECT_EQ(timesLogged(R"(item.json: row 1, field "item_price")"), 1);
    EXPECT_GT(Global.dataMgr->getItemCoin(ITEM_TYPE::HINT), 0);
    EXPECT_EQ(timesLogged("NEED_UPDATE must be true or false"), 1);
    EXPECT_EQ(Global.config.CONFIG_NOTICE_URL, "");
}

TEST_F(Startup, ABrokenPackagedTableStopsTheStartAndSaysWhere) {
    breakPackage(
        "res/data/map_revive.json",
        R"([{"revive_num": 1, "guesses_num": 3, "spend_coin": 5}, {"revive_num": 9999, "spend_coin": 5}])");
    EXPECT_THAT(whyItDoesNotStart(), HasSubstr(R"(map_revive.json: row 2, field "guesses_num" is missing)"));
}

TEST_F(Startup, AMissingPackagedTableStopsTheStartAndSaysWhich) {
    // Read before the loop, which goes through the shipped folder while breakPackage() rebuilds a
    // copy elsewhere in each round.
    const std::string tables = drive().game().system().files().packagePath() + "res/data";
    for (const auto& table : std::filesystem::directory_iterator(tables)) {
        if (table.path().extension() != ".json") continue;
        const std::string file = "data/" + table.path().filename().string();
        breakPackage("res/" + file, nullptr);
        EXPECT_THAT(whyItDoesNotStart(), HasSubstr(file + " is missing"));
    }
}

TEST_F(Startup, AMissingFontIsReportedBeforeAnythingIsDrawn) {
    breakPackage("res/font/ARLRDBD.TTF", nullptr);
    drive().start();
    // No frame is run between the start and this check, so the fault must come from the start
    // itself.
    EXPECT_THAT(drive().takeFaults(), ElementsAre(HasSubstr("ARLRDBD.TTF")));
}

TEST_F(Startup, AModuleLoadsOnceAndAMissingOneOnlyLogs) {
    boot();
    ConfigLoader modules(Global);
    // The dots of a module name become folders: "extra.values" is looked for in
    // app/extra/values.json.
    folder.write("deploy/patches/src/app/extra/values.json", R"({"TOP_COIN_X": 1})");
    EXPECT_TRUE(modules.require("extra.values"));
    // Reads the loaded 1 and puts 2 in its place. If the second require ran the file again, the
    // value would be back at 1.
    EXPECT_EQ(std::exchange(Global.config.TOP_COIN_X, 2), 1);
    EXPECT_TRUE(modules.require("extra.values"));
    EXPECT_EQ(Global.config.TOP_COIN_X, 2);

    EXPECT_TRUE(modules.require("socket.core"));
    EXPECT_FALSE(modules.require("nowhere"));
    EXPECT_FALSE(modules.require("nowhere"));
    // A failure is not remembered: both tries look for the module and both log.
    EXPECT_EQ(timesLogged("[ERROR] Can't load 'nowhere'"), 2);
}

TEST_F(Startup, StoredNonsenseReadsAsAbsent) {
    // All four are stored before boot(), so the start itself has to cope with them.
    seedPlayer(5);
    store("coin", std::string("many"));
    store("level", -3);
    store("challenge_time", std::numeric_limits<std::int64_t>::max());
    // A number where a truth value belongs. It counts as absent and not as off, so the lobby music
    // plays.
    store("Music_ON_OFF", 0);
    boot();
    EXPECT_EQ(textOf("MainWnd/Text_Coin"), "0");
    EXPECT_EQ(textOf("MainWnd/Text_Level"), "1");
    EXPECT_THAT(drive().takeSounds(), Contains("music/Tova_bgm.mp3"));
}

TEST_F(Startup, PlayTimeIsCountedButNotTheTimeAway) {
    seedPlayer(5);
    drive().start();
    drive().wait(23.5);
    // The total is not written each second: after 23.5 seconds 20 are stored.
    EXPECT_EQ(storedInt("Daily_play_totalTime"), 20);
    drive().away(600);
    // Going away writes the rest, in whole seconds: 23, with none of the 600 seconds of absence in
    // it.
    EXPECT_EQ(storedInt("Daily_play_totalTime"), 23);
    drive().frame();
    EXPECT_EQ(storedInt("Daily_play_totalTime"), 33);
}

}  // namespace
}  // namespace app
