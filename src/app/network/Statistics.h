// A client for an analytics server of the game's own. Each event is one JSON record, posted once; its answer
// is only logged.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/network/StatisticsSource.h"
#include "app/network/WebRequest.h"

namespace app {

class Statistics {
public:
    struct Settings {
        // With its scheme, and without a path.
        std::string host;
        std::string appStoreId;
    };

    // The source outlives the client.
    Statistics(const Settings& settings, StatisticsSource& source);
    // Reads the time zone, the platform and the Facebook link anew.
    void init();

    // Only for a new user.
    void registerUser();
    void login(int reconnect);
    void logout();
    void action(int action, std::optional<int> value = {});
    void enterTheme(int themeId);
    void spin(int themeId, std::int64_t bet, int chanceId, std::int64_t won, int specialEvent = 0);
    void levelup(int levelBefore, std::int64_t coins, bool themeOpened);
    void task(std::int64_t coinsSpent, int taskId, std::int64_t coupons);
    void ad(int kind, std::int64_t coins = 0, bool success = true);

    // Each is told after the change.
    void getcoin(std::int64_t gained, int reason, std::optional<int> subReason = {});
    void getvipexp(int levelBefore, std::int64_t pointsBefore, int reason, std::optional<int> subReason = {});
    void getcoupon(int type, std::int64_t change, std::int64_t coins, int reason,
                   std::optional<int> subReason = {});

    // `wndName` is the offer window that led to the purchase.
    void charge(const std::string& billNo, int goodsId, int cents, double money,
                const std::optional<std::string>& wndName = {});
    // Only while an offer is shown; with goods, it has been bought.
    void wndcharge(std::optional<int> goodsId = {});
    // A purchase changes the player's status, and is reported with the one before it.
    void setBeforeChargeStatus() { _beforeChargeStatus = source_.player().status; }
    static void recordWndPopCount(const std::string& wndName);
    static std::string getWndPopKey(const std::string& wndName);

    // The coins gained between the two are reported as a Facebook reward.
    static void fbStart();
    void fbOver();

    // Sends a sample of each event, for trying a server out.
    void test();

    std::int64_t userid = 0;
    int isnew = 0;

private:
    using Record = nlohmann::json;

    Record baseInfo() const;
    Record _addLevelInfo(Record fields) const;
    void _request(std::string_view path, const Record& fields);

    StatisticsSource& source_;
    std::string _url;
    std::string _appId;
    double _timeZone = 0;
    int _platform = -1;
    int _isfacebook = 0;
    std::string _fbid;
    std::optional<int> _beforeChargeStatus;
    std::list<WebRequest> posts_;
};

}  // namespace app
