/*
 * Runs the update as a chain in which each reply starts the next step: version control, patch info
 * and archive if one is due, themes, video list, tutorial video. init has to come before start,
 * because it drops the previous run and reads the local versions that the steps compare. Text
 * files go through req_remote_version and come back to the process method for the current step;
 * false from it ends the chain. The archive and the video report through DownloadPic instead.
 * endDownload closes a run with an event, while stall leaves it open.
 */
#include "app/update/HotUpdate.h"

#include <algorithm>
#include <array>
#include <limits>

#include "app/ConfigLoader.h"
#include "app/Global.h"
#include "app/update/Package.h"
#include "app/utils/string_util.h"
#include "app/utils/userdata_util.h"
#include "platform/Crypto.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {
namespace {

using platform::Files;

constexpr double kFinishedArg = 2;

constexpr const char* kTestVersionFile = "version_ctrl_test";
constexpr const char* kVideoListFile = "video.info";
constexpr const char* kTutorialVideo = "chest_tutorial";
constexpr const char* kFilesFolder = "files";

// How the patch number was first set.
constexpr std::string_view kIsUpdateKey = "IsUpdate";
constexpr int kSetByDownload = 1;
constexpr int kSetByPackage = 2;

// Pairs the keys of the server's download table with the settings they replace. A key that the
// server leaves out keeps its present address.
constexpr std::array<std::pair<const char*, std::string Config::*>, 5> kEndpoints{{
    {"versions_url", &Config::CONFIG_VERSION_URL},
    {"patches_url", &Config::CONFIG_PATCHES_URL},
    {"themes_url", &Config::CONFIG_THEME_VERSION_URL},
    {"photo_url", &Config::CONFIG_PHOTO_URL},
    {"video_url", &Config::CONFIG_VIDEO_URL},
}};

Files& files() {
    return platform::System::get().files();
}

std::string themeListName(int patch) {
    return fmt::format("{}.themes", patch);
}

// The first theme stands for the whole list: once it has a stored version nothing is written, so
// stored versions are not put back to the packaged ones.
void storePackagedThemes(int patch) {
    const auto themes = parseThemeList(Package::read(kThemesFolder, themeListName(patch)));
    if (!themes || themes->empty()) return;
    if (!userdata_util::get_str(themeVersionKey(themes->front().id)).empty()) return;
    for (const ThemeVersion& theme : *themes)
        userdata_util::save_str(themeVersionKey(theme.id), theme.version);
}

}  // namespace

// cancel comes first, so that nothing from the previous run reports into the cleared state.
// restart is not cleared: after a patch has been installed, later runs of this object also end in
// EVENT_UPDATE_FINISHED.
void HotUpdate::init() {
    cancel();
    redown_conut = 0;
    m_remote_big_version.clear();
    m_remote_small_version = 0;
    m_patch_ver = 0;
    m_callback = nullptr;
    stalled_ = nullptr;
    update_continue = false;
    check_version_local_vs_pkg();
}

void HotUpdate::check_version_local_vs_pkg() {
    const std::optional<VersionCtrl> package = Package::versions();
    if (!package) return;

    const std::string& patchKey = Global.config.USERDATA_KEY_STR_LOCAL_SMALL_VERSION;
    local_small_version = userdata_util::get_int_within(patchKey, 0, std::numeric_limits<int>::max(), 0);
    // Zero stands for no stored number, so the package's own is taken. The two are then equal, and
    // the test below leaves the folder alone.
    if (local_small_version == 0) {
        userdata_util::save_int(kIsUpdateKey, kSetByPackage);
        local_small_version = package->patch;
        userdata_util::save_int(patchKey, local_small_version);
    }
    local_big_version = package->version;
    userdata_util::save_str(Global.config.USERDATA_KEY_STR_LOCAL_BIG_VERSION, local_big_version);

    // With 12 stored and 15 in the package the folder is emptied; with 15 or more stored it is
    // kept.
    if (package->patch > local_small_version) {
        Files::remove(files().writablePath() + kFilesFolder);
        Files::createFolder(files().writablePath() + kFilesFolder);
    }
    storePackagedThemes(package->patch);
}

void HotUpdate::start(Listener listener, Stalled stalled) {
    m_callback = std::move(listener);
    stalled_ = std::move(stalled);
    update_continue = false;
    if (local_big_version.empty()) {
        platform::log("HotUpdate: the package names no version, so there is nothing to compare");
        return endDownload();
    }
    const Config& config = Global.config;
    req_remote_version(Step::VersionCtrl,
                       Global.SERVER_TEST ? config.CONFIG_VERSION_TEST_URL + kTestVersionFile
                                          : config.CONFIG_VERSION_URL + kVersionFile,
                       std::string(kVersionsFolder) + kVersionFile);
}

void HotUpdate::giveUp() {
    cancel();
    endDownload();
}

void HotUpdate::cancel() {
    run_.renew();
    request_.cancel();
    job_.cancel();
    patchDownload_.cancel();
    videoDownload_.cancel();
}

void HotUpdate::callback(std::string_view id, UpdateEvent::Arg arg) const {
    // A copy, because the listener may begin a new run.
    if (const Listener listener = m_callback) listener({id, std::move(arg)});
}

void HotUpdate::showDialog(std::string_view key, const UpdateEvent::Continuation&) {
    platform::log("HotUpdate: no dialog for {}", key);
}

bool HotUpdate::processVersionResponse(const std::string& text) {
    const auto server = parseVersionCtrl(text, Package::platformSection());
    if (!server) return false;
    m_remote_big_version = server->version;
    m_remote_small_version = server->patch;
    // The addresses are replaced before the comparison, because both branches go on to build URLs
    // from them.
    for (const auto& [role, endpoint] : kEndpoints) {
        if (server->download.contains(role)) Global.config.*endpoint = server->download.at(role);
    }

    platform::log("local_big_version:{}", local_big_version);
    platform::log("remote_big_version:{}", m_remote_big_version);
    if (compareVersionByStr(local_big_version, m_remote_big_version) < 0) {
        // The chain pauses here until the listener calls the continuation. The method still
        // returns true, since false would end the run while the listener decides.
        callback(EVENT_NEW_PACKAGE, UpdateEvent::Continuation(run_.guard([this] { downPlatformVersion(); })));
    } else {
        compareSmallVersion();
    }
    return true;
}

void HotUpdate::downPlatformVersion() {
    const std::string name = Package::platformSection() + "/" + local_big_version;
    req_remote_version(Step::PlatformVersion, Global.config.CONFIG_VERSION_URL + name,
                       kVersionsFolder + name);
}

// Reached only when the installed version is older than the server's, so compareSmallVersion goes
// on to the themes, and the number read here only affects which theme list is fetched.
bool HotUpdate::processPlatVerResponse(const std::string& text) {
    const std::optional<int> patch = parsePatchFile(text);
    if (!patch) return false;
    m_remote_small_version = *patch;
    compareSmallVersion();
    return true;
}

// A patch is fetched only for an equal package version. With 1.2.0 on both sides, local patch 3
// and remote 5 lead to the patch info, while local 5 and remote 5 lead to the themes.
void HotUpdate::compareSmallVersion() {
    platform::log("local_small_version:{}", local_small_version);
    platform::log("remote_samll_version:{}", m_remote_small_version);
    if (local_small_version < m_remote_small_version &&
        compareVersionByStr(local_big_version, m_remote_big_version) == 0) {
        downPatchesInfo();
    } else {
        downThemes();
    }
}

void HotUpdate::downPatchesInfo() {
    const std::string name = fmt::format("{}.info", m_remote_small_version);
    req_remote_version(Step::PatchInfo, Global.config.CONFIG_PATCHES_URL + name, kHotPatchFolder + name);
}

// The number inside the info decides, not the one that led here: if the server announced 7 but the
// info says 5, and 5 is installed, the archive is skipped.
bool HotUpdate::processPatchesResponse(const std::string& text) {
    const std::optional<int> patch = parsePatchFile(text);
    if (!patch) return false;
    files().addSearchPath(files().writablePath(), Files::Place::Back);
    // An archive that is no newer would be due again after its restart, and so on without end.
    if (*patch > local_small_version) {
        downPatchesPch(*patch, text);
    } else {
        downThemes();
    }
    return true;
}

// The info text travels inside the callback, to be written only once the archive is in place.
// Setting step lets stall report a missed patch if the download fails.
void HotUpdate::downPatchesPch(int patch, std::string info) {
    step = Step::PatchArchive;
    m_patch_ver = patch;
    auto onReport = [this, info = std::move(info)](const DownloadReport& report, const std::any&) {
        onPatchReport(report, info);
    };
    patchDownload_.requestPatches(true, fmt::format("{}.pch", patch), {std::move(onReport)});
    if (userdata_util::get_int(kIsUpdateKey) != kSetByPackage) {
        userdata_util::save_int(kIsUpdateKey, kSetByDownload);
    }
}

void HotUpdate::onPatchReport(const DownloadReport& report, const std::string& info) {
    if (!report.arg) return stall();
    if (report.isDone()) {
        restart = true;
        // Stored only now that the new folder is in place, so a patch whose download failed is
        // still due in the next run.
        userdata_util::save_int(Global.config.USERDATA_KEY_STR_LOCAL_SMALL_VERSION, m_patch_ver);
        // save writes to downloadPath, which still names the patch info, because the archive
        // download does not go through req_remote_version.
        save(info, [this] { downThemes(); });
    }
    callback(EVENT_UPDATE_PROGRESSION, *report.arg);
}

void HotUpdate::downThemes() {
    // The higher number wins: local 8 and remote 5 give "8.themes".
    const std::string name = themeListName(std::max(local_small_version, m_remote_small_version));
    req_remote_version(Step::Themes, Global.config.CONFIG_THEME_VERSION_URL + name, kThemesFolder + name);
}

bool HotUpdate::processThemeResponse(const std::string& text) {
    const auto themes = parseThemeList(text);
    if (!themes) return false;
    for (const ThemeVersion& theme : *themes) {
        // The suffix keeps the fetched versions apart from those that storePackagedThemes writes.
        userdata_util::save_str(themeVersionKey(theme.id) + "-new", theme.version);
    }
    downVideoInfo();
    return true;
}

void HotUpdate::downVideoInfo() {
    req_remote_version(Step::VideoInfo, Global.config.CONFIG_VIDEO_URL + kVideoListFile,
                       std::string(kVideoFolder) + kVideoListFile);
}

bool HotUpdate::processVideoResponse(const std::string& text) {
    const std::optional<VideoList> videos = parseVideoList(text);
    if (!videos || !videos->contains(kTutorialVideo)) return false;
    downVideoFile(videos->at(kTutorialVideo));
    return true;
}

// Called from the completion of job_, which has just saved the video list, and starts job_ again
// to hash the file. Both digests are put in upper case, so the case of the hex letters does not
// matter. A missing or unreadable file does not match, and is downloaded.
void HotUpdate::downVideoFile(const std::string& digest) {
    step = Step::Video;
    const std::optional<std::string> held =
        files().find(files().writablePath() + DownloadPic::videoPath(kTutorialVideo));
    auto compare = [held, digest](const std::stop_token&) {
        return held &&
               string_util::upper(platform::md5OfFile(*held).value_or("")) == string_util::upper(digest);
    };
    job_.start(std::move(compare), [this](bool isCurrent) {
        if (isCurrent) return endDownload();
        videoDownload_.requestVideo(kTutorialVideo, {[this](const DownloadReport& report, const std::any&) {
                                        onVideoReport(report);
                                    }});
    });
}

void HotUpdate::onVideoReport(const DownloadReport& report) {
    if (!report.arg) {
        // showDialog drops the continuation, so nothing is retried from here. stall is what tells
        // the owner, with missedPatch false because step is Video.
        showDialog("redownload_video", [this] { downVideoInfo(); });
        stall();
    } else if (report.isDone()) {
        endDownload();
    } else {
        callback(EVENT_UPDATE_PROGRESSION, *report.arg);
    }
}

// An unusable reply ends here too. If the patch went in earlier in the run, a bad theme or video
// list therefore still leads to the finished event.
void HotUpdate::endDownload() {
    if (restart) {
        callback(EVENT_UPDATE_FINISHED, kFinishedArg);
    } else {
        callback(EVENT_ALREADY_NEW_VERSION);
    }
}

}  // namespace app
