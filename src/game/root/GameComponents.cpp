/*
 * Fills the component registry with the types that templates and scenes refer to by name. The
 * engine's own types go in first, then most feature areas through their own Register function, and
 * then a list of single types registered here directly. Builds with PELLORIN_DEV_TOOLS defined add
 * the developer tools' components at the end.
 */
#include "game/root/GameComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ads/screens/ButtonAdsDim.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/ads/screens/PopupAdSupply.h"
#include "game/ads/screens/PopupAdsBuff.h"
#include "game/ads/screens/PopupTimeSkip.h"
#include "game/battle/BattleComponents.h"
#include "game/framework/FrameworkComponents.h"
#include "game/managers/ManagersComponents.h"
#include "game/merge/MergeComponents.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/screens/HUDMergeBottom.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/PopupMergeMultiplyReward.h"
#include "game/merge/screens/PopupMergeReward.h"
#include "game/merge/screens/SpeechBubbleUI_Merge.h"
#include "game/platform/PlatformComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/GameStart.h"
#include "game/root/LoadingBasic.h"
#include "game/root/MainThreadDispatcher.h"
#include "game/seasonal/SeasonalComponents.h"
#include "game/shop/ShopComponents.h"
#include "game/shop/rules/InAppPurchaseManager.h"
#include "game/shop/screens/ItemBannerPackage_Gem.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/sniper/SniperComponents.h"
#include "game/tutorial/TutorialComponents.h"
#include "game/ui_common/UICommonComponents.h"
#include "game/world/WorldComponents.h"
#include "game/world/WorldUiComponents.h"
#ifdef PELLORIN_DEV_TOOLS
#include "game/devtools/DevtoolsComponents.h"
#endif

// A new component type needs an entry here or in one of the functions called from here, since
// nothing in this list finds types by itself.
void RegisterGameComponents() {
    // Bound by reference, so the entries go into the shared registry and not into a copy.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.RegisterEngineComponents();
    RegisterFrameworkComponents();
    RegisterUICommonComponents();
    RegisterWorldComponents();
    RegisterWorldUiComponents();
    RegisterManagersComponents();
    RegisterBattleComponents();
    RegisterPlatformComponents();
    RegisterShopComponents();
    RegisterSeasonalComponents();
    RegisterSniperComponents();
    RegisterMergeComponents();
    // The string is the name a type is registered under, and the template argument is the class
    // behind it. The compiler does not compare the two, so renaming a class leaves its string as
    // it was, and data that uses the string has to change together with it. Spelling counts, as in
    // HudMerge next to HUDMergeBottom.
    registry.Register<GameRoot>("GameRoot");
    registry.Register<GameStart>("GameStart");
    registry.Register<Loading>("Loading");
    registry.Register<LoadingBasic>("LoadingBasic");
    registry.Register<MainThreadDispatcher>("MainThreadDispatcher");
    registry.Register<InAppPurchaseManager>("InAppPurchaseManager");
    registry.Register<PopupPackage>("PopupPackage");
    registry.Register<ButtonAdsTicket>("ButtonAdsTicket");
    registry.Register<ButtonAdsDim>("ButtonAdsDim");
    registry.Register<PopupAdsBuff>("PopupAdsBuff");
    registry.Register<MergeManager>("MergeManager");
    registry.Register<HudMerge>("HudMerge");
    registry.Register<HUDMergeBottom>("HUDMergeBottom");
    registry.Register<PopupMergeReward>("PopupMergeReward");
    registry.Register<PopupMergeMultiplyReward>("PopupMergeMultiplyReward");
    registry.Register<SpeechBubbleUI_Merge>("SpeechBubbleUI_Merge");
    registry.Register<ItemBannerPackage_Gem>("ItemBannerPackage_Gem");
    registry.Register<PageAdsPackage>("PageAdsPackage");
    registry.Register<PopupAdSupply>("PopupAdSupply");
    registry.Register<PopupTimeSkip>("PopupTimeSkip");
    RegisterTutorialComponents();
#ifdef PELLORIN_DEV_TOOLS
    // Under the same condition as the include above; without the macro neither the header nor this
    // call is compiled.
    RegisterDevtoolsComponents();
#endif
}
