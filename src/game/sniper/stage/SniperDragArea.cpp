/*
 * Forwards each drag's pointer movement to the sniper mode; when GetInGame yields no InGameSniper,
 * the drag is dropped.
 */
#include "game/sniper/stage/SniperDragArea.h"

#include "engine/ui/PointerEventData.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/world/rules/InGameSystem.h"

void SniperDragArea::OnDrag(eng::PointerEventData& eventData) {
    GameRoot& root = Root();
    if (InGameSniper* mode = root.InGameSystem().GetInGame<InGameSniper>()) {
        mode->OnDragArea(eventData.delta);
    }
}
