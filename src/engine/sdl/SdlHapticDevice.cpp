/*
 * Plays rumbles on a game controller through SDL, finding the controller lazily when a rumble is
 * asked for. A pad plugged in later is therefore picked up by the next call, and without one the
 * call returns false.
 */
#include "engine/sdl/SdlHapticDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <cmath>
#include <string>

namespace eng {

SdlHapticDevice::SdlHapticDevice() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("SdlHapticDevice: no game controller support: ") + SDL_GetError());
        return;
    }
    initialised_ = true;
}

SdlHapticDevice::~SdlHapticDevice() {
    if (controller_ != nullptr) {
        SDL_GameControllerClose(controller_);
    }
    // Quits only what was started, and after the controller is closed, since the handle belongs to
    // this subsystem.
    if (initialised_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlHapticDevice::EnsureController() {
    if (!initialised_) {
        return false;
    }
    if (controller_ != nullptr && SDL_GameControllerGetAttached(controller_) == SDL_TRUE) {
        return true;
    }
    // The handle outlives the unplugged pad, so it is closed before the search opens another.
    if (controller_ != nullptr) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) {
            controller_ = SDL_GameControllerOpen(i);
            if (controller_ != nullptr) {
                return true;
            }
        }
    }
    return false;
}

bool SdlHapticDevice::Rumble(float strength, int milliseconds) {
    if (!EnsureController()) {
        return false;
    }
    // Both motors get the same level: a strength of 0.5 gives 32768, and 1 gives 65535.
    const auto motor = static_cast<Uint16>(std::lround(strength * 0xFFFF));
    return SDL_GameControllerRumble(controller_, motor, motor, static_cast<Uint32>(milliseconds)) == 0;
}

} // namespace eng
