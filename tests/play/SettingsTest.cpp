/*
 * Plays through the settings window by taps, both from the lobby and from a paused level, and
 * checks what is shown, stored, played and asked of the phone. A test sets its options, calls
 * start(), opens SettingWnd with openSettings() or pause(), and then presses buttons by name. The
 * take functions hand over what was recorded so far, so several tests call one first to drop what
 * belongs to earlier steps. Many tests end by checking the windows and the blur, because a window
 * that replaces the settings has to take over the blur and lift it when it goes.
 */
#include "app/Global.h"
#include "app/define/Sound.h"
#include "app/manager/UIManager.h"
#include "app/ui/GameWnd.h"
#include "app/utils/UiHelpers.h"
#include "engine/widget/CheckBox.h"
#include "support/game/GameTest.h"
#include "support/game/NativeCalls.h"

namespace {

using platform::Target;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// High enough for the challenge button and the wheel. The test that starts at level 8 finds the
// first missing and the second greyed out.
constexpr int kLevelWithEverything = 30;
constexpr std::int64_t kCoins = 1000;
constexpr std::int64_t kLoginReward = 100;

class Settings : public GameTest {
protected:
    // Platform and player are set before boot(), so that the game starts with them. Settings given
    // as NAME=VALUE also have to be in options before this call.
    void start(Target target, int level = kLevelWithEverything) {
        options.platform = target;
        seedPlayer(level, kCoins);
        boot();
    }

    void openSettings() {
        drive().tap("MainWnd/Button_Setting");
        awaitWindow("SettingWnd");
    }

    // A paused level opens the same SettingWnd as the lobby does, but some of its buttons then
    // lead elsewhere.
    void pause(const std::string& screen) {
        awaitWindow(screen);
        drive().tap(screen + "/Button_Pause");
        awaitWindow("SettingWnd");
    }

    void press(const std::string& button) { drive().tap("SettingWnd/" + button); }

    // The settings have made way for that window.
    void expectReplacedBy(const std::string& window) {
        // The new window is awaited first, as the change takes time. The blur must still be there
        // afterwards: it passes from one window to the next.
        awaitWindow(window);
        EXPECT_FALSE(isOpen("SettingWnd"));
        EXPECT_TRUE(shows("Blur"));
    }

    void expectClearLobby() {
        // Gives closing windows a second to go. A blur that was raised twice but lifted once would
        // still show after it.
        drive().wait(1);
        EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
        EXPECT_FALSE(shows("Blur"));
    }

    bool showsOff(const std::string& box) {
        // The box is selected when its switch is off, so true means off. The cast to a reference
        // throws if the node is not a check box.
        return dynamic_cast<engine::CheckBox&>(drive().node("SettingWnd/" + box)).isSelected();
    }

    // So that the phone cannot answer yet.
    void pressLoginWithoutAFrame() {
        // The touches go straight to the director. Began and Ended at the same point make a tap,
        // and no frame passes between them or after them.
        const engine::Vec2 at = drive().node("SettingWnd/FbConnect_Btn").worldBox().center();
        drive().game().director().touch(engine::Touch::Phase::Began, at);
        drive().game().director().touch(engine::Touch::Phase::Ended, at);
    }
};

class SettingsOn : public Settings, public testing::WithParamInterface<Target> {};

INSTANTIATE_TEST_SUITE_P(Each, SettingsOn, testing::Values(Target::Windows, Target::Android, Target::Ios),
                         [](const auto& test) { return std::string(platform::targetName(test.param)); });

TEST_P(SettingsOn, SwitchesStayOffAfterARelaunch) {
    // Each box with the key under which its state is stored.
    const std::pair<const char*, const char*> switches[] = {{"CheckBox_Sound", "Sounds_ON_OFF"},
                                                            {"CheckBox_Music", "Music_ON_OFF"},
                                                            {"CheckBox_PushMsg", "PushMsg_ON_OFF"}};
    start(GetParam());
    openSettings();
    EXPECT_TRUE(storedBool("PushMsg_ON_OFF"));
    for (const auto& [box, key] : switches) {
        EXPECT_FALSE(showsOff(box)) << box;
        press(box);
    }

    // The boxes were just switched off, so after this their state can come from storage alone.
    relaunch();
    openSettings();
    // With sound and music both off, neither the start nor opening the window may have played
    // anything.
    EXPECT_THAT(drive().takeSounds(), IsEmpty());
    for (const auto& [box, key] : switches) {
        EXPECT_TRUE(showsOff(box)) << box;
        press(box);
        EXPECT_TRUE(storedBool(key)) << key;
    }
    using app::Sound::Click;
    // The sound box is pressed first and its own click is already heard. The music box adds a
    // click and then the lobby's track, the third box one more click: four entries in this order.
    EXPECT_THAT(drive().takeSounds(), ElementsAre(Click, Click, app::Music::Lobby, Click));

    press("Close_Btn");
    expectClearLobby();
}

TEST_P(SettingsOn, ConnectingPaysOnlyTheFirstTime) {
    start(GetParam());
    openSettings();
    EXPECT_EQ(textOf("SettingWnd/Node_fbConnect1/FbAddCoin_Lab"), "+100");

    press("FbConnect_Btn");
    awaitWindow("PrizeWnd");
    awaitClosed("PrizeWnd");
    // 1000 coins from the start and 100 for the login make 1100. The last check of this test
    // expects the same sum.
    EXPECT_EQ(coins(), kCoins + kLoginReward);
    EXPECT_TRUE(shows("SettingWnd/Node_fbDISconnect"));
    if (GetParam() != Target::Windows) {
        EXPECT_THAT(spell(drive().takeCalls()), Contains(HasSubstr("Brannow_Player_FB")).Times(1));
    }

    // Now connected, the same button disconnects. Node_fbConnect2 then takes the place of
    // Node_fbConnect1, whose label promised the coins.
    press("FbConnect_Btn");
    EXPECT_FALSE(storedBool("FBConnect_ON_OFF"));
    EXPECT_TRUE(shows("SettingWnd/Node_fbConnect2"));
    EXPECT_FALSE(shows("SettingWnd/Node_fbConnect1"));

    press("FbConnect_Btn");
    // A second is allowed for the answer, so that a prize window paid out by mistake would have
    // had time to open.
    drive().wait(1);
    EXPECT_TRUE(storedBool("FBConnect_ON_OFF"));
    EXPECT_FALSE(isOpen("PrizeWnd"));
    EXPECT_EQ(coins(), kCoins + kLoginReward);
}

TEST_F(Settings, TwoQuickLoginTapsDoNotPayTwice) {
    start(Target::Android);
    openSettings();
    pressLoginWithoutAFrame();
    // The second tap lands before the first login is answered. Both requests reach the phone, yet
    // the balance rises by 100 once, so the reward cannot depend on the button being locked.
    pressLoginWithoutAFrame();
    drive().wait(8);

    EXPECT_THAT(methodsOf(drive().takeCalls()), Contains("login").Times(2));
    EXPECT_EQ(coins(), kCoins + kLoginReward);
    EXPECT_TRUE(storedBool("FBConnect_ON_OFF"));
}

TEST_F(Settings, ALoginThatEndsAfterTheyHaveGoneStillPays) {
    start(Target::Ios);
    openSettings();
    pressLoginWithoutAFrame();
    // Closes the settings while the login is still unanswered. The reward and the stored state
    // must not depend on the window that asked.
    app::Global.uiMgr->switchTo("MainWnd");
    drive().wait(8);

    EXPECT_EQ(coins(), kCoins + kLoginReward);
    EXPECT_EQ(storedInt("FB_Connect"), 1);
    expectClearLobby();
    openSettings();
    EXPECT_TRUE(shows("SettingWnd/Node_fbDISconnect"));
}

TEST_F(Settings, AFailedLoginIsToldAndChangesNothing) {
    start(Target::Android);
    // Set before the press, because the phone gives its answer as soon as frames pass.
    drive().phone().login = false;
    openSettings();
    press("FbConnect_Btn");
    expectReplacedBy("CommonDialogWnd");
    EXPECT_FALSE(storedBool("FBConnect_ON_OFF"));
    // FB_Connect stays 0 after a failure, where a login that paid leaves 1.
    EXPECT_EQ(storedInt("FB_Connect"), 0);
    EXPECT_EQ(coins(), kCoins);

    drive().tap("CommonDialogWnd/Button_ok");
    expectClearLobby();
}

TEST_F(Settings, RemindersAreCancelledAtOnceButNotScheduledAgain) {
    start(Target::Android);
    openSettings();
    // Drops the calls made during the start, so that the counts below belong to the presses.
    drive().takeCalls();
    press("CheckBox_PushMsg");
    EXPECT_THAT(methodsOf(drive().takeCalls()), Contains("cancelNotification").Times(31));
    press("CheckBox_PushMsg");
    // Switching back on makes no native call at all. Whoever adds scheduling here breaks this
    // check.
    EXPECT_THAT(drive().takeCalls(), IsEmpty());
}

TEST_F(Settings, QuittingAsksFirst) {
    options.settings = {"supportEmail=help@example.org"};
    start(Target::Windows);
    openSettings();
    EXPECT_EQ(textOf("SettingWnd/SupportId_Lab"), "help@example.org");
    EXPECT_EQ(textOf("SettingWnd/Version_Lab"), "win");
    press("Quit_Btn");
    expectReplacedBy("QuitWnd");

    drive().back();
    // The question must still be open a second after Back, since the next line taps its button.
    drive().wait(1);
    drive().tap("QuitWnd/Button_no");
    expectClearLobby();

    // From the lobby Back alone brings up the question, without the settings in between.
    drive().back();
    awaitWindow("QuitWnd");
    drive().tap("QuitWnd/Button_yes");
    EXPECT_TRUE(drive().game().hasEnded());
}

TEST_F(Settings, OnIosTheQuitButtonAsksForARatingAndThenLeadsToTheWheel) {
    options.settings = {"rateUrl=https://example.org/rate"};
    start(Target::Ios);
    openSettings();
    // The look of the button tells its role: Node_quit_3 before the rating, Node_quit_4 with a
    // green frame after it. The settings are opened afresh below to see the change.
    EXPECT_TRUE(shows("SettingWnd/Node_quit_3"));
    press("Quit_Btn");
    expectReplacedBy("FateWnd");
    drive().tap("FateWnd/Button_Rate");
    EXPECT_THAT(drive().takeUrls(), ElementsAre("https://example.org/rate"));
    expectClearLobby();

    openSettings();
    EXPECT_TRUE(shows("SettingWnd/Node_quit_4"));
    EXPECT_EQ(frameOf("SettingWnd/Quit_Btn"), "setting_green_btn.png");
    press("Quit_Btn");
    expectReplacedBy("DailyLuckyWheelWnd");
    EXPECT_THAT(spell(drive().takeCalls()), Contains(HasSubstr("DailyReward")));
}

TEST_F(Settings, OnIosRatingDoesNotOpenTheWheelEarly) {
    start(Target::Ios, 8);
    // The rating counts as given, so the low level is what keeps the wheel shut. The grey button
    // then does nothing and both windows stay.
    store("Rate_Status", true);
    openSettings();
    EXPECT_EQ(frameOf("SettingWnd/Quit_Btn"), "setting_rate_gray.png");
    EXPECT_FALSE(shows("SettingWnd/challenge_Btn"));
    press("Quit_Btn");
    drive().wait(1);
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd", "SettingWnd"));
}

TEST_F(Settings, WithoutARatingPageTheGameStaysUnrated) {
    options.settings = {"rateUrl="};
    start(Target::Ios);
    // Both answers lead back to the lobby. That the question comes up again in the second round
    // shows that the first left the game unrated.
    for (const std::string button : {"Button_Later", "Button_Rate"}) {
        openSettings();
        press("Quit_Btn");
        awaitWindow("FateWnd");
        drive().tap("FateWnd/" + button);
        expectClearLobby();
    }
    EXPECT_THAT(drive().takeUrls(), IsEmpty());
    EXPECT_FALSE(storedBool("Rate_Status"));
}

TEST_F(Settings, HowToPlayTurnsBothWaysWithoutEnd) {
    start(Target::Android);
    openSettings();
    press("HowToPlay_Btn");
    expectReplacedBy("HowToPlayWnd");

    // Each row is an arrow and the page it must lead to. The first Left wraps round to 5, Right
    // from 5 wraps to 1, and the rest step by one: 2, 3, 4, then back to 3.
    const std::pair<std::string, int> turns[] = {{"Left", 5},  {"Right", 1}, {"Right", 2},
                                                 {"Right", 3}, {"Right", 4}, {"Left", 3}};
    for (const auto& [arrow, page] : turns) {
        drive().tap("HowToPlayWnd/Button_" + arrow);
        EXPECT_EQ(frameOf("HowToPlayWnd/Sprite_page"), fmt::format("How_Page_{}.png", page));
        for (int mark = 1; mark <= 5; ++mark) {
            // Page_0 is the picture of the current page's mark. The comparison must be true for
            // one mark and false for the other four.
            EXPECT_EQ(frameOf(fmt::format("HowToPlayWnd/Sprite_mark{}", mark)) == "How_Icon_Page_0.png",
                      mark == page);
        }
    }
    drive().back();
    expectClearLobby();
}

TEST_P(SettingsOn, PausedTheyLeadToHowToPlayAndHome) {
    start(GetParam());
    drive().tap("MainWnd/Button_Level");
    pause("GameWnd");
    EXPECT_TRUE(shows("SettingWnd/Node_quit_2"));
    // In a pause the roles shift: Quit_Btn opens the instructions, and HowToPlay_Btn, pressed
    // further down, goes home.
    press("Quit_Btn");
    expectReplacedBy("HowToPlayWnd");
    drive().tap("HowToPlayWnd/Button_Close");
    awaitClosed("HowToPlayWnd");

    pause("GameWnd");
    EXPECT_TRUE(shows("SettingWnd/Node_home_2"));
    press("HowToPlay_Btn");
    expectClearLobby();
}

TEST_F(Settings, MusicSwitchedOnInALevelIsThatLevels) {
    start(Target::Windows);
    drive().tap("MainWnd/Button_Level");
    pause("GameWnd");
    const std::string levelMusic = app::GetGameWnd()->getGameMusic();
    // If the level played the lobby's track, the check at the end could not tell the two apart, so
    // the test stops here.
    ASSERT_NE(levelMusic, app::Music::Lobby);

    press("CheckBox_Music");
    // Drops the sounds up to and including the press that switched the music off.
    drive().takeSounds();
    press("CheckBox_Music");
    EXPECT_THAT(drive().takeSounds(), ElementsAre(app::Sound::Click, levelMusic));
}

TEST_F(Settings, TheShortcutLeavesALevelForTheChallengeWhereItIsNotOfferedAgain) {
    start(Target::Android);
    // Stored after the start and before the pause, as the label that reads it is looked at there:
    // 3 gives "3/5".
    store("challenge_level", std::int64_t{3});
    drive().tap("MainWnd/Button_Level");
    pause("GameWnd");
    EXPECT_EQ(textOf("SettingWnd/challenge_Lab"), "3/5");
    press("challenge_Btn");
    drive().wait(1);
    // GameWnd must be gone as well as the settings, not just covered by the challenge.
    EXPECT_THAT(drive().windows(), ElementsAre("ChallengeWnd"));
    EXPECT_FALSE(shows("Blur"));

    pause("ChallengeWnd");
    EXPECT_FALSE(shows("SettingWnd/challenge_Btn"));
    press("HowToPlay_Btn");
    expectClearLobby();
}

}  // namespace
