// The one mechanism that makes "later" safe. Whoever registers a timer, a job, a listener or a reply names
// an owner's Lifetime, and is not called once that has ended.
#pragma once

#include <memory>
#include <utility>

namespace platform {

class Lifetime {
public:
    // A weak view of a Lifetime, which may outlive it. A default Watch is never alive.
    class Watch {
    public:
        Watch() = default;
        bool alive() const { return !token_.expired(); }

    private:
        friend class Lifetime;
        explicit Watch(const std::shared_ptr<char>& token) : token_(token) {}
        std::weak_ptr<char> token_;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool alive() const { return token_ != nullptr; }
    Watch watch() const { return Watch(token_); }

    // Ends it ahead of its destruction.
    void end() { token_.reset(); }

    // Cancels everything registered so far, and lives on for what is registered next.
    void renew() { token_ = std::make_shared<char>(); }

    // Wraps a callback so that it does nothing once this Lifetime has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [owner = watch(), callback = std::move(callback)](auto&&... arguments) {
            if (owner.alive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace platform
