/*
 * Reads the primary pointer for the tutorial steps and finds the screen rectangle of UI elements.
 * Press and release are both refused while a popup covers the scenario; position and rectangles
 * are not affected by that.
 */
#include "game/tutorial/rules/TutorialSteps.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"

namespace tutorialsteps {

// A tap on a popup that covers the scenario is that popup's, not the step's.
bool ScenarioCovered() {
    GameRoot& root = Root();
    return root.TutorialSystem().IsScenarioCovered();
}

bool PressedThisFrame() {
    if (ScenarioCovered()) {
        return false;
    }
    // The mouse button is asked first; the first touch counts only when the button reports
    // nothing.
    if (eng::Input::GetMouseButtonDown(0)) {
        return true;
    }
    return eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began;
}

bool ReleasedThisFrame() {
    if (ScenarioCovered()) {
        return false;
    }
    if (eng::Input::GetMouseButtonUp(0)) {
        return true;
    }
    if (eng::Input::touchCount() == 0) {
        return false;
    }
    const eng::TouchPhase phase = eng::Input::GetTouch(0).phase;
    // Only the Ended phase is a release; a touch in any other phase does not complete a step's
    // tap.
    return phase == eng::TouchPhase::Ended;
}

eng::Vector2 PointerPosition() {
    // A touch takes precedence over the mouse position here, so the point belongs to the finger
    // while one is down.
    if (eng::Input::touchCount() > 0) {
        return eng::Input::GetTouch(0).position;
    }
    const eng::Vector3 p = eng::Input::mousePosition();
    return {p.x, p.y};
}

eng::Vector2 ScreenSize() {
    eng::Engine* engine = eng::Engine::Current();
    // Without a running engine the size is 0 by 0, so callers must not divide by it unchecked.
    const eng::Vector2Int size =
        engine != nullptr ? engine->Service<eng::RenderService>().ScreenSize() : eng::Vector2Int{0, 0};
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

// Writes out only when it returns true; on false the caller's rectangle keeps its old value.
bool ScreenRectOf(const eng::RectTransform* rect, eng::Rect& out) {
    if (rect == nullptr) {
        return false;
    }
    eng::Canvas* canvas = rect->gameObject()->GetComponentInParent<eng::Canvas>(true);
    if (canvas == nullptr) {
        return false;
    }
    eng::Canvas* root = canvas->rootCanvas();
    const eng::Camera* camera = nullptr;
    // The root canvas decides the mode, even for an element in a nested canvas. An overlay is
    // measured with a null camera; other modes need the canvas's own camera or, failing that, the
    // main one.
    if (root->EffectiveRenderMode() != eng::RenderMode::ScreenSpaceOverlay) {
        camera = root->worldCamera.Get() != nullptr ? root->worldCamera.Get() : eng::Camera::main();
        if (camera == nullptr) {
            return false;
        }
    }
    out = eng::RectTransformUtility::ScreenRect(rect, camera);
    return true;
}

} // namespace tutorialsteps
