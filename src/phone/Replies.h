// The replies that the phone owes the game. None is given during the call that asked for it.
#pragma once

#include <utility>

#include "platform/NativeSide.h"

namespace phone {

class Replies {
public:
    void later(std::function<void()> reply) { due_.push_back(std::move(reply)); }

    void send(platform::NativeCallback callback, std::string text) {
        later([callback = std::move(callback), text = std::move(text)] { callback({text}); });
    }

    // What the game asks for while it hears these waits for the next frame.
    void deliver() {
        for (const auto& reply : std::exchange(due_, {})) reply();
    }

private:
    std::vector<std::function<void()>> due_;
};

}  // namespace phone
