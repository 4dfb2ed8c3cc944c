#include "game/seasonal/SeasonalComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/screens/PopupSeasonalOffline.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalCameraPadding.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalCoinAds.h"
#include "game/seasonal/stage/SeasonalDelivery.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/seasonal/stage/SeasonalFacilityUI.h"
#include "game/seasonal/stage/SeasonalFacility_Base.h"
#include "game/seasonal/stage/SeasonalManager.h"
#include "game/seasonal/stage/SeasonalPackageDeco.h"
#include "game/seasonal/stage/SeasonalUpgradeDirection.h"

void RegisterSeasonalComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<InGameSeasonal>("InGameSeasonal");
    registry.Register<InGameSeasonalStage>("InGameSeasonalStage");
    registry.Register<InGameSeasonalCameraPadding>("InGameSeasonalCameraPadding");
    registry.Register<SeasonalFacility>("SeasonalFacility");
    registry.Register<SeasonalFacility_Base>("SeasonalFacility_Base");
    registry.Register<SeasonalFacilityUI>("SeasonalFacilityUI");
    registry.Register<SeasonalDelivery>("SeasonalDelivery");
    registry.Register<SeasonalManager>("SeasonalManager");
    registry.Register<SeasonalCoinAds>("SeasonalCoinAds");
    registry.Register<SeasonalPackageDeco>("SeasonalPackageDeco");
    registry.Register<SeasonalUpgradeDirection>("SeasonalUpgradeDirection");
    registry.Register<PopupSeasonalOffline>("PopupSeasonalOffline");
    registry.Register<HudSeasonal>("HudSeasonal");
    registry.Register<PopupSeasonalEntry>("PopupSeasonalEntry");
}
