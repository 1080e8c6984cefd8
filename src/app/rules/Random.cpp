#include "app/rules/Random.h"

namespace app::rules {

int Random::between(int least, int most) {
    const auto count = static_cast<std::size_t>(std::int64_t{most} - least + 1);
    return static_cast<int>(least + static_cast<std::int64_t>(index(count)));
}

double Random::fraction() {
    return static_cast<double>(next() >> 11U) * 0x1p-53;
}

// A counter, scrambled by two rounds of shift and multiply. The wheel reseeds from the clock before each
// pick, so even the first draws of neighbouring seeds must be unrelated.
std::uint64_t Random::next() {
    state_ += 0x9e3779b97f4a7c15U;
    std::uint64_t bits = state_;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31U);
}

}  // namespace app::rules
