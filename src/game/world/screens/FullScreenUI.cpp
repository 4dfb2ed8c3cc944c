/*
 * Switches the world camera off after a covering screen is shown and on again once it hides,
 * calling the base class first both times.
 */
#include "game/world/screens/FullScreenUI.h"

#include "engine/render/Camera.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameMode.h"

void FullScreenUI::SetWorldCameraEnabled(bool enabled) {
    GameRoot& root = Root();
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    // Without a running mode or its camera, nothing is switched.
    if (eng::Camera* camera = mode != nullptr ? mode->MainCamera() : nullptr) {
        camera->SetEnabled(enabled);
    }
}

void FullScreenUI::OnShowAfter() {
    UIBase::OnShowAfter();
    SetWorldCameraEnabled(false);
}

void FullScreenUI::Hide() {
    UIBase::Hide();
    SetWorldCameraEnabled(true);
}
