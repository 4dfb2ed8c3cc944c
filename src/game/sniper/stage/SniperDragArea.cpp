#include "game/sniper/stage/SniperDragArea.h"

#include "engine/ui/PointerEventData.h"
#include "game/root/GameRoot.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/world/rules/InGameSystem.h"

void SniperDragArea::OnDrag(eng::PointerEventData& eventData) {
    GameRoot* root = GameRoot::Instance();
    if (InGameSniper* mode = root != nullptr ? root->InGameSystem().GetInGame<InGameSniper>() : nullptr) {
        mode->OnDragArea(eventData.delta);
    }
}
