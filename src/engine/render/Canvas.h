// Drawing is recorded first and painted after. Nodes record onto a canvas, which batches consecutive pictures
// of one texture into one draw call; the painter then turns it into pixels.
#pragma once

#include <memory>

#include "engine/render/Frame.h"

namespace engine {

enum class Blend { Normal, Add };

// What a node inherits from its ancestors, with its own properties applied.
struct DrawState {
    Transform transform;
    Color tint;
    // 0 to 1.
    float alpha = 1;
    Blend blend = Blend::Normal;
};

class Canvas {
public:
    explicit Canvas(float pixelsPerUnit);
    ~Canvas();

    // The screen's real resolution, at which glyphs are drawn.
    float pixelsPerUnit() const;

    // Boxes are in the space of `state.transform`.
    void drawFrame(const Frame& frame, const Rect& box, const DrawState& state);
    // Borders that do not fit the box shrink in proportion.
    void drawSliced(const Frame& frame, const Rect& box, const Insets& insets, const DrawState& state);
    void fillRect(const Rect& box, const DrawState& state);

    // Until the matching pop, only what lies in this box of the screen (and in the enclosing clips) shows.
    void pushClip(const Rect& screenBox);
    void popClip();

    // What is drawn between `beginCutOut` and `beginHoles` shows everywhere except where what is drawn from
    // there to `endCutOut` is opaque.
    void beginCutOut();
    void beginHoles();
    void endCutOut();

    int drawCalls() const;

private:
    friend class Painter;
    struct Recording;
    std::unique_ptr<Recording> recording_;
};

}  // namespace engine
