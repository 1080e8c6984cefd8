/*
 * Runs the hot update against a server whose files and replies the test sets, from the version
 * check through patch, themes and video to the stored result. The fixture's run() starts the game
 * if needed, drives one chain to its outcome and returns that as text. The tests then compare the
 * paths the server was asked for, the stored keys and the files left in the writable folder. A
 * package or platform has to be chosen before the game starts, and state carries over between runs
 * of one test, so later expectations build on earlier ones.
 */
#include <filesystem>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/manager/DataManager.h"
#include "app/manager/HotUpdateManager.h"
#include "app/update/HotUpdate.h"
#include "app/utils/PlatformTool.h"
#include "platform/Crypto.h"
#include "support/game/OnlineTest.h"
#include "support/game/PatchServer.h"

namespace {

using testing::ElementsAre;

constexpr const char* kPatchKey = "local_small_version";
constexpr const char* kVideoList = "/video/video.info";
constexpr const char* kVideo = "/video/chest_tutorial.mp4";
constexpr const char* kNewerPackage = R"({"android": {"version": "1.1.0", "patch": 0}})";
constexpr int kHint = 30201;

class UpdateChain : public OnlineTest {
protected:
    UpdateChain() {
        options.settings = server.settings();
        options.settings.emplace_back("NEED_UPDATE=false");
    }

    // Runs the chain to its first event that is no progress, or until it stalls.
    std::string run() {
        // A second run() in one test keeps the running game and its stored values; after
        // repackage(), which kills the game, it starts a new one.
        if (!drive().game().hasStarted()) drive().start();
        std::string outcome;
        chain.init();
        chain.start(
            [&](const app::UpdateEvent& event) {
                // An empty outcome keeps pump() going, so progress must not be written to it.
                if (event.id != app::EVENT_UPDATE_PROGRESSION) outcome = event.id;
            },
            [&](bool missedPatch) { outcome = missedPatch ? "missed patch" : "stalled"; });
        EXPECT_TRUE(pump([&] { return !outcome.empty(); }));
        return outcome;
    }

    // Before the start: the real package, but with this version file.
    void repackage(const std::string& versionFile) {
        // The real path must be read before options.package is replaced, since the next start
        // would report the temporary folder instead.
        const std::filesystem::path real = drive().game().system().files().packagePath();
        kill();
        options.package = package.path();
        package.write("src/deploy/versions/version_ctrl", versionFile);
        // Links supply everything but the version file. The folder src cannot be linked whole,
        // because version_ctrl beneath it has to be the test's own.
        for (const char* entry :
             {"res", "src/config.json", "src/config_common.json", "src/config_windows.json"}) {
            std::filesystem::create_symlink(real / entry, package.path() + entry);
        }
    }

    TempFolder package;
    PatchServer server;
    // Destroyed before the server it talks to, as members go in reverse order.
    app::HotUpdate chain;
};

TEST_F(UpdateChain, AFirstRunStoresThePackagesVersionsAndTheServersThemes) {
    options.platform = Target::Ios;
    // Android's version 9 must have no effect on iOS. The themes_url moves the theme list to
    // /moved/, where it is asked for under the patch number 0.
    server.serve(PatchServer::kVersionCtrl,
                 R"({"android": {"version": "9", "patch": 0}, "ios": {"version": "1.0.0", "patch": 0},
                     "download": {"video_url": "", "themes_url": ")" +
                     server.url() + R"(/moved/"}})");
    server.serve("/moved/0.themes", R"([{"theme": {"id": 2, "version": "5"}}])");

    EXPECT_EQ(run(), app::EVENT_ALREADY_NEW_VERSION);
    EXPECT_THAT(server.paths(), ElementsAre(PatchServer::kVersionCtrl, "/moved/0.themes", kVideoList));
    EXPECT_EQ(storedText("local_big_version"), app::PlatformTool::getVersion());
    EXPECT_EQ(storedInt("IsUpdate"), 2);
    // The plain key keeps the package's theme version, while the server's 5 goes to the key ending
    // in -new.
    EXPECT_EQ(storedText("theme2-version"), "1");
    EXPECT_EQ(storedText("theme2-version-new"), "5");
    EXPECT_THAT(filesIn("deploy"),
                ElementsAre(testing::Key("themes/0.themes"), testing::Key("versions/version_ctrl"),
                            testing::Key("video/video.info")));
}

TEST_F(UpdateChain, APackageNewerThanTheStoredPatchEmptiesItsFilesAndStillFetchesThePatch) {
    repackage(R"({"android": {"version": "1.0.0", "patch": 6}})");
    // The package carries patch 6 and the store holds 5, so the old files are dropped. The
    // server's patch 6 is still fetched, although the package has the same number.
    store(kPatchKey, 5);
    folder.write("files/stale", "");
    server.publish(6, zipOf({{"a", "a"}}));

    EXPECT_EQ(run(), app::EVENT_UPDATE_FINISHED);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() + "files"));
    EXPECT_EQ(storedInt(kPatchKey), 6);
    EXPECT_EQ(storedInt("IsUpdate"), 1);
}

TEST_F(UpdateChain, APackageWithoutAVersionAsksNoServer) {
    repackage("");
    EXPECT_EQ(run(), app::EVENT_ALREADY_NEW_VERSION);
    EXPECT_THAT(server.paths(), testing::IsEmpty());
}

TEST_F(UpdateChain, AnArchiveThatIsNoNewerIsNeverFetched) {
    store(kPatchKey, 7);
    server.publish(5, zipOf({{"a", "a"}}));
    // The themes asked for belong to patch 7, which the game holds, and not to the server's 5.
    server.serve("/themes/7.themes", "[]");
    EXPECT_EQ(run(), app::EVENT_ALREADY_NEW_VERSION);

    // Fetching this one would end in a restart at every start.
    server.announce(8);
    // Patch 8 is announced, but its info names 7, which is no newer than the stored 7, so the
    // chain goes on to the themes without the archive.
    server.serve("/patches/8.info", R"({"patch": 7})");
    EXPECT_EQ(run(), app::EVENT_ALREADY_NEW_VERSION);
    // The list spans both runs: three requests from the first and four from the second.
    EXPECT_THAT(server.paths(),
                ElementsAre(PatchServer::kVersionCtrl, "/themes/7.themes", kVideoList,
                            PatchServer::kVersionCtrl, "/patches/8.info", "/themes/8.themes", kVideoList));
}

TEST_F(UpdateChain, TheStepsOfARunShareNineteenRetries) {
    server.publish(1, zipOf({{"a", "a"}}));
    const auto failInfo = [this](int times) {
        // The lambda owns its copy of the count and lowers it per request, so each failInfo()
        // starts afresh.
        server.handle("/patches/1.info", [times](const auto&) mutable {
            return times-- > 0 ? WebServer::Reply{500} : WebServer::Reply{200, R"({"patch": 1})"};
        });
    };
    failInfo(20);
    EXPECT_EQ(run(), "missed patch");
    // One first request and nineteen retries make twenty, and all of them fail.
    EXPECT_EQ(server.timesAsked("/patches/1.info"), 20);

    // Nineteen failures use up the retries and the twentieth request succeeds. The missing themes
    // then get a single request, yet patch 1 stays stored because it was finished before that
    // step.
    failInfo(19);
    server.remove("/themes/1.themes");
    EXPECT_EQ(run(), "stalled");
    EXPECT_EQ(server.timesAsked("/themes/1.themes"), 1);
    EXPECT_EQ(storedInt(kPatchKey), 1);
}

TEST_F(UpdateChain, APatchIsTakenOnlyByThePackageItWasSignedFor) {
    repackage(kNewerPackage);
    const std::string archive = zipOf({{"res/patched", "1"}});
    // The signature covers the patch number, the archive and a package version. Here it names
    // another version than the 1.1.0 that is running, so the patch must leave neither a folder nor
    // a stored number.
    server.publish(1, archive, server.signAs(1, archive, PatchServer::kPackageVersion));
    server.announce(1, "1.1.0");
    EXPECT_EQ(run(), "missed patch");
    EXPECT_EQ(timesLogged("1.pch does not bear the publisher's signature as patch 1 for the package 1.1.0"),
              1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "deploy/patches"));
    EXPECT_EQ(storedInt(kPatchKey), 0);

    server.publish(1, archive, server.signAs(1, archive, "1.1.0"));
    server.announce(1, "1.1.0");
    EXPECT_EQ(run(), app::EVENT_UPDATE_FINISHED);
    EXPECT_EQ(filesIn("deploy/patches").at("res/patched"), "1");
}

TEST_F(UpdateChain, APatchOfAnOlderPackageIsSetAsideUntilOneForTheNewPackageArrives) {
    // The price of one item shows which item table the game has loaded. Doubled braces are fmt's
    // way of writing a single one.
    const auto hintCosts = [](int coins) {
        return ZipEntry{"res/data/item.json", fmt::format(R"([{{"item_id": {}, "item_price": {}}},
            {{"item_id": 30301, "item_price": 80}}, {{"item_id": 30401, "item_price": 40}}])",
                                                          kHint, coins)};
    };
    server.publish(1, zipOf({hintCosts(7)}));
    EXPECT_EQ(run(), app::EVENT_UPDATE_FINISHED);
    // The relaunch starts the game with the patch in place, so the price now comes from the
    // patched table.
    relaunch();
    EXPECT_EQ(app::Global.dataMgr->getItemCoin(kHint), 7);

    repackage(kNewerPackage);
    drive().start();
    EXPECT_NE(app::Global.dataMgr->getItemCoin(kHint), 7);
    // The old patch is moved rather than deleted, and its number stays stored, so the next patch
    // has to be 2.
    EXPECT_EQ(filesIn("deploy/patches.damaged").at("res/data/item.json"), hintCosts(7).bytes);
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "deploy/patches"));
    EXPECT_EQ(storedInt(kPatchKey), 1);

    const std::string second = zipOf({hintCosts(8)});
    server.publish(2, second, server.signAs(2, second, "1.1.0"));
    server.announce(2, "1.1.0");
    EXPECT_EQ(run(), app::EVENT_UPDATE_FINISHED);
    relaunch();
    EXPECT_EQ(app::Global.dataMgr->getItemCoin(kHint), 8);
}

TEST_F(UpdateChain, APageThatIsNoVersionFileEndsTheChainAtOnce) {
    // A login page answers the request successfully but does not parse; the chain ends as if up to
    // date, without asking for anything else.
    server.serve(PatchServer::kVersionCtrl, "<html>Log in to the hotel's network</html>");
    EXPECT_EQ(run(), app::EVENT_ALREADY_NEW_VERSION);
    EXPECT_THAT(server.paths(), ElementsAre(PatchServer::kVersionCtrl));
}

TEST_F(UpdateChain, TheVideoIsFetchedOnlyWhileItsDigestDiffers) {
    server.serve(kVideoList, R"({"chest_tutorial": ")" + platform::md5("film") + R"("})");
    EXPECT_EQ(run(), "stalled");
    server.serve(kVideo, "film");
    for (int runs = 0; runs < 2; ++runs) EXPECT_EQ(run(), app::EVENT_ALREADY_NEW_VERSION);
    // The first run asks once and gets nothing, the second fetches the film, and the third finds
    // the digest matching and does not ask.
    EXPECT_EQ(server.timesAsked(kVideo), 2);
    EXPECT_EQ(filesIn("deploy/video").at("chest_tutorial.mp4"), "film");
}

TEST_F(UpdateChain, TheManagerWithoutAScreenFinishesOnceAndAlsoAfterAFailure) {
    drive().start();
    drive().wait(0.1);
    // The patch is announced but never published, so the chain fails, and the manager must reach
    // UpdateFinish all the same.
    server.announce(1);
    app::Global.hotUpdate = std::make_shared<app::HotUpdate>();
    app::Global.config.NEED_UPDATE = true;

    app::HotUpdateManager manager;
    manager.start();
    EXPECT_EQ(manager.state(), app::HotUpdateState::Updating);
    EXPECT_TRUE(pump([&] { return manager.state() == app::HotUpdateState::UpdateFinish; }));
    // A second start() leaves the finished state as it is instead of going back to Updating.
    manager.start();
    EXPECT_EQ(manager.state(), app::HotUpdateState::UpdateFinish);
}

}  // namespace
