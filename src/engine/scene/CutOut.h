// Inverted clipping: the node's children show everywhere except over the holes of its stencil. The holes
// are only seen through; touches still go to the children.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class CutOut : public Node {
public:
    CutOut() = default;

    // Whatever is added to it, in this node's space, makes a hole where it is opaque. It is in no scene, so
    // it stands still.
    Node& stencil() { return stencil_; }

    void visit(Canvas& canvas, const DrawState& parentState) const override;

protected:
    CutOut(const CutOut& other);
    std::unique_ptr<Node> cloneSelf() const override;

private:
    Node stencil_;
};

}  // namespace engine
