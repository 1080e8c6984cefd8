// Drawing is recorded first and painted after. Nodes record onto a canvas, which gathers the pictures of one
// texture into one draw call wherever that changes no pixel; the painter then turns it into pixels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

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
    struct Quad {
        // On the screen, clockwise from the picture's upper left corner.
        std::array<Vec2, 4> corners;
        Rect uv;
        // Premultiplied. Added light has an alpha of 0, so it shares its draw call with other pictures.
        Color color;
        std::uint8_t alpha = 0;
    };
    struct Step {
        enum class Kind { Draw, BeginCutOut, BeginHoles, EndCutOut };
        Kind kind = Kind::Draw;
        // Null for plain rectangles.
        std::shared_ptr<Texture> texture;
        Rect clip;
        // Around all the quads.
        Rect bounds;
        // Whether all of them are translucent, as while they fade in.
        bool faint = false;
        std::vector<Quad> quads;
    };

    explicit Canvas(float pixelsPerUnit);

    // Empties it for the next frame, keeping its buffers.
    void reset();
    void setPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }

    // The screen's real resolution, at which glyphs are drawn.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Whether what the key stands for was drawn in the frame before, but not at this scale.
    bool isZooming(std::size_t key, float scale);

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
    std::span<const Step> steps() const { return {steps_.data(), stepCount_}; }

private:
    struct Sighting {
        std::size_t key;
        float scale;
    };

    Rect clip() const;
    void addQuad(const std::shared_ptr<Texture>& texture, const Rect& uv, const Rect& box,
                 const DrawState& state);
    Step& stepFor(const std::shared_ptr<Texture>& texture, const Rect& bounds);
    Step& addStep(Step::Kind kind);

    float pixelsPerUnit_;
    // Those from `stepCount_` on are empty, and kept for their buffers.
    std::vector<Step> steps_;
    std::size_t stepCount_ = 0;
    std::vector<Rect> clips_;
    std::vector<Sighting> seen_;
    std::vector<Sighting> seenBefore_;
};

}  // namespace engine
