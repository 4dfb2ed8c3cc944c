/*
 * Reroutes clicks on a screen button to a world canvas button lying under the same point. Awake
 * finds the button and the world raycaster, and Start swaps the button's click event for one that
 * calls OnClick_Button. Each click then casts a ray into the world canvas and invokes either the
 * world button's event or the stored one, never both.
 */
#include "game/ui_common/UIClickRaycastFilter.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"

void UIClickRaycastFilter::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("worldRaycaster", worldRaycaster);
}

void UIClickRaycastFilter::Awake() {
    results.reserve(16);
    btn = GetComponent<eng::Button>();
    if (btn == nullptr || worldRaycaster != nullptr) {
        return;
    }
    // A button made outside the game (tools, template checks) has no root and keeps its own click.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    if (eng::Canvas* world = root->UISystem().WorldCanvas()) {
        worldRaycaster = world->GetComponent<eng::GraphicRaycaster>();
    }
}

void UIClickRaycastFilter::Start() {
    eng::Button* button = btn.Get();
    if (button == nullptr) {
        return;
    }
    // The old listeners must be moved out before the filter's own is added, or they would run on
    // every click. Listeners added to onClick after Start are not taken over and run whichever
    // button wins.
    btnEvents = std::move(button->onClick);
    hasBtnEvents = true;
    button->onClick = eng::Button::ButtonClickedEvent();
    eng::Ref<UIClickRaycastFilter> self(this);
    button->onClick.AddListener([self] {
        if (UIClickRaycastFilter* filter = self.Get()) {
            filter->OnClick_Button();
        }
    });
}

void UIClickRaycastFilter::OnClick_Button() {
    eng::Button* behind = nullptr;
    // Only the first button found is considered. If it is disabled or not interactable, the click
    // goes to the stored event and no button further behind is tried.
    if (TryGetBehindWorldButton(GetCurrentPointerScreenPos(), behind) && behind != nullptr &&
        behind->isActiveAndEnabled() && behind->IsInteractable()) {
        // Copied for the same reason as the stored event below.
        const eng::Button::ButtonClickedEvent events = behind->onClick;
        events.Invoke();
        return;
    }
    if (hasBtnEvents) {
        // A copy: a listener may destroy this button and with it the event.
        const eng::Button::ButtonClickedEvent events = btnEvents;
        events.Invoke();
    }
}

eng::Vector2 UIClickRaycastFilter::GetCurrentPointerScreenPos() {
    if (eng::Input::touchCount() > 0) {
        return eng::Input::GetTouch(0).position;
    }
    const eng::Vector3 mouse = eng::Input::mousePosition();
    return {mouse.x, mouse.y};
}

bool UIClickRaycastFilter::TryGetBehindWorldButton(eng::Vector2 screenPoint, eng::Button*& button) {
    button = nullptr;
    eng::GraphicRaycaster* raycaster = worldRaycaster.Get();
    eng::EventSystem* events = eng::EventSystem::current();
    if (raycaster == nullptr || events == nullptr) {
        return false;
    }
    // The list is shared between clicks, so old hits must go before it is read again.
    results.clear();
    eng::PointerEventData pointer(events);
    pointer.position = screenPoint;
    raycaster->Raycast(pointer, results);
    for (const eng::RaycastResult& hit : results) {
        eng::GameObject* go = hit.gameObject.Get();
        if (go == nullptr) {
            continue;
        }
        // Looks on the hit object itself, not its parents; hits without a button are passed over.
        if (auto* found = go->GetComponent<eng::Button>()) {
            button = found;
            return true;
        }
    }
    return false;
}
