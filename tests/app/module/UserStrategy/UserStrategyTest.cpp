/*
 * Checks how a player is put into a spending class, how that class moves with time, play and
 * purchases, and which adverts and offers it allows. The class lives in a JSON record in the data
 * folder, which is read at the start and written back when it changes, while the counters behind
 * the decisions are ordinary saved values. Tests set those values, move the clock and let a frame
 * run the periodic check, then compare the class in memory with the record on disk. The advert
 * tests build on the same fixture with a player who is past the level limits.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/Global.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/charge/ChargeManager.h"
#include "app/utils/Analytics.h"
#include "support/FullDisk.h"
#include "support/game/GameTest.h"
#include "support/game/NativeCalls.h"

namespace {

namespace UserStrategy = app::UserStrategy;
using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Video = phone::Switches::Video;

// The campaign name is what puts a new player into class 1002 instead of the usual 1003.
constexpr const char* kLowCampaign = R"({"campaign": "spring-video-lowIAP"})";

class UserClass : public GameTest {
protected:
    UserClass() {
        options.platform = Target::Ios;
        seedPlayer(1);
    }

    std::string recordPath() const { return folder.path() + "userstrategy"; }
    json record() { return json::parse(drive().game().system().files().read(recordPath()).value()); }

    // Only the record and the time are reset; other saved values live on from one new player to
    // the next. The attribution has to be in place before the start, because the first class is
    // picked during it.
    void startAsNewPlayer(const std::string& attribution = "") {
        kill();
        options.time = kStartTime;
        std::filesystem::remove(recordPath());
        drive().phone().attribution = attribution;
        drive().start();
    }

    // Moves the clock to that many seconds after the first start, where the one-second check then runs.
    void checkAt(std::int64_t seconds) {
        platform::Clock& clock = drive().game().system().clock();
        // The extra 0.1 carries the clock safely past the whole second. The 0.9 afterwards
        // completes the second, so the check is due again even when the next call asks for just
        // one second later, as with sinks - 1 and then sinks.
        clock.advance(static_cast<double>(kStartTime + seconds) + 0.1 - clock.now());
        drive().frame();
        clock.advance(0.9);
    }
};

TEST_F(UserClass, TheInstallCampaignPicksTheFirstClassOnce) {
    json expected{{"BuyItems", json::array()}, {"lastPopStageId", 0},      {"levelStartStage", 1},
                  {"firstLogin", kStartTime},  {"levelStart", kStartTime}, {"level", 1003}};
    startAsNewPlayer();
    EXPECT_EQ(record(), expected);

    startAsNewPlayer(kLowCampaign);
    // Only a class that came from the campaign leaves a firstLevel entry; the ordinary start above
    // has none.
    expected["level"] = expected["firstLevel"] = 1002;
    EXPECT_EQ(record(), expected);
    relaunch(60);
    EXPECT_EQ(record(), expected);
}

TEST_F(UserClass, APlayerWhoNeverBuysSinksOverTheDaysAndAnActiveOneLater) {
    // Thirty levels passed buy four more days: with 29 the class falls once three full days are
    // exceeded, with 30 once seven are.
    for (const auto& [levelsPassed, daysAsHighSpender] : {std::pair(29, 3), {30, 7}}) {
        startAsNewPlayer();
        store("level", 1 + levelsPassed);
        const std::int64_t sinks = daysAsHighSpender * kDay + 1;
        checkAt(sinks - 1);
        EXPECT_EQ(UserStrategy::level(), 1003);
        checkAt(sinks);
        EXPECT_EQ(UserStrategy::level(), 1002);
        EXPECT_EQ(record()["levelStartStage"], 1 + levelsPassed);

        // Restarting in the middle of the second wait shows that its beginning is taken from the
        // record and not from the launch.
        kill();
        drive().start();
        checkAt(sinks + 7 * kDay);
        EXPECT_EQ(UserStrategy::level(), 1002);
        checkAt(sinks + 7 * kDay + 1);
        EXPECT_EQ(UserStrategy::level(), 1001);
        // 1001 is the lowest class, so more time changes nothing.
        checkAt(400 * kDay);
        EXPECT_EQ(UserStrategy::level(), 1001);
    }
}

TEST_F(UserClass, OnlyAKeenNewcomerRisesFromTheLowSpenders) {
    struct Case {
        const char* key;
        int value;
        std::int64_t when;
        int expected;
    };
    // The limits are 5 shop visits, 600 coins spent or level 60, any one of them within two days
    // of the first login. Each is tried at its edge and just short of it, and the deadline also
    // one second late.
    const Case cases[] = {{"openShopTimes", 5, 2 * kDay, 1003},
                          {"openShopTimes", 4, 2 * kDay, 1002},
                          {"openShopTimes", 5, 2 * kDay + 1, 1002},
                          {"costCoinNum", 600, 2 * kDay, 1003},
                          {"costCoinNum", 599, kDay, 1002},
                          {"level", 60, 2 * kDay, 1003},
                          {"level", 59, kDay, 1002}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.key << ' ' << each.value << " at " << each.when);
        startAsNewPlayer(kLowCampaign);
        store(each.key, each.value);
        checkAt(each.when);
        EXPECT_EQ(UserStrategy::level(), each.expected);
        // Rising removes the firstLevel entry, while a player who stays low keeps it.
        EXPECT_EQ(record().contains("firstLevel"), each.expected == 1002);
        // The saved value would otherwise still be there for the next case, and could lift that
        // player by itself.
        store(each.key, 1);
    }

    startAsNewPlayer();
    // This player reached 1002 without a campaign and has no firstLevel, so five shop visits do
    // not lift the class.
    UserStrategy::setLevel(1002);
    store("openShopTimes", 5);
    checkAt(60);
    EXPECT_EQ(UserStrategy::level(), 1002);
}

TEST_F(UserClass, APurchaseEndsEveryAdvertForGood) {
    store("level", 100);
    startAsNewPlayer();
    ASSERT_TRUE(UserStrategy::popAdBar());
    // An interstitial is shown before the purchase so that its daily counter is above 0 and the
    // reset can be seen.
    ASSERT_TRUE(UserStrategy::popInsertAd());
    EXPECT_THAT(UserStrategy::getRemmondGift().goodsIds, ElementsAre(102, 103));

    app::Global.chargeMgr->buy(103, {});
    drive().frame();
    EXPECT_FALSE(drive().game().director().overlay().hasChildren());
    EXPECT_EQ(storedInt("Daily_watch_insertAD_times"), 0);
    // The record keeps goods 103 as 3.
    EXPECT_EQ(record()["BuyItems"], json::array({3}));

    relaunch(30 * kDay);
    // A month and a hundred levels later neither a cool-down nor a level limit can explain the
    // refusals that follow.
    store("level", 200);
    EXPECT_EQ(UserStrategy::getUserFreeType(), 0);
    EXPECT_FALSE(UserStrategy::popAdBar() || UserStrategy::popInsertAd() || UserStrategy::popRecommonBuy() ||
                 UserStrategy::popEncourageAd({}) || UserStrategy::popCloseShopEncourageAd({}, ""));
    EXPECT_THAT(UserStrategy::getRemmondGift().goodsIds, IsEmpty());
    EXPECT_THAT(UserStrategy::getAllValidGift(), ElementsAre(101, 102));
}

TEST_F(UserClass, ADamagedRecordIsSetAsideAndCostsNoPayingPlayerTheClass) {
    // The damage is an empty file, a JSON text cut short, an array where an object belongs, and a
    // class that does not exist.
    for (const std::string damage : {"", R"({"level": 20)", "[]", R"({"level": 7})"}) {
        for (const int cents : {0, 99}) {
            kill();
            folder.write("userstrategy", damage);
            store("RechargeCent", cents);
            drive().start();
            // With the record lost, the saved recharge total decides: any cent paid gives 2001,
            // none gives 1003.
            EXPECT_EQ(record()["level"], cents > 0 ? 2001 : 1003) << damage;
        }
    }
    int kept = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        kept += file.path().filename().string().starts_with("userstrategy.") ? 1 : 0;
    }
    // Four kinds of damage with two totals each make eight damaged files, and none may overwrite
    // another.
    EXPECT_EQ(kept, 8);
}

TEST_F(UserClass, AClassThatCouldNotBeWrittenIsWrittenOnceThereIsRoom) {
    startAsNewPlayer();
    {
        // The disk stays full until this object leaves its scope, so the new class exists only in
        // memory until a later check writes it.
        const FullDisk full;
        UserStrategy::setLevel(2001);
    }
    EXPECT_EQ(record()["level"], 1003);
    checkAt(5);
    EXPECT_EQ(record()["level"], 2001);
}

TEST_F(UserClass, TheOverlayShowsTheRecordOnlyWithBothDebugSwitches) {
    boot();
    app::Global.SHOW_USERSTRATEGY_DEBUG = true;
    UserStrategy::debugShow();
    EXPECT_FALSE(drive().node("_AdStrategyDebugWnd").isShown());
    app::Global.DEBUG = true;
    UserStrategy::debugShow();
    EXPECT_TRUE(drive().node("_AdStrategyDebugWnd").isShown());
    // The goods 102 and 103 appear here without their hundred.
    EXPECT_EQ(textOf("_AdStrategyDebugWnd/Text_buyRecomond"), "2,3,");
    EXPECT_EQ(textOf("_AdStrategyDebugWnd/Text_userClassId"), "1003");
}

// The high spender's rules: 4 videos a day, 300 s apart, above level 5; 2 interstitials a day, 600 s and 10
// levels apart, and the banner, above level 30; the sale offer above level 22 and then every 30 levels.
class AdvertRules : public UserClass {
protected:
    AdvertRules() {
        // Level 31 is the first that satisfies every level limit above. The calls made while
        // booting are dropped, so a test sees only its own.
        store("level", 31);
        boot();
        drive().takeCalls();
    }

    void pass(double seconds) {
        drive().game().system().clock().advance(seconds);
        drive().frame();
    }

    // The coins that the button's video paid; -1 when none was started.
    int watchVideo() {
        int paid = 0;
        if (!UserStrategy::popEncourageAd([&paid](int reward) { paid += reward; })) return -1;
        // The callback refers to the local paid, so the video has to end within this wait.
        drive().wait(0.6);
        return paid;
    }
};

TEST_F(AdvertRules, VideosAreSpacedAndRationedUntilTheirDayIsOver) {
    for (int video = 0; video < 3; ++video) {
        EXPECT_EQ(watchVideo(), 25);
        // The wait inside watchVideo has already used 0.6 s, which makes 297.6 s here and 300.6 s
        // after the further 3, on either side of the 300 s limit.
        pass(297);
        EXPECT_EQ(watchVideo(), -1);
        EXPECT_TRUE(UserStrategy::canShowCloseShopEncourageAd());
        pass(3);
    }
    EXPECT_EQ(watchVideo(), 25);

    // The four videos took about 902 s, so this stops some 98 s before the first one's day is
    // over. The cool-down has long passed, which leaves the ration as the reason for refusing.
    relaunch(kDay - 1000);
    EXPECT_FALSE(UserStrategy::canShowEncourageAd() || UserStrategy::canShowCloseShopEncourageAd());
    relaunch(1000);
    EXPECT_EQ(watchVideo(), 25);
}

TEST_F(AdvertRules, AVideoThatPaysNothingIsNotCounted) {
    drive().phone().video = Video::None;
    EXPECT_EQ(watchVideo(), -1);
    EXPECT_TRUE(UserStrategy::canShowEncourageAd());

    drive().phone().video = Video::Abandoned;
    EXPECT_EQ(watchVideo(), 0);
    // An abandoned video starts the cool-down but leaves the daily count alone; one that was not
    // available does neither.
    EXPECT_FALSE(UserStrategy::canShowEncourageAd());
    EXPECT_EQ(storedInt("Daily_watch_inspiringAD_times"), 0);
}

TEST_F(AdvertRules, TheShopsVideoCountsButStartsNoCoolDown) {
    std::vector<bool> results;
    for (const Video video : {Video::Abandoned, Video::Watched}) {
        drive().phone().video = video;
        UserStrategy::popCloseShopEncourageAd([&](bool paid) { results.push_back(paid); },
                                              app::VideoOffer::CloseShop);
        drive().wait(0.6);
    }
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(storedInt("Daily_watch_inspiringAD_times"), 1);
    EXPECT_TRUE(UserStrategy::canShowEncourageAd());
}

TEST_F(AdvertRules, InterstitialsKeepTheirDistanceInLevelsTimeAndNumber) {
    struct Step {
        const char* why;
        double secondsLater;
        int level;
        bool ready;
        bool shown;
    };
    // Each refused step has one obstacle. The second showing comes exactly 600 s and ten levels
    // after the first, at 41 instead of 31. The seventh step is 600 + kDay - 610 s after the first
    // showing, 10 s short of a day, and the last one is 10 s past it.
    const Step steps[] = {{"too early in the game", 0, 30, true, false},
                          {"none is ready", 0, 31, false, false},
                          {"the first", 0, 31, true, true},
                          {"cooling down", 590, 41, true, false},
                          {"nine levels on", 10, 40, true, false},
                          {"the second", 0, 41, true, true},
                          {"the day's ration is used", kDay - 610, 60, true, false},
                          {"a new cycle", 20, 60, true, true}};
    for (const Step& step : steps) {
        pass(step.secondsLater);
        store("level", step.level);
        drive().phone().interstitial = step.ready;
        EXPECT_EQ(UserStrategy::popInsertAd(), step.shown) << step.why;
    }
    const auto calls = spell(drive().takeCalls());
    EXPECT_THAT(calls, Contains("PlatformTool.showInterstitialAD(name='complete')").Times(3));
    EXPECT_THAT(
        calls,
        Contains("PlatformTool.logEvent(event='Brannow_WatchAd', key1='user', length=1, val1='high_spender')")
            .Times(3));
    EXPECT_EQ(record()["lastPopStageId"], 60);
}

TEST_F(AdvertRules, TheSaleIsOfferedAtItsLevelsOnly) {
    std::vector<int> offered;
    for (int level = 1; level < 90; ++level) {
        store("level", level);
        if (UserStrategy::popRecommonBuy()) offered.push_back(level);
    }
    // The first offer is at 23, the first level above 22, and each next one 30 levels on.
    EXPECT_THAT(offered, ElementsAre(23, 53, 83));
    EXPECT_THAT(spell(drive().takeCalls()),
                Contains("PellorkUtils.logEventWnd(name='SuperSaleWnd')").Times(3));
}

}  // namespace
