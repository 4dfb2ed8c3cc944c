#include "game/world_ui/WorldUiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/world_ui/Item_OfflineCurrency.h"
#include "game/world_ui/Item_Task.h"
#include "game/world_ui/PopupContentsUnlock.h"
#include "game/world_ui/PopupNewChapter.h"
#include "game/world_ui/PopupOfflineNotice.h"
#include "game/world_ui/PopupOfflineRewards.h"

void RegisterWorldUiComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<PopupContentsUnlock>("PopupContentsUnlock");
    registry.Register<PopupNewChapter>("PopupNewChapter");
    registry.Register<PopupOfflineRewards>("PopupOfflineRewards");
    registry.Register<PopupOfflineNotice>("PopupOfflineNotice");
    registry.Register<Item_OfflineCurrency>("Item_OfflineCurrency");
    registry.Register<Item_Task>("Item_Task");
}
