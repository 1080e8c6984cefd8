/*
 * Checks which native calls the platform functions make on Android, iOS and the desktop, and how
 * they read the answers. The simulated phone records each call, and takeCalls() hands over the
 * record and empties it. The fixture sends the same series of logs and requests on each platform,
 * so the expected lists show where the platforms differ. Further tests break the phone's answers
 * or restart the game to see that no false result gets through.
 */
#include "app/Global.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/logEventUtils.h"
#include "support/game/GameTest.h"
#include "support/game/NativeCalls.h"

namespace {

using namespace app::PlatformTool;
using testing::ElementsAre;
using testing::IsEmpty;

class Gateway : public GameTest {
protected:
    // The platform is set between kill() and start(), as a running game would not pick it up. The
    // calls of the start itself are thrown away, so a test sees only its own.
    void startAs(Target target) {
        kill();
        options.platform = target;
        drive().start();
        drive().takeCalls();
    }

    // Leaves out calls with "Notification" in their method name, so that the lists of a start do
    // not depend on the reminders it schedules.
    std::vector<std::string> callsButReminders() {
        auto calls = drive().takeCalls();
        std::erase_if(calls, [](const phone::Call& call) {
            return call.method.find("Notification") != std::string::npos;
        });
        return spell(calls);
    }

    static void sendLogs() {
        // One text, one fraction and one whole number, to show how each kind is spelled on the way
        // out.
        logFacebookWithParams3("Coins", {{"type", "a@b"}, {"share", 0.25}, {"level", 12}}, 250);
        logFacebookWithParams3("Bare", {});
        logPurchase("Pack", 99);
        // Only three fields are set; the others reach Android as empty entries and iOS as 'nil'.
        logBIPurchase({.channel = "shop", .itemId = 3, .price = 99.0});
        app::logEventUtils::flurryLogTheme("Open", 115);
    }

    static void useTheRest() {
        initInterstitial();
        showRewardedAD({}, "reward");
        showInterstitialAD("complete");
        showADBar("HomeBanner");
        loginFaceBook({});
        logoutFaceBook();
        // The delay is in milliseconds. Android receives 86400999 unchanged as text, while iOS
        // receives whole seconds, 86400, and loses the 999.
        sendNotification(86'400'999, 1001, "Title", "Body");
        cancelNotification(1001);
        cancelAllNotification();
    }
};

TEST_F(Gateway, AStartOnAndroidPreparesAdvertsAndBilling) {
    options.platform = Target::Android;
    seedPlayer(5);
    boot();
    // Android's calls are compared in their exact order, whereas the iOS test accepts any order.
    const std::vector<std::string> expected{
        "KelvoryUtils.get_package_name()",
        "KelvoryUtils.getExternalFilesDir()",
        "KelvoryUtils.getOpenPluginName()",
        "KelvoryUtils.logEventWnd('EnterGameWnd')",
        "PlatformTool.getAppFlyData()",
        "PlatformTool.hideADBar('HomeBanner')",
        "PlatformTool.InitInterstitial()",
        "GoogleServiceHelper.init_iap(<reply>, '" + drive().game().phone()->publicKey() + "', 1)",
        "GoogleServiceHelper.init_goods('quembry.coins.handful###quembry.coins.stack###quembry.coins.pouch###"
        "quembry.coins.sack###quembry.coins.chest###quembry.coins.hoard', <reply>)",
        "KelvoryUtils.logEventWnd('MainWnd')"};
    EXPECT_EQ(callsButReminders(), expected);
}

TEST_F(Gateway, AStartOnIosAsksTheStoreForWhatItOwes) {
    options.platform = Target::Ios;
    seedPlayer(5);
    boot();
    EXPECT_THAT(callsButReminders(),
                testing::UnorderedElementsAre(
                    "PellorkUtils.logEventWnd(name='EnterGameWnd')", "PlatformTool.getAppFlyData()",
                    "PlatformTool.hideADBar(name='HomeBanner')", "IAPHelper.IsProductAvailable()",
                    "IAPHelper.checkRestore(callback=<reply>)", "PellorkUtils.logEventWnd(name='MainWnd')"));
}

TEST_F(Gateway, AndroidGetsItsArgumentsInOrder) {
    startAs(Target::Android);
    sendLogs();
    useTheRest();
    // Android makes no call for cancelAllNotification(), so the list ends with the single
    // cancellation.
    EXPECT_THAT(
        spell(drive().takeCalls()),
        ElementsAre("PlatformTool.logEvent('Coins', [type@a@b, share@0.25, level@12], 250)",
                    "PlatformTool.logEvent('Bare', [], 0)", "PlatformTool.logFacebookPurchase('Pack', 99)",
                    "PlatformTool.logBIPurchase([shop, 3, , , 99, , ])",
                    "KelvoryUtils.logEventNew('Open_20', 'Theme', '115')", "PlatformTool.InitInterstitial()",
                    "PlatformTool.showRewardedVideo(<reply>, 'reward')",
                    "PlatformTool.showInterstitialAD('complete')", "PlatformTool.showADBar('HomeBanner')",
                    "FacebookHelper.login(<reply>)", "FacebookHelper.logout()",
                    "NotificationUtil.sendNotification('86400999', 10, 1001, 'Title', 'Body', '1', 1, 0, 0)",
                    "NotificationUtil.cancelNotification(1001)"));
    // A matching list is not enough: the log must not show a refused call either.
    EXPECT_EQ(timesLogged("refused the call"), 0);
}

TEST_F(Gateway, IosGetsItsArgumentsByName) {
    startAs(Target::Ios);
    sendLogs();
    useTheRest();
    // Arguments are listed by name in alphabetical order. An event's parameters are numbered as
    // key1 and val1 upwards with their count in length, and the value 250 is not passed on.
    // initInterstitial() makes no call here.
    EXPECT_THAT(
        spell(drive().takeCalls()),
        ElementsAre(
            "PlatformTool.logEvent(event='Coins', key1='type', key2='share', key3='level', length=3, "
            "val1='a@b', val2='0.25', val3='12')",
            "PlatformTool.logEvent(event='Bare', length=0)",
            "PlatformTool.logPurchase(cent=99, contentId='Pack')",
            "PlatformTool.logBIPurchase(channel='shop', currency='nil', itemId='3', itemName='nil', "
            "orderId='nil', price='99', usdPrice='nil')",
            "PellorkUtils.logEventNew(key='Theme', tag='Open_20', value='115')",
            "PlatformTool.showRewardedAD(callback=<reply>, name='reward')",
            "PlatformTool.showInterstitialAD(name='complete')", "PlatformTool.showADBar(name='HomeBanner')",
            "FacebookHelper.login(callback=<reply>)", "FacebookHelper.logout()",
            "PlatformTool.sendNotification(body='Body', id='1001', second=86400, title='Title')",
            "PlatformTool.cancelNotificationWithID(id='1001')", "PlatformTool.cancelAllNotification()"));
    EXPECT_EQ(timesLogged("refused the call"), 0);
}

TEST_F(Gateway, TheDesktopSucceedsAtOnceAndAMacSendsOnlyTagEvents) {
    startAs(Target::Mac);
    std::string replies;
    showRewardedAD([&](const std::string& reply) { replies += reply; }, "reward");
    loginFaceBook([&](const std::string& reply) { replies += reply; });
    // Each callback gets "1" before its function returns, so no frame is needed between the calls
    // and the check.
    EXPECT_EQ(replies, "11");
    EXPECT_TRUE(isRewardedADReady("reward") && isInterstitialADReady("complete"));
    EXPECT_EQ(getVersion(), "win");
    EXPECT_EQ(getADBarSize(), engine::Size());
    sendLogs();
    // Of the five logs only the one from flurryLogTheme() gets through; purchases and parameter
    // events are dropped.
    EXPECT_THAT(methodsOf(drive().takeCalls()), ElementsAre("logEventNew"));
}

TEST_F(Gateway, ADevelopersRunSendsNoAnalytics) {
    options.settings = {"Global.DEBUG=true"};
    for (const Target target : {Target::Android, Target::Ios}) {
        startAs(target);
        sendLogs();
        // In a debug run the campaign comes from the settings in Global and not from the phone,
        // which is why no native call is recorded. The second platform expects the default again,
        // so the restart must reset TEST_CAMPAIGN.
        EXPECT_EQ(getCampaign(), "petential");
        app::Global.TEST_CAMPAIGN = "highIAP";
        EXPECT_EQ(getCampaignNum(), 3);
        EXPECT_THAT(drive().takeCalls(), IsEmpty());
    }
}

TEST_F(Gateway, AFailedCallIsNeverTakenForAnAnswer) {
    for (const Target target : {Target::Android, Target::Ios}) {
        startAs(target);
        // Good answers come first, to prove that the failures further down are caused by the
        // broken calls.
        EXPECT_TRUE(isRewardedADReady("reward") && isInterstitialADReady("complete"));
        EXPECT_THAT(getVersion(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
        EXPECT_EQ(getADBarSize().height, 100);
        // A negative or absurdly large banner height counts as no banner, which gives 0.
        for (const int senseless : {-1, 2'000'000'000}) {
            drive().phone().banner = senseless;
            EXPECT_EQ(getADBarSize().height, 0);
        }
        drive().phone().banner = 100;

        // The methods named here fail when called. Readiness must then read as false, texts as
        // empty and the height as 0.
        drive().phone().broken = {"isRewardedADReady", "isInterstitialADReady", "getVersion", "getADBarSize",
                                  "getAppFlyData"};
        EXPECT_FALSE(isRewardedADReady("reward") || isInterstitialADReady("complete"));
        EXPECT_EQ(getVersion() + getAppFlyData(), "");
        EXPECT_EQ(getADBarSize().height, 0);
    }
}

TEST_F(Gateway, OnlyAWellFormedAttributionNamesACampaignOrAPaidInstall) {
    struct Case {
        const char* data;
        const char* campaign;
        const char* channel;
    };
    // The campaign is what follows the last dash, so "a-b-lowIAP" gives "lowIAP". With no dash,
    // nothing before or after it, an underscore, a wrong type or broken JSON, the default applies.
    // Only "Non-organic" changes the channel.
    const Case cases[] = {{R"({"campaign": "a-b-lowIAP", "af_status": "Non-organic"})", "lowIAP", "AppFlyer"},
                          {R"({"campaign": "lowIAP", "af_status": "Organic"})", "petential", "google"},
                          {R"({"campaign": "-lowIAP"})", "petential", "google"},
                          {R"({"campaign": "a-low_IAP"})", "petential", "google"},
                          {R"({"campaign": "a-"})", "petential", "google"},
                          {R"({"campaign": 5, "af_status": []})", "petential", "google"},
                          {R"(["a-lowIAP"])", "petential", "google"},
                          {"{", "petential", "google"}};
    startAs(Target::Android);
    for (const Case& each : cases) {
        drive().phone().attribution = each.data;
        EXPECT_EQ(getCampaign(), each.campaign) << each.data;
        EXPECT_EQ(getChannel(), each.channel) << each.data;
    }
}

TEST_F(Gateway, AReplyComesLaterAndNeverAfterARestart) {
    for (const Target target : {Target::Android, Target::Ios}) {
        startAs(target);
        std::vector<std::string> replies;
        const auto note = [&](const std::string& reply) { replies.push_back(reply); };
        // The phone refuses the login, which reaches the callback as "0".
        drive().phone().login = false;
        loginFaceBook(note);
        // The reply waits for the next frame, so a caller can finish its own work before its
        // callback runs.
        EXPECT_THAT(replies, IsEmpty());
        drive().frame();

        // Both requests are still open when the long absence makes the game restart. Their
        // callbacks belong to the old run and must stay silent, which leaves the single "0" from
        // before.
        loginFaceBook(note);
        showRewardedAD(note, "reward");
        drive().away(1201);
        drive().wait(0.1);
        EXPECT_THAT(replies, ElementsAre("0"));
    }
}

}  // namespace
