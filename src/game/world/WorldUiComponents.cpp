/*
 * Adds the idle world's popups, list items, HUD pieces and reward widgets to the same registry
 * that RegisterWorldComponents fills. Every class is registered under a string equal to its own
 * name, and templates refer to that string. The scene's facilities, characters and stage parts are
 * not registered here.
 */
#include "game/world/WorldUiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ads/screens/HUDBtnAds.h"
#include "game/ads/screens/HUD_Btn_AdSupply.h"
#include "game/shop/screens/HudPackageGroup.h"
#include "game/shop/screens/HudPiggyBank.h"
#include "game/world/screens/ChapterMission.h"
#include "game/world/screens/FullScreenUI.h"
#include "game/world/screens/HUDAniBase.h"
#include "game/world/screens/HudGoods.h"
#include "game/world/screens/HudOption.h"
#include "game/world/screens/HudVesk.h"
#include "game/world/screens/Item_OfflineCurrency.h"
#include "game/world/screens/Item_Task.h"
#include "game/world/screens/PopupContentsUnlock.h"
#include "game/world/screens/PopupNewChapter.h"
#include "game/world/screens/PopupOfflineNotice.h"
#include "game/world/screens/PopupOfflineRewards.h"
#include "game/world/screens/Reward_Currency.h"
#include "game/world/screens/Reward_Goods.h"

void RegisterWorldUiComponents() {
    // The reference matters: entries added to a copy would vanish at the end of the function.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<PopupContentsUnlock>("PopupContentsUnlock");
    registry.Register<PopupNewChapter>("PopupNewChapter");
    registry.Register<PopupOfflineRewards>("PopupOfflineRewards");
    registry.Register<PopupOfflineNotice>("PopupOfflineNotice");
    registry.Register<Item_OfflineCurrency>("Item_OfflineCurrency");
    registry.Register<Item_Task>("Item_Task");
    registry.Register<ChapterMission>("ChapterMission");
    // The prefix is spelled Hud in some names and HUD in others; keep each string exactly as it
    // stands, since templates carry the same spelling.
    registry.Register<HudGoods>("HudGoods");
    registry.Register<HudVesk>("HudVesk");
    registry.Register<HudOption>("HudOption");
    registry.Register<HUDAniBase>("HUDAniBase");
    registry.Register<FullScreenUI>("FullScreenUI");
    registry.Register<Reward_Currency>("Reward_Currency");
    registry.Register<Reward_Goods>("Reward_Goods");
    // Widgets of the shop and the ads that the HUD and the panels carry before their screens are built.
    registry.Register<HUD_Btn_AdSupply>("HUD_Btn_AdSupply");
    // A different class from HUD_Btn_AdSupply above, despite the similar name, so both lines are
    // needed.
    registry.Register<HUDBtnAds>("HUDBtnAds");
    registry.Register<HudPackageGroup>("HudPackageGroup");
    registry.Register<HudPiggyBank>("HudPiggyBank");
}
