#include "app/utils/RewardedVideo.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/SceneManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/utils/Analytics.h"
#include "app/utils/PlatformTool.h"

namespace app {
namespace {

// The wait runs on the engine's clock, which stands still while the video plays. So the poll comes only after
// the native side has had its say.
constexpr double kWaitForVideo = 0.3;
constexpr int kPollMs = 100;

// Lives in the scene for as long as one video's result is open.
class VideoCarrier : public Node {
public:
    VideoCarrier(std::function<void(bool)> callback, const AdLogInfo& logInfo)
        : callback_(std::move(callback)), logInfo_(logInfo) {}

    void show() {
        // The player has left for the video, so a tap in these moments was not meant for the game; and it
        // could close the very screen that the reward is for.
        setShield(Shield::Whole);
        after(kWaitForVideo, [this] {
            Global.schedulerMgr->registerJob(
                lifetime(), [this](double, std::int64_t) { decide(); }, kPollMs);
            Global.schedulerMgr->start();
        });
        PlatformTool::showRewardedAD(lifetime().guard([this](const std::string&) { earned_ = true; }),
                                     AD_TYPE::INSPIRING_AD);
    }

private:
    void decide() {
        removeFromParent();
        if (callback_) callback_(earned_);
        if (!earned_) return;
        const ChallengeLogData challenge = GetChallengeLogData();
        PlatformTool::logFacebookWithParams3("Brannow_WatchRewardAd",
                                             {{"level", logInfo_.level.value_or(Global.role->getLevel())},
                                              {"Change", challenge.change},
                                              {"ChangeLv", challenge.stage},
                                              {"user", UserStrategy::getClassName()},
                                              {"type", std::string(logInfo_.logEventName)}});
    }

    std::function<void(bool)> callback_;
    AdLogInfo logInfo_;
    bool earned_ = false;
};

}  // namespace

void OpenInspringAD(std::function<void(bool)> callback, const AdLogInfo& logInfo,
                    std::string_view placement) {
    if (PlatformTool::isRewardedADReady(placement)) {
        Global.sceneMgr->p_curScene->add<VideoCarrier>(std::move(callback), logInfo).show();
    } else if (callback) {
        callback(false);
    }
}

}  // namespace app
