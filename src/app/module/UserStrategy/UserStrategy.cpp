#include "app/module/UserStrategy/UserStrategy.h"

namespace app {
void GetUserDebug() {}
namespace UserStrategy {
void readTables() {}
void start() {}
int level() {
    return USER_HIGHIAP_ID;
}
const UserClassData& getCurLevelData() {
    static const UserClassData data;
    return data;
}
std::string getClassName() {
    return "";
}
int getCurLevelEncourageAdReward() {
    return 0;
}
int getCurLevelReviveAdMaxLevel() {
    return 0;
}
int getCurLevelReviveAdMaxTimes() {
    return 0;
}
int getUserFreeType() {
    return 1;
}
bool& isEncourageAdReady() {
    static bool ready = true;
    return ready;
}
bool canShowEncourageAd() {
    return false;
}
bool canShowCloseShopEncourageAd() {
    return false;
}
bool popAdBar() {
    return false;
}
void hideAdBar() {}
bool popEncourageAd(std::function<void(int)>) {
    return false;
}
bool popCloseShopEncourageAd(std::function<void(bool)>, std::string_view) {
    return false;
}
bool popInsertAd() {
    return false;
}
bool popRecommonBuy() {
    return false;
}
}  // namespace UserStrategy
}  // namespace app
