/*
 * Takes the pointer away by two routes that meet in HideByTouch: Update catches presses on the UI,
 * and the camera's tap callback catches taps on the world. Both wait for the arming that Update
 * does first.
 */
#include "game/world/stage/Ingame_GuideClick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/PanelHelpers.h"

void Ingame_GuideClick::Awake() {
    InGameFloatingUI::Awake();
    panel::OnCameraTap(this, &Ingame_GuideClick::OnClickHideUI, cameraTap_);
}

void Ingame_GuideClick::OnDestroy() {
    cameraTap_.Clear();
}

void Ingame_GuideClick::Update() {
    InGameFloatingUI::Update();
    if (!isTouchHide || !gameObject()->activeInHierarchy()) {
        return;
    }
    // The return ends this frame even when it arms, so a press counts from the next frame at the
    // earliest. Without a world camera it stays unarmed.
    if (!isHideArmed) {
        InGameBase* world = ProjectUtility::GetIngameBase();
        const PanAndZoom* camera = world != nullptr ? world->IngameCamera() : nullptr;
        if (camera != nullptr && !camera->isTouching()) {
            isHideArmed = true;
        }
        return;
    }
    // Stays -1 when the mouse button reports the press; otherwise the first touch lends its finger
    // id.
    int pointerId = -1;
    bool pressed = eng::Input::GetMouseButtonDown(0);
    if (!pressed && eng::Input::touchCount() > 0) {
        const eng::Touch touch = eng::Input::GetTouch(0);
        pressed = touch.phase == eng::TouchPhase::Began;
        pointerId = touch.fingerId;
    }
    const eng::EventSystem* events = eng::EventSystem::current();
    if (pressed && events != nullptr && events->IsPointerOverGameObject(pointerId)) {
        HideByTouch();
    }
}

void Ingame_GuideClick::OnClickHideUI() {
    if (isTouchHide && isHideArmed) {
        HideByTouch();
    }
}

// Both flags drop, so SetTouchHide must be called again for the next showing.
void Ingame_GuideClick::HideByTouch() {
    panel::SetActive(gameObject(), false);
    isTouchHide = false;
    isHideArmed = false;
}
