/*
 * Enters the widget types of the world UI, the shop and the ads into the engine's shared component
 * registry, each under a string name. The function keeps no state of its own and only hands types
 * to the registry singleton. Each registration names a concrete class as a template argument,
 * which is why every widget's header is included here.
 */
#include "game/world_ui/WorldUiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ads/HUDBtnAds.h"
#include "game/ads/HUD_Btn_AdSupply.h"
#include "game/shop/HudPackageGroup.h"
#include "game/shop/HudPiggyBank.h"
#include "game/world_ui/ChapterMission.h"
#include "game/world_ui/FullScreenUI.h"
#include "game/world_ui/HUDAniBase.h"
#include "game/world_ui/HudGoods.h"
#include "game/world_ui/HudOption.h"
#include "game/world_ui/HudVesk.h"
#include "game/world_ui/Item_OfflineCurrency.h"
#include "game/world_ui/Item_Task.h"
#include "game/world_ui/PopupContentsUnlock.h"
#include "game/world_ui/PopupNewChapter.h"
#include "game/world_ui/PopupOfflineNotice.h"
#include "game/world_ui/PopupOfflineRewards.h"
#include "game/world_ui/Reward_Currency.h"
#include "game/world_ui/Reward_Goods.h"

void RegisterWorldUiComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    // The type and the string are separate arguments, and the compiler does not compare them:
    // after a class rename the string keeps its old value unless it is edited too. Every pair in
    // this list uses the class's exact name.
    registry.Register<PopupContentsUnlock>("PopupContentsUnlock");
    registry.Register<PopupNewChapter>("PopupNewChapter");
    registry.Register<PopupOfflineRewards>("PopupOfflineRewards");
    registry.Register<PopupOfflineNotice>("PopupOfflineNotice");
    registry.Register<Item_OfflineCurrency>("Item_OfflineCurrency");
    registry.Register<Item_Task>("Item_Task");
    registry.Register<ChapterMission>("ChapterMission");
    registry.Register<HudGoods>("HudGoods");
    registry.Register<HudVesk>("HudVesk");
    registry.Register<HudOption>("HudOption");
    registry.Register<HUDAniBase>("HUDAniBase");
    registry.Register<FullScreenUI>("FullScreenUI");
    registry.Register<Reward_Currency>("Reward_Currency");
    registry.Register<Reward_Goods>("Reward_Goods");
    // Widgets of the shop and the ads that the HUD and the panels carry before their screens are built.
    registry.Register<HUD_Btn_AdSupply>("HUD_Btn_AdSupply");
    registry.Register<HUDBtnAds>("HUDBtnAds");
    registry.Register<HudPackageGroup>("HudPackageGroup");
    registry.Register<HudPiggyBank>("HudPiggyBank");
}
