/*
 * Checks that every pack the store charges for is credited exactly once, whatever interrupts the
 * purchase. A purchase saves a pending record, asks the store, credits the coins when the reply
 * arrives and on Android then consumes the order. An order whose reply was lost is found by the
 * recovery shortly after a start. The simulated store keeps its own ledger of open orders and
 * sales, which tests compare with the saved coins. Most cases run on both phones, and their usual
 * shape is to disturb a purchase, start again, let the recovery run and call expectSettled.
 */
#include <filesystem>
#include <list>

#include "app/Global.h"
#include "app/manager/SchedulerManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/charge/ChargeManager.h"
#include "app/module/shop/ShopManager.h"
#include "support/FullDisk.h"
#include "support/game/GameTest.h"
#include "support/game/NativeCalls.h"

namespace {

using app::Global;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Store = phone::Switches::Store;
using Outcome = std::pair<int, std::optional<int>>;

constexpr int kPack = 1;
constexpr int kPackCoins = 400;
constexpr int kSalePack = 102;
constexpr int kSaleCoins = 2400;
constexpr std::int64_t kPurse = 1000;
// Long enough in the background that the return restarts the game.
constexpr std::int64_t kLongAbsence = 1201;
// A result of 1 without a code means that the coins were credited.
const Outcome kCredited{1, std::nullopt};

class Charge : public GameTest {
protected:
    explicit Charge(Target target = Target::Windows) {
        options.platform = target;
        seedPlayer(7, kPurse);
    }

    bool onAndroid() const { return options.platform == Target::Android; }
    // A failure that carries no code of its own is 0 on Android and -1 elsewhere.
    Outcome failure() const { return {onAndroid() ? 0 : -1, std::nullopt}; }
    std::string buyMethod() const { return onAndroid() ? "buy" : "buyRequest"; }
    std::int64_t gained() { return coins() - kPurse; }

    // Far enough for the store to be ready, and short of the recovery.
    void startStore() {
        drive().start();
        // The recovery needs about another second, so a test can act between this point and
        // recover().
        drive().wait(0.2);
    }
    void recover() { drive().wait(1.5); }
    void startAndRecover() {
        kill();
        startStore();
        recover();
        // Drops the calls of the launch and the recovery, so that a test sees only what its own
        // purchase does.
        drive().takeCalls();
    }

    void request(int goods) {
        // The callback adds to outcomes and does not replace anything, so a buyer who is told
        // twice shows up as two entries.
        Global.chargeMgr->buy(
            goods, [this](int result, std::optional<int> code) { outcomes.emplace_back(result, code); });
    }
    // Every callback that the purchase brought.
    std::vector<Outcome> buy(int goods, Store store = Store::Sells) {
        drive().phone().store = store;
        request(goods);
        drive().wait(0.1);
        // Hands the outcomes over and leaves the list empty for the next purchase. Replies to an
        // earlier request that arrive during the wait are included.
        return std::exchange(outcomes, {});
    }

    // Leaves an order that the store has charged for and the game has not heard of.
    void killAfterCharge(int goods) {
        startAndRecover();
        buy(goods, Store::Silent);
        kill();
    }

    // The store has nothing more to report, and would sell the pack again.
    void expectSettled(std::int64_t expectedGain) {
        EXPECT_EQ(gained(), expectedGain);
        startAndRecover();
        EXPECT_EQ(gained(), expectedGain);
        EXPECT_EQ(app::pendingOrderData, std::nullopt);
        EXPECT_THAT(ledger(), HasSubstr(R"("open": [])"));
        EXPECT_THAT(buy(kPack), ElementsAre(kCredited));
    }

    std::string ledger() {
        const platform::Files& files = drive().game().system().files();
        const char* name = onAndroid() ? "phone/android-store.json" : "phone/ios-store.json";
        // The store writes its ledger at the first sale or later, so a missing file reads as one
        // with no orders.
        return files.read(files.writablePath() + name).value_or(R"({"open": [], "sold": 0})");
    }

    std::vector<Outcome> outcomes;
};

class AndroidCharge : public Charge {
protected:
    AndroidCharge() : Charge(Target::Android) {}
};

class IosCharge : public Charge {
protected:
    IosCharge() : Charge(Target::Ios) {}
};

class PhoneCharge : public Charge, public testing::WithParamInterface<platform::Target> {
protected:
    PhoneCharge() : Charge(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(On, PhoneCharge, testing::Values(platform::Target::Android, platform::Target::Ios),
                         [](const auto& each) { return std::string(platform::targetName(each.param)); });

TEST_F(Charge, TheDesktopCreditsEveryPurchaseAtOnce) {
    startStore();
    // No frame passes between these requests, so on the desktop the callbacks must come from
    // within buy() itself. Goods 999 are not in the table and give -1000.
    request(kPack);
    request(kPack);
    request(999);
    EXPECT_THAT(outcomes, ElementsAre(kCredited, kCredited, Outcome(0, -1000)));
    EXPECT_EQ(gained(), 2 * kPackCoins);
    // Two packs at 99 cents each.
    EXPECT_EQ(storedInt("RechargeCent"), 198);
    EXPECT_EQ(storedText("PayGoodInfo"), "{}");
    EXPECT_EQ(app::UserStrategy::level(), 2001);
}

TEST_P(PhoneCharge, OnlyASaleBringsCoins) {
    struct Case {
        Store store;
        Outcome android;
        Outcome ios;
    };
    // Android passes on the store's own code, such as 1 for a cancelled purchase, while iOS tells
    // only a cancellation (0) from a failure (-1).
    const Case cases[] = {{Store::Cancels, {0, 1}, {0, std::nullopt}},
                          {Store::Fails, {0, 6}, {-1, std::nullopt}},
                          {Store::Forges, {0, std::nullopt}, {-1, std::nullopt}},
                          {Store::Down, {0, 2}, {-1, std::nullopt}}};
    startAndRecover();
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.store));
        const Outcome expected = onAndroid() ? each.android : each.ios;
        EXPECT_THAT(buy(kPack, each.store), ElementsAre(expected));
        EXPECT_EQ(storedText("PayGoodInfo"), "{}");
        const auto calls = spell(drive().takeCalls());
        EXPECT_THAT(calls, Not(Contains(HasSubstr("consume"))));
        // A cancellation is logged for a result of 0, which covers every Android case here but
        // only the cancelled one on iOS.
        EXPECT_THAT(calls, Contains(HasSubstr("Buy_cancel")).Times(expected.first == 0 ? 1 : 0));
    }
    EXPECT_EQ(app::UserStrategy::level(), 1003);
    expectSettled(0);
    // The call above has just bought a pack as its last step, so the gain is now 400.
    expectSettled(kPackCoins);
    EXPECT_EQ(timesLogged("stand-in-token") + timesLogged("stand-in-receipt"), 0);
}

TEST_P(PhoneCharge, AStoreThatIsDownRefusesAndKeepsWhatItOwes) {
    killAfterCharge(kPack);
    drive().phone().store = Store::Down;
    startStore();
    recover();
    // The store is down, so the request is refused with -2001, and the order from before the kill
    // has to stay open for a later start.
    EXPECT_THAT(buy(2), ElementsAre(Outcome(0, -2001)));
    EXPECT_EQ(gained(), 0);
    startAndRecover();
    expectSettled(kPackCoins);
}

TEST_P(PhoneCharge, ASecondRequestDoesNotDisturbThePurchaseInFlight) {
    startAndRecover();
    request(kPack);
    // The second request is refused with -2002 at once, before the first has its reply, and the
    // first must still be credited to its own buyer.
    EXPECT_THAT(buy(2), ElementsAre(Outcome(0, -2002), kCredited));
    expectSettled(kPackCoins);
}

TEST_P(PhoneCharge, APackPaidForBeforeAKillIsCreditedAndShownAtTheNextStart) {
    killAfterCharge(kSalePack);
    EXPECT_EQ(gained(), 0);
    drive().start();
    // The pack was paid for in an earlier run and has no buyer waiting, so the prize window is
    // what tells the player of it.
    awaitWindow("PrizeWnd");
    EXPECT_EQ(storedInt("RechargeCent"), 299);
    EXPECT_EQ(storedText("PayGoodInfo"), "{}");
    EXPECT_EQ(app::UserStrategy::level(), 2001);
    awaitClosed("PrizeWnd");
    expectSettled(kSaleCoins);
}

TEST_P(PhoneCharge, APackCreditedAfterTheLobbyHasOpenedShowsInItsBalance) {
    killAfterCharge(kPack);
    startStore();
    // Stopping the scheduler holds the recovery back until the lobby is open; the assertion on the
    // gain proves that the order of events is the intended one.
    Global.schedulerMgr->stop();
    awaitWindow("MainWnd");
    ASSERT_EQ(gained(), 0);
    Global.schedulerMgr->start();
    recover();
    // The purse of 1000 and the 400 coins of the pack, shown by a lobby that was already open.
    EXPECT_EQ(textOf("MainWnd/Text_Coin"), "1,400");
}

TEST_P(PhoneCharge, ARestartBetweenTheChargeAndItsReplyLosesNothing) {
    startAndRecover();
    request(kPack);
    drive().away(kLongAbsence);
    drive().wait(3);
    // The buyer belonged to the game before the restart and is not called; the recovery credits
    // the order instead.
    EXPECT_THAT(outcomes, IsEmpty());
    expectSettled(kPackCoins);
}

// A copy of the data folder is exactly what a kill at that moment leaves. One is taken inside every native
// call of a purchase and of a recovery, and after each frame of the purchase.
TEST_P(PhoneCharge, AKillAtAnyMomentEndsWithExactlyTheCoinsThatWerePaidFor) {
    // A list does not move its elements when it grows, so each folder stays where it was created.
    std::list<TempFolder> kills;
    // The default argument lets the same function serve as the phone's observer and be called
    // directly between frames.
    const auto takeCopy = [&](const phone::Call& = {}) {
        std::filesystem::copy(folder.path(), kills.emplace_back().path(),
                              std::filesystem::copy_options::recursive);
    };
    startAndRecover();
    drive().game().phone()->setObserver(takeCopy);
    request(kPack);
    for (int frame = 0; frame < 2; ++frame) {
        drive().frame();
        takeCopy();
    }
    drive().game().phone()->setObserver({});
    // Leaves a second order that is charged but not credited, so that the copies taken next show a
    // recovery with work to do.
    killAfterCharge(kPack);
    startStore();
    drive().game().phone()->setObserver(takeCopy);
    recover();
    kill();

    std::set<int> salesSeen;
    for (const TempFolder& left : kills) {
        options.dataDir = left.path();
        // Takes the one digit that follows the 8 characters of the search text, so it works for up
        // to nine sales.
        const int sales = ledger().at(ledger().find(R"("sold": )") + 8) - '0';
        salesSeen.insert(sales);
        startAndRecover();
        // The store's count of sales is the measure: a copy with 2 sales must come to 800 coins
        // and 198 cents, whatever the game had saved by then.
        EXPECT_EQ(gained(), sales * kPackCoins);
        EXPECT_EQ(storedInt("RechargeCent"), sales * 99);
        EXPECT_EQ(app::UserStrategy::level(), sales > 0 ? 2001 : 1003);
        EXPECT_THAT(ledger(), HasSubstr(R"("open": [])"));
        kill();
    }
    // Guards the test itself: copies from before the first charge, after it and after the second
    // must all have been taken.
    EXPECT_THAT(salesSeen, ElementsAre(0, 1, 2));
}

TEST_P(PhoneCharge, APaidOrderIsCreditedEvenIfItsPendingRecordIsLost) {
    killAfterCharge(kSalePack);
    // Neither entry has the expected shape. Reading them must not stop the recovery, which credits
    // by the order that the store reports.
    store("PayGoodInfo", R"({"x": {"goodsid": []}, "y": 3})");
    startAndRecover();
    expectSettled(kSaleCoins);
}

TEST_P(PhoneCharge, APaidPackThatHasLeftTheTableWaitsUntilItIsBack) {
    killAfterCharge(kPack);
    // Pack 1 now has other store identifiers, so the product in the open order matches nothing in
    // the table. The order has to stay open and uncredited.
    patch("data/shop.json", R"([{"goods_id": 1, "type": 1, "play_id": "other", "iap_id": "other", "cent": 9,
        "gold": 9, "addition_percent": {"x": 0}, "special_illustration": "", "show_no_ads": 0, "displayName": ""}])");
    startAndRecover();
    EXPECT_EQ(gained(), 0);
    kill();
    // Removes the patched table, and with it the obstacle to crediting the old order.
    std::filesystem::remove_all(folder.path() + "deploy");
    startAndRecover();
    expectSettled(kPackCoins);
}

TEST_P(PhoneCharge, ABuyCallThatCannotBeMadeFailsOnceAndFreesTheShop) {
    startAndRecover();
    drive().phone().broken = {buyMethod()};
    // The failed call must also release the purchase in flight, or the next one would be refused
    // with -2002.
    EXPECT_THAT(buy(kPack), ElementsAre(failure()));
    drive().phone().broken.clear();
    EXPECT_THAT(buy(kPack), ElementsAre(kCredited));
    expectSettled(kPackCoins);
}

TEST_P(PhoneCharge, AReplyThatMakesNoSenseFailsOnceAndLeavesTheOrderToTheNextStart) {
    std::int64_t paidFor = 0;
    for (const char* nonsense :
         {"", "<html>", "[1]", R"({"result": "1"})", R"({"result": "1", "data": "{}@@@"})", "###x"}) {
        SCOPED_TRACE(nonsense);
        startAndRecover();
        // The order of the previous round was credited by the recovery in this round's start, so
        // the gain is 400 more each time and 2400 after all six replies.
        EXPECT_EQ(gained(), paidFor);
        buy(kPack, Store::Silent);
        const auto reply = callbackOf(drive().takeCalls(), buyMethod());
        reply({nonsense});
        // The same reply again must change nothing: a single outcome is expected for the two.
        reply({nonsense});
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(failure()));
        // The pending record survives an unreadable reply, because the store may have charged for
        // the pack, as it has here.
        EXPECT_THAT(storedText("PayGoodInfo"), HasSubstr("handful"));
        EXPECT_THAT(buy(2, Store::Cancels), ElementsAre(testing::Pair(0, testing::Ne(-2002))));
        paidFor += kPackCoins;
    }
    startAndRecover();
    expectSettled(paidFor);
}

TEST_P(PhoneCharge, ABuyerThatThrowsCostsNeitherTheCoinsNorTheShop) {
    startAndRecover();
    Global.chargeMgr->buy(kPack, [](int, std::optional<int>) { throw std::runtime_error("broken window"); });
    drive().wait(0.1);
    EXPECT_THAT(drive().takeFaults(), ElementsAre(HasSubstr("broken window")));
    // The buyer's exception must leave the shop free, and the coins of both packs arrive, 800 in
    // all.
    EXPECT_THAT(buy(kPack), ElementsAre(kCredited));
    expectSettled(2 * kPackCoins);
}

TEST_P(PhoneCharge, AFullDiskStopsAPurchaseBeforeTheStoreIsAskedAndLosesNoneAfter) {
    startAndRecover();
    {
        const FullDisk full;
        // The pending record cannot be saved, so the purchase fails before the store is asked and
        // nothing is charged.
        EXPECT_THAT(buy(kPack), ElementsAre(failure()));
    }
    EXPECT_THAT(methodsOf(drive().takeCalls()), Not(Contains(buyMethod())));

    request(kPack);
    {
        const FullDisk full;
        // The store's reply arrives while the credit cannot be saved. Consuming the order now
        // would lose the coins, so it has to stay open.
        drive().frame();
        EXPECT_THAT(methodsOf(drive().takeCalls()), Not(Contains("consume")));
        // The kill comes while the disk is still full, so the old game gets no chance to save the
        // credit after all.
        kill();
    }
    outcomes.clear();
    startAndRecover();
    expectSettled(kPackCoins);
}

TEST_F(AndroidCharge, ASaleIsLoggedAndThenConsumed) {
    startAndRecover();
    // The fraction of a second shows up in the payload but not in the order number, which uses
    // whole seconds. A quarter is exact in binary and so prints without rounding.
    drive().game().system().clock() = platform::Clock(1'772'460'000.25);
    request(kPack);
    drive().frame();
    EXPECT_THAT(
        spell(drive().takeCalls()),
        ElementsAre("KelvoryUtils.logEventNew('Buy_click', 'Product_ID', 'quembry.coins.handful')",
                    "GoogleServiceHelper.buy('quembry.coins.handful', '0@1@@1@1772460000.25', <reply>)",
                    "FacebookHelper.logEvent('quembry.coins.handful')",
                    "GoogleServiceHelper.getPriceDetail('quembry.coins.handful')",
                    "PlatformTool.hideADBar('HomeBanner')",
                    "PlatformTool.logEvent('Brannow_Buy_99', [Level@7], 0)",
                    "PlatformTool.logBIPurchase([google, 1, Handful of Coins, 99, 99, USD, SI.1772460000-1])",
                    "PlatformTool.logFacebookPurchase('Brannow_Buy', 99)",
                    "GoogleServiceHelper.consume('quembry.coins.handful', <reply>)",
                    "KelvoryUtils.logEventNew('Buy_completed', 'Product_ID', 'quembry.coins.handful')"));
    EXPECT_EQ(Global.chargeMgr->get_price_str("quembry.coins.hoard"), "$49.99");
}

TEST_F(AndroidCharge, APackIsNotSoldAgainWhileItsEarlierOrderAwaitsTheRecovery) {
    killAfterCharge(kPack);
    startStore();
    // The recovery has not run yet, so the store still holds the earlier order and answers 7; its
    // 400 coins must arrive afterwards all the same.
    EXPECT_THAT(buy(kPack), ElementsAre(Outcome(0, 7)));
    recover();
    expectSettled(kPackCoins);
}

TEST_F(AndroidCharge, AnOrderWhoseQueryFailsIsLeftForTheNextStart) {
    killAfterCharge(kPack);
    drive().phone().broken = {"queryInventory"};
    startStore();
    recover();
    EXPECT_THAT(methodsOf(drive().takeCalls()), Not(Contains("consume")));
    EXPECT_EQ(gained(), 0);
    startAndRecover();
    expectSettled(kPackCoins);
}

TEST_F(AndroidCharge, AnOrderThatCouldNotBeConsumedIsNotCreditedAgain) {
    startAndRecover();
    drive().phone().broken = {"consume"};
    // The buyer is credited although the order remains open in the store. The next recovery finds
    // it again and must only consume it.
    EXPECT_THAT(buy(kPack), ElementsAre(kCredited));
    startAndRecover();
    expectSettled(kPackCoins);
}

TEST_F(AndroidCharge, AnOrderThatWasNeverChargedDoesNotBlockItsPack) {
    // A pending record that no charge stands behind, as left by a kill before the store acted.
    store("PayGoodInfo",
          R"({"quembry.coins.handful": {"goodsid": 1, "sku": "quembry.coins.handful", "payload": ""}})");
    startAndRecover();
    expectSettled(0);
}

TEST_F(AndroidCharge, AGenuineReceiptBuysNothingASecondTimeAndNoOtherPack) {
    startAndRecover();
    std::string receipt;
    // Buys directly from the phone, past the game, to get a valid receipt for pack 1 that the game
    // has not seen.
    drive().game().phone()->callAndroid(
        "com/kelvory/lib/GoogleServiceHelper", "buy",
        {"quembry.coins.handful", "", [&](const auto& texts) { return !(receipt = texts[0]).empty(); }},
        platform::NativeKind::None);
    drive().frame();
    // The receipt is refused for pack 6, accepted once for the pack it names and refused when it
    // is used again.
    for (const auto& [goods, expected] : {std::pair(6, failure()), {kPack, kCredited}, {kPack, failure()}}) {
        request(goods);
        callbackOf(drive().takeCalls(), "buy")({receipt});
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(expected));
    }
    EXPECT_EQ(gained(), kPackCoins);
}

TEST_F(AndroidCharge, WithNoKeyNothingIsCreditedAndNothingThrownAway) {
    // Without the key a receipt cannot be checked. The order must be neither credited nor
    // consumed, so that a start with the usual settings still pays its 400 coins.
    options.settings = {"publicKey="};
    startAndRecover();
    EXPECT_THAT(buy(kPack), ElementsAre(failure()));
    startAndRecover();
    EXPECT_EQ(gained(), 0);
    options.settings.clear();
    startAndRecover();
    expectSettled(kPackCoins);
}

TEST_F(IosCharge, ASaleIsLoggedWithItsTransactionAndChannel) {
    startAndRecover();
    // The attribution is read during the purchase and decides the channel in the purchase log.
    drive().phone().attribution = R"({"af_status": "Non-organic"})";
    drive().game().system().clock() = platform::Clock(1'772'460'000);
    request(kPack);
    drive().frame();
    EXPECT_THAT(
        spell(drive().takeCalls()),
        ElementsAre(
            "PellorkUtils.logEventNew(key='Product_ID', tag='Buy_click', value='quembry.ios.coins.handful')",
            "IAPHelper.buyRequest(callback=<reply>, id='quembry.ios.coins.handful')",
            "FacebookHelper.logEvent(eventName='quembry.ios.coins.handful')",
            "PlatformTool.hideADBar(name='HomeBanner')",
            "PlatformTool.logEvent(event='Brannow_Buy_99', key1='Level', length=1, val1='7')",
            "PlatformTool.getAppFlyData()",
            "PlatformTool.logBIPurchase(channel='AppFlyer', currency='USD', itemId='1', itemName='Handful of "
            "Coins', orderId='SI.1772460000-1', price='99', usdPrice='99')",
            "PlatformTool.logPurchase(cent=99, contentId='Brannow_Buy')", HasSubstr("Buy_completed")));
}

TEST_F(IosCharge, AskingForAPackAgainDoesNotDropItsEarlierPaidOrder) {
    std::int64_t paidFor = 0;
    for (const Store second : {Store::Cancels, Store::Sells, Store::Silent}) {
        killAfterCharge(kPack);
        startStore();
        buy(kPack, second);
        recover();
        // A cancelled second request leaves only the earlier order to pay, 400 coins; the other
        // two are charged as well and bring 800, which makes 2000 over the three rounds.
        paidFor += second == Store::Cancels ? kPackCoins : 2 * kPackCoins;
        EXPECT_EQ(gained(), paidFor);
    }
    expectSettled(paidFor);
}

TEST_F(IosCharge, AnOrderThatTheRestoreReportsAheadOfItsReplyIsCreditedOnce) {
    startStore();
    buy(kPack, Store::Silent);
    recover();
    // The saved text is a JSON list with one order, so cutting two characters from each end leaves
    // the bare identifier.
    const std::string ids = storedText("CreditedOrders");
    // The late reply names an order that the recovery has already credited. Its buyer still hears
    // of success, but no more coins are added.
    callbackOf(drive().takeCalls(), "buyRequest")({ids.substr(2, ids.size() - 4) + "###receipt"});
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(kCredited));
    expectSettled(kPackCoins);
}

}  // namespace
