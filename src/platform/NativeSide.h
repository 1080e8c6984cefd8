// The phone's native side, as the game sees it: the two static-method bridges, the crash reporter and a few
// facts about the device. A port to a phone implements this interface.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A function handed to the native side, which calls it on a later frame with its reply. It returns
// false when the game did not take the reply, as after a restart.
using NativeCallback = std::function<bool(const std::vector<std::string>& texts)>;

using NativeArg = std::variant<std::string, std::int64_t, std::vector<std::string>, NativeCallback>;
using NativeTable = std::map<std::string, std::string>;

struct NativeResult {
    // False when the call could not be made; `value` is then the bridge's error code.
    bool ok = false;
    std::variant<std::monostate, bool, std::int64_t, std::string, NativeTable> value;
};

// The declared kind of an Android method's result; those of its arguments follow from their values.
enum class NativeKind { None, Text, Integer, Boolean };

class NativeSide {
public:
    virtual ~NativeSide() = default;

    virtual NativeResult callAndroid(const std::string& classPath, const std::string& method,
                                     const std::vector<NativeArg>& args, NativeKind result) = 0;
    virtual NativeResult callIos(const std::string& className, const std::string& method,
                                 const std::map<std::string, NativeArg>& args) = 0;

    virtual void reportCrash(const std::string& message, const std::string& traceback) = 0;

    virtual std::string deviceId() const = 0;
    virtual std::string deviceName() const = 0;
    virtual bool isOnMobileData() const = 0;
};

}  // namespace platform
