/*
 * Turns the events of the hot update into dialogs, progress or an end of the chain. `runUpdate`
 * starts the update and hands it two guarded callbacks. From then on `update_callback` picks the
 * reaction by event id, and the virtual methods leave it to the derived manager what the player
 * sees. A waiting download goes on by itself, finishes when nothing is pending, or asks first.
 */
#include "app/update/UpdateController.h"

#include <fmt/core.h>

#include "app/GameStart.h"
#include "app/Global.h"
#include "app/MyApp.h"
#include "app/update/HotUpdate.h"
#include "app/utils/userdata_util.h"
#include "platform/System.h"

namespace app {
namespace {

constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;
// From this size on, a download over mobile data needs the player's consent.
constexpr std::uint64_t kLargeDownload = 1024 * kMegabyte;

std::string storePage() {
    const platform::Target target = platform::System::get().target();
    if (target == platform::Target::Ios) return Global.config.CONFIG_APPSTORE_URL;
    if (target != platform::Target::Android) return Global.config.androidStoreUrl;
    return userdata_util::get_str(kAndroidPackageUrlKey, Global.config.androidStoreUrl);
}

}  // namespace

void UpdateController::runUpdate() {
    // The exchange clears the switch as it reads it, so a second call goes straight to
    // `finishUpdate`.
    if (!std::exchange(Global.config.NEED_UPDATE, false) || !Global.hotUpdate) return finishUpdate();
    Global.hotUpdate->init();
    Global.hotUpdate->start(lifetime().guard([this](const UpdateEvent& event) { update_callback(event); }),
                            lifetime().guard([this](bool missedPatch) { onUpdateStalled(missedPatch); }));
}

void UpdateController::update_callback(const UpdateEvent& event) {
    if (event.id == EVENT_NEW_PACKAGE) {
        // The argument must hold a Continuation for this id, or `std::get` throws.
        showDialog({.yesFun = std::get<UpdateEvent::Continuation>(event.arg), .noFun = entry_platstore});
    } else if (event.id == EVENT_ALREADY_NEW_VERSION || event.id == EVENT_ERROR_UPDATING_FINISH) {
        finishUpdate();
    } else if (event.id == EVENT_REDOWNLOAD) {
        showReconnectDialog();
    } else if (event.id == EVENT_WAITING_UPDATE) {
        onWaitingUpdate();
    } else if (event.id == EVENT_UPDATE_PROGRESSION) {
        onUpdateProgress(std::get<double>(event.arg));
    } else if (event.id == EVENT_UPDATE_FINISHED) {
        GameStart::restart();
    }
}

void UpdateController::onUpdateStalled(bool) {
    Global.hotUpdate->giveUp();
}

void UpdateController::onWaitingUpdate() {
    const HotUpdate::PendingDownload pending =
        Global.hotUpdate ? Global.hotUpdate->pending : HotUpdate::PendingDownload{};
    const auto goOn = [] { Global.hotUpdate->continueUpdate(); };
    // Zero bytes also stands for a missing `hotUpdate`, so this check has to come before `goOn`,
    // which dereferences it.
    if (pending.bytes == 0) return finishUpdate();
    // The limit is 1024 MB: on mobile data 1023 MB goes on unasked and 1024 MB asks.
    if (pending.bytes < kLargeDownload || !pending.onMobileData) return goOn();

    const double megabytes = static_cast<double>(pending.bytes) / kMegabyte;
    showDialog({.lBStr = "QUIT",
                .rBStr = "GET IT",
                .strTipCon = fmt::format("The update takes {:.1f}MB of your mobile data.", megabytes),
                .yesFun = goOn,
                .noFun = exit_game});
}

void UpdateController::entry_platstore() {
    if (const std::string url = storePage(); !url.empty()) platform::System::get().openUrl(url);
}

void UpdateController::exit_game() {
    GameStart::exit();
}

}  // namespace app
