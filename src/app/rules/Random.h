// A uniform random generator that gives the same draws for the same seed with any compiler.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace app::rules {

class Random {
public:
    explicit Random(std::int64_t seed = 0) : state_(static_cast<std::uint64_t>(seed)) {}

    // Both ends included.
    int between(int least, int most);
    // From 0 up to, but not including, 1.
    double fraction();
    // A place in a list that is not empty.
    std::size_t index(std::size_t count) { return next() % count; }

    // The game's shuffle: each entry in turn changes places with any entry of the whole list.
    template <class T>
    void shuffle(std::vector<T>& list) {
        for (T& entry : list) std::swap(entry, list[index(list.size())]);
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace app::rules
