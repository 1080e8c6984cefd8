// A skeletal animation: pictures on a tree of bones, posed by the keyframed clips of its file. It advances
// only while it is in the running scene.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Skeleton : public Node {
public:
    struct BonePose {
        // In the skeleton's own space, with the bone's ancestors applied.
        Vec2 position;
        Vec2 scale{1, 1};
        // The bone's own turn, without its ancestors'.
        float rotation = 0;
    };
    enum class Mode { Once, Loop };

    // By a name such as "Glow/Glow". One that cannot be read is a fault, and shows nothing.
    explicit Skeleton(const std::string& name);
    ~Skeleton() override;

    // The path, without extension, of the animation's own sheet.
    static std::string sheetPath(const std::string& name);
    // Reads the animation and loads its sheets ahead of the frame in which it first plays.
    static void preload(const std::string& name);
    // Reads only the animation's file, which takes a few milliseconds the first time; its pictures wait.
    static void readAhead(const std::string& name);

    // Starts the clip from its beginning, in place of whatever plays or waits. An unknown clip is a fault and
    // ends at the next frame, so that nobody waits for it for ever.
    void play(const std::string& clip, Mode mode = Mode::Once);
    // Starts the clip when the one before it has ended, or, if that loops, has finished its round.
    void playNext(const std::string& clip, Mode mode = Mode::Once);
    const std::string& clip() const;
    // Moves the clip on at once, as if that much time had passed.
    void skip(double seconds) { onFrame(seconds); }

    // Called exactly once when a clip that was played once has ended; never for a looped one.
    void setOnEnd(std::function<void(const std::string& clip)> callback);

    BonePose bone(std::string_view name) const;

    void describe(NodeFacts& facts) const override;

protected:
    Skeleton(const Skeleton& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onFrame(double seconds) override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
