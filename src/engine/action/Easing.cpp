/*
 * Maps progress to eased progress through one table of names and functions. applyEase() uses the
 * Ease value as an index into it, and parseEase() turns the index of a matching name back into an
 * Ease. For sine, quad, cubic, expo and back only the slow start is written out; out and inOut
 * derive the other forms by mirroring it.
 */
#include "engine/action/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Curve = float (*)(float);

float linear(float t) {
    return t;
}

float step(float /*t*/) {
    // applyEase() answers 1 by itself at the end, so the whole change comes in one jump there.
    return 0;
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float quad(float t) {
    return t * t;
}

float cubic(float t) {
    return t * t * t;
}

float expo(float t) {
    constexpr float kDoublings = 10;
    return (std::exp2(kDoublings * t) - 1) / (std::exp2(kDoublings) - 1);
}

float back(float t) {
    // Pulls back by a tenth of the way.
    constexpr float kPull = 1.70158F;
    return t * t * ((kPull + 1) * t - kPull);
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3F;
    // Swings past the goal: at 0.15 the cosine is -1 and the result about 1.35.
    return 1 - expo(1 - t) * std::cos(2 * kPi * t / kPeriod);
}

// A fall that takes one beat, then three hops, each half as long as the one before.
float bounceOut(float t) {
    constexpr float kBeats = 2.75F;
    float time = t * kBeats;
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    // For t = 0.8, time is 2.2, then 1.2 after the fall and 0.2 into the hop of 0.5, which gives 1
    // - 0.2 * 0.3 = 0.94.
    for (; time > hop && hop > 0.25F; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
}

template <Curve in>
float out(float t) {
    return 1 - in(1 - t);
}

template <Curve in>
float inOut(float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

// In the order of Ease.
constexpr auto kCurves = std::to_array<NamedCurve>({
    {"linear", linear},
    {"step", step},
    {"sineIn", sine},
    {"sineOut", out<sine>},
    {"sineInOut", inOut<sine>},
    {"quadIn", quad},
    {"quadOut", out<quad>},
    {"quadInOut", inOut<quad>},
    {"cubicIn", cubic},
    {"cubicOut", out<cubic>},
    {"cubicInOut", inOut<cubic>},
    {"expoIn", expo},
    {"expoOut", out<expo>},
    {"expoInOut", inOut<expo>},
    {"backIn", back},
    {"backOut", out<back>},
    {"backInOut", inOut<back>},
    {"elasticOut", elasticOut},
    {"bounceOut", bounceOut},
});
// Checks the count only; the order of the rows has to be kept in line with Ease by hand.
static_assert(kCurves.size() == static_cast<std::size_t>(Ease::BounceOut) + 1);

}  // namespace

float applyEase(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return kCurves[static_cast<std::size_t>(ease)].curve(progress);
}

std::optional<Ease> parseEase(std::string_view name) {
    for (std::size_t index = 0; index < kCurves.size(); ++index) {
        if (kCurves[index].name == name) return static_cast<Ease>(index);
    }
    return std::nullopt;
}

}  // namespace engine
