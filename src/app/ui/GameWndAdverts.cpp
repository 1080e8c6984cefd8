// The banner, the video for coins and the video for a hint. What a video pays is granted whether or not the
// screen is still there when it ends.
#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/AdType.h"
#include "app/define/WndParams.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/ui/GameWnd.h"
#include "app/utils/Analytics.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/userdata_util.h"
#include "engine/widget/Widget.h"

namespace app {
namespace {

constexpr int kVideoCheckMs = 2000;

}  // namespace

void GameWnd::checkADState() {
    if (checkADready == 0) {
        // The stored job id doubles as the mark that the poll exists, so a later call that finds
        // it nonzero adds no second one. The job is bound to lifetime() because its callback
        // captures this.
        checkADready = Global.schedulerMgr->registerJob(
            lifetime(), [this](double, std::int64_t) { updateVideoButton(); }, kVideoCheckMs);
        Global.schedulerMgr->start();
    }
    updateVideoButton();
    onBannerAD(UserStrategy::popAdBar());
}

void GameWnd::updateVideoButton() {
    const bool ready = PlatformTool::isRewardedADReady(AD_TYPE::INSPIRING_AD);
    const bool allowed = UserStrategy::canShowEncourageAd();
    bt_ad->setVisible(ready && allowed);
    // The new state is stored even when the offer is not allowed. A video that becomes ready
    // during that time logs nothing, and still logs nothing once the offer is allowed, as ready
    // then equals wasReady.
    const bool wasReady = std::exchange(UserStrategy::isEncourageAdReady(), ready);
    if (!allowed || ready == wasReady) return;
    if (ready) {
        logVideoOffered(VideoOffer::Coins, Global.role->getLevel());
    } else {
        logVideoMissing(VideoOffer::Coins);
    }
}

void GameWnd::onBannerAD(bool enabled) {
    // The strip comes off size_cards and rackHeight_, not off the current heights, so repeated
    // calls do not add up: a panel of 400 with a strip of 50 becomes 350 on the second call too,
    // and 400 again without the banner.
    const float strip =
        enabled ? PlatformTool::getADBarSize().height / Director::get().contentScaleFactor() : 0;
    panel_cards->setSize({size_cards.width, size_cards.height - strip});
    image_cards->setSize({image_cards->size().width, rackHeight_ - strip});
    resizeCards();
}

void GameWnd::showAd() {
    UserStrategy::popEncourageAd([screen = Ref(this)](int coins) {
        PrizeParams prize;
        prize.data = {{ITEM_TYPE::COIN, coins}};
        Global.popwndMgr->open(WND_NAME::PRIZE_WND, prize);
        if (screen) screen->OnshowEncourageAdFinished();
    });
    logVideoClicked(VideoOffer::Coins, Global.role->getLevel());
}

void GameWnd::checkInspiringAd2Item() {
    const bool ready = PlatformTool::isRewardedADReady(AD_TYPE::INSPIRING_AD);
    const std::int64_t today = userdata_util::get_int(profile_key::kDailyVideoHints);
    const UserClassData& userClass = UserStrategy::getCurLevelData();
    // The count already includes the current guess, because checkWord() calls countNonWord()
    // before onillegalWord().
    const bool wanted = userClass.if_wrong_video && illegalCountBeforeAd >= userClass.need_wrong_times &&
                        Global.role->getCoin() < userClass.need_lower_coin &&
                        today < userClass.wrong_video_per_day && !getHintPosArray().empty();
    if (!wanted) return;
    if (!ready) {
        logVideoMissing(VideoOffer::FreeHint);
        // Leaves illegalCountBeforeAd as it is, so the next illegal word tries again: with
        // need_wrong_times at 3 and no video at the third, the fourth can still open the offer.
        return;
    }
    const auto onEnd = [screen = Ref(this), today](bool watched) {
        if (!watched) return;
        Global.role->plusItem(ITEM_TYPE::HINT, 1);
        if (screen) screen->hintWord();
        // The variable today is a stored count, not a date. An unwatched video returns earlier and
        // uses up nothing of the daily limit.
        userdata_util::save_int(profile_key::kDailyVideoHints, today + 1);
    };
    Global.popwndMgr->open(WND_NAME::INSPIRING_AD_BONUS_WND,
                           AdBonusParams{AdBonusParams::Type::InspiringAd2Items, 1, onEnd});
    illegalCountBeforeAd = 0;
}

}  // namespace app
