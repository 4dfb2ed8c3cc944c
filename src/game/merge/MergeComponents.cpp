#include "game/merge/MergeComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/merge/board/MergeItem.h"
#include "game/merge/board/MergeTile.h"
#include "game/merge/screens/Item_MergeLevelReward.h"
#include "game/merge/screens/Item_MergeMission.h"
#include "game/merge/screens/Item_MergeMissionIcon.h"
#include "game/merge/screens/Item_MergeReward.h"
#include "game/merge/screens/MergeReward_Gauge.h"
#include "game/merge/screens/PopupAdditionalBox.h"
#include "game/merge/screens/PopupMergeBubble.h"
#include "game/merge/screens/PopupMergeSpawnTimeInfo.h"
#include "game/merge/screens/PopupMergeSpawnerAlert.h"
#include "game/merge/screens/PopupMergeSpawnerCharge.h"

void RegisterMergeComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<MergeItem>("MergeItem");
    registry.Register<MergeTile>("MergeTile");
    registry.Register<MergeReward_Gauge>("MergeReward_Gauge");
    registry.Register<PopupMergeSpawnerAlert>("PopupMergeSpawnerAlert");
    registry.Register<PopupMergeSpawnerCharge>("PopupMergeSpawnerCharge");
    registry.Register<PopupMergeSpawnTimeInfo>("PopupMergeSpawnTimeInfo");
    registry.Register<PopupMergeBubble>("PopupMergeBubble");
    registry.Register<PopupAdditionalBox>("PopupAdditionalBox");
    registry.Register<Item_MergeReward>("Item_MergeReward");
    registry.Register<Item_MergeLevelReward>("Item_MergeLevelReward");
    registry.Register<Item_MergeMission>("Item_MergeMission");
    registry.Register<Item_MergeMissionIcon>("Item_MergeMissionIcon");
}
