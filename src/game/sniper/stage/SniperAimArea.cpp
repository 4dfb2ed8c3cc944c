#include "game/sniper/stage/SniperAimArea.h"

#include "engine/ui/PointerEventData.h"
#include "game/root/GameRoot.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/world/rules/InGameSystem.h"

namespace {

InGameSniper* Mode() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->InGameSystem().GetInGame<InGameSniper>() : nullptr;
}

} // namespace

void SniperAimArea::OnPointerDown(eng::PointerEventData& /*eventData*/) {
    InGameSniper* mode = Mode();
    if (mode == nullptr) {
        return;
    }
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
    pressed = false;
    if (InGameSniper* mode = Mode()) {
        mode->OnAimCancel();
    }
}
