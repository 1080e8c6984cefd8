// The two static-method bridges to the phone's native side, with typed results. A call that fails, or whose
// result is of another kind than declared, gives nothing: an error code is never taken for an answer.
#pragma once

#include <optional>
#include <string_view>

#include "app/bridge/Reply.h"
#include "platform/NativeSide.h"

namespace app::bridge {

// Every function reaches the native side through one of these two, so none is called after a restart and
// none throws into it. A reply without a text reads as "".
platform::NativeCallback handle(Reply reply);
platform::NativeCallback acknowledging(platform::NativeCallback reply);

enum class OnFailure { Print, KeepQuiet };

// Tells a native class that the game is about to be rebuilt.
inline constexpr const char* kRestartNotice = "onRestart";

struct AndroidClass {
    using Args = std::vector<platform::NativeArg>;

    bool call(const std::string& method, const Args& args = {}) const;
    std::optional<std::string> text(const std::string& method, const Args& args = {}) const;
    std::optional<std::int64_t> integer(const std::string& method, const Args& args = {}) const;
    bool isTrue(const std::string& method, const Args& args = {}) const;

    const char* path;
    OnFailure onFailure = OnFailure::Print;
};

struct IosClass {
    using Args = std::map<std::string, platform::NativeArg>;

    bool call(const std::string& method, const Args& args = {}) const;
    std::optional<std::string> text(const std::string& method, const Args& args = {}) const;
    std::optional<std::int64_t> integer(const std::string& method, const Args& args = {}) const;
    // One field of the table that the method returns; "" without it.
    std::string field(const std::string& method, const std::string& key) const;

    const char* name;
    OnFailure onFailure = OnFailure::Print;
};

// For the modules' test entries: a reply that is printed, and then followed by `then`.
Reply printing(std::string_view what, std::function<void()> then = {});

}  // namespace app::bridge
