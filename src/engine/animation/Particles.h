// A particle system. It draws from a random generator of its own, so it never disturbs the game's.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Particles : public Node {
public:
    // By a path without extension, such as "particle/tuowei". One that cannot be read is a fault.
    explicit Particles(const std::string& path);
    ~Particles() override;

    // Those already born live on.
    void stopEmitting();
    // Removes the node once it has stopped emitting and its last particle has gone.
    void removeWhenDone();

protected:
    Particles(const Particles& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onFrame(double seconds) override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
