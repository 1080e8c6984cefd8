#include "app/module/shop/ShopManager.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/PopWindowManager.h"
#include "app/utils/Analytics.h"
#include "app/utils/userdata_util.h"

namespace app {

void ShopManager::onClickShop() {
    Global.popwndMgr->open(WND_NAME::SHOP_WND);
    userdata_util::add_int(kOpenTimesKey, 1);
    logHit(Entrance::Shop);
    if (Global.role->isChallenge) logChallengeHit("Shop", Global.role->getChallengeLevel());
}

}  // namespace app
