#include "engine/render/Decoder.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// For all decoders together: a pop-up starts a dozen at once, and the texture of only one begins in a frame,
// so this is about what its pictures take on a small screen. Each may still have one strip waiting beyond it,
// so that the one that a frame waits for never waits for the others.
constexpr std::size_t kMostWaitingBytes = std::size_t{6} << 20U;

// What all decoders have decoded and nobody has taken yet, under the lock of them all.
struct Waiting {
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t bytes = 0;
};

Waiting& waiting() {
    static Waiting shared;
    return shared;
}

// A pop-up starts a dozen decoders at once. They take turns, strip by strip, so that the frame keeps its
// cores.
class Turns {
public:
    void lock() {
        std::unique_lock guard(mutex_);
        freed_.wait(guard, [this] { return free_ > 0; });
        --free_;
    }

    void unlock() {
        const std::lock_guard guard(mutex_);
        ++free_;
        freed_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    int free_ = 2;
};

Turns& turns() {
    static Turns shared;
    return shared;
}

}  // namespace

Decoder::Decoder(std::string fullPath, PixelSize fileSize, bool halved)
    : thread_([this, path = std::move(fullPath), fileSize, halved] {
          std::unique_lock turn(turns());
          const auto prepare = [&](Bitmap strip, int top) {
              strip.premultiply();
              Strip ready = halved ? Strip{strip.halved(), top / 2} : Strip{std::move(strip), top};
              turn.unlock();
              if (!offer(std::move(ready))) return false;
              turn.lock();
              return true;
          };
          try {
              Bitmap::decode(path, fileSize, prepare);
              finish(std::nullopt);
          } catch (const std::exception& error) {
              finish(error.what());
          }
      }) {}

Decoder::~Decoder() {
    Waiting& all = waiting();
    {
        const std::lock_guard lock(all.mutex);
        abandoned_ = true;
        all.changed.notify_all();
    }
    thread_.join();
    // What it had waiting goes with it.
    const std::lock_guard lock(all.mutex);
    for (const Strip& strip : strips_) all.bytes -= strip.pixels.pixels.size();
    all.changed.notify_all();
}

std::optional<Decoder::Strip> Decoder::take(bool wait) {
    Waiting& all = waiting();
    std::unique_lock lock(all.mutex);
    if (wait) all.changed.wait(lock, [this] { return finished_ || !strips_.empty(); });
    if (strips_.empty()) return std::nullopt;
    Strip strip = std::move(strips_.front());
    strips_.pop_front();
    all.bytes -= strip.pixels.pixels.size();
    all.changed.notify_all();
    return strip;
}

bool Decoder::hasEnded() const {
    const std::lock_guard lock(waiting().mutex);
    return finished_ && strips_.empty();
}

std::optional<std::string> Decoder::failure() const {
    const std::lock_guard lock(waiting().mutex);
    return failure_;
}

bool Decoder::offer(Strip strip) {
    Waiting& all = waiting();
    std::unique_lock lock(all.mutex);
    all.changed.wait(lock, [&] { return abandoned_ || strips_.empty() || all.bytes < kMostWaitingBytes; });
    all.bytes += strip.pixels.pixels.size();
    strips_.push_back(std::move(strip));
    all.changed.notify_all();
    return !abandoned_;
}

void Decoder::finish(std::optional<std::string> failure) {
    const std::lock_guard lock(waiting().mutex);
    failure_ = std::move(failure);
    finished_ = true;
    waiting().changed.notify_all();
}

}  // namespace engine
