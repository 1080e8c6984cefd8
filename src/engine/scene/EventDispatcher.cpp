/*
 * Holds callbacks by event name and calls those whose owner is still alive, sharing the listeners
 * so that the list may change during a dispatch.
 */
#include "engine/scene/EventDispatcher.h"

#include "platform/Errors.h"

namespace engine {

struct EventDispatcher::Listener {
    platform::Lifetime::Watch owner;
    std::string event;
    std::function<void()> callback;
};

void EventDispatcher::addListener(const platform::Lifetime& owner, std::string_view event,
                                  std::function<void()> callback) {
    // Listeners of ended owners are dropped here; a dispatch merely passes them over.
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner.alive(); });
    listeners_.push_back(
        std::make_shared<Listener>(Listener{owner.watch(), std::string(event), std::move(callback)}));
}

void EventDispatcher::removeAllListeners() {
    // A dispatch under way walks its own copy, so each listener must lose its owner to be passed
    // over.
    for (const auto& listener : std::exchange(listeners_, {})) listener->owner = {};
}

void EventDispatcher::dispatch(std::string_view event) {
    // A copy, which also keeps a listener alive while it removes itself.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        if (listener->event == event && listener->owner.alive()) platform::guarded(listener->callback);
    }
}

}  // namespace engine
