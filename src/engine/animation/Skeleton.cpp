/*
 * Plays clips on a tree of bones and draws the pictures in its slots. onFrame() moves the time on
 * and decides at a clip's end whether it loops, gives way to a waiting clip or stops. It only
 * marks the pose as stale; State::bones() rebuilds it when draw() or bone() asks. The parsed data
 * is shared, while each node has its own State with the time, the queue and the pose.
 */
#include "engine/animation/Skeleton.h"

#include <utility>

#include "engine/animation/SkeletonData.h"
#include "platform/Errors.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Frames that add up to a key's time must reach it, whatever the rounding.
constexpr double kTimeSlack = 1e-6;

struct Playback {
    std::string name;
    // Points into the SkeletonData that State::data keeps alive. A copied State shares that data,
    // so the pointer can be copied as it is.
    const SkeletonData::Clip* clip;
    Skeleton::Mode mode;
};

struct PosedBone {
    Transform transform;
    Skeleton::BonePose pose;
};

void drawPicture(Canvas& canvas, const SkeletonData::Slot& slot, const Frame& frame, const DrawState& state) {
    const Size size = slot.size.value_or(frame.size);
    const Rect box{-slot.anchor.x * size.width, -slot.anchor.y * size.height, size.width, size.height};
    if (slot.size && frame.insets) {
        canvas.drawSliced(frame, box, *frame.insets, state);
    } else {
        canvas.drawFrame(frame, box, state);
    }
}

}  // namespace

struct Skeleton::State {
    explicit State(const std::string& name)
        : data(SkeletonData::load(name)), frames(data->frames.load()), current{"", &data->rest, Mode::Once} {}

    Playback find(const std::string& name, Mode mode) const {
        const auto found = data->clips.find(name);
        if (found != data->clips.end()) return {name, &found->second, mode};
        if (data->readable) platform::fault("{}: there is no clip \"{}\"", data->file, name);
        // An unknown clip plays as the rest pose, under the name that was asked for.
        return {name, &data->rest, mode};
    }

    void start(Playback playback) {
        current = std::move(playback);
        time = 0;
        playing = true;
        posed = false;
    }

    // Ten frames of 0.1 add up to slightly less than 1; with the slack, a clip of 1 second still
    // ends on the tenth.
    double keyTime() const { return time + kTimeSlack; }

    // Worked out only when somebody looks, and only once for each moment.
    const std::vector<PosedBone>& bones() {
        if (std::exchange(posed, true)) return pose;
        pose.resize(data->bones.size());
        for (std::size_t i = 0; i < pose.size(); ++i) {
            const SkeletonData::Bone& bone = data->bones[i];
            const SkeletonData::BoneTracks& tracks = current.clip->bones[i];
            // Bones are worked out in list order, so a parent must stand before its children.
            const PosedBone parent = bone.parent ? pose[*bone.parent] : PosedBone{};
            const Vec2 scale = tracks.scale.at(keyTime(), bone.scale);
            const float rotation = tracks.rotation.at(keyTime(), bone.rotation);
            const Transform own =
                parent.transform * Transform::make(tracks.at.at(keyTime(), bone.at), scale, rotation);
            pose[i] = {
                own,
                {{own.tx, own.ty}, {parent.pose.scale.x * scale.x, parent.pose.scale.y * scale.y}, rotation}};
        }
        return pose;
    }

    // Declared first, since frames and current are initialised from it.
    std::shared_ptr<const SkeletonData> data;
    FrameList::Frames frames;
    Playback current;
    std::vector<Playback> waiting;
    double time = 0;
    bool playing = false;
    bool posed = false;
    std::vector<PosedBone> pose;
    std::function<void(const std::string&)> onEnd;
};

Skeleton::Skeleton(const std::string& name) : state_(std::make_unique<State>(name)) {}

Skeleton::Skeleton(const Skeleton& other) : Node(other), state_(std::make_unique<State>(*other.state_)) {
    // The copy goes on from the same moment of the same clip, but has no callback until it is
    // given one.
    state_->onEnd = nullptr;
}

Skeleton::~Skeleton() = default;

std::unique_ptr<Node> Skeleton::cloneSelf() const {
    return std::unique_ptr<Node>(new Skeleton(*this));
}

std::string Skeleton::sheetPath(const std::string& name) {
    return SkeletonData::sheetPath(name);
}

void Skeleton::preload(const std::string& name) {
    // Building a State loads the sheets too, whereas readAhead() asks for the data alone.
    const State loaded(name);
}

void Skeleton::readAhead(const std::string& name) {
    SkeletonData::load(name);
}

void Skeleton::play(const std::string& clip, Mode mode) {
    // find() copies the name before start() replaces the current playback, so play(clip()) works.
    // A clip that is cut short here does not reach the onEnd callback.
    state_->start(state_->find(clip, mode));
    state_->waiting.clear();
}

void Skeleton::playNext(const std::string& clip, Mode mode) {
    if (!state_->playing) return play(clip, mode);
    state_->waiting.push_back(state_->find(clip, mode));
}

const std::string& Skeleton::clip() const {
    return state_->current.name;
}

void Skeleton::setOnEnd(std::function<void(const std::string& clip)> callback) {
    state_->onEnd = std::move(callback);
}

Skeleton::BonePose Skeleton::bone(std::string_view name) const {
    const SkeletonData& data = *state_->data;
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        if (data.bones[i].name == name) return state_->bones()[i].pose;
    }
    if (data.readable) platform::fault("{}: there is no bone \"{}\"", data.file, name);
    return {};
}

void Skeleton::describe(NodeFacts& facts) const {
    facts.more.emplace_back("clip", clip());
}

void Skeleton::onFrame(double seconds) {
    State& state = *state_;
    if (!state.playing) return;
    state.time += seconds;
    state.posed = false;
    const double duration = state.current.clip->duration;
    if (state.keyTime() < duration) return;

    if (state.current.mode == Mode::Loop && state.waiting.empty()) {
        // A clip without length cannot wrap, as fmod by 0 gives no number, so it stops.
        state.playing = duration > 0;
        // A clip of 1 second at time 2.3 goes on from 0.3. The slack can end a round slightly
        // early, and max() then keeps the time from going negative.
        if (state.playing) state.time = std::fmod(std::max(0.0, state.time - duration), duration);
        return;
    }
    const Playback ended = state.current;
    state.time = duration;
    // Cleared before the callback runs, so if nothing was waiting, a playNext() in it starts at
    // once.
    state.playing = false;
    if (!state.waiting.empty()) {
        state.start(std::move(state.waiting.front()));
        state.waiting.erase(state.waiting.begin());
    }
    // A copy, because the callback may replace itself.
    const auto callback = state.onEnd;
    if (callback && ended.mode == Mode::Once) platform::guarded(callback, ended.name);
}

void Skeleton::draw(Canvas& canvas, const DrawState& state) const {
    const std::vector<SkeletonData::Slot>& slots = state_->data->slots;
    const double time = state_->keyTime();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SkeletonData::Slot& slot = slots[i];
        const SkeletonData::SlotTracks& tracks = state_->current.clip->slots[i];
        const FrameChoice choice = tracks.frame.at(time, slot.frame);
        const Frame* frame = choice ? (*state_->frames)[*choice].get() : nullptr;
        const float opacity = std::min(255.0F, tracks.opacity.at(time, slot.opacity));
        // Checked before bones() is called, so a skeleton with nothing to show never has its pose
        // worked out here.
        if (!frame || opacity <= 0) continue;
        drawPicture(
            canvas, slot, *frame,
            {state.transform * state_->bones()[slot.bone].transform * slot.place,
             state.tint * tracks.color.at(time, slot.color), state.alpha * opacity / 255, slot.blend});
    }
}

}  // namespace engine
