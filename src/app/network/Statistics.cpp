/*
 * Turns game events into JSON records and posts each one to a path of its own below a common
 * folder. An event method builds just its own fields, most often passes them through
 * `_addLevelInfo`, and leaves the rest to `_request`, which lays them over `baseInfo` and sends
 * the result. Balances, levels and player data are read at the moment of the call, so an event has
 * to be reported once the profile already shows its outcome. Some events also work on counters and
 * notes kept in userdata, which later events report or clear.
 */
#include "app/network/Statistics.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/module/shop/ShopManager.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/time_util.h"
#include "app/utils/userdata_util.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {
namespace {

// Joined between the host and an event's path, so it needs the slash at both ends.
constexpr const char* kEventFolder = "/qbry/";

// Keys of values kept in userdata; renaming one loses touch with what is already stored. The spin
// count is raised here, while the third value is just read.
constexpr std::string_view kFacebookStartCoinsKey = "FBStartGold";
constexpr std::string_view kSpinCountKey = "SpinCount";
constexpr std::string_view kCentsSpentKey = "ChargeCent";

constexpr int kCouponItem = 30201;
constexpr int kFacebookReason = 5;
constexpr int kFacebookSubReason = 2;

// The server knows both kinds by their numbers, from 1.
constexpr std::array kAdNames{"free chips icon", "free chips tips", "need more chips", "double chips",
                              "luckywheel"};
// The position is the meaning, so entries can't be reordered or merged: "limit offer" stands for
// both 1 and 5.
constexpr std::array _tipWndName{"limit offer", "power up for you", "power up", "special offer",
                                 "limit offer", "recommend",        "lifetime", "three coins"};

// Numbers count from 1, so 1 gives the first name. Zero, a negative number or one past the end
// gives an empty text instead of reading outside the array.
template <class Names>
const char* nameAt(const Names& names, int number) {
    return number >= 1 && number <= std::ssize(names) ? names[number - 1] : "";
}

// An absent number is sent as an empty text, which keeps it apart from a real 0, sent as "0".
std::string asText(std::optional<int> number) {
    return number ? std::to_string(*number) : "";
}

// 0 is iOS, 1 is iOS with exactly the model "ipad", 2 is Android and -1 is another target. The
// comparison is case-sensitive.
int platformId(const std::string& model) {
    const platform::Target target = platform::System::get().target();
    if (target == platform::Target::Ios) return model == "ipad" ? 1 : 0;
    return target == platform::Target::Android ? 2 : -1;
}

// 1 on a level screen, 2 elsewhere.
int place() {
    return GetGameWnd() != nullptr ? 1 : 2;
}

std::string clientVersion() {
    return userdata_util::get_str(Global.config.USERDATA_KEY_STR_LOCAL_BIG_VERSION);
}

// A status of 0 is taken to mean that no HTTP answer came, so the transport error is logged
// instead. Nothing is sent again in any of the three cases.
void logAnswer(const platform::HttpResponse& response) {
    if (response.isOk()) {
        platform::log("Statistics Success {}", response.body);
    } else if (response.status != 0) {
        platform::log("Statistics Response {}", response.status);
    } else {
        platform::log("Statistics Failed {} {}", response.errorCode, response.errorMessage);
    }
}

}  // namespace

// `init` asks the source for the device, so `source_` has to be bound before the body runs.
Statistics::Statistics(const Settings& settings, StatisticsSource& source)
    : source_(source), _url(settings.host + kEventFolder), _appId(settings.appStoreId) {
    init();
}

// These values are cached, not read per event. After the Facebook link changes, records go on
// carrying the old one until this runs again.
void Statistics::init() {
    _timeZone = time_util::getTimeZone();
    _platform = platformId(source_.device().model);
    _fbid = userdata_util::get_str("fbid");
    _isfacebook = _fbid.empty() ? 0 : 1;
}

// The fields common to all events. `userid` is public and stays 0 until the owner sets it.
// FACEBOOKID changes its type: the stored text with a link, the number 0 without one.
Statistics::Record Statistics::baseInfo() const {
    const StatisticsSource::Device device = source_.device();
    const StatisticsSource::Player player = source_.player();
    return {{"OpenID", device.id},         {"dtEventTime", time_util::getGmtString(time_util::getUnixTime())},
            {"iZoneAreaID", _timeZone},    {"vGameAppid", _appId},
            {"PlatID", _platform},         {"UID", userid},
            {"FACEBOOK", _isfacebook},     {"FACEBOOKID", _isfacebook == 1 ? Record(_fbid) : Record(0)},
            {"Campaign", player.campaign}, {"token", device.notificationToken},
            {"type", player.status}};
}

// Adds the player's standing, and overwrites a field of the same name that the caller passed.
// ReminderXP is what is still missing: 300 points of 1000 give 700, and at the top level the
// experience is subtracted from itself, giving 0. ReminderVipPoint is likewise 0 when there is no
// further goal.
Statistics::Record Statistics::_addLevelInfo(Record fields) const {
    const StatisticsSource::Player player = source_.player();
    const std::int64_t vipGoal = source_.vipExperience(player.vipLevel);
    fields.update({{"Level", Global.role->getLevel()},
                   {"ReminderXP", player.nextLevelExperience.value_or(player.experience) - player.experience},
                   {"VipLevel", player.vipLevel},
                   {"ReminderVipPoint", vipGoal > 0 ? vipGoal - player.vipPoints : 0},
                   {"CoinCount", Global.role->getCoin()},
                   {"VipPoint", player.vipPoints}});
    return fields;
}

// The event's fields are laid over the base ones and win where names meet; `charge` relies on this
// to replace "type". In a debug build the path gets a suffix, so "insertSpin" becomes
// "insertSpin_Copy".
void Statistics::_request(std::string_view path, const Record& fields) {
    Record record = baseInfo();
    record.update(fields);
    // With the replace handler, a text that is not valid UTF-8, such as a damaged device name,
    // gets substitute characters; the default handler would throw.
    const std::string text = record.dump(-1, ' ', false, Record::error_handler_t::replace);

    // Finished posts are cleared out when the next one starts, so the list does not grow without
    // end. A list also leaves the running posts at their addresses while others come and go.
    posts_.remove_if([](const WebRequest& post) { return !post.isActive(); });
    posts_.emplace_back().start({.url = fmt::format("{}{}{}", _url, path, Global.DEBUG ? "_Copy" : ""),
                                 .body = platform::encodeForm("data", text)},
                                logAnswer);
}

// `isnew` is not reset here, so a second call would register the user again.
void Statistics::registerUser() {
    if (isnew != 1) return;
    const StatisticsSource::Device device = source_.device();
    _request("insertRegister", {{"clientVersion", clientVersion()},
                                {"systemHardware", device.name},
                                {"systemSoftware", ""},
                                {"deviceId", device.openUdid}});
}

void Statistics::login(int reconnect) {
    _request("insertLogin", _addLevelInfo({{"clientVersion", clientVersion()},
                                           {"systemHardware", source_.device().name},
                                           {"systemSoftware", ""},
                                           {"reconnect", reconnect},
                                           {"FacebookName", userdata_util::get_str("fbusername")},
                                           {"RechargeCount", userdata_util::get_int(kCentsSpentKey)}}));
}

// Relies on "TimeLogin" having been saved when the session began; `login` does not write it. A
// login at 1000 and a logout at 1600 give 600 online, and a clock set back to 900 gives 0 rather
// than -100.
void Statistics::logout() {
    const std::int64_t since = userdata_util::get_int("TimeLogin");
    _request("insertLogout",
             _addLevelInfo({{"ClientVersion", clientVersion()},
                            {"SystemHardware", source_.device().name},
                            {"SystemSoftware", ""},
                            {"RechargeCount", userdata_util::get_int(kCentsSpentKey)},
                            {"LogintTime", time_util::getGmtString(since)},
                            {"OnlineTime", std::max<std::int64_t>(0, time_util::getUnixTime() - since)}}));
}

// "isNew" comes from the source's player, not from the member `isnew` that decides about
// `registerUser`.
void Statistics::action(int action, std::optional<int> value) {
    _request("insertNewAction", _addLevelInfo({{"isNew", source_.player().isNew ? 1 : 0},
                                               {"spinCount", userdata_util::get_int(kSpinCountKey)},
                                               {"behavior", asText(action)},
                                               {"subBehavior", asText(value)}}));
}

void Statistics::enterTheme(int themeId) {
    _request("insertEnterTheme", _addLevelInfo({{"themeId", themeId}}));
}

void Statistics::spin(int themeId, std::int64_t bet, int chanceId, std::int64_t won, int specialEvent) {
    _request("insertSpin", _addLevelInfo({{"themeID", themeId},
                                          {"bet", bet},
                                          {"chanceId", chanceId},
                                          {"GetCoin", won},
                                          {"SpecialEvent", specialEvent}}));
    // `action` reports this count as "spinCount".
    userdata_util::add_int(kSpinCountKey, 1);
}

// AfterLevel is read from the role, so the level must already be raised: for a step from 4 to 5,
// pass 4 as `levelBefore`.
void Statistics::levelup(int levelBefore, std::int64_t coins, bool themeOpened) {
    _request("insertLevelup", _addLevelInfo({{"BeforeLevel", levelBefore},
                                             {"AfterLevel", Global.role->getLevel()},
                                             {"GetCoin", coins},
                                             {"OpenTheme", themeOpened ? 1 : 0}}));
}

void Statistics::task(std::int64_t coinsSpent, int taskId, std::int64_t coupons) {
    Record fields = _addLevelInfo(
        {{"expendCoinsNum", coinsSpent}, {"completeTaskNum", taskId}, {"collectCouponNum", coupons}});
    // `_addLevelInfo` puts this field in unasked, so it can only be taken out afterwards.
    fields.erase("ReminderVipPoint");
    _request("insertChallenge", fields);
}

// Kinds 1 and 2 share one AdClick and are told apart by AdInfo. Kind 0 gives type 0, click 0 and
// no name; kind 1 gives type 1, click 1; kind 2 also click 1; kind 5 gives click 4 and
// "luckywheel".
void Statistics::ad(int kind, std::int64_t coins, bool success) {
    _request("insertAdAnalyze", _addLevelInfo({{"AdType", kind == 0 ? 0 : 1},
                                               {"AdClick", kind < 2 ? kind : kind - 1},
                                               {"AdPlayIsSuccess", success ? 1 : 0},
                                               {"AdReward", coins},
                                               {"AdInfo", nameAt(kAdNames, kind)},
                                               {"AdPosition", source_.player().lastPopupType}}));
}

// The earlier balance is worked out backwards: 1500 coins held after gaining 500 give a
// BeforeMoney of 1000. Called before the coins are credited, it would be too low. Losses and zero
// gains are not reported.
void Statistics::getcoin(std::int64_t gained, int reason, std::optional<int> subReason) {
    if (gained <= 0) return;
    _request("insertCoin", _addLevelInfo({{"BeforeMoney", Global.role->getCoin() - gained},
                                          {"Money", gained},
                                          {"Reason", asText(reason)},
                                          {"SubReason", asText(subReason)}}));
}

// With a level that takes 1000 points, 900 before and 1050 now, BeforeVipReminderVP is 100 and
// VIPPoint, the gain, is 150.
void Statistics::getvipexp(int levelBefore, std::int64_t pointsBefore, int reason,
                           std::optional<int> subReason) {
    Record fields = _addLevelInfo({{"BeforeVipLevel", levelBefore},
                                   {"BeforeVipReminderVP", source_.vipExperience(levelBefore) - pointsBefore},
                                   {"VIPPoint", source_.player().vipPoints - pointsBefore},
                                   {"Reason", asText(reason)},
                                   {"SubReason", asText(subReason)}});
    // The key is case-sensitive: this drops the total from `_addLevelInfo` and keeps the gain
    // under "VIPPoint".
    fields.erase("VipPoint");
    _request("insertVip", fields);
}

// `change` is signed and already applied: 7 held after a change of -3 means 10 before. One type is
// counted in the player's profile, the others in the bag.
void Statistics::getcoupon(int type, std::int64_t change, std::int64_t coins, int reason,
                           std::optional<int> subReason) {
    const std::int64_t held = type == kCouponItem ? source_.player().coupons : source_.bagCount(type);
    Record fields = _addLevelInfo({{"couponType", type},
                                   {"couponChangeNum", change},
                                   {"couponAfterCount", held},
                                   {"couponBeforeCount", held - change},
                                   {"Reason", asText(reason)},
                                   {"SubReason", asText(subReason)},
                                   {"coinsChangeNum", coins}});
    fields.erase("ReminderXP");
    fields.erase("ReminderVipPoint");
    _request("insertCash", fields);
}

// The status noted by `setBeforeChargeStatus` is used up here, so a later purchase without a new
// note falls back to the current status. The cost is divided by 100.0 to keep the fraction: 99
// cents become 0.99.
void Statistics::charge(const std::string& billNo, int goodsId, int cents, double money,
                        const std::optional<std::string>& wndName) {
    const StatisticsSource::Player player = source_.player();
    _request("insertRecharge", {{"type", std::exchange(_beforeChargeStatus, {}).value_or(player.status)},
                                {"billNo", billNo},
                                {"goodsID", asText(goodsId)},
                                {"cost", cents / 100.0},
                                {"money", money},
                                {"payway", place()},
                                {"paytheme", GetGameWnd() != nullptr ? player.themeId : 0},
                                {"tipsNum", wndName ? userdata_util::get_int(getWndPopKey(*wndName)) : 0},
                                {"Currency", "USD"},
                                {"VipLevel", player.vipLevel},
                                {"Level", Global.role->getLevel()},
                                {"CoinCount", Global.role->getCoin()}});
    // Cleared only after the record has taken the count, so the next purchase counts its pop-ups
    // from zero.
    if (wndName) userdata_util::save_int(getWndPopKey(*wndName), 0);
    wndcharge(goodsId);
}

// With goods it reports a purchase (IAPClick 1) and then marks the offer as bought; without, it
// reports the offer's default goods as merely shown (IAPClick 0). Goods unknown to the shop get a
// price of 0.
void Statistics::wndcharge(std::optional<int> goodsId) {
    const std::optional<StatisticsSource::Offer> offer = source_.shownOffer();
    if (!offer) return;
    const int goods = goodsId.value_or(offer->defaultGoods);
    const GoodsInfo* info = Global.shopMgr->getGoodInfo(goods);
    _request("insertIAPAnalyze", _addLevelInfo({{"IAPTipsId", offer->number},
                                                {"IAPClick", goodsId ? 1 : 0},
                                                {"goodsid", goods},
                                                {"chips", source_.goodsValue(goods)},
                                                {"IAPPrice", info != nullptr ? info->cent : 0},
                                                {"IAPInfo", nameAt(_tipWndName, source_.offerIndex(goods))},
                                                {"AdPosition", source_.player().lastPopupType}}));
    if (goodsId) source_.markOfferBought();
}

void Statistics::recordWndPopCount(const std::string& wndName) {
    userdata_util::add_int(getWndPopKey(wndName), 1);
}

// The place is part of the key, so a window "shop" counts under "WndPopCount_shop_1" on a level
// screen and "WndPopCount_shop_2" elsewhere. A purchase reads and clears just the counter of the
// place where it happens.
std::string Statistics::getWndPopKey(const std::string& wndName) {
    return fmt::format("WndPopCount_{}_{}", wndName, place());
}

void Statistics::fbStart() {
    userdata_util::save_str(kFacebookStartCoinsKey, std::to_string(Global.role->getCoin()));
}

// Compares balances, so other coins won or spent since `fbStart` are included: 1000 then and 1200
// now report 200. Without a gain, `getcoin` sends nothing.
void Statistics::fbOver() {
    const std::string text = userdata_util::get_str(kFacebookStartCoinsKey);
    if (text.empty()) return;
    // Cleared before reporting, so that a second call finds no start and does not report the same
    // coins twice.
    userdata_util::save_str(kFacebookStartCoinsKey, "");
    // `from_chars` leaves the value untouched when it fails, so text that is no number stays at -1
    // and is skipped below.
    std::int64_t before = -1;
    std::from_chars(text.data(), text.data() + text.size(), before);
    if (before >= 0) getcoin(Global.role->getCoin() - before, kFacebookReason, kFacebookSubReason);
}

// Leaves traces: the spin count goes up, a noted charge status is used up, and an offer on show is
// marked as bought. The registration goes out only with `isnew` at 1, and the window events only
// while an offer is shown.
void Statistics::test() {
    registerUser();
    login(0);
    action(1, 1);
    enterTheme(1);
    spin(1, 100, 1, 200);
    levelup(1, 100, false);
    task(100, 1, 1);
    ad(1, 100);
    getcoin(100, 1);
    getvipexp(0, 0, 1);
    getcoupon(kCouponItem, 1, 100, 1);
    charge("test", 1, 99, 0.99);
    wndcharge();
    logout();
}

}  // namespace app
