/*
 * Records the node's children as the content and those of the stencil as the holes, between three
 * canvas calls whose order matters.
 */
#include "engine/scene/CutOut.h"

#include "engine/render/Canvas.h"

namespace engine {

CutOut::CutOut(const CutOut& other) : Node(other) {
    // The base copies no children, and the stencil is not one of them.
    for (const Node* hole : other.stencil_.children()) stencil_.addClone(*hole);
}

std::unique_ptr<Node> CutOut::cloneSelf() const {
    return std::unique_ptr<Node>(new CutOut(*this));
}

void CutOut::visit(Canvas& canvas, const DrawState& parentState) const {
    if (!isVisible()) return;
    canvas.beginCutOut();
    Node::visit(canvas, parentState);
    canvas.beginHoles();
    // The holes do not fade with the node.
    stencil_.visit(canvas, {.transform = parentState.transform * transform()});
    canvas.endCutOut();
}

}  // namespace engine
