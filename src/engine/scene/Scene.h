// The two kinds of node that are as large as the screen: the scene at the root, and layers in it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-screen node. It keeps its place when its anchor moves; the anchor is only what it scales about.
class Layer : public Node {
public:
    Layer();
    Transform transform() const override;
};

enum class Key { Back, F5 };

// An invisible layer that hears keys while it is in the running scene.
class KeyPad : public Layer {
public:
    explicit KeyPad(std::function<void(Key)> handler) : handler_(std::move(handler)) {}
    void press(Key key) const { handler_(key); }

private:
    std::function<void(Key)> handler_;
};

class Scene : public Layer {};

}  // namespace engine
