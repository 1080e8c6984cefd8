// A particle system's file, parsed once and shared by every node that plays it.
#pragma once

#include <limits>

#include "engine/AssetFile.h"
#include "engine/animation/FrameList.h"

namespace engine {

struct ParticleData {
    using Range = AssetValue::Range;

    // Never null: a file that cannot be read is a fault, and gives a system that emits nothing.
    static std::shared_ptr<const ParticleData> load(const std::string& path);

    FrameList frames;
    // Indices into `frames`; one that is listed twice is picked twice as often.
    std::vector<std::size_t> frameChoices;
    Blend blend = Blend::Normal;
    double rate = 0;
    int burst = 0;
    double duration = std::numeric_limits<double>::infinity();
    double prewarm = 0;
    Size area;
    bool trail = false;
    Range life{1, 1};
    Range speed;
    Range direction;
    Range rotation;
    Range spin;
    Vec2 gravity;
    float drag = 0;
    float swayWidth = 0;
    float swayPeriod = 1;
    // Without it, a particle is as wide as its frame.
    std::optional<Range> size;
    Range endScale{1, 1};
    std::vector<Color> colors;
    Range opacity{255, 255};
    float fadeIn = 0;
    float fadeOut = 0;
};

}  // namespace engine
