#include "engine/render/Decoder.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// For all decoders together: a pop-up starts a dozen at once, and the texture of only one begins in a frame,
// so this is about what its pictures take on a small screen. The one that a frame waits for may still have a
// strip waiting beyond it, so that it never waits for the others.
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

Decoder::Decoder(std::string fullPath, PixelSize fileSize, int eighths)
    : thread_([this, path = std::move(fullPath), fileSize, eighths] {
          std::unique_lock turn(turns());
          std::optional<ShrinkingRows> shrinking;
          if (eighths > ShrinkingRows::kWhole / 2 && eighths < ShrinkingRows::kWhole)
              shrinking.emplace(fileSize, eighths);
          const auto shrunk = [&](Bitmap strip, int top) {
              if (eighths == ShrinkingRows::kWhole / 2) return Strip{strip.halved(), top / 2};
              if (!shrinking) return Strip{std::move(strip), top};
              const int first = shrinking->nextRow();
              return Strip{shrinking->add(strip), first};
          };
          const auto prepare = [&](Bitmap strip, int top) {
              strip.premultiply();
              Strip ready = shrunk(std::move(strip), top);
              // The rows of a strip may all go into new rows that the next completes.
              if (ready.pixels.height == 0) return true;
              turn.unlock();
              if (!offer(std::move(ready))) return false;
              turn.lock();
              return true;
          };
          try {
              Bitmap::decode(path, fileSize, eighths, prepare);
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
    if (wait) {
        awaited_ = true;
        all.changed.notify_all();
        all.changed.wait(lock, [this] { return finished_ || !strips_.empty(); });
    }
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
    all.changed.wait(
        lock, [&] { return abandoned_ || all.bytes < kMostWaitingBytes || (awaited_ && strips_.empty()); });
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
