// The machine's services for one run of the game: clock, files, store and audio. It outlives every restart.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Store.h"

namespace platform {

class NativeSide;

// The platform is a run-time value, so that every platform's logic is in one binary and under test.
enum class Target { Windows, Mac, Android, Ios };

// "windows", "mac", "android" or "ios".
std::string_view targetName(Target target);
std::optional<Target> parseTarget(std::string_view name);

struct SystemOptions {
    Target target = Target::Windows;
    // Empty: share/quembry beside the executable's bin/.
    std::string packagePath;
    // Empty: the user's data folder.
    std::string writablePath;
    // Given: the clock stands there until it is moved.
    std::optional<double> startTime;
    Audio::Output audio = Audio::Output::Device;
};

class System {
public:
    // Throws StartError for a missing package, or a data folder that is not writable or is in use.
    explicit System(const SystemOptions& options);
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // There is one at a time.
    static System& get();

    Target target() const { return target_; }
    bool isPhone() const { return target_ == Target::Android || target_ == Target::Ios; }

    Clock& clock() { return clock_; }
    Files& files() { return files_; }
    Store& store() { return store_; }
    Audio& audio() { return audio_; }

    // Null on a platform without one, where every bridge call fails.
    NativeSide* native() const { return native_; }
    void setNative(NativeSide* native) { native_ = native; }

    // Opens a web address or a file with the system's handler, without a shell; or with the given opener.
    void openUrl(const std::string& url) const;
    void setUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }

private:
    class FolderLock;

    Target target_;
    Clock clock_;
    Files files_;
    std::unique_ptr<FolderLock> lock_;
    Store store_;
    Audio audio_;
    NativeSide* native_ = nullptr;
    std::function<void(const std::string&)> urlOpener_;
};

}  // namespace platform
