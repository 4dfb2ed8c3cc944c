/*
 * Polls input on each update and deactivates the object directly, without playing "Hide".
 */
#include "game/world_ui/Ingame_GuideClick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void Ingame_GuideClick::Update() {
    if (touchHide_ && (eng::Input::GetMouseButtonDown(0) || eng::Input::touchCount() > 0)) {
        gameObject()->SetActive(false);
    }
}
