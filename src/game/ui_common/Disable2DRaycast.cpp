/*
 * Switches off raycastTarget on images and texts under an object and remembers them for an undo.
 * SetRaycastDisable gathers both lists before it changes a flag, with ShouldCollect choosing the
 * images; UndoRaycast switches the remembered ones back on and empties the lists.
 */
#include "game/ui_common/Disable2DRaycast.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

void Disable2DRaycast::Start() {
    eng::Object::Destroy(this);
}

bool Disable2DRaycast::ShouldCollect(const eng::Image& image) const {
    const eng::GameObject* go = image.gameObject();
    const std::string& name = go->Name();
    if (name == gameObject()->Name() || name == "Dim" || name == "Popup") {
        return false;
    }
    // Images that are already off stay out of the list, so an undo does not switch them on.
    if (go->GetComponent<eng::Button>() != nullptr || !image.raycastTarget) {
        return false;
    }
    const eng::GameObject* parent = go->Parent();
    if (parent == nullptr) {
        return true;
    }
    // An image directly under a button, toggle or scroll may be what takes their touches. It is
    // collected only if the button has an image assigned or the scroll's object carries one; under
    // a toggle alone it stays on.
    const auto* button = parent->GetComponent<eng::Button>();
    const auto* scroll = parent->GetComponent<eng::ScrollRect>();
    if (button == nullptr && parent->GetComponent<eng::Toggle>() == nullptr && scroll == nullptr) {
        return true;
    }
    if (button != nullptr && button->image() != nullptr) {
        return true;
    }
    return scroll != nullptr && parent->GetComponent<eng::Image>() != nullptr;
}

void Disable2DRaycast::SetRaycastDisable() {
    // The lists start anew, so an undo covers only the latest run.
    list_FindImg.clear();
    list_FindText.clear();
    for (eng::Image* image : gameObject()->GetComponentsInChildren<eng::Image>(true)) {
        if (ShouldCollect(*image)) {
            list_FindImg.emplace_back(image);
        }
    }
    for (eng::Text* text : gameObject()->GetComponentsInChildren<eng::Text>(true)) {
        if (text->raycastTarget) {
            list_FindText.emplace_back(text);
        }
    }
    for (const auto& image : list_FindImg) {
        image->raycastTarget = false;
    }
    for (const auto& text : list_FindText) {
        text->raycastTarget = false;
    }
    if (!list_FindImg.empty() || !list_FindText.empty()) {
        eng::Log::Info(" Raycast 체크 해제 ");
    } else {
        eng::Log::Info(" 해제할 Raycast가 없음 ");
    }
}

void Disable2DRaycast::UndoRaycast() {
    for (const auto& image : list_FindImg) {
        // An image may have been destroyed since it was collected.
        if (eng::Image* i = image.Get()) {
            i->raycastTarget = true;
        }
    }
    for (const auto& text : list_FindText) {
        if (eng::Text* t = text.Get()) {
            t->raycastTarget = true;
        }
    }
    list_FindImg.clear();
    list_FindText.clear();
    eng::Log::Info(" Raycast 체크 취소한거 되돌리기! ");
}

void Disable2DRaycast::RemoveComponent() {
    eng::Log::Info(" Component 제거 ");
}
