/*
 * Ties the names of the seasonal event's components to their C++ types in the engine's component
 * registry. A single function makes one call per class, with the type as template argument and the
 * name as text, so that a class can be found from its name alone. The registry is a shared
 * instance and holds the result; nothing is kept here. The function has to run before one of these
 * names is looked up.
 */
#include "game/seasonal/SeasonalComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/seasonal/screens/HUD_Btn_SeasonalCoinSupply.h"
#include "game/seasonal/screens/HUD_Btn_SeasonalSupply.h"
#include "game/seasonal/screens/HUD_ItemPackage_Seasonal.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"
#include "game/seasonal/screens/ItemArticle_SeasonalPackage.h"
#include "game/seasonal/screens/ItemBannerPackage_Seasonal.h"
#include "game/seasonal/screens/ItemManagerCard_Seasonal.h"
#include "game/seasonal/screens/ItemPackage_SeasonalBest.h"
#include "game/seasonal/screens/Item_BoxReward.h"
#include "game/seasonal/screens/Item_Modify.h"
#include "game/seasonal/screens/Item_ModifyLevel.h"
#include "game/seasonal/screens/Item_SeasonalManager.h"
#include "game/seasonal/screens/Item_SeasonalReward.h"
#include "game/seasonal/screens/PageGacha_Seasonal.h"
#include "game/seasonal/screens/PageSeasonalPackage.h"
#include "game/seasonal/screens/PageSeasonalPackageBest.h"
#include "game/seasonal/screens/PageSeasonalPackageDouble.h"
#include "game/seasonal/screens/PageSeasonalTap.h"
#include "game/seasonal/screens/PopupCharacterAdsSupply.h"
#include "game/seasonal/screens/PopupSeasonalAdSupply.h"
#include "game/seasonal/screens/PopupSeasonalAuto.h"
#include "game/seasonal/screens/PopupSeasonalBoxInfo.h"
#include "game/seasonal/screens/PopupSeasonalClose.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/screens/PopupSeasonalManager.h"
#include "game/seasonal/screens/PopupSeasonalManagerUpgrade.h"
#include "game/seasonal/screens/PopupSeasonalModify.h"
#include "game/seasonal/screens/PopupSeasonalModifyInfo.h"
#include "game/seasonal/screens/PopupSeasonalOffline.h"
#include "game/seasonal/screens/PopupSeasonalReward.h"
#include "game/seasonal/screens/SeasonalBoxQueue.h"
#include "game/seasonal/screens/SeasonalContents_Currency.h"
#include "game/seasonal/screens/SeasonalContents_Manager.h"
#include "game/seasonal/screens/SeasonalContents_Modify.h"
#include "game/seasonal/screens/SeasonalMission.h"
#include "game/seasonal/screens/SeasonalPackageGuide.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalCameraPadding.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalCharacterUI.h"
#include "game/seasonal/stage/SeasonalCoinAds.h"
#include "game/seasonal/stage/SeasonalDelivery.h"
#include "game/seasonal/stage/SeasonalDeliveryUI.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/seasonal/stage/SeasonalFacilityUI.h"
#include "game/seasonal/stage/SeasonalFacility_Base.h"
#include "game/seasonal/stage/SeasonalManager.h"
#include "game/seasonal/stage/SeasonalPackageDeco.h"
#include "game/seasonal/stage/SeasonalStockUI.h"
#include "game/seasonal/stage/SeasonalUnlockUI.h"
#include "game/seasonal/stage/SeasonalUpgradeDirection.h"
#include "game/seasonal/stage/SeasonalUpgradeUI.h"

// A new component needs its header above and a call in this list. With the call left out the code
// still builds, but this function does not make the name known. Nothing here runs by itself at
// start-up, so the function must be called, and a second call would repeat all the registrations.
void RegisterSeasonalComponents() {
    // The & matters: plain auto would ask for a copy, and entries added to a copy would never
    // reach the shared registry.
    auto& registry = eng::ComponentRegistry::Instance();
    // The text is what a lookup by name has to match, and the compiler does not compare it with
    // the type. Here both are spelled alike; if a class is renamed, whatever refers to it by the
    // old text must change together with the string.
    registry.Register<InGameSeasonal>("InGameSeasonal");
    registry.Register<InGameSeasonalStage>("InGameSeasonalStage");
    registry.Register<InGameSeasonalCameraPadding>("InGameSeasonalCameraPadding");
    registry.Register<SeasonalFacility>("SeasonalFacility");
    // Registered separately from SeasonalFacility, since a call names exactly one type and one
    // text; neither entry stands in for the other.
    registry.Register<SeasonalFacility_Base>("SeasonalFacility_Base");
    registry.Register<SeasonalFacilityUI>("SeasonalFacilityUI");
    registry.Register<SeasonalDelivery>("SeasonalDelivery");
    registry.Register<SeasonalManager>("SeasonalManager");
    registry.Register<SeasonalCoinAds>("SeasonalCoinAds");
    registry.Register<SeasonalPackageDeco>("SeasonalPackageDeco");
    registry.Register<SeasonalUpgradeDirection>("SeasonalUpgradeDirection");
    // The classes from the screens folder start here, but the list is not strictly split by
    // folder, so search for a name before adding it.
    registry.Register<PopupSeasonalOffline>("PopupSeasonalOffline");
    registry.Register<HudSeasonal>("HudSeasonal");
    registry.Register<PopupSeasonalEntry>("PopupSeasonalEntry");
    registry.Register<HudSeasonalBottom>("HudSeasonalBottom");
    registry.Register<PageSeasonalTap>("PageSeasonalTap");
    registry.Register<SeasonalContents_Manager>("SeasonalContents_Manager");
    // Several names differ by a prefix or an underscore alone, such as SeasonalManager,
    // Item_SeasonalManager and PopupSeasonalManager. They are separate types, and a mix-up in the
    // text would still compile.
    registry.Register<Item_SeasonalManager>("Item_SeasonalManager");
    registry.Register<PopupSeasonalManager>("PopupSeasonalManager");
    registry.Register<SeasonalContents_Modify>("SeasonalContents_Modify");
    // This name does not say that it is seasonal, and neither do Item_ModifyLevel and
    // Item_BoxReward. The registry is shared, so such a general name should not be used for
    // another component elsewhere.
    registry.Register<Item_Modify>("Item_Modify");
    registry.Register<PopupSeasonalModify>("PopupSeasonalModify");
    registry.Register<PopupSeasonalManagerUpgrade>("PopupSeasonalManagerUpgrade");
    registry.Register<PopupSeasonalModifyInfo>("PopupSeasonalModifyInfo");
    registry.Register<Item_ModifyLevel>("Item_ModifyLevel");
    registry.Register<SeasonalContents_Currency>("SeasonalContents_Currency");
    registry.Register<PopupSeasonalReward>("PopupSeasonalReward");
    registry.Register<Item_SeasonalReward>("Item_SeasonalReward");
    registry.Register<PageGacha_Seasonal>("PageGacha_Seasonal");
    registry.Register<ItemManagerCard_Seasonal>("ItemManagerCard_Seasonal");
    registry.Register<SeasonalBoxQueue>("SeasonalBoxQueue");
    registry.Register<ItemBannerPackage_Seasonal>("ItemBannerPackage_Seasonal");
    registry.Register<PopupSeasonalBoxInfo>("PopupSeasonalBoxInfo");
    registry.Register<Item_BoxReward>("Item_BoxReward");
    registry.Register<PageSeasonalPackage>("PageSeasonalPackage");
    registry.Register<PageSeasonalPackageDouble>("PageSeasonalPackageDouble");
    registry.Register<PageSeasonalPackageBest>("PageSeasonalPackageBest");
    registry.Register<ItemPackage_SeasonalBest>("ItemPackage_SeasonalBest");
    registry.Register<ItemArticle_SeasonalPackage>("ItemArticle_SeasonalPackage");
    // This and the next four come from the stage folder again, although screen classes stand
    // before and after them.
    registry.Register<SeasonalStockUI>("SeasonalStockUI");
    registry.Register<SeasonalDeliveryUI>("SeasonalDeliveryUI");
    registry.Register<SeasonalUnlockUI>("SeasonalUnlockUI");
    registry.Register<SeasonalUpgradeUI>("SeasonalUpgradeUI");
    registry.Register<SeasonalCharacterUI>("SeasonalCharacterUI");
    registry.Register<PopupSeasonalClose>("PopupSeasonalClose");
    registry.Register<PopupSeasonalAuto>("PopupSeasonalAuto");
    registry.Register<SeasonalMission>("SeasonalMission");
    // The capitals differ from HudSeasonal above: HUD_ and Hud are both in use, and the text has
    // to keep the spelling of its own class.
    registry.Register<HUD_Btn_SeasonalSupply>("HUD_Btn_SeasonalSupply");
    registry.Register<HUD_Btn_SeasonalCoinSupply>("HUD_Btn_SeasonalCoinSupply");
    registry.Register<HUD_ItemPackage_Seasonal>("HUD_ItemPackage_Seasonal");
    registry.Register<SeasonalPackageGuide>("SeasonalPackageGuide");
    registry.Register<PopupSeasonalAdSupply>("PopupSeasonalAdSupply");
    // A search for "Seasonal" finds this class by its header's folder, not by its name.
    registry.Register<PopupCharacterAdsSupply>("PopupCharacterAdsSupply");
}
