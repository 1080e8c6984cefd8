// The shop and the sale offer: what they show, and buying by taps.
#include "ShopPlay.h"
#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/WndParams.h"
#include "app/manager/PopWindowManager.h"
#include "app/module/shop/ShopManager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

using Shop = ShopPlay;
using Sale = ShopPlay;

// The position counts the listed rows from 1 and is not the goods id.
std::string item(int position, const std::string& part) {
    return fmt::format("ShopWnd/Item_{}/{}", position, part);
}

// Goes through the window manager because the offer needs the goods id as a parameter.
void offerGoods(int goodsId) {
    app::Global.popwndMgr->open("SuperSaleWnd", app::SuperSaleParams{goodsId});
}

TEST_F(Shop, EachRowTellsWhatItsPackHolds) {
    // The sale pack stands second in the table on purpose: if it were listed, it would push the
    // later packs down a row and the checks on rows 2 to 4 would fail.
    patchGoods({{.id = 1, .cent = 500, .gold = 400},
                {.id = 101, .type = 2},
                {.id = 2, .cent = 990, .gold = 12500, .bonus = 12.5, .badge = "HOT", .noAds = 1},
                {.id = 3, .cent = 1'234'567, .badge = "BEST"},
                {.id = 4, .cent = 12'345'678, .badge = "NEW"}});
    startOn(Target::Windows);
    open("ShopWnd");

    // Zeros at the end of the price are dropped: 500 cents read "$5" and 990 read "$9.9".
    EXPECT_EQ(textOf(item(1, "Button_buy/Text_1")), "$5");
    for (const char* part : {"Text_2", "Text_3", "Image_6", "Image_7"})
        EXPECT_FALSE(shows(item(1, part))) << part;

    EXPECT_EQ(textOf(item(2, "Text_1")), "12,500");
    EXPECT_EQ(textOf(item(2, "Text_2")), "12.5%");
    EXPECT_EQ(textOf(item(2, "Button_buy/Text_1")), "$9.9");
    EXPECT_TRUE(shows(item(2, "Text_3")));
    EXPECT_TRUE(shows(item(2, "Image_6")));
    EXPECT_EQ(frameOf(item(2, "Image_7")), "Icon_Hot.png");
    EXPECT_EQ(frameOf(item(3, "Image_7")), "Icon_Best.png");
    // A badge without a picture of its own, here "NEW", hides the image.
    EXPECT_FALSE(shows(item(4, "Image_7")));

    EXPECT_FLOAT_EQ(drive().node(item(3, "Button_buy/Text_1")).scale(), 1);
    // One digit more makes the label shrink: 1234567 cents keep full size, 12345678 cents are
    // drawn at 0.9.
    EXPECT_FLOAT_EQ(drive().node(item(4, "Button_buy/Text_1")).scale(), 0.9F);
    EXPECT_FALSE(shows("ShopWnd/Item_5")) << "a sale pack is listed";
}

TEST_F(Shop, AndroidShowsTheStoresPriceOrElseTheTables) {
    patchGoods({{.id = 1, .cent = 500}});
    startOn(Target::Android);
    open("ShopWnd");
    // Both sources give the same amount, so the form tells them apart: "$5.00" comes from the
    // store and "$5" from the table.
    EXPECT_EQ(textOf(item(1, "Button_buy/Text_1")), "$5.00");
    close("ShopWnd");

    drive().phone().broken = {"getPrice"};
    open("ShopWnd");
    EXPECT_EQ(textOf(item(1, "Button_buy/Text_1")), "$5");
}

TEST_F(Shop, APatchedTableOfEightPacksScrollsToTheLastOfThem) {
    std::vector<Pack> packs;
    // Each pack holds as many coins as its id, so the balance after a purchase tells which one was
    // sold.
    for (int id = 1; id <= 8; ++id) packs.push_back({.id = id, .gold = id});
    patchGoods(packs);
    startOn(Target::Windows);
    open("ShopWnd");
    EXPECT_EQ(frameOf(item(5, "Image_4")), "Icon_Goods_5.png");
    // The icons follow the position up to a limit: the fifth row has picture 5, the eighth has
    // picture 6.
    EXPECT_EQ(frameOf(item(8, "Image_4")), "Icon_Goods_6.png");

    const engine::Vec2 from = drive().node(item(4, "Button_buy")).worldBox().center();
    drive().drag(from, from + engine::Vec2{0, 500}, 0.5);
    drive().wait(1);
    drive().tap(item(1, "Button_buy"));
    EXPECT_EQ(coins(), kCoins + 1);
}

TEST_F(Shop, NoPackAndNoCloseButtonIsOutOfSightOnAnyScreen) {
    // The third is the widest screen on which the shop still follows the width.
    for (const auto& [width, height] : {std::pair{1080, 2340}, {768, 1364}, {946, 1364}, {768, 1024}}) {
        SCOPED_TRACE(width);
        // The size is set before the start, and kill() at the end of each round makes the next one
        // begin with a new game.
        options.size = {width, height};
        startOn(Target::Windows);
        open("ShopWnd");
        const auto expectWithin = [&](const std::string& path, const engine::Rect& bounds) {
            const engine::Rect box = drive().node(path).worldBox();
            // The boxes are upright rectangles, so two opposite corners inside the bounds mean
            // that the whole box is inside.
            EXPECT_TRUE(bounds.contains({box.x, box.y}) && bounds.contains({box.right(), box.top()})) << path;
        };
        const engine::Size screen = engine::screenSize();
        expectWithin("ShopWnd/Button_close", {0, 0, screen.width, screen.height});
        expectWithin("ShopWnd/ScrollView_1", {0, 0, screen.width, screen.height});
        const int packs = static_cast<int>(app::Global.shopMgr->getGoodsByType(1).size());
        for (int position = 1; position <= packs; ++position) {
            // Measured against the scroll view and not the screen, since a button beyond the
            // view's edge cannot be seen even if the screen has room for it. Nothing is scrolled
            // beforehand.
            expectWithin(item(position, "Button_buy"), drive().node("ShopWnd/ScrollView_1").worldBox());
        }
        kill();
    }
}

TEST_F(Shop, OnlyThePlayersOwnVisitsAreCountedAndReported) {
    startOn(Target::Android);
    // Drops the events of the start.
    takeEvents();
    open("ShopWnd");
    close("ShopWnd");
    EXPECT_EQ(storedInt("openShopTimes"), 0);

    drive().tap("MainWnd/Button_Shop");
    awaitWindow("ShopWnd");
    close("ShopWnd");
    EXPECT_THAT(takeEvents(), ElementsAre("Hit [type@IAP] 0"));

    // In a challenge the same click reports a second event that names the level. The counter ends
    // at 2: one tap in the lobby and this direct call.
    app::Global.role->isChallenge = true;
    app::Global.shopMgr->onClickShop();
    EXPECT_THAT(takeEvents(), ElementsAre("Hit [type@IAP] 0", "DailyChallenge_Hit [type@Shop, Level@1] 0"));
    EXPECT_EQ(storedInt("openShopTimes"), 2);
}

TEST_F(Shop, TheBannerMakesWayAndComesBack) {
    startOn(Target::Android);
    tapPlay();
    const auto bannerShows = [] {
        return engine::Director::get().overlay().find("StandInBanner") != nullptr;
    };
    // Without a banner to begin with, the check that it is hidden would prove nothing.
    ASSERT_TRUE(bannerShows());
    open("ShopWnd");
    EXPECT_FALSE(bannerShows());
    close("ShopWnd");
    EXPECT_TRUE(bannerShows());
}

TEST_F(Shop, APayingPlayerIsNotPromisedTheEndOfAdvertsAgain) {
    startOn(Target::Windows);
    open("ShopWnd");
    // The promise must be there before the purchase, or its absence afterwards would mean nothing.
    ASSERT_TRUE(shows(item(2, "Image_6")));
    drive().tap(item(1, "Button_buy"));
    expectPrize("+400");
    open("ShopWnd");
    EXPECT_FALSE(shows(item(2, "Image_6")));
}

TEST_F(Shop, BuyingInALevelLeadsStraightBackToItWithTheNewBalance) {
    startOn(Target::Android);
    tapPlay();
    drive().tap("GameWnd/Button_Coin");
    awaitWindow("ShopWnd");
    drive().tap(item(1, "Button_buy"));
    expectPrize("+400");
    // The shop has closed along with the prize. The balance is the first 1000 coins plus 400.
    EXPECT_THAT(drive().windows(), ElementsAre("GameWnd"));
    EXPECT_EQ(textOf("GameWnd/Text_Coin"), "1,400");
}

TEST_F(Sale, ShowsItsPackWithOrWithoutABonus) {
    patchGoods({{.id = 7, .type = 2, .cent = 499, .gold = 800},
                {.id = 8, .type = 2, .cent = 500, .gold = 4000, .bonus = 150}});
    startOn(Target::Android);
    offerGoods(7);
    awaitWindow("SuperSaleWnd");
    EXPECT_EQ(textOf("SuperSaleWnd/Text_desc"), "800 COINS FOR ONLY $4.99");
    // A pack without a bonus hides the bonus number and the two images.
    for (const char* part : {"bmf_more", "Image_7", "Image_3"})
        EXPECT_FALSE(shows(fmt::format("SuperSaleWnd/{}", part))) << part;
    EXPECT_TRUE(isBlurred());
    close("SuperSaleWnd");
    EXPECT_FALSE(isBlurred());

    offerGoods(8);
    awaitWindow("SuperSaleWnd");
    // Even on Android the offer writes "$5" for 500 cents, where the shop shows the store's
    // "$5.00".
    EXPECT_EQ(textOf("SuperSaleWnd/Text_desc"), "4,000 COINS FOR ONLY $5");
    EXPECT_EQ(textOf("SuperSaleWnd/bmf_cost"), "x4,000");
    // The bonus is the bare number here; a row of the shop adds a percent sign.
    EXPECT_EQ(textOf("SuperSaleWnd/bmf_more"), "150");
}

TEST_F(Sale, GoodsThatDoNotExistOpenNothing) {
    startOn(Target::Windows);
    offerGoods(999);
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    EXPECT_FALSE(isBlurred());
}

// One buy button, of a pack of 2,400 coins.
struct Counter {
    const char* window;
    const char* button;
};
constexpr Counter kShop{"ShopWnd", "ShopWnd/Item_3/Button_buy"};
constexpr Counter kSale{"SuperSaleWnd", "SuperSaleWnd/Button_buy"};

class Buying : public ShopPlay, public testing::WithParamInterface<Counter> {
protected:
    void openOn(Target target) {
        startOn(target);
        open(window);
    }

    // One failed try: the tip appears, the window stays on top and no coins arrive. The long wait
    // at the end keeps this tip apart from that of the next try in the same window.
    void expectRefusal(Store behaviour, const std::string& tip) {
        SCOPED_TRACE(tip);
        drive().phone().store = behaviour;
        drive().tap(button);
        drive().wait(0.5);
        EXPECT_EQ(textOf("TipsMsg/tipText"), tip);
        EXPECT_EQ(drive().windows().back(), window);
        EXPECT_EQ(coins(), kCoins);
        drive().wait(4);
    }

    void expectSale() {
        drive().phone().store = Store::Sells;
        drive().tap(button);
        expectPrize("+2,400");
        EXPECT_EQ(coins(), kCoins + 2400);
        // One window left means that the buying window has closed too, and the lobby remains.
        EXPECT_EQ(drive().windows().size(), 1U);
        EXPECT_FALSE(isBlurred());
    }

    // Returns the means to answer in the store's place.
    platform::NativeCallback buyFromSilentStore() {
        // The purchase stays open until the test calls the returned callback, so a test can choose
        // what happens to the window before the answer.
        drive().phone().store = Store::Silent;
        drive().tap(button);
        return callbackOf(drive().takeCalls(), "buyRequest");
    }

    // Strings, so that button names can be added with +. The Counter holds plain pointers because
    // its values are constexpr.
    const std::string window = GetParam().window;
    const std::string button = GetParam().button;
    // Lies beneath, so that a blur lowered twice would show.
    const std::string other = "InspiringADBonusWnd";
};

INSTANTIATE_TEST_SUITE_P(, Buying, testing::Values(kShop, kSale),
                         [](const auto& each) { return std::string(each.param.window); });

TEST_P(Buying, TheDesktopSellsAtOnce) {
    openOn(Target::Windows);
    expectSale();
}

TEST_P(Buying, AndroidSaysWhyItFailedAndLetsThePlayerTryAgain) {
    openOn(Target::Android);
    // The tries share one window. Each tap works only if the refusal before it has freed the
    // button again, and the last try has to succeed.
    expectRefusal(Store::Cancels, "Purchase cancelled.");
    expectRefusal(Store::Fails, "The store ran into a problem.");
    expectRefusal(Store::Forges, "The purchase did not go through.");
    expectRefusal(Store::Down, "The store cannot be reached.");
    expectSale();
}

TEST_P(Buying, IosSaysThatItFailedAndLetsThePlayerTryAgain) {
    openOn(Target::Ios);
    for (const Store behaviour : {Store::Cancels, Store::Fails, Store::Forges, Store::Down}) {
        // Here the four causes share one text, unlike on Android.
        expectRefusal(behaviour, "PURCHASE FAILED");
    }
    expectSale();
}

TEST_P(Buying, AStoreThatNeverStartedDoesNotLockTheButton) {
    options.platform = Target::Android;
    // The store is already down when the game starts, hence another tip than in the test above,
    // where it goes down later.
    drive().phone().store = Store::Down;
    openOn(Target::Android);
    expectRefusal(Store::Down, "The store is not ready yet.");
    EXPECT_TRUE(drive().node(button).takesTouches());
}

TEST_P(Buying, AStoreThatNeverRepliesLeavesAWayOut) {
    openOn(Target::Android);
    drive().phone().store = Store::Silent;
    drive().tap(button);
    drive().wait(5);
    // With no answer the button stays locked, and closing the window is what is left to the
    // player.
    EXPECT_FALSE(drive().node(button).takesTouches());
    close(window);
    EXPECT_FALSE(isBlurred());

    open(window);
    // The first request is still open, so a store that would now sell is refused too, even from a
    // new window.
    expectRefusal(Store::Sells, "Another purchase is under way.");
}

TEST_P(Buying, CoinsThatArriveWhileTheWindowHidesAreShownAndTheBlurFallsOnce) {
    startOn(Target::Ios);
    open(other);
    open(window);
    const auto reply = buyFromSilentStore();
    drive().tap(window + "/Button_close");
    // The tap has begun the closing, but the window must still be there. Were it already gone, the
    // answer below would come too late for what is tested.
    ASSERT_TRUE(isOpen(window));
    reply({"order###receipt"});

    expectPrize("+2,400");
    EXPECT_EQ(coins(), kCoins + 2400);
    // The window beneath still needs the blur. It goes when that one closes, and would be gone
    // already if the answer and the closing had each lowered it.
    EXPECT_TRUE(isBlurred());
    close(other);
    EXPECT_FALSE(isBlurred());
}

TEST_P(Buying, AnAnswerAfterTheWindowHasGoneStillReachesThePlayer) {
    openOn(Target::Ios);
    auto reply = buyFromSilentStore();
    close(window);
    // The failure must be told although the window that asked is closed.
    reply({"-1"});
    EXPECT_EQ(textOf("TipsMsg/tipText"), "PURCHASE FAILED");

    open(window);
    // This answer belongs to a window that is closed and opened again before it comes. The coins
    // must arrive, while the new window stays open with its blur.
    reply = buyFromSilentStore();
    close(window);
    open(window);
    reply({"order###receipt"});
    expectPrize("+2,400");
    EXPECT_EQ(coins(), kCoins + 2400);
    EXPECT_THAT(drive().windows(), Contains(window)) << "the window that was opened since has been closed";
    EXPECT_TRUE(isBlurred());
}

}  // namespace
