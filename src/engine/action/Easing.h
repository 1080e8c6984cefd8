// Easing curves: how far a change has come, given how much of its time has passed (both 0 to 1).
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    Step,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,
    BounceOut,
};

// Exactly 0 at 0 and 1 at 1.
float applyEase(Ease ease, float progress);

// From its name in an asset file, such as "sineOut".
std::optional<Ease> parseEase(std::string_view name);

}  // namespace engine
