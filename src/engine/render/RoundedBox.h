// Plain boxes with round corners, for what has no picture to be sliced from.
#pragma once

#include "engine/render/Canvas.h"

namespace engine {

// Fills the box in the state's tint. A radius that is too large for it gives a pill.
void fillRoundedBox(Canvas& canvas, const Rect& box, float radius, const DrawState& state);

}  // namespace engine
