// The offer of a rewarded video, and how leaving the shop leads to it.
#include "ShopPlay.h"
#include "app/Global.h"
#include "app/define/WndParams.h"
#include "app/manager/PopWindowManager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Type = app::AdBonusParams::Type;

// Every opener's answer goes into one list, in order of arrival. A test opens the window with
// offer(), then reads what press() or takeAnswers() returns.
class VideoOfferWnd : public ShopPlay {
protected:
    void offer(Type type, std::int64_t reward = 1) {
        app::Global.popwndMgr->open(
            window, app::AdBonusParams{type, reward, [this](bool watched) { answers_.push_back(watched); }});
        awaitWindow(window);
    }

    // Twice, as an impatient finger does. Returns all that the opener was told.
    std::vector<bool> press(const std::string& button) {
        // The place is looked up once, before the first tap, because that tap may close the window
        // and the button with it.
        const engine::Vec2 at = drive().node(window + "/" + button).worldBox().center();
        drive().tap(at);
        drive().tap(at);
        drive().wait(1);
        EXPECT_FALSE(isOpen(window));
        return takeAnswers();
    }

    // Empties the list as it reads it, so answers from an earlier offer can't be mistaken for new
    // ones.
    std::vector<bool> takeAnswers() { return std::exchange(answers_, {}); }

    // Events from opening the shop are thrown away in the middle, so whatever a test reads
    // afterwards comes from leaving it. The second at the end gives the offer time to appear.
    void visitShop() {
        open("ShopWnd");
        takeEvents();
        close("ShopWnd");
        drive().wait(1);
    }

    const std::string window = "InspiringADBonusWnd";

private:
    std::vector<bool> answers_;
};

TEST_F(VideoOfferWnd, EachVariantNamesItsRewardAndReportsItself) {
    struct Case {
        Type type;
        int reward;
        const char* lead;
        const char* prize;
        const char* picture;
        const char* logged;
    };
    startOn(Target::Android);
    // The coins' text carries the reward as a number, 50 here. The retrieve variant gets 0, since
    // its text names no amount.
    for (const Case& each : {Case{Type::InspiringAd2Coins, 50, "Watch a quick video to get", "50 FREE COINS",
                                  "commo_reward.png", "Close_Shop"},
                             Case{Type::InspiringAd2Items, 1, "Stuck? Watch a quick video to get",
                                  "1 FREE HINT", "offer_hint.png", "Free_Hint"},
                             Case{Type::InspiringAdRetrieve, 0, "Watch a quick video to get", "MORE GUESSES",
                                  "offer_revive.png", "Level_Restart"}}) {
        SCOPED_TRACE(each.logged);
        takeEvents();
        offer(each.type, each.reward);
        EXPECT_EQ(textOf(window + "/Text_1"), each.lead);
        EXPECT_EQ(textOf(window + "/Text_2"), each.prize);
        EXPECT_EQ(frameOf(window + "/Image_6"), each.picture);
        press("Button_ok");
        const std::string params = fmt::format(" [type@{}, Level@{}] 0", each.logged, kLevel);
        // The order matters: the offer is shown, the button is clicked, the video is watched.
        // Though the button is tapped twice, a second click event would fail the match.
        EXPECT_THAT(takeEvents(),
                    ElementsAre("ADPopups" + params, "RewardBtn_Click" + params,
                                testing::AllOf(HasSubstr("WatchRewardAd"), HasSubstr(each.logged))));
    }
    // Three videos were watched in the loop, one of each type.
    EXPECT_EQ(storedInt("Daily_watch_inspiringAD_times"), 1) << "only the coins count against the allowance";
}

TEST_F(VideoOfferWnd, TheOpenerHearsOnceWhateverHappens) {
    startOn(Target::Ios);
    for (const Type type : {Type::InspiringAd2Coins, Type::InspiringAdRetrieve, Type::InspiringAd2Items}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The phone's video is set before the tap, as the tap is what asks for it. Returning the
        // whole list, not just the last answer, is what proves that the opener hears no more than
        // once.
        const auto answersTo = [&](const char* button, Video video) {
            offer(type);
            drive().phone().video = video;
            return press(button);
        };
        EXPECT_THAT(answersTo("Button_close", Video::Watched), ElementsAre(false));
        EXPECT_THAT(answersTo("Button_ok", Video::Watched), ElementsAre(true));
        EXPECT_THAT(answersTo("Button_ok", Video::Abandoned), ElementsAre(false));
        // Nobody waits for the coins' answer, so a refused video is passed over in silence.
        EXPECT_EQ(answersTo("Button_ok", Video::None),
                  type == Type::InspiringAd2Coins ? std::vector<bool>() : std::vector{false});
        EXPECT_FALSE(isBlurred());
    }
}

TEST_F(VideoOfferWnd, ASecondOpenerIsNotLeftWaiting) {
    startOn(Target::Windows);
    offer(Type::InspiringAd2Items);
    offer(Type::InspiringAdRetrieve);
    // The second offer takes over the window, and the first opener is told false at once, before
    // any button is pressed. The "yes" that follows then belongs to the second opener alone.
    EXPECT_THAT(takeAnswers(), ElementsAre(false));
    EXPECT_THAT(press("Button_ok"), ElementsAre(true));
}

TEST_F(VideoOfferWnd, WorksWithNobodyToAnswer) {
    startOn(Target::Windows);
    for (const char* button : {"Button_ok", "Button_close"}) {
        // Opened without parameters, so there is no callback to call; press() still checks that
        // the window closes.
        open(window);
        press(button);
    }
}

TEST_F(VideoOfferWnd, LeavingTheShopInALevelPaysForAWatchedVideoOnly) {
    startOn(Target::Android);
    // The shop's offer depends on being in a level, so play has to begin before the visits.
    tapPlay();
    visitShop();
    press("Button_close");
    drive().phone().video = Video::Abandoned;
    visitShop();
    press("Button_ok");
    // One offer closed and one video abandoned: neither may pay.
    EXPECT_EQ(coins(), kCoins);

    drive().phone().video = Video::Watched;
    visitShop();
    EXPECT_TRUE(isBlurred());
    EXPECT_EQ(textOf(window + "/Text_2"), "25 FREE COINS");
    drive().tap(window + "/Button_ok");
    expectPrize("+25");
    // The coins of the watched video come on top of the untouched balance, once.
    EXPECT_EQ(coins(), kCoins + 25);
    EXPECT_FALSE(isBlurred());
}

TEST_F(VideoOfferWnd, LeavingTheShopOffersNothingThatCannotBeHad) {
    const auto missed = Contains("RewardAD_Fail [type@Close_Shop] 0");
    const auto eventsOfQuietVisit = [&](Video video) {
        drive().phone().video = video;
        visitShop();
        EXPECT_FALSE(isOpen(window));
        return takeEvents();
    };
    startOn(Target::Android);
    // Outside a level no offer is made, so even a phone without a video has nothing to report.
    EXPECT_THAT(eventsOfQuietVisit(Video::None), IsEmpty());
    EXPECT_THAT(eventsOfQuietVisit(Video::Watched), IsEmpty());

    tapPlay();
    // In a level the offer was due, and the lack of a video is logged as a missed one.
    EXPECT_THAT(eventsOfQuietVisit(Video::None), missed);

    // A count of 100 with its first watch at the start time uses up the day's allowance. The
    // relaunch makes the client read both values from the store.
    store("Daily_watch_inspiringAD_times", 100);
    store("Daily_first_watch_inspiringAD_tick", kStartTime);
    relaunch();
    tapPlay();
    // With the allowance spent no offer is due, so it does not count as missed, whether or not the
    // phone has a video. Other events may still occur, hence Not(missed) instead of IsEmpty().
    EXPECT_THAT(eventsOfQuietVisit(Video::Watched), Not(missed));
    EXPECT_THAT(eventsOfQuietVisit(Video::None), Not(missed));
}

}  // namespace
