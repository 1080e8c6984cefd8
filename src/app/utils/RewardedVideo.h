// The one way the game shows a rewarded video and learns whether its reward was earned.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/define/AdType.h"

namespace app {

struct AdLogInfo {
    // One of VideoOffer.
    std::string_view logEventName;
    // Absent: the player's level.
    std::optional<int> level;
};

// Calls back once: at once when no video is ready, otherwise a moment after the game has the screen back.
// The caller's window may be gone by then; after a restart the callback is dropped.
void OpenInspringAD(std::function<void(bool earned)> callback, const AdLogInfo& logInfo,
                    std::string_view placement = AD_TYPE::INSPIRING_AD);

}  // namespace app
