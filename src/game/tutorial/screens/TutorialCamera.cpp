/*
 * Finds the running mode and fits a requested camera size to what its camera controller permits.
 */
#include "game/tutorial/screens/TutorialCamera.h"

#include "game/root/GameRoot.h"
#include "game/root/ModeCamera.h"
#include "game/root/Root.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameMode.h"

#include <algorithm>

namespace tutorialsteps {

InGameMode* CurrentMode() {
    return Root().InGameSystem().CurInGame.Get();
}

float ClampCameraSize(InGameMode* mode, float size) {
    constexpr float kSmallest = 0.5f;
    PanAndZoom* controller = project_utility::ModeCameraController(mode);
    float low = kSmallest;
    float high = 0.f;
    if (controller != nullptr && controller->zoomInMax > 0.f) {
        low = controller->zoomInMax;
        high = std::max(controller->zoomInMax, controller->zoomOutMax);
    }
    // Written as a negation so that NaN also becomes low. With limits 3 to 8, size 1 gives 3 and
    // 10 gives 8; without a controller, 0 gives 0.5 and 12 stays.
    if (!(size > low)) {
        size = low;
    }
    if (high > 0.f && size > high) {
        size = high;
    }
    return size;
}

} // namespace tutorialsteps
