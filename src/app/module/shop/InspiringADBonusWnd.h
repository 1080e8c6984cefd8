// The offer of a rewarded video: for coins, for a revive or for a hint. It closes as the video starts, and
// the result goes straight to its opener's callback.
#pragma once

#include "app/base/PopupWnd.h"
#include "app/define/WndParams.h"

namespace app {

class InspiringADBonusWnd : public PopupWnd {
public:
    using Params = AdBonusParams;

    static constexpr const char* kRetrieveSheet = "inspiringAd_bonus/inspiring_ad_retrieve";
    static constexpr const char* kBonusSheet = "inspiringAd_bonus/inspiring_ad_bonus";

    explicit InspiringADBonusWnd(AdBonusParams params);

private:
    void initUI();
    void commonInitUI(const std::string& layout);
    void initRetrieveWnd();
    void initGetCoinsWnd();
    void initGetItemsWnd();
    // What the coins and the hint share: a line that leads up to the reward, and the shine behind it.
    void initBonusWnd(const std::string& lead, float leadScale, std::string_view rewardName);
    void initAni();
    void registHandle();
    void accept();
    void decline();

    AdBonusParams params_;
    // One of VideoOffer.
    std::string_view offer_;
};

}  // namespace app
