// One value of a skeleton as it changes through a clip: a list of keys in the order of their times.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/action/Easing.h"

namespace engine {

// An index into a skeleton's frames; nothing for a slot that shows none.
using FrameChoice = std::optional<std::size_t>;

template <class T>
class Track {
public:
    struct Key {
        double time;
        T value;
        // Shapes the way to the next key.
        Ease ease;
    };

    void add(Key key) { keys_.push_back(std::move(key)); }
    double end() const { return keys_.empty() ? 0 : keys_.back().time; }

    // A track without keys leaves the value at `rest`.
    T at(double time, const T& rest) const {
        if (keys_.empty()) return rest;
        const auto next = std::partition_point(keys_.begin(), keys_.end(),
                                               [time](const Key& key) { return key.time <= time; });
        if (next == keys_.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys_.end()) return last.value;
        const auto progress = static_cast<float>((time - last.time) / (next->time - last.time));
        return between(last.value, next->value, applyEase(last.ease, progress));
    }

private:
    static float between(float from, float to, float part) { return from + (to - from) * part; }
    static Vec2 between(Vec2 from, Vec2 to, float part) { return from + (to - from) * part; }
    static FrameChoice between(FrameChoice from, FrameChoice /*to*/, float /*part*/) { return from; }
    static Color between(Color from, Color to, float part) {
        const auto channel = [part](float a, float b) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(between(a, b, part), 0.0F, 255.0F)));
        };
        return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
    }

    std::vector<Key> keys_;
};

}  // namespace engine
