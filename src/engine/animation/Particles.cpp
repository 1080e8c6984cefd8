#include "engine/animation/Particles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <numbers>

#include "engine/animation/ParticleData.h"

// No particle is stored or stepped. They are numbered in the order of their birth; the number gives a
// particle its birth time and its random traits, and its place follows from its age by formula. So a system
// that is not drawn costs one addition a frame, and looks the same at any frame rate.

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// The SplitMix64 generator, whose streams are unrelated even for neighbouring seeds.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
        return bits ^ (bits >> 31U);
    }
    float in(ParticleData::Range range) {
        return range.least + (range.most - range.least) * static_cast<float>(next() >> 40U) * 0x1p-24F;
    }
    template <class T>
    const T& oneOf(const std::vector<T>& choices) {
        return choices[next() % choices.size()];
    }

private:
    std::uint64_t state_;
};

// The way covered under a steady pull and a drag in proportion to the speed.
Vec2 travelled(Vec2 velocity, Vec2 gravity, float drag, float age) {
    constexpr float kNoDrag = 1e-3F;
    if (drag < kNoDrag) return velocity * age + gravity * (age * age / 2);
    const Vec2 terminal = gravity / drag;
    return terminal * age + (velocity - terminal) * (-std::expm1(-drag * age) / drag);
}

Vec2 placeAt(const ParticleData& data, Dice& dice, float age) {
    const Vec2 half = data.area.center();
    const Vec2 start{dice.in({-half.x, half.x}), dice.in({-half.y, half.y})};
    const float heading = dice.in(data.direction) * kFullTurn / 360;
    const Vec2 velocity = Vec2{std::sin(heading), std::cos(heading)} * dice.in(data.speed);
    const float phase = dice.in({0, kFullTurn});
    const float sway =
        data.swayWidth * (std::sin(phase + kFullTurn * age / data.swayPeriod) - std::sin(phase));
    return start + travelled(velocity, data.gravity, data.drag, age) + Vec2{sway, 0};
}

float fadeAt(const ParticleData& data, float progress) {
    const float in = progress < data.fadeIn ? progress / data.fadeIn : 1;
    const float out = 1 - progress < data.fadeOut ? (1 - progress) / data.fadeOut : 1;
    return std::min(in, out);
}

void drawParticle(Canvas& canvas, const ParticleData& data, const std::vector<FramePtr>& frames, Dice dice,
                  float age, const DrawState& emitter) {
    const float progress = age / dice.in(data.life);
    const FramePtr& frame = frames[dice.oneOf(data.frameChoices)];
    if (progress >= 1 || !frame) return;
    const Size size = frame->size;
    const float firstScale = data.size ? dice.in(*data.size) / size.width : 1;
    const float scale = firstScale * std::lerp(1.0F, dice.in(data.endScale), progress);
    const float firstRotation = dice.in(data.rotation);
    const float rotation = firstRotation + dice.in(data.spin) * age;
    const DrawState state{
        emitter.transform * Transform::make(placeAt(data, dice, age), {scale, scale}, rotation),
        emitter.tint * dice.oneOf(data.colors),
        emitter.alpha * dice.in(data.opacity) / 255 * fadeAt(data, progress), data.blend};
    canvas.drawFrame(*frame, {-size.width / 2, -size.height / 2, size.width, size.height}, state);
}

}  // namespace

struct Particles::State {
    explicit State(const std::string& path)
        : data(ParticleData::load(path)),
          frames(data->frames.load()),
          time(data->prewarm),
          stopTime(data->rate > 0 ? data->duration : 0) {}

    // The burst comes first, all at time 0.
    double birthOf(std::int64_t number) const {
        return number < data->burst ? 0 : static_cast<double>(number - data->burst + 1) / data->rate;
    }
    std::int64_t bornBy(double moment) const {
        if (moment < 0) return 0;
        return data->burst + static_cast<std::int64_t>(std::min(moment, stopTime) * data->rate);
    }
    // Those before it are sure to have gone.
    std::int64_t oldest() const { return bornBy(time - static_cast<double>(data->life.most)); }
    bool isDone() const { return time >= stopTime && oldest() == bornBy(time); }

    // Taken from where it first stands, so that two systems of one file differ, yet every run is the same.
    void begin(Vec2 origin) {
        if (seed) return;
        seed = Dice(std::bit_cast<std::uint64_t>(origin)).next();
        lastOrigin = origin;
    }

    // Spreads the births of the last `seconds` along the way that the node has moved in them.
    void extendTrail(Vec2 origin, double seconds) {
        while (!birthplaces.empty() && birthplaces.front().number < oldest()) birthplaces.pop_front();
        const std::int64_t first = birthplaces.empty() ? oldest() : birthplaces.back().number + 1;
        for (std::int64_t number = first; number < bornBy(time); ++number) {
            const double back = seconds > 0 ? std::min(1.0, (time - birthOf(number)) / seconds) : 0;
            birthplaces.push_back({number, origin + (lastOrigin - origin) * static_cast<float>(back)});
        }
        lastOrigin = origin;
    }

    struct Birthplace {
        std::int64_t number;
        Vec2 onScreen;
    };

    std::shared_ptr<const ParticleData> data;
    FrameList::Frames frames;
    double time;
    double stopTime;
    bool removesItself = false;
    std::optional<std::uint64_t> seed;
    // Only for a trail: one for each particle from the oldest on.
    std::deque<Birthplace> birthplaces;
    Vec2 lastOrigin;
};

Particles::Particles(const std::string& path) : state_(std::make_unique<State>(path)) {}

Particles::Particles(const Particles& other) : Node(other), state_(std::make_unique<State>(*other.state_)) {}

Particles::~Particles() = default;

std::unique_ptr<Node> Particles::cloneSelf() const {
    return std::unique_ptr<Node>(new Particles(*this));
}

void Particles::stopEmitting() {
    state_->stopTime = std::min(state_->stopTime, state_->time);
}

void Particles::removeWhenDone() {
    state_->removesItself = true;
}

void Particles::onFrame(double seconds) {
    State& system = *state_;
    if (!system.seed) system.begin(toWorld({}));
    system.time += seconds;
    if (system.data->trail) system.extendTrail(toWorld({}), seconds);
    if (system.removesItself && system.isDone()) removeFromParent();
}

void Particles::draw(Canvas& canvas, const DrawState& state) const {
    State& system = *state_;
    system.begin(toWorld({}));
    const std::int64_t oldest = system.oldest();
    const std::int64_t born = system.bornBy(system.time);
    DrawState emitter = state;
    for (std::int64_t number = oldest; number < born; ++number) {
        if (const auto index = static_cast<std::size_t>(number - oldest); index < system.birthplaces.size()) {
            emitter.transform.tx = system.birthplaces[index].onScreen.x;
            emitter.transform.ty = system.birthplaces[index].onScreen.y;
        }
        drawParticle(canvas, *system.data, *system.frames,
                     Dice(*system.seed + static_cast<std::uint64_t>(number)),
                     static_cast<float>(system.time - system.birthOf(number)), emitter);
    }
}

}  // namespace engine
