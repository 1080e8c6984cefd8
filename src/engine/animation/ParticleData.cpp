/*
 * Reads a particle system's JSON file into a ParticleData, which load() hands out through the
 * asset cache. Three readers fill it in turn, for motion, emission and looks, and an optional key
 * that is left out keeps its default. An AssetError in any of them discards the half-filled data
 * and gives a system with no rate and no burst instead.
 */
#include "engine/animation/ParticleData.h"

#include <algorithm>

#include "engine/render/Assets.h"
#include "engine/scene/Director.h"
#include "platform/Log.h"

namespace engine {
namespace {

constexpr int kMostParticles = 5000;
constexpr double kLongestPrewarm = 3600;

double readAmount(const AssetValue& value, double most = std::numeric_limits<double>::max()) {
    const double amount = value.seconds();
    if (amount < 0 || amount > most) value.fail("out of range");
    return amount;
}

void readMotion(const AssetValue& root, ParticleData& data) {
    if (const auto life = root.find("life")) {
        data.life = life->range();
        // Drawing divides a particle's age by its life.
        if (data.life.least <= 0) life->fail("a life must be longer than 0");
    }
    if (const auto speed = root.find("speed")) data.speed = speed->range();
    if (const auto direction = root.find("direction")) data.direction = direction->range();
    if (const auto rotation = root.find("rotation")) data.rotation = rotation->range();
    if (const auto spin = root.find("spin")) data.spin = spin->range();
    if (const auto gravity = root.find("gravity")) data.gravity = gravity->pair();
    if (const auto drag = root.find("drag")) data.drag = static_cast<float>(readAmount(*drag));
    if (const auto sway = root.find("sway")) {
        data.swayWidth = sway->pair().x;
        data.swayPeriod = sway->pair().y;
        // The period is a divisor too, in the formula for the sway.
        if (data.swayPeriod <= 0) sway->fail("a wave must take longer than 0");
    }
}

void readEmission(const AssetValue& root, ParticleData& data) {
    // The limit keeps the steady stream to about kMostParticles alive at once: with lives of up to
    // 10 seconds it is 500 a second. Lives shorter than a second do not raise it above 5000. The
    // burst comes on top, with a limit of its own.
    if (const auto rate = root.find("rate"))
        data.rate = readAmount(*rate, kMostParticles / std::max(1.0F, data.life.most));
    if (const auto burst = root.find("burst"))
        data.burst = static_cast<int>(readAmount(*burst, kMostParticles));
    if (const auto duration = root.find("duration")) data.duration = readAmount(*duration);
    if (const auto prewarm = root.find("prewarm")) data.prewarm = readAmount(*prewarm, kLongestPrewarm);
    if (const auto area = root.find("area")) data.area = area->size();
    if (const auto trail = root.find("trail")) data.trail = trail->flag();
}

void readLooks(const AssetValue& root, ParticleData& data) {
    data.frames.addSheet(std::string(Assets::kSheetFolder) + root["sheet"].text());
    // A repeated name gets the same index again: "a", "b", "a" gives the choices 0, 1, 0, so "a"
    // is picked about two times out of three.
    for (const AssetValue& frame : root["frames"].items())
        data.frameChoices.push_back(data.frames.add(frame.text()));
    // Picking takes a random number modulo the count, so neither this list nor the colors may be
    // empty.
    if (data.frameChoices.empty()) root["frames"].fail("expected at least one frame");
    for (const AssetValue& color : root.itemsOf("colors")) data.colors.push_back(color.color());
    if (data.colors.empty()) data.colors.push_back(kWhite);
    if (const auto blend = root.find("blend")) data.blend = readBlend(*blend);
    if (const auto size = root.find("size")) data.size = size->range();
    if (const auto endScale = root.find("endScale")) data.endScale = endScale->range();
    if (const auto opacity = root.find("opacity")) data.opacity = opacity->range();
    // Both fades are shares of the life, not seconds: with a fadeIn of 0.2, a particle is at half
    // strength after a tenth of its life.
    if (const auto fadeIn = root.find("fadeIn")) data.fadeIn = static_cast<float>(readAmount(*fadeIn, 1));
    if (const auto fadeOut = root.find("fadeOut")) data.fadeOut = static_cast<float>(readAmount(*fadeOut, 1));
}

std::shared_ptr<const ParticleData> read(const std::string& file) {
    const ParticleData nothing{FrameList(file)};
    try {
        const AssetValue root = AssetValue::readFile(file);
        root.allowOnly({"sheet", "frames", "blend",    "rate",      "burst",    "duration", "prewarm", "area",
                        "trail", "life",   "speed",    "direction", "rotation", "spin",     "gravity", "drag",
                        "sway",  "size",   "endScale", "colors",    "opacity",  "fadeIn",   "fadeOut"});
        const auto data = std::make_shared<ParticleData>(nothing);
        // Has to come before readEmission(), as the limit of the rate depends on the longest life.
        readMotion(root, *data);
        readEmission(root, *data);
        readLooks(root, *data);
        return data;
    } catch (const AssetError& error) {
        platform::fault("Cannot load the particle system {}", error.what());
        return std::make_shared<ParticleData>(nothing);
    }
}

}  // namespace

std::shared_ptr<const ParticleData> ParticleData::load(const std::string& path) {
    const std::string file = path + ".json";
    return Director::get().assets().cached<ParticleData>(file, [&] { return read(file); });
}

}  // namespace engine
