#include <filesystem>

#include "engine/EngineTest.h"
#include "engine/widget/Panel.h"
#include "phone/StandInPhone.h"

namespace {

namespace fs = std::filesystem;
using phone::StandInPhone;
using platform::NativeKind;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kUtilities = "com/kelvory/lib/KelvoryUtils";

class Phone : public EngineTest {
protected:
    // Resources are found relative to the test binary and not to the working directory, so the
    // tests can be started from anywhere.
    Phone() {
        system.files().addSearchPath(fs::canonical("/proc/self/exe").parent_path() / "../share/quembry/res");
    }

    // Steps the phone before the engine in each frame, so the engine's step already sees what the
    // phone has just changed. A part of a frame counts as a whole one.
    void run(double seconds) {
        for (; seconds > 0; seconds -= kFrame) {
            device.step(kFrame);
            step();
        }
    }

    StandInPhone device{StandInPhone::Pace::ByHand};
    std::vector<std::string> replies;
    bool takesReplies = true;
    // Records only the first text of each reply, and at() throws if there is none. The returned
    // value tells the phone whether the game has taken the reply.
    const platform::NativeCallback note = [this](const std::vector<std::string>& texts) {
        replies.push_back(texts.at(0));
        return takesReplies;
    };
};

TEST_F(Phone, ACallWithAWrongNameOrWrongArgumentsFails) {
    EXPECT_TRUE(device.callAndroid(kUtilities, "logEventWnd", {"w"}, NativeKind::None).ok);
    EXPECT_TRUE(device
                    .callIos("PlatformTool", "logEvent",
                             {{"event", "e"}, {"length", 1}, {"key1", "k"}, {"val1", "v"}})
                    .ok);
    // Each of these departs from a correct call in one respect, such as a class without its
    // package, a missing or surplus argument, a wrong type or a wrong kind of result. The last one
    // announces two pairs by its length but brings only one.
    const platform::NativeResult wrong[] = {
        device.callAndroid("KelvoryUtils", "logEventWnd", {"w"}, NativeKind::None),
        device.callAndroid(kUtilities, "logEventWindow", {"w"}, NativeKind::None),
        device.callAndroid(kUtilities, "logEventWnd", {}, NativeKind::None),
        device.callAndroid(kUtilities, "logEventWnd", {"w", "w"}, NativeKind::None),
        device.callAndroid(kUtilities, "logEventWnd", {1}, NativeKind::None),
        device.callAndroid(kUtilities, "logEventWnd", {"w"}, NativeKind::Text),
        device.callIos("PellorkUtils", "logEventWnd", {{"title", "w"}}),
        device.callIos("PellorkUtils", "logEventWnd", {{"name", "w"}, {"more", "x"}}),
        device.callIos("IAPHelper", "buyRequest", {{"id", "sku"}, {"callback", note}, {"cent", "99"}}),
        device.callIos("PlatformTool", "logEvent",
                       {{"event", "e"}, {"length", 2}, {"key1", "k"}, {"val1", "v"}})};
    // The distance from the start of the array is the index of the call that should have failed.
    for (const auto& result : wrong) EXPECT_FALSE(result.ok) << &result - wrong;
}

TEST_F(Phone, AVideoCoversTheGameAndHoldsItsClockUntilTheRewardIsIn) {
    auto& button = scene().add<engine::Panel>(director.screenSize());
    button.setTouchEnabled(true);
    // Due after 0.3 seconds of the game's clock. If that clock ran on under the video, this entry
    // would be there after the first two seconds; since it must come after the "1", the reward is
    // in before the clock resumes.
    scene().after(0.3, [this] { replies.emplace_back("the game looks"); });

    device.callIos("PlatformTool", "showRewardedAD", {{"callback", note}, {"name", "reward"}});
    run(2);
    EXPECT_EQ(director.touchTarget({100, 700}), nullptr);
    EXPECT_THAT(replies, IsEmpty());
    run(2);
    EXPECT_THAT(replies, ElementsAre("1", "the game looks"));
    EXPECT_EQ(director.touchTarget({100, 700}), &button);
}

TEST_F(Phone, AdvertsAskedForTogetherPlayInTurnAndGiveTheScreenBack) {
    device.switches().video = phone::Switches::Video::Abandoned;
    device.callIos("PlatformTool", "showInterstitialAD", {{"name", "complete"}});
    device.callIos("PlatformTool", "showRewardedAD", {{"callback", note}, {"name", "reward"}});
    run(2);
    // Two adverts were asked for, yet only one lies on the overlay at 2 seconds; by 3 seconds both
    // are over. The abandoned video gives no reply.
    EXPECT_EQ(director.overlay().children().size(), 1);
    run(1);
    EXPECT_FALSE(director.overlay().hasChildren());
    EXPECT_THAT(replies, IsEmpty());
}

TEST_F(Phone, TheBannerTakesTheStripThatItReports) {
    director.setContentScaleFactor(2);
    device.switches().banner = 120;
    // Showing the banner twice must not stack two of them, as the single hide below has to clear
    // the overlay.
    for (int twice = 0; twice < 2; ++twice)
        device.callIos("PlatformTool", "showADBar", {{"name", "HomeBanner"}});
    // The switch counts in pixels and the box in scaled units, so 120 at a scale of 2 is 60 high.
    EXPECT_EQ(director.overlay().children().at(0)->worldBox(), (engine::Rect{0, 0, 768, 60}));
    device.callIos("PlatformTool", "hideADBar", {{"name", "HomeBanner"}});
    EXPECT_FALSE(director.overlay().hasChildren());
}

TEST_F(Phone, ATransactionIsOfferedUntilTheGameHasTakenIt) {
    takesReplies = false;
    device.callIos("IAPHelper", "buyRequest", {{"id", "sku"}, {"callback", note}});
    device.step(kFrame);
    replies.clear();
    // Each turn is a fresh phone, as after a restart. The first offer is refused and so comes
    // again, the second is taken, and the third phone has nothing left to offer: two replies in
    // all.
    for (const bool takes : {false, true, true}) {
        takesReplies = takes;
        StandInPhone next(StandInPhone::Pace::Driven);
        next.callIos("IAPHelper", "checkRestore", {{"callback", note}});
        next.step(kFrame);
    }
    EXPECT_THAT(replies, ElementsAre("sku", "sku"));
}

TEST_F(Phone, ItsKeyIsKeptForItsOwnerAloneAndDamagedFilesAreReplaced) {
    const std::string key = device.publicKey();
    EXPECT_EQ(StandInPhone(StandInPhone::Pace::Driven).publicKey(), key);
    // Compares the whole set of permissions, so a right for the group or for others fails too.
    EXPECT_EQ(fs::status(data.path() + "phone/store-key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    data.write("phone/store-key", "damaged");
    // This is well-formed JSON whose values have the wrong types, so parsing alone does not reveal
    // the damage.
    data.write("phone/ios-store.json", R"({"sold": 1, "open": [3]})");
    StandInPhone next(StandInPhone::Pace::Driven);
    EXPECT_NE(next.publicKey(), key);
    EXPECT_TRUE(next.callIos("IAPHelper", "buyRequest", {{"id", "sku"}, {"callback", note}}).ok);
}

}  // namespace
