#include "game/merge/MergeComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/merge/MergeReward_Gauge.h"
#include "game/merge/PopupAdditionalBox.h"
#include "game/merge/PopupMergeBubble.h"
#include "game/merge/PopupMergeSpawnTimeInfo.h"
#include "game/merge/PopupMergeSpawnerAlert.h"
#include "game/merge/PopupMergeSpawnerCharge.h"
#include "game/merge/board/MergeItem.h"
#include "game/merge/board/MergeTile.h"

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
}
