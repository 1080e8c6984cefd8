// The blend modes for premultiplied colours, which the software renderer lacks.
#pragma once

#include <SDL_render.h>

namespace engine {

// What is there already shows as far as the new picture is transparent.
inline SDL_BlendMode premultipliedMode(SDL_BlendFactor source) {
    return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

inline SDL_BlendMode overMode() {
    return premultipliedMode(SDL_BLENDFACTOR_ONE);
}

inline SDL_BlendMode eraseMode() {
    return premultipliedMode(SDL_BLENDFACTOR_ZERO);
}

}  // namespace engine
