#include "app/update/DownloadPic.h"

#include <algorithm>

#include "app/ConfigLoader.h"
#include "app/Global.h"
#include "app/define/update_define.h"
#include "app/manager/DialogManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/update/Package.h"
#include "app/update/PatchFolder.h"
#include "platform/Archive.h"
#include "platform/Crypto.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {
namespace {

using platform::Files;
using platform::HttpResponse;

constexpr std::string_view kPatchEnding = ".pch";
constexpr const char* kSignatureEnding = ".sig";
constexpr const char* kPhotoFolder = "userPhoto/";

constexpr std::size_t kLargestFile = std::size_t{64} << 20;
constexpr int kSaveAttempts = 30;
constexpr double kLastProgress = 99.99;

constexpr double kShortTimeOut = 10;
constexpr double kLongTimeOut = 30;
constexpr int kWatchIntervalMs = 1000;
constexpr int kWatchLimit = 30;

bool isPlainName(std::string_view name) {
    const auto isSpecial = [](unsigned char letter) {
        return letter < ' ' || letter == '/' || letter == '\\';
    };
    return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, isSpecial);
}

std::string writable(const std::string& path) {
    return platform::System::get().files().writablePath() + path;
}

bool createFolderOf(std::string_view path) {
    if (path.ends_with('/')) path.remove_suffix(1);
    return Files::createFolder(std::string(path.substr(0, path.rfind('/'))));
}

}  // namespace

bool saveDownload(const std::string& path, std::string_view bytes) {
    if (!createFolderOf(path)) return false;
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        if (Files::write(path, bytes)) return true;
    }
    return false;
}

void DownloadPic::requestPatches(bool isArchive, const std::string& name, DownloadCallback callback) {
    const bool unpacks = isArchive && name.ends_with(kPatchEnding);
    request({.name = name,
             .m_url = Global.config.CONFIG_PATCHES_URL + name,
             .downloadPath = kHotPatchFolder + (unpacks ? "" : name),
             .filetype = unpacks ? FileType::Patch : FileType::Plain,
             .timeOut = kShortTimeOut},
            std::move(callback));
}

void DownloadPic::requestTheme(const std::string& version, const std::string& tag,
                               DownloadCallback callback) {
    request({.name = tag,
             .m_url = fmt::format("{}{}-{}.thm", Global.config.CONFIG_THEME_VERSION_URL, tag, version),
             .downloadPath = kThemesFolder + tag,
             .filetype = FileType::Theme,
             .timeOut = kLongTimeOut,
             .newVer = version},
            std::move(callback));
}

void DownloadPic::requestVideo(const std::string& name, DownloadCallback callback) {
    request({.name = name,
             .m_url = Global.config.CONFIG_VIDEO_URL + name + ".mp4",
             .downloadPath = videoPath(name),
             .timeOut = kLongTimeOut},
            std::move(callback));
}

void DownloadPic::requestPic(const std::string& url, const std::string& name, DownloadCallback callback) {
    request({.name = name, .m_url = url, .downloadPath = kPhotoFolder + name, .timeOut = kShortTimeOut},
            std::move(callback));
}

std::string DownloadPic::videoPath(const std::string& name) {
    return kVideoFolder + name + ".mp4";
}

void DownloadPic::request(Order order, DownloadCallback callback) {
    cancel();
    order_ = std::move(order);
    m_callback = std::move(callback);
    m_statu = Status::SENDING;
    m_wwwTime = 0;
    if (!isPlainName(order_.name)) {
        platform::log("DownloadPic: {} is no file name", order_.name);
        job_.start([](const std::stop_token&) { return false; }, [this](bool) { finish(false); });
        return;
    }
    m_curWWW.start(
        {.url = order_.m_url, .maxBytes = kLargestFile},
        [this](HttpResponse response) { sendCallBack(std::move(response)); }, order_.timeOut,
        [this](platform::HttpProgress progress) { onProgress(progress); });
}

void DownloadPic::cancel() {
    m_statu = Status::WAIT;
    m_curWWW.cancel();
    job_.cancel();
}

void DownloadPic::onProgress(platform::HttpProgress progress) {
    const double share = progress.total == 0
                             ? 0
                             : static_cast<double>(progress.received) / static_cast<double>(progress.total);
    report(std::min(share * DownloadReport::kDone, kLastProgress));
}

void DownloadPic::sendCallBack(HttpResponse response) {
    if (failed(response)) return;
    switch (order_.filetype) {
        case FileType::Plain:
            return save(std::move(response.body));
        case FileType::Theme:
            return unpack(std::move(response.body), "");
        case FileType::Patch:
            return fetchSignature(std::move(response.body));
    }
}

void DownloadPic::fetchSignature(std::string archive) {
    m_curWWW.start(
        {.url = order_.m_url + kSignatureEnding},
        [this, archive = std::move(archive)](HttpResponse signature) mutable {
            if (!failed(signature)) unpack(std::move(archive), std::move(signature.body));
        },
        order_.timeOut);
}

void DownloadPic::save(std::string bytes) {
    job_.start([path = writable(order_.downloadPath),
                bytes = std::move(bytes)](const std::stop_token&) { return saveDownload(path, bytes); },
               [this](bool saved) { finish(saved); });
}

// The archive never reaches the disk, so the bytes that were verified are the bytes that are unpacked.
void DownloadPic::unpack(std::string archive, std::string signature) {
    const SwappedFolder folder(writable(order_.downloadPath));
    const bool isPatch = order_.filetype == FileType::Patch;
    const std::string number = order_.name.substr(0, order_.name.rfind('.'));
    const std::string version = isPatch ? Package::versions().value_or(VersionCtrl{}).version : "";
    // The publisher signs a line that names the number and the package ahead of the archive, so a patch is
    // taken only under the number that the game asked for, and only by the package that it was made for.
    const std::string line = isPatch ? PatchFolder::signedLine(number, version) : "";
    archive.insert(0, line);

    auto buildAside = [folder, isPatch, number, version, start = line.size(), name = order_.name,
                       key = Global.config.patchPublicKey, bytes = std::move(archive),
                       signature = std::move(signature)](const std::stop_token& stop) {
        if (isPatch && !platform::verifyEd25519(key, bytes, signature)) {
            platform::log(
                "DownloadPic: {} does not bear the publisher's signature as patch {} for the package {}",
                name, number, version);
            return false;
        }
        return createFolderOf(folder.aside()) && folder.settle() &&
               platform::unzip(std::string_view(bytes).substr(start), folder.aside(), {}, stop) &&
               (!isPatch || PatchFolder::label(folder, number, version));
    };
    // The swap is made in the frame that reports it, so a cancelled download has changed nothing.
    job_.start(std::move(buildAside), [this, folder](bool built) {
        const bool swapped = built && folder.swap();
        job_.start([folder](const std::stop_token&) { return folder.settle(); });
        finish(swapped);
    });
}

bool DownloadPic::failed(const HttpResponse& response) {
    if (response.isOk()) return false;
    platform::log("DownloadPic: {} failed: status {}, error {} {}", order_.name, response.status,
                  response.errorCode, response.errorMessage);
    finish(false);
    return true;
}

void DownloadPic::finish(bool succeeded) {
    m_statu = Status::IDLE;
    report(succeeded ? std::optional(DownloadReport::kDone) : std::nullopt);
}

void DownloadPic::report(std::optional<double> percent) const {
    // A copy, because the receiver may let go of this download.
    const DownloadCallback receiver = m_callback;
    if (receiver.callback) receiver.callback({percent, order_.newVer}, receiver.params);
}

void DownloadPic::StartTimer() {
    StopTimer();
    Global.schedulerMgr->registerJob(
        m_httpHandler, [this](double, std::int64_t) { onUpdate(); }, kWatchIntervalMs);
}

void DownloadPic::onUpdate() {
    if (m_statu != Status::SENDING || ++m_wwwTime <= kWatchLimit) return;
    cancel();
    report(std::nullopt);
}

void DownloadPic::showReconnectDialog() {
    Global.dialogMgr->CreatDialog({});
}

}  // namespace app
