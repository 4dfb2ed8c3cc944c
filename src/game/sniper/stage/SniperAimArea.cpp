/*
 * Passes presses on the aim area to the running sniper mode, with pressed marking an open press:
 * drags and releases count only while it is set.
 */
#include "game/sniper/stage/SniperAimArea.h"

#include "engine/ui/PointerEventData.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/world/rules/InGameSystem.h"

namespace {

InGameSniper* Mode() {
    GameRoot& root = Root();
    return root.InGameSystem().GetInGame<InGameSniper>();
}

} // namespace

void SniperAimArea::OnPointerDown(eng::PointerEventData& /*eventData*/) {
    InGameSniper* mode = Mode();
    if (mode == nullptr) {
        return;
    }
    // Set only once a mode is there to take the press, so a press made without one has its drag
    // and release ignored.
    pressed = true;
    mode->OnAimDown();
}

void SniperAimArea::OnDrag(eng::PointerEventData& eventData) {
    InGameSniper* mode = Mode();
    if (mode != nullptr && pressed) {
        mode->OnAimDrag(eventData.delta);
    }
}

void SniperAimArea::OnPointerUp(eng::PointerEventData& /*eventData*/) {
    InGameSniper* mode = Mode();
    if (mode == nullptr || !pressed) {
        return;
    }
    pressed = false;
    mode->OnAimUp();
}

void SniperAimArea::OnDisable() {
    if (!pressed) {
        return;
    }
    // Cleared before the mode is told, so a release arriving afterwards is ignored and can't reach
    // OnAimUp.
    pressed = false;
    // Also runs when the scene goes at shutdown, where the root may be gone first.
    GameRoot* root = GameRoot::Instance();
    if (InGameSniper* mode = root != nullptr ? root->InGameSystem().GetInGame<InGameSniper>() : nullptr) {
        mode->OnAimCancel();
    }
}
