// A frame is a picture that can be drawn: part of a sheet, or a whole image. Whoever holds a frame keeps its
// texture alive, so dropping a sheet from the cache never harms a sprite on screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class Texture;

struct Frame {
    std::string name;
    std::shared_ptr<Texture> texture;
    // The part of the texture, 0 to 1 each way from its upper left corner.
    Rect uv;
    // In units.
    Size size;
    std::optional<Insets> insets;
};

using FramePtr = std::shared_ptr<const Frame>;

}  // namespace engine
