// Custom events: named, without data, heard in the order in which the listeners were added.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Lifetime.h"

namespace engine {

inline constexpr std::string_view kEnterBackgroundEvent = "APP_ENTER_BACKGROUND_EVENT";
inline constexpr std::string_view kEnterForegroundEvent = "APP_ENTER_FOREGROUND_EVENT";

class EventDispatcher {
public:
    void addListener(const platform::Lifetime& owner, std::string_view event, std::function<void()> callback);
    // Also during a dispatch: the listeners not yet reached are not called.
    void removeAllListeners();
    void dispatch(std::string_view event);

private:
    struct Listener;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
