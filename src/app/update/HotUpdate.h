// The update chain. It compares the package's version with the download server's, installs a newer patch,
// refreshes the theme versions and the tutorial video, and tells its listener whether to restart.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/define/update_define.h"
#include "app/update/DownloadPic.h"

namespace app {

class HotUpdate {
public:
    using Listener = std::function<void(const UpdateEvent&)>;
    // Told when the chain cannot go on and has no event to say so, and whether that has cost it a patch.
    using Stalled = std::function<void(bool missedPatch)>;

    // A download that waits for the player's consent. The chain itself never leaves one waiting.
    struct PendingDownload {
        std::uint64_t bytes = 0;
        bool onMobileData = false;
    };

    // Begins a run, with a full budget of retries, and settles the local versions.
    void init();
    void start(Listener listener, Stalled stalled = {});
    void continueUpdate() { update_continue = true; }
    // Drops whatever is under way, and ends the chain with what it has achieved.
    void giveUp();

    void callback(std::string_view id, UpdateEvent::Arg arg = {}) const;
    // The chain has no dialogs of its own: this only logs, and never calls back.
    static void showDialog(std::string_view key, const UpdateEvent::Continuation& continuation);

    PendingDownload pending;
    bool update_continue = false;

private:
    enum class Step { VersionCtrl = 1, PlatformVersion, PatchInfo, PatchArchive, Themes, VideoInfo, Video };

    void cancel();
    void check_version_local_vs_pkg();

    void downPlatformVersion();
    void downPatchesInfo();
    void downPatchesPch(int patch, std::string info);
    void downThemes();
    void downVideoInfo();
    void downVideoFile(const std::string& digest);
    void endDownload();

    void req_remote_version(Step next, std::string url, std::string path);
    void remote_version_callback(platform::HttpResponse response);
    void redownload();
    void stall();
    void save(std::string text, std::function<void()> then);

    // Each says whether it has carried the chain on; if not, the chain ends.
    bool parseversion(const std::string& text);
    bool processVersionResponse(const std::string& text);
    bool processPlatVerResponse(const std::string& text);
    bool processPatchesResponse(const std::string& text);
    bool processThemeResponse(const std::string& text);
    bool processVideoResponse(const std::string& text);

    void compareSmallVersion();
    void onPatchReport(const DownloadReport& report, const std::string& info);
    void onVideoReport(const DownloadReport& report);

    Step step = Step::VersionCtrl;
    // The failed requests of the whole run.
    int redown_conut = 0;
    std::string currentUrl;
    std::string downloadPath;
    // Empty when the package names no version.
    std::string local_big_version;
    int local_small_version = 0;
    std::string m_remote_big_version;
    int m_remote_small_version = 0;
    int m_patch_ver = 0;
    // The hot-patch folder has changed under the running game.
    bool restart = false;

    Listener m_callback;
    Stalled stalled_;
    // Ends with the run, and takes a continuation that was never called with it.
    platform::Lifetime run_;
    WebRequest request_;
    BackgroundJob job_;
    DownloadPic patchDownload_;
    DownloadPic videoDownload_;
};

}  // namespace app
