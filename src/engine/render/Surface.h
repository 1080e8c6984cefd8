// An owner for one of SDL's pictures in memory.
#pragma once

#include <memory>

#include <SDL_surface.h>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace engine
