/*
 * Drives the thin wrappers around the native Android and iOS calls against a simulated phone. A
 * wrapper turns its call into a result at once, while a reply arrives through a callback when the
 * phone is stepped, so a test makes its calls, steps the phone and then looks at the replies, the
 * log and the faults. The fixture runs with the iOS target, yet the Android wrappers are called in
 * the same game.
 */
#include "app/bridge/android/AppsFlyerHelper.h"
#include "app/bridge/android/FacebookHelper.h"
#include "app/bridge/android/GoogleServiceHelper.h"
#include "app/bridge/android/KelvoryUtils.h"
#include "app/bridge/ios/FacebookHelper.h"
#include "app/bridge/ios/IapHelper.h"
#include "app/bridge/ios/PellorkUtils.h"
#include "support/game/GameTest.h"
#include "support/game/NativeCalls.h"

namespace {

namespace android = app::android;
namespace ios = app::ios;
using testing::ElementsAre;

class BridgeModules : public GameTest {
protected:
    BridgeModules() {
        // The target is set before the first drive(), because the game takes its options when it
        // is created.
        options.platform = Target::Ios;
        drive();
    }

    int replies = 0;
    const app::bridge::Reply count = [this](const std::string&) { ++replies; };
};

// The phone refuses a wrong name or a wrong argument, so this holds both sides of the interface together.
TEST_F(BridgeModules, ThePhoneAcceptsTheCallsThatTheGameDoesNotYetMake) {
    using namespace android::KelvoryUtils;
    // A braced list is evaluated from left to right, so saveString has stored "v" before
    // getDataString reads it back. Calls that return something other than a bool are compared
    // here, so that every entry means success.
    const std::vector<bool> accepted{show_toast("t"),
                                     request_all_permission(count),
                                     sendMailByIntent("id"),
                                     saveString("k", "v"),
                                     loadAd("id", "type", "flavour", count),
                                     showAd(count, {}, "id"),
                                     isAdLoad(count),
                                     logEventTheme("1"),
                                     logEventNew2("t", "k", "v", "k", "v"),
                                     logEventAds("n"),
                                     rateUs(),
                                     get_free_space("/") > 0,
                                     getDataString("k", "") == "v",
                                     getPluginId().empty(),
                                     android::FacebookHelper::share(count, "t", "i", "d", "a"),
                                     android::FacebookHelper::getFriendsInfo(count),
                                     android::FacebookHelper::inviteFriends(count, "u"),
                                     android::FacebookHelper::restart(),
                                     android::GoogleServiceHelper::restart(),
                                     android::AppsFlyerHelper::logEvent("e"),
                                     android::AppsFlyerHelper::logPurchase("1", "USD", "sku"),
                                     ios::PellorkUtils::emailUs("o", "u"),
                                     ios::PellorkUtils::logEventTheme("1"),
                                     ios::PellorkUtils::logEventAds("n"),
                                     !ios::PellorkUtils::getCurrentDeviceModel().empty(),
                                     ios::FacebookHelper::share("t", "d", "i", "l", count),
                                     ios::FacebookHelper::getFriendsInfo(count),
                                     ios::FacebookHelper::inviteFriends(count, "u"),
                                     ios::FacebookHelper::restart(),
                                     ios::IapHelper::goods_init("sku", count),
                                     ios::IapHelper::buy(
                                         "sku", [](const std::string&) { return true; }, 99),
                                     ios::IapHelper::restart()};
    EXPECT_THAT(accepted, testing::Each(true));

    // These entry points give no result to collect, so a refused call among them shows only in the
    // count of " error:" lines below.
    for (const auto entry :
         {android::FacebookHelper::test_login, android::FacebookHelper::test_log,
          android::GoogleServiceHelper::test_login, android::GoogleServiceHelper::test_iap,
          ios::FacebookHelper::test_login, ios::FacebookHelper::test_log, ios::IapHelper::test_login}) {
        entry();
    }
    drive().game().phone()->step(0);
    // Eleven of the calls above were given count: four in KelvoryUtils, three in each
    // FacebookHelper, and goods_init. The purchase has a callback of its own and does not add to
    // the number.
    EXPECT_EQ(replies, 11);
    EXPECT_THAT(methodsOf(drive().takeCalls()), testing::Contains("logout").Times(3));
    EXPECT_EQ(timesLogged(" error:"), 0);
}

TEST_F(BridgeModules, AFailedCallIsLoggedAndGivesNothing) {
    using namespace android::KelvoryUtils;
    // The same call works before it is broken, so the empty answer further down comes from the
    // failure alone.
    EXPECT_EQ(get_biggest_font(), "Serif");
    drive().phone().broken = {"logEventWnd", "get_package_name", "get_system_fonts", "IsProductAvailable"};
    // Both operands are evaluated only if the first is false, which is also what the test expects
    // of them.
    EXPECT_FALSE(logEventWnd("MainWnd") || ios::IapHelper::isAvailable());
    EXPECT_EQ(get_package_name(), std::nullopt);
    // Here a failed call gives an empty string, where get_package_name gives no value at all.
    EXPECT_EQ(get_biggest_font(), "");
    EXPECT_EQ(timesLogged("call com/kelvory/lib/KelvoryUtils logEventWnd error:-3"), 1);
}

TEST_F(BridgeModules, AReplyThatThrowsReachesTheErrorHookAndNotThePhone) {
    ios::FacebookHelper::login([](const std::string&) { throw std::runtime_error("bad reply"); });
    // The second login is waiting behind the one that throws, and must still get its reply in the
    // same step.
    ios::FacebookHelper::login(count);
    drive().game().phone()->step(0);
    EXPECT_THAT(drive().takeFaults(), ElementsAre(testing::HasSubstr("bad reply")));
    EXPECT_EQ(replies, 1);
}

}  // namespace
