/*
 * Records a frame as a list of steps, in the order in which they are to be painted. Frames, slices
 * and fills all end in `addQuad`, which works out screen corners and premultiplied colours, drops
 * what cannot show, and lets `stepFor` pick an earlier step to join or open a new one. The stack
 * of clips decides what is visible and is stored with each step. `reset` must come between frames:
 * it empties the steps but keeps their buffers, and hands this frame's sightings to `isZooming` as
 * those of the frame before.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace engine {
namespace {

// How many draw calls back a picture looks for one with its texture.
constexpr std::size_t kLookBack = 8;

Rect between(float left, float bottom, float right, float top) {
    // Rectangles that lie apart would give a negative length; they give an empty one instead.
    return {left, bottom, std::max(0.0F, right - left), std::max(0.0F, top - bottom)};
}

Rect united(const Rect& a, const Rect& b) {
    return between(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.right(), b.right()),
                   std::max(a.top(), b.top()));
}

Rect shared(const Rect& a, const Rect& b) {
    return between(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.right(), b.right()),
                   std::min(a.top(), b.top()));
}

bool overlap(const Rect& a, const Rect& b) {
    // Strict, so boxes that merely touch do not overlap and can still share a draw call.
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

Rect boundsOf(const std::array<Vec2, 4>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return between(left, bottom, right, top);
}

// The four lines that cut one direction of a nine-slice: in the box from 0, and in the frame from 0 to 1.
struct Cuts {
    std::array<float, 4> box;
    std::array<float, 4> frame;
};

Cuts cut(float boxLength, float frameLength, float first, float last, float shrink) {
    // Borders of 10 in a box of 100 and a frame of 40 cut the box at 0, 10, 90 and 100, and the
    // frame at 0, 0.25, 0.75 and 1.
    return {{0, first * shrink, boxLength - last * shrink, boxLength},
            {0, first / frameLength, 1 - last / frameLength, 1}};
}

float shrinkToFit(float length, float borders) {
    // Two borders of 30 in a box of 40 shrink to two thirds, or 20 each. The middle is then empty,
    // and `addQuad` drops it.
    return borders > length ? length / borders : 1;
}

}  // namespace

Canvas::Canvas(float pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit) {}

void Canvas::reset() {
    for (Step& step : steps_) {
        // Lets go of the texture, so that an idle step does not keep it alive.
        step.texture.reset();
        step.quads.clear();
    }
    stepCount_ = 0;
    clips_.clear();
    seenBefore_.swap(seen_);
    seen_.clear();
}

bool Canvas::isZooming(std::size_t key, float scale) {
    seen_.push_back({key, scale});
    bool known = false;
    for (const Sighting& before : seenBefore_) {
        if (before.key != key) continue;
        // One sighting at the same scale settles it. What was drawn at scales 1 and 2 before is
        // not zooming at 1, but is at 3.
        if (before.scale == scale) return false;
        known = true;
    }
    return known;
}

void Canvas::drawFrame(const Frame& frame, const Rect& box, const DrawState& state) {
    if (frame.texture) addQuad(frame.texture, frame.uv, box, state);
}

void Canvas::drawSliced(const Frame& frame, const Rect& box, const Insets& insets, const DrawState& state) {
    if (!frame.texture || box.width <= 0 || box.height <= 0) return;
    const Cuts across = cut(box.width, frame.size.width, insets.left, insets.right,
                            shrinkToFit(box.width, insets.left + insets.right));
    const Cuts down = cut(box.height, frame.size.height, insets.top, insets.bottom,
                          shrinkToFit(box.height, insets.top + insets.bottom));
    const Rect& uv = frame.uv;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part =
                between(uv.x + uv.width * across.frame[column], uv.y + uv.height * down.frame[row],
                        uv.x + uv.width * across.frame[column + 1], uv.y + uv.height * down.frame[row + 1]);
            // The frame's rows count downwards while the screen's y grows upwards, so the cuts are
            // taken off the top of the box.
            const Rect place = between(box.x + across.box[column], box.top() - down.box[row + 1],
                                       box.x + across.box[column + 1], box.top() - down.box[row]);
            addQuad(frame.texture, part, place, state);
        }
    }
}

void Canvas::fillRect(const Rect& box, const DrawState& state) {
    addQuad(nullptr, {}, box, state);
}

void Canvas::pushClip(const Rect& screenBox) {
    // Each entry is already cut to those below it, so the last one alone tells what shows.
    clips_.push_back(shared(clip(), screenBox));
}

void Canvas::popClip() {
    clips_.pop_back();
}

void Canvas::beginCutOut() {
    addStep(Step::Kind::BeginCutOut);
}

void Canvas::beginHoles() {
    addStep(Step::Kind::BeginHoles);
}

void Canvas::endCutOut() {
    addStep(Step::Kind::EndCutOut);
}

int Canvas::drawCalls() const {
    const auto draws = [](const Step& step) {
        // The end of a cut-out counts too, since its layer is then laid down as one picture.
        return step.kind == Step::Kind::Draw || step.kind == Step::Kind::EndCutOut;
    };
    return static_cast<int>(std::count_if(steps().begin(), steps().end(), draws));
}

Rect Canvas::clip() const {
    if (!clips_.empty()) return clips_.back();
    const Size screen = screenSize();
    return {0, 0, screen.width, screen.height};
}

void Canvas::addQuad(const std::shared_ptr<Texture>& texture, const Rect& uv, const Rect& box,
                     const DrawState& state) {
    const float opacity = std::min(state.alpha, 1.0F) * 255 + 0.5F;
    // Written as a negation so that an alpha that is not a number is dropped as well. An alpha of
    // 0.5 becomes 128.
    if (!(opacity >= 1)) return;
    const Transform& place = state.transform;
    const std::array corners{place.apply(Vec2{box.x, box.top()}), place.apply(Vec2{box.right(), box.top()}),
                             place.apply(Vec2{box.right(), box.y}), place.apply(Vec2{box.x, box.y})};
    const Rect bounds = shared(boundsOf(corners), clip());
    if (!(bounds.width > 0 && bounds.height > 0)) return;

    const auto alpha = static_cast<std::uint8_t>(opacity);
    Step& step = stepFor(texture, bounds);
    // A reused step still has the bounds and faintness of an earlier frame, so its first quad
    // replaces them instead of adding to them.
    step.bounds = step.quads.empty() ? bounds : united(step.bounds, bounds);
    step.faint = (step.quads.empty() || step.faint) && alpha < 255;
    step.quads.push_back({corners, uv, state.tint * Color{alpha, alpha, alpha},
                          state.blend == Blend::Add ? std::uint8_t{0} : alpha});
}

// A picture may join an earlier draw call as long as it overlaps nothing that was recorded since. So a row of
// buttons takes one call for the faces and one for the captions, not two for each button.
Canvas::Step& Canvas::stepFor(const std::shared_ptr<Texture>& texture, const Rect& bounds) {
    const Rect visible = clip();
    for (std::size_t back = 1; back <= std::min(stepCount_, kLookBack); ++back) {
        Step& step = steps_[stepCount_ - back];
        // A picture must not move across the edge of a cut-out, or it would land in another layer.
        if (step.kind != Step::Kind::Draw) break;
        // Tested before the overlap: within one step the quads keep their order, so a picture may
        // cover others of the same step.
        if (step.texture == texture && step.clip == visible) return step;
        if (overlap(step.bounds, bounds)) break;
    }
    Step& step = addStep(Step::Kind::Draw);
    step.texture = texture;
    return step;
}

Canvas::Step& Canvas::addStep(Step::Kind kind) {
    // Growing may move the steps, so a reference from here holds only until the next step is
    // added.
    if (stepCount_ == steps_.size()) steps_.emplace_back();
    Step& step = steps_[stepCount_++];
    step.kind = kind;
    step.clip = clip();
    return step;
}

}  // namespace engine
