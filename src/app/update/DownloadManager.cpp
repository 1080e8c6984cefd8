#include "app/update/DownloadManager.h"

#include "app/define/update_define.h"
#include "app/utils/userdata_util.h"

namespace app {

DownloadPic& DownloadManager::createDownloadWork(const std::string& themeId) {
    addThemeDownload(themeId);
    return *(work_[themeId] = std::make_unique<DownloadPic>());
}

void DownloadManager::updateThemeDownloadProgress(const std::string& themeId, const DownloadReport& report) {
    ThemeDownloadState& state = progress_[themeId];
    if (!report.arg) {
        state = {};
        catalogue_.onDownloadNotice(progress_, themeId);
        return;
    }
    state.per = *report.arg;
    if (report.isDone()) {
        state.downloaded = true;
        catalogue_.markDownloaded(themeId);
        userdata_util::save_str(themeVersionKey(themeId), report.ver);
        catalogue_.onDownloadNotice(progress_, themeId);
    }
    catalogue_.onDownloadNotice(progress_, std::nullopt);
}

std::optional<ThemeDownloadState> DownloadManager::getThemeDownloadState(const std::string& themeId) const {
    const auto found = progress_.find(themeId);
    if (found == progress_.end()) return std::nullopt;
    return found->second;
}

}  // namespace app
