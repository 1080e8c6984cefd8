// Keeps the downloads of a catalogue of themes, and how far each has come.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/update/DownloadPic.h"

namespace app {

struct ThemeDownloadState {
    double per = 0;
    bool downloaded = false;
};

// By theme id.
using ThemeProgress = std::map<std::string, ThemeDownloadState>;

// Whoever shows the catalogue.
class ThemeCatalogue {
public:
    virtual ~ThemeCatalogue() = default;

    // Marks the theme's record in the player's options, and saves them.
    virtual void markDownloaded(const std::string& themeId) = 0;
    // Names the theme whose download has just ended, one way or the other.
    virtual void onDownloadNotice(const ThemeProgress& progress,
                                  const std::optional<std::string>& themeId) = 0;
};

class DownloadManager {
public:
    explicit DownloadManager(ThemeCatalogue& catalogue) : catalogue_(catalogue) {}

    // It replaces, and so cancels, an earlier download of that theme.
    DownloadPic& createDownloadWork(const std::string& themeId);
    void addThemeDownload(const std::string& themeId) { progress_.try_emplace(themeId); }
    void updateThemeDownloadProgress(const std::string& themeId, const DownloadReport& report);
    std::optional<ThemeDownloadState> getThemeDownloadState(const std::string& themeId) const;

private:
    ThemeCatalogue& catalogue_;
    ThemeProgress progress_;
    std::map<std::string, std::unique_ptr<DownloadPic>> work_;
};

}  // namespace app
