// Fetches one file at a time into the writable path, and unpacks patches and themes. A patch is unpacked only
// when the publisher's signature over it, its number and the running package's version holds. It does not
// retry, and "done" always means that the file is in place, whole.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/network/WebRequest.h"
#include "app/update/BackgroundJob.h"

namespace app {

struct DownloadReport {
    static constexpr double kDone = 100;

    // The percentage, which stays below 100 until the file is in place. None for a failure.
    std::optional<double> arg;
    // The version of a theme.
    std::string ver;

    bool isFailure() const { return !arg; }
    bool isDone() const { return arg >= kDone; }
};

struct DownloadCallback {
    std::function<void(const DownloadReport&, const std::any& params)> callback;
    std::any params;
};

// Makes the folders on the way, and tries several times. Takes a full path, and may run on any thread.
bool saveDownload(const std::string& path, std::string_view bytes);

class DownloadPic {
public:
    // A name that is more than a plain file name fails, in the next frame.
    void requestPatches(bool isArchive, const std::string& name, DownloadCallback callback);
    void requestTheme(const std::string& version, const std::string& tag, DownloadCallback callback);
    void requestVideo(const std::string& name, DownloadCallback callback);
    void requestPic(const std::string& url, const std::string& name, DownloadCallback callback);
    // Nothing more is reported, and no folder is swapped.
    void cancel();

    // A watch that fails a download which takes too long as a whole, however steadily it arrives.
    void StartTimer();
    void StopTimer() { m_httpHandler.renew(); }
    static void showReconnectDialog();

    // Relative to the writable path.
    static std::string videoPath(const std::string& name);

private:
    enum class Status { WAIT = 0, IDLE = 1, SENDING = 2 };
    enum class FileType { Plain, Patch, Theme };

    struct Order {
        // The part of the paths that the caller chose.
        std::string name;
        std::string m_url;
        // Relative to the writable path: the file, or for an archive the folder that it becomes.
        std::string downloadPath;
        FileType filetype = FileType::Plain;
        double timeOut = 0;
        std::string newVer;
    };

    void request(Order order, DownloadCallback callback);
    void sendCallBack(platform::HttpResponse response);
    void onProgress(platform::HttpProgress progress);
    void fetchSignature(std::string archive);
    void save(std::string bytes);
    void unpack(std::string archive, std::string signature);
    void onUpdate();

    bool failed(const platform::HttpResponse& response);
    void finish(bool succeeded);
    void report(std::optional<double> percent) const;

    Order order_;
    DownloadCallback m_callback;
    Status m_statu = Status::WAIT;
    int m_wwwTime = 0;
    WebRequest m_curWWW;
    BackgroundJob job_;
    // Owns the job of the watch.
    platform::Lifetime m_httpHandler;
};

}  // namespace app
