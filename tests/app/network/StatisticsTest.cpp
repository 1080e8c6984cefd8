/*
 * Checks the records that Statistics posts as JSON in the data field of a form, with a path for
 * each kind of event. A record combines the call's arguments with SamplePlayer's values, the
 * role's coins and stored values, some of them left by earlier calls, so the order of calls within
 * a test matters. The helper posted waits until an event's path has been asked for and parses its
 * record, and expectPosted compares chosen fields of it.
 */
#include <nlohmann/json.hpp>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/module/shop/ShopManager.h"
#include "app/network/SamplePlayer.h"
#include "app/network/Statistics.h"
#include "support/game/OnlineTest.h"
#include "support/game/WebServer.h"

namespace {

using nlohmann::json;

class AnalyticsPosts : public OnlineTest {
protected:
    void SetUp() override {
        options.platform = Target::Ios;
        seedPlayer(12, 1000);
        store("fbid", "fb-9");
        store("local_big_version", "1.2.3");
        drive().start();
        statistics.emplace(app::Statistics::Settings{server.url(), "app-7"}, player);
    }

    // The latest record that was posted to that event's path.
    json posted(const std::string& event) {
        EXPECT_TRUE(pump([&] { return server.timesAsked("/qbry/" + event) > 0; })) << event;
        json record;
        for (const WebServer::Request& request : server.requests()) {
            if (request.path == "/qbry/" + event) record = json::parse(request.form.at("data"));
        }
        return record;
    }

    // A null stands for a field that must be absent.
    void expectPosted(const std::string& event, const json& fields) {
        const json record = posted(event);
        for (const auto& field : fields.items()) {
            // A missing key reads as null and so matches an expected null, as would a key that was
            // posted with null.
            EXPECT_EQ(record.value(field.key(), json()), field.value()) << event << " " << field.key();
        }
    }

    // POSIX counts offsets westwards, so -5:30 lies 5.5 hours ahead of UTC, which is the
    // iZoneAreaID expected below. Being a member, it is set before SetUp starts the game.
    const ScopedVariable zone{"TZ", "IST-5:30"};
    WebServer server;
    // Statistics goes on reading this object after it is built, so it is declared first and
    // destroyed last.
    SamplePlayer player;
    std::optional<app::Statistics> statistics;
};

TEST_F(AnalyticsPosts, ALoginArrivesAsOneWholeRecordAndItsAnswerIsLogged) {
    server.serve("/qbry/insertLogin", "thanks");
    statistics->login(1);
    // The whole record is compared, so an extra field fails too. ReminderXP is 100 - 30 = 70, and
    // ReminderVipPoint is 2 * 100 - 150 = 50.
    EXPECT_EQ(posted("insertLogin"), json::parse(R"({
        "OpenID": "id-1", "dtEventTime": "2026-03-02 12:00:00", "iZoneAreaID": 5.5, "vGameAppid": "app-7",
        "PlatID": 1, "UID": 0, "FACEBOOK": 1, "FACEBOOKID": "fb-9", "Campaign": "spring", "token": "token-1",
        "type": 1, "Level": 12, "ReminderXP": 70, "VipLevel": 2, "ReminderVipPoint": 50, "CoinCount": 1000,
        "VipPoint": 150, "clientVersion": "1.2.3", "systemHardware": "Tom & Ann's 100% phone+",
        "systemSoftware": "", "reconnect": 1, "FacebookName": "", "RechargeCount": 0})"));
    EXPECT_TRUE(pump([&] { return timesLogged("Statistics Success thanks") == 1; }));

    // DEBUG moves the record to a path ending in _Copy, which has no handler here and is answered
    // with 404.
    app::Global.DEBUG = true;
    statistics->login(0);
    expectPosted("insertLogin_Copy", {{"reconnect", 0}});
    EXPECT_TRUE(pump([&] { return timesLogged("Statistics Response 404") == 1; }));
}

TEST_F(AnalyticsPosts, EachEventCarriesItsOwnFigures) {
    store("TimeLogin", kStartTime - 90);
    // These three calls must post nothing: the count of 8 paths at the end covers just the events
    // that follow.
    statistics->getcoin(0, 1);
    statistics->registerUser();
    statistics->wndcharge();

    statistics->spin(1, 20, 3, 40);
    statistics->action(6);
    statistics->ad(3);
    // At level 1, 80 points are 20 short of 100, and the player's present 150 are 70 more than
    // that 80.
    statistics->getvipexp(1, 80, 4);
    statistics->task(10, 2, 3);
    statistics->getcoupon(30201, 2, 5, 1, 8);
    statistics->logout();
    // Stores the 1000 coins held now, so that fbOver can report the 60 gained since and then clear
    // the stored value.
    statistics->fbStart();
    app::Global.role->plusCoin(60);
    statistics->fbOver();

    expectPosted("insertSpin", {{"bet", 20}, {"GetCoin", 40}, {"SpecialEvent", 0}});
    expectPosted("insertNewAction", {{"spinCount", 1}, {"behavior", "6"}, {"subBehavior", ""}});
    expectPosted("insertAdAnalyze", {{"AdType", 1}, {"AdClick", 2}, {"AdInfo", "need more chips"}});
    expectPosted("insertVip", {{"BeforeVipReminderVP", 20}, {"VIPPoint", 70}, {"VipPoint", nullptr}});
    expectPosted("insertChallenge", {{"ReminderXP", 70}, {"ReminderVipPoint", nullptr}});
    expectPosted("insertCash", {{"couponBeforeCount", 7}, {"SubReason", "8"}, {"ReminderXP", nullptr}});
    expectPosted("insertLogout", {{"LogintTime", "2026-03-02 11:58:30"}, {"OnlineTime", 90}});
    expectPosted("insertCoin", {{"BeforeMoney", 1000}, {"Money", 60}, {"Reason", "5"}, {"SubReason", "2"}});
    EXPECT_EQ(server.paths().size(), 8U);
    EXPECT_EQ(storedText("FBStartGold"), "");
}

TEST_F(AnalyticsPosts, APurchaseIsReportedWithTheStatusAndThePopUpsBeforeIt) {
    const app::GoodsInfo& goods = app::Global.shopMgr->allGoods().front();
    statistics->recordWndPopCount("Sale");
    statistics->recordWndPopCount("Sale");
    // Keeps status 1 for insertRecharge, while insertIAPAnalyze reports the 2 that is set next.
    statistics->setBeforeChargeStatus();
    player.status = 2;
    player.offer = {.number = 5};
    statistics->charge("bill-1", goods.goods_id, 199, 1.99, "Sale");

    expectPosted("insertRecharge",
                 {{"type", 1}, {"cost", 1.99}, {"payway", 2}, {"tipsNum", 2}, {"ReminderXP", nullptr}});
    expectPosted("insertIAPAnalyze",
                 {{"type", 2}, {"IAPClick", 1}, {"IAPPrice", goods.cent}, {"IAPInfo", "lifetime"}});
    // The charge reported both pop-ups as tipsNum 2, and their counter must read 0 afterwards.
    EXPECT_EQ(storedInt("WndPopCount_Sale_2"), 0);
    EXPECT_TRUE(player.bought);
}

}  // namespace
