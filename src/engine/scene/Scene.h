// The two kinds of node that are as large as the screen: the scene at the root, and layers in it. Also
// the nodes that keys and typed text go to.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-screen node. It keeps its place when its anchor moves; the anchor is only what it scales about.
class Layer : public Node {
public:
    Layer();
    Transform transform() const override;

protected:
    std::unique_ptr<Node> cloneSelf() const override;
};

class Scene : public Layer {};

enum class Key { Back, F5 };

// An invisible layer that hears keys while it is in the running scene.
class KeyPad : public Layer {
public:
    explicit KeyPad(std::function<void(Key)> handler) : handler_(std::move(handler)) {}
    void press(Key key) const { handler_(key); }

private:
    std::function<void(Key)> handler_;
};

// A node that is typed into. It has the focus from a touch on it until a touch elsewhere.
class TextInput {
public:
    virtual ~TextInput() = default;
    virtual void typeText(std::string_view text) = 0;
    virtual void eraseText() = 0;
};

}  // namespace engine
