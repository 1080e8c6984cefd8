/*
 * Runs the client against a test patch server and judges an update by what it leaves behind: the
 * price of a hint, the stored patch number, the files under deploy and the paths the server was
 * asked for. A test typically sets up the server and the settings, launches, answers the dialogs
 * and waits for the lobby. The server and the player's folder outlive a launch, so a test can
 * launch again and find the patch that the run before installed. Because the price comes from the
 * patched item table, it tells which patch is in force.
 */
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/manager/DataManager.h"
#include "app/manager/DialogManager.h"
#include "app/update/HotUpdate.h"
#include "support/TcpPeer.h"
#include "support/game/OnlineTest.h"
#include "support/game/PatchServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHint = 30201;
constexpr const char* kItemTable = "res/data/item.json";
constexpr const char* kPatchKey = "local_small_version";
constexpr const char* kDialog = "ChoiceDialog";
constexpr const char* kSkip = "EnterGameWnd/Button_skip";

// Doubled braces are fmt's way to write a literal brace, so the lone {} is the one place filled
// in. hintCosts(7) prices item 30201 at 7 and leaves the other two at 80 and 40. Tests give every
// patch its own price to tell them apart.
ZipEntry hintCosts(int coins) {
    return {kItemTable, fmt::format(R"([{{"item_id": 30201, "item_price": {}}},
        {{"item_id": 30301, "item_price": 80}}, {{"item_id": 30401, "item_price": 40}}])",
                                    coins)};
}

class Update : public OnlineTest {
protected:
    // The server member is already constructed when this body runs, so its settings can be read
    // here. Tests then add to or remove from the list before they launch.
    Update() { options.settings = server.settings(); }

    // The running client is killed before the player is seeded and a new one started, so a test
    // may call this as often as it likes.
    void launch() {
        kill();
        seedPlayer(12);
        drive().start();
    }
    bool reachesLobby() {
        return pump([this] { return isOpen("MainWnd"); });
    }
    // The extra second lets the dialog settle before the tap. A failed ASSERT here leaves this
    // helper only; the calling test carries on with its next line.
    void answer(const std::string& button) {
        ASSERT_TRUE(pump([this] { return shows(kDialog); }));
        drive().wait(1);
        drive().tap(fmt::format("{}/{}", kDialog, button));
    }
    // The patch has to be on the server before the launch, since the client looks for it while
    // starting.
    void install(int patch, const std::vector<ZipEntry>& files) {
        server.publish(patch, zipOf(files));
        launch();
        ASSERT_TRUE(reachesLobby());
    }

    // Runs the guide's commands, and serves what they make.
    void publishByTheGuide() {
        const std::string guide = platform::Files::readFile(QUEMBRY_PATCH_GUIDE).value();
        const std::string opening = "```sh\n";
        std::string script;
        // Each pass moves past the opening fence and copies up to the next closing one. For a
        // block holding just "ls", at goes from 0 to 6, the closing fence is found at 9, and "ls"
        // with its line end is added. Searching on from the start of the block is enough, because
        // a closing fence lacks the "sh". All blocks join into one script, so later ones can use
        // variables set by earlier ones.
        for (std::size_t at = guide.find(opening); at != std::string::npos; at = guide.find(opening, at)) {
            at += opening.size();
            script += guide.substr(at, guide.find("```", at) - at);
        }
        folder.write("publisher/steps.sh", script);
        // With -e the shell stops at the first failing command and returns its status. Without it
        // the last command alone would decide, and a broken step in the middle could go unnoticed.
        ASSERT_EQ(std::system(fmt::format("cd '{}publisher' && sh -e steps.sh", folder.path()).c_str()), 0);

        site = filesIn("publisher/site");
        for (const auto& [path, bytes] : site) server.serve("/" + path, bytes);
        // The key that the guide's commands wrote joins the settings, so this has to run before
        // launch().
        options.settings.push_back("patchPublicKey=" + filesIn("publisher").at("publisher.txt"));
    }

    static int hintPrice() { return app::Global.dataMgr->getItemCoin(kHint); }
    int starts() const { return timesLogged("Quembry starts up"); }
    bool exists(const std::string& path) const { return std::filesystem::exists(folder.path() + path); }

    PatchServer server;
    // What the guide's commands made, by path.
    std::map<std::string, std::string> site;
};

TEST_F(Update, WithTheSwitchOffNoServerIsAsked) {
    // std::erase drops entries equal to this whole string. Should the server ever spell the
    // setting differently, nothing would be removed and the update would stay on.
    std::erase(options.settings, "NEED_UPDATE=true");
    install(1, {hintCosts(7)});
    EXPECT_THAT(server.paths(), IsEmpty());
    EXPECT_EQ(app::Global.hotUpdate, nullptr);
    EXPECT_FALSE(exists("deploy"));
}

TEST_F(Update, APatchTakesEffectAfterOneRestartAndReplacesTheOneBefore) {
    install(1, {hintCosts(7), {"res/only-in-the-first", "x"}});
    EXPECT_EQ(hintPrice(), 7);
    EXPECT_EQ(storedInt(kPatchKey), 1);
    // One start by the launch and one by the update itself.
    EXPECT_EQ(starts(), 2);

    install(2, {hintCosts(8)});
    EXPECT_EQ(hintPrice(), 8);
    EXPECT_EQ(storedInt(kPatchKey), 2);
    EXPECT_EQ(coins(), 1000);
    // The extra file of patch 1 is missing from the list: a new patch takes the place of the old
    // folder and is not merged into it.
    EXPECT_THAT(filesIn("deploy/patches"),
                ElementsAre(testing::Key("2.info"), testing::Key("patch_number"), testing::Key(kItemTable)));
    EXPECT_FALSE(exists("deploy/patches.old"));
    // The restart that puts the patch in force must not download it a second time.
    EXPECT_EQ(server.timesAsked(PatchServer::archivePath(2)), 1);
}

TEST_F(Update, ABadPatchIsRefusedAndThePlayerGoesOnWithTheOldOne) {
    install(1, {hintCosts(7)});
    const auto oldPatch = filesIn("deploy/patches");
    const std::string good = zipOf({hintCosts(8)});
    const std::string path = PatchServer::archivePath(2);
    // Each entry spoils one thing about a patch that has just been published in good order. For
    // "forged" the archive stays good and the signature comes from another PatchServer; for
    // "altered" the signature stays and the archive changes. The map runs them in order of their
    // names, beginning with "altered".
    const std::map<std::string, std::function<void()>> faults{
        {"forged", [&] { server.serve(path + ".sig", PatchServer().signAs(2, good)); }},
        {"altered", [&] { server.serve(path, zipOf({hintCosts(1)})); }},
        {"unsigned", [&] { server.remove(path + ".sig"); }},
        {"missing", [&] { server.remove(path); }},
        {"truncated", [&] { server.publish(2, good.substr(0, good.size() - 30)); }},
        {"escaping",
         [&] {
             // Published in the regular way, so that the path of the second entry is what is wrong
             // with it, not the signature.
             server.publish(2, zipOf({hintCosts(8), {"../../escaped", "x"}}));
         }},
    };

    server.publish(2, good);
    // The launch must fail once to bring up the dialog that the first round of the loop waits for.
    server.remove(path);
    launch();
    for (const auto& [what, spoil] : faults) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(pump([this] { return shows(kDialog); }));
        // Undoes the fault of the round before, so that faults don't add up.
        server.publish(2, good);
        spoil();
        answer("Button_yes");
        ASSERT_TRUE(pump([this] { return shows(kDialog); }));
        EXPECT_EQ(filesIn("deploy/patches"), oldPatch);
        EXPECT_EQ(storedInt(kPatchKey), 1);
    }
    answer("Button_no");
    ASSERT_TRUE(reachesLobby());
    EXPECT_EQ(hintPrice(), 7);
    // Six faults, each asked for once after "yes", and the failed launch before them make seven
    // requests.
    EXPECT_EQ(server.timesAsked(path), std::ssize(faults) + 1);
    // Unpacked below deploy/patches.new, "../../escaped" would land in the player's folder itself,
    // which is where this looks.
    EXPECT_FALSE(exists("escaped") || exists("deploy/patches.new"));
}

TEST_F(Update, APatchThatBreaksAScreenLocksNobodyOutAndTheNextOneArrives) {
    const std::vector<ZipEntry> faults{{"res/ui/login/login_View.json", "{"},
                                       {"res/ui/update/skip_View.json", "{}"},
                                       {"res/ui/styles.json", "{}"},
                                       {"res/ui/main/main_View.json", "{}"}};
    int patch = 0;
    // The number rises with every round, so from the second round on, each install also proves
    // that the broken patch before it did not block the way.
    for (const ZipEntry& fault : faults) {
        SCOPED_TRACE(fault.name);
        install(++patch, {hintCosts(7), fault});
        EXPECT_THAT(drive().takeFaults(), testing::SizeIs(1));
        // The patch carried a price of 7, so any other price shows that it is no longer in force.
        EXPECT_NE(hintPrice(), 7);
        EXPECT_EQ(server.timesAsked(PatchServer::archivePath(patch)), 1);
    }
    // A broken dialog layout does no harm until a dialog is wanted, so this patch reaches the
    // lobby and stays in force. The call after it asks for the dialog, and costs one fault.
    install(++patch, {hintCosts(8), {"res/ui/update/dialog_View.json", "{"}});
    platform::guarded(app::DownloadPic::showReconnectDialog);
    drive().wait(1);
    EXPECT_THAT(drive().takeFaults(), testing::SizeIs(1));
    EXPECT_EQ(hintPrice(), 8) << "the lobby is a way on";
}

TEST_F(Update, WithoutAKeyEveryPatchIsRefused) {
    options.settings.emplace_back("patchPublicKey=");
    server.publish(1, zipOf({hintCosts(7)}));
    launch();
    answer("Button_close");
    ASSERT_TRUE(reachesLobby());
    EXPECT_FALSE(exists("deploy/patches"));
}

TEST_F(Update, AfterTwentyFailuresThePlayerMayTryAgainWithAFreshBudget) {
    server.remove(PatchServer::kVersionCtrl);
    launch();
    answer("Button_yes");
    ASSERT_TRUE(pump([this] { return shows(kDialog); }));
    // Twenty requests before the first dialog and twenty more after "yes": the answer starts the
    // count afresh.
    EXPECT_EQ(server.timesAsked(PatchServer::kVersionCtrl), 40);

    server.publish(1, zipOf({hintCosts(7)}));
    answer("Button_yes");
    ASSERT_TRUE(reachesLobby());
    EXPECT_EQ(hintPrice(), 7);
}

TEST_F(Update, AMissingThemeListKeepsNeitherThePatchNorThePlayerWaiting) {
    server.publish(1, zipOf({hintCosts(7)}));
    server.remove("/themes/1.themes");
    launch();
    ASSERT_TRUE(reachesLobby());
    EXPECT_EQ(hintPrice(), 7);
}

TEST_F(Update, ASilentServerCanBeSkippedAndInTheEndTimesOut) {
    const TcpPeer silent;
    options.settings.push_back("CONFIG_VERSION_URL=" + silent.url());
    launch();
    drive().wait(2);
    // The way to skip is not offered after two seconds, but must be there after four.
    EXPECT_FALSE(shows(kSkip));
    drive().wait(2);
    drive().tap(kSkip);
    awaitWindow("MainWnd");

    launch();
    // Counting from 0 to 20 makes 21 leaps of 10.5 seconds, one more than the twenty failures that
    // use up the budget.
    for (int failure = 0; failure <= 20; ++failure) leap(10.5);
    EXPECT_FALSE(shows(kSkip));
    answer("Button_no");
    awaitWindow("MainWnd");
}

TEST_F(Update, ANewVersionLeadsToTheStoreAndStillLetsThePlayerPlay) {
    options.settings.emplace_back("androidStoreUrl=https://store.example.com/quembry");
    server.announce(4, "1.1");
    server.serve("/versions/android/1.0.0", R"({"patch": 4})");
    launch();
    // In this dialog "no" opens the store and "yes" plays on with the installed version. The
    // dialog must be there again after the store, as the second answer needs it.
    answer("Button_no");
    EXPECT_THAT(drive().takeUrls(), ElementsAre("https://store.example.com/quembry"));
    EXPECT_THAT(server.paths(), ElementsAre(PatchServer::kVersionCtrl));

    answer("Button_yes");
    ASSERT_TRUE(reachesLobby());
    // ElementsAre wants exactly these paths in this order, so a request for anything further would
    // fail the test.
    EXPECT_THAT(server.paths(), ElementsAre(PatchServer::kVersionCtrl, "/versions/android/1.0.0",
                                            "/themes/4.themes", "/video/video.info"));
}

TEST_F(Update, ALargeDownloadOverMobileDataNeedsConsent) {
    // A server that never answers keeps the update object waiting, so that the test can fill in a
    // download by hand.
    const TcpPeer silent;
    options.settings.push_back("CONFIG_VERSION_URL=" + silent.url());
    launch();
    drive().wait(0.1);
    // 1 << 30 is 1,073,741,824 bytes; divided by 1024 twice that gives the 1024.0MB in the
    // message.
    app::Global.hotUpdate->pending = {.bytes = std::uint64_t{1} << 30, .onMobileData = true};
    app::Global.hotUpdate->callback(app::EVENT_WAITING_UPDATE);
    EXPECT_THAT(textOf("ChoiceDialog/Text_message"), testing::HasSubstr("1024.0MB"));
    EXPECT_FALSE(app::Global.hotUpdate->update_continue);
    answer("Button_yes");
    EXPECT_TRUE(app::Global.hotUpdate->update_continue);
}

TEST_F(Update, ADialogOverTheLobbyCanBeLeftOnlyAsItsOwnerAllows) {
    options.settings.clear();
    launch();
    awaitWindow("MainWnd");
    app::DownloadPic::showReconnectDialog();
    drive().back();
    EXPECT_FALSE(shows(kDialog));

    int answers = 0;
    app::Global.dialogMgr->CreatDialog(
        {.mBStr = "FINE", .isshowclosebtn = false, .subFun = [&] { ++answers; }});
    // Without a close button the back key must leave the dialog standing; the answer below could
    // not be tapped otherwise.
    drive().back();
    EXPECT_FALSE(shows("ChoiceDialog/Button_yes") || shows("ChoiceDialog/Button_close"));
    answer("Button_sub");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(shows(kDialog));
}

TEST_F(Update, AKillAtAnyPointOfTheSwapLeavesOneWholePatchAndItsNumber) {
    struct Moment {
        const char* what;
        // The number of the patch in each folder, which is also its price of a hint.
        std::map<std::string, int> folders;
        int inForce;
    };
    // The three moments follow the order of the swap: unpack into patches.new, rename patches to
    // patches.old, rename patches.new to patches, then store the number. Until the second rename
    // patch 1 counts; after it patch 2 does, though the store still says 1.
    const std::vector<Moment> moments{
        {"while unpacking", {{"patches", 1}, {"patches.new", 2}}, 1},
        {"between the renames", {{"patches.old", 1}, {"patches.new", 2}}, 1},
        {"before the store's commit", {{"patches.old", 1}, {"patches", 2}}, 2},
    };
    options.settings.clear();
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        store(kPatchKey, 1);
        // The client is stopped before its folders are replaced, and started again once they look
        // as the kill would have left them.
        kill();
        std::filesystem::remove_all(folder.path() + "deploy");
        for (const auto& [name, patch] : moment.folders) {
            folder.write(fmt::format("deploy/{}/{}", name, kItemTable), hintCosts(patch).bytes);
            folder.write(fmt::format("deploy/{}/patch_number", name), std::to_string(patch));
        }
        drive().start();
        EXPECT_EQ(hintPrice(), moment.inForce);
        EXPECT_EQ(storedInt(kPatchKey), moment.inForce);
        // The item table and patch_number of a single patch: the start has cleared away the second
        // folder.
        EXPECT_EQ(filesIn("deploy").size(), 2U);
    }
}

TEST_F(Update, ThePublishingGuideWorksAsWritten) {
    // An ASSERT inside the helper ends the helper alone, so this macro is needed to stop the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(publishByTheGuide());
    launch();
    ASSERT_TRUE(reachesLobby());
    EXPECT_EQ(hintPrice(), 45);

    awaitWindow("MainWnd");
    drive().tap("MainWnd/Button_Level");
    awaitWindow("GameWnd");
    EXPECT_EQ(textOf("GameWnd/Button_Hint/Text_Num"), "45");
    drive().tap("GameWnd/Button_Hint");
    EXPECT_EQ(coins(), 1000 - 45);
}

TEST_F(Update, TheGuidesPatchServedUnderAnotherNumberIsRefused) {
    ASSERT_NO_FATAL_FAILURE(publishByTheGuide());
    launch();
    ASSERT_TRUE(reachesLobby());
    const auto installed = filesIn("deploy/patches");

    bool first = true;
    // The archive and its signature are the genuine pair of patch 1, offered under other numbers.
    // A refusal therefore shows that the signature is bound to the number and not just to the
    // bytes.
    for (const int number : {2, 3, 10}) {
        SCOPED_TRACE(number);
        const std::string path = PatchServer::archivePath(number);
        server.serve(path, site.at("patches/1.pch"));
        server.serve(path + ".sig", site.at("patches/1.pch.sig"));
        server.serve(fmt::format("/patches/{}.info", number), fmt::format(R"({{"patch": {}}})", number));
        server.announce(number);
        // The first round starts the client; later rounds find the dialog of the refusal before
        // them still open and try again from there.
        if (std::exchange(first, false)) {
            launch();
        } else {
            answer("Button_yes");
        }
        ASSERT_TRUE(pump([this] { return shows(kDialog); }));
        EXPECT_EQ(timesLogged(fmt::format(
                      "{}.pch does not bear the publisher's signature as patch {} for the package 1.0.0",
                      number, number)),
                  1);
        EXPECT_EQ(filesIn("deploy/patches"), installed);
        EXPECT_FALSE(exists("deploy/patches.new"));
        EXPECT_EQ(storedInt(kPatchKey), 1);
    }
    answer("Button_no");
    ASSERT_TRUE(reachesLobby());
    EXPECT_EQ(hintPrice(), 45);
}

}  // namespace
