// Where exceptions end. Every callback is run through `guarded`, so one that throws reaches the error hook,
// with the call stack of the throw, and the frame goes on.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

// The game cannot start. The message is one line that tells the player what to do.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ErrorHook = std::function<void(const std::string& message, const std::string& callStack)>;

// Without a hook an error is logged as a fault. Returns the hook that was there before.
ErrorHook setErrorHook(ErrorHook hook);

// The present call stack, one function a line, innermost first.
std::string callStack();

// Hands the exception being handled to the error hook.
void reportCurrentException() noexcept;

template <class Callback, class... Args>
void guarded(Callback&& callback, Args&&... args) noexcept {
    try {
        std::forward<Callback>(callback)(std::forward<Args>(args)...);
    } catch (...) {
        reportCurrentException();
    }
}

}  // namespace platform
