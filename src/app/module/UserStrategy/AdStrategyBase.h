// The advert rules of one user class: whether a banner, a video, an interstitial or the sale offer may show
// now, and the bookkeeping of each that is shown.
#pragma once

#include <functional>
#include <string_view>

#include "app/module/UserStrategy/UserStrategyRecord.h"
#include "app/module/UserStrategy/UserTables.h"

namespace app {

class AdStrategyBase {
public:
    AdStrategyBase(int classId, UserClassData row);
    virtual ~AdStrategyBase() = default;

    // Moves the player to another class when that is due.
    virtual void checkValid(const UserStrategyRecord& /*record*/) {}
    // Ends the cycles that have run out.
    void checkAD() const;
    static void _resetInspiringAD();
    static void _resetInsertAD();
    static void onEnterStrategy();
    static void gotoStrategy(int classId);
    static void onPay();

    virtual void popAdBar();
    static void hideAdBar();
    // Each says whether it showed something. None asks its `canShow` test.
    virtual bool popEncourageAd(std::function<void(int coins)> endPlayCallback);
    static bool popCloseShopEncourageAd(std::function<void(bool paidOut)> endPlayCallback,
                                        std::string_view loginfo);
    virtual bool popInsertAd();
    virtual bool popRecommonBuy();

    virtual bool canShowAD() const { return true; }
    bool canShowEncourageAd() const;
    bool canShowCloseShopEncourageAd() const;
    bool canShowAdBar() const;
    bool canShowInsertAd() const;

    // Packs are recommended by UserStrategy, which knows what was bought.
    static void getRemmondGift() {}

    const int levelId;
    const UserClassData data;

protected:
    const ClassThresholds condition = *classThresholds();
};

}  // namespace app
