#pragma once

#include "engine/base/Color.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

// Colour channels as SDL takes them: clamped to [0, 1], then the nearest of 256 steps.
inline Uint8 SdlChannel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

inline SDL_Color ToSdlColor(const Color& c) {
    return {SdlChannel(c.r), SdlChannel(c.g), SdlChannel(c.b), SdlChannel(c.a)};
}

} // namespace eng
