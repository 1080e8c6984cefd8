#include "engine/render/Decoder.h"

#include <utility>

namespace engine {
namespace {

// About what a frame's time yields. A new screen has several decoders at work, and these add up.
constexpr std::size_t kMostWaitingBytes = std::size_t{2} << 20U;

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
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
    changed_.notify_all();
}

std::optional<Decoder::Strip> Decoder::take(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) changed_.wait(lock, [this] { return finished_ || !strips_.empty(); });
    if (strips_.empty()) return std::nullopt;
    Strip strip = std::move(strips_.front());
    strips_.pop_front();
    waitingBytes_ -= strip.pixels.pixels.size();
    changed_.notify_all();
    return strip;
}

bool Decoder::hasEnded() const {
    const std::lock_guard lock(mutex_);
    return finished_ && strips_.empty();
}

std::optional<std::string> Decoder::failure() const {
    const std::lock_guard lock(mutex_);
    return failure_;
}

bool Decoder::offer(Strip strip) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return abandoned_ || waitingBytes_ < kMostWaitingBytes; });
    waitingBytes_ += strip.pixels.pixels.size();
    strips_.push_back(std::move(strip));
    changed_.notify_all();
    return !abandoned_;
}

void Decoder::finish(std::optional<std::string> failure) {
    const std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
    finished_ = true;
    changed_.notify_all();
}

}  // namespace engine
