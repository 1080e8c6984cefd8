// What the update chain tells its listener, and where it keeps what it fetches.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace app {

// The chain waits until the continuation in `arg` is called.
inline constexpr std::string_view EVENT_NEW_PACKAGE = "new_package";
inline constexpr std::string_view EVENT_ALREADY_NEW_VERSION = "already_new_version";
// The version control file could not be had.
inline constexpr std::string_view EVENT_REDOWNLOAD = "redownload";
// `arg` is the percentage.
inline constexpr std::string_view EVENT_UPDATE_PROGRESSION = "update_progression";
// A patch has been installed, and takes effect with a restart.
inline constexpr std::string_view EVENT_UPDATE_FINISHED = "update_finished";

// Listeners know these too, but the chain never raises them.
inline constexpr std::string_view EVENT_DOWNLOAD_REMOTE_VERSION_FAILD = "download_remote_version_faild";
inline constexpr std::string_view EVENT_SERVER_UPDATING = "server_updating";
inline constexpr std::string_view EVENT_ERROR_UPDATING = "error_updating";
inline constexpr std::string_view EVENT_ERROR_UPDATING_FINISH = "error_updating_finish";
inline constexpr std::string_view EVENT_WAITING_UPDATE = "waiting_update";

struct UpdateEvent {
    using Continuation = std::function<void()>;
    using Arg = std::variant<std::monostate, double, Continuation>;

    std::string_view id;
    Arg arg;
};

// Under the writable path, and the first two also under the package's src/.
inline constexpr const char* kVersionsFolder = "deploy/versions/";
inline constexpr const char* kThemesFolder = "deploy/themes/";
inline constexpr const char* kVideoFolder = "deploy/video/";
// In the versions folder.
inline constexpr const char* kVersionFile = "version_ctrl";

// The store key of the version of a theme that is on the device.
inline std::string themeVersionKey(const std::string& themeId) {
    return "theme" + themeId + "-version";
}

}  // namespace app
