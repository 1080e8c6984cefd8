/*
 * Builds the events that several screens share and passes them to `logFacebookWithParams3`. Only
 * `logCoin` keeps state, a stored flag for each watched item; the other senders pass on an event
 * at every call.
 */
#include "app/utils/Analytics.h"

#include <array>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/DataManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/userdata_util.h"

namespace app {

using PlatformTool::logFacebookWithParams3;

void logCoin() {
    struct Watched {
        int item;
        const char* type;
        std::string_view sentKey;
    };
    static constexpr std::array<Watched, 3> kWatched{
        {{ITEM_TYPE::HINT, "Hint", "IS_LOGED_HINT_NOT_ENOUGH"},
         {ITEM_TYPE::BRUSH, "Brush", "IS_LOGED_BRUSH_NOT_ENOUGH"},
         {ITEM_TYPE::FILL, "Fill", "IS_LOGED_FILL_NOT_ENOUGH"}}};
    for (const Watched& each : kWatched) {
        if (userdata_util::get_bool(each.sentKey)) continue;
        // An item that the player can still pay for keeps its flag unset, so the next call looks
        // at it again. Someone short of coins for one item but not for another sends one event now
        // and can send the other later.
        if (Global.role->canConsumeCoin(Global.dataMgr->getItemCoin(each.item))) continue;
        userdata_util::save_bool(each.sentKey, true);
        logFacebookWithParams3("Brannow_Player", {{"type", each.type},
                                                  {"Level", Global.role->getLevel()},
                                                  {"isFree", UserStrategy::getUserFreeType()}});
    }
}

ChallengeLogData GetChallengeLogData() {
    if (!Global.role->isChallenge) return {};
    return {1, Global.role->getChallengeLevel()};
}

void logHit(Entrance entrance) {
    // Indexed by the enum's value, so the order has to match `Entrance`: Challenge is 1 and sends
    // "change". `at` throws for an entrance that has no entry here.
    static constexpr std::array kTypes{"play", "change", "DailyReward", "IAP"};
    logFacebookWithParams3("Brannow_Hit", {{"type", kTypes.at(static_cast<std::size_t>(entrance))}});
}

void logChallengeHit(std::string_view type, int stage) {
    logFacebookWithParams3("Brannow_DailyChallenge_Hit", {{"type", std::string(type)}, {"Level", stage}});
}

void logVideoOffered(std::string_view offer, int level) {
    logFacebookWithParams3("Brannow_ADPopups", {{"type", std::string(offer)}, {"Level", level}});
}

void logVideoClicked(std::string_view offer, int level) {
    logFacebookWithParams3("Brannow_RewardBtn_Click", {{"type", std::string(offer)}, {"Level", level}});
}

void logVideoMissing(std::string_view offer) {
    logFacebookWithParams3("Brannow_RewardAD_Fail", {{"type", std::string(offer)}});
}

}  // namespace app
