// How the chain fetches its text files, and what it does when they do not come.
#include "app/update/HotUpdate.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {
namespace {

constexpr int kMostFailures = 20;

}  // namespace

void HotUpdate::req_remote_version(Step next, std::string url, std::string path) {
    step = next;
    currentUrl = std::move(url);
    downloadPath = std::move(path);
    request_.start({.url = currentUrl},
                   [this](platform::HttpResponse response) { remote_version_callback(std::move(response)); });
}

void HotUpdate::remote_version_callback(platform::HttpResponse response) {
    if (!response.isOk()) {
        platform::log("HotUpdate: {} failed: status {}, error {} {}", downloadPath, response.status,
                      response.errorCode, response.errorMessage);
        return redownload();
    }
    const auto parse = [this, text = response.body] {
        if (!parseversion(text)) endDownload();
    };
    // The patch info belongs in the hot-patch folder, which is not touched until the new patch is in it.
    if (step == Step::PatchInfo) {
        parse();
    } else {
        save(std::move(response.body), parse);
    }
}

// The chain goes on whether or not the copy could be kept.
void HotUpdate::save(std::string text, std::function<void()> then) {
    job_.start([path = platform::System::get().files().writablePath() + downloadPath,
                text = std::move(text)](const std::stop_token&) { return saveDownload(path, text); },
               [then = std::move(then)](bool) { then(); });
}

bool HotUpdate::parseversion(const std::string& text) {
    switch (step) {
        case Step::VersionCtrl:
            return processVersionResponse(text);
        case Step::PlatformVersion:
            return processPlatVerResponse(text);
        case Step::PatchInfo:
            return processPatchesResponse(text);
        case Step::Themes:
            return processThemeResponse(text);
        case Step::VideoInfo:
            return processVideoResponse(text);
        case Step::PatchArchive:
        case Step::Video:
            break;
    }
    return false;
}

void HotUpdate::redownload() {
    if (++redown_conut < kMostFailures) {
        req_remote_version(step, currentUrl, downloadPath);
    } else if (step == Step::VersionCtrl) {
        callback(EVENT_REDOWNLOAD);
    } else {
        stall();
    }
}

void HotUpdate::stall() {
    platform::log("HotUpdate: stalled in step {}", static_cast<int>(step));
    if (const Stalled stalled = stalled_) stalled(step == Step::PatchInfo || step == Step::PatchArchive);
}

}  // namespace app
