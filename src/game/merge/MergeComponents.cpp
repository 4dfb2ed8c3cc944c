/*
 * Enters the merge board's components and screens into the engine's shared ComponentRegistry,
 * pairing a class with a string name. The work is one flat run of calls without conditions, and no
 * entry uses the result of an earlier one. The includes above supply the types that the calls take
 * as template arguments.
 */
#include "game/merge/MergeComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/merge/board/MergeItem.h"
#include "game/merge/board/MergeTile.h"
#include "game/merge/screens/Item_Creature.h"
#include "game/merge/screens/Item_Creature_Group.h"
#include "game/merge/screens/Item_MergeGuide.h"
#include "game/merge/screens/Item_MergeInventory.h"
#include "game/merge/screens/Item_MergeItemGuide.h"
#include "game/merge/screens/Item_MergeItemShop.h"
#include "game/merge/screens/Item_MergeLevelReward.h"
#include "game/merge/screens/Item_MergeMission.h"
#include "game/merge/screens/Item_MergeMissionIcon.h"
#include "game/merge/screens/Item_MergeQuest.h"
#include "game/merge/screens/Item_MergeReward.h"
#include "game/merge/screens/Item_SpawnerShop.h"
#include "game/merge/screens/MergeContents_Bestiary.h"
#include "game/merge/screens/MergeContents_Package.h"
#include "game/merge/screens/MergeContents_Quest.h"
#include "game/merge/screens/MergeContents_Spawner.h"
#include "game/merge/screens/MergeContents_Trade.h"
#include "game/merge/screens/MergeReward_Gauge.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/merge/screens/PopupAdditionalBox.h"
#include "game/merge/screens/PopupAdditionalBox_Purchase.h"
#include "game/merge/screens/PopupMergeBestiary.h"
#include "game/merge/screens/PopupMergeBubble.h"
#include "game/merge/screens/PopupMergeCurrencyTrade.h"
#include "game/merge/screens/PopupMergeGuide.h"
#include "game/merge/screens/PopupMergeGuideInfo.h"
#include "game/merge/screens/PopupMergeItemGuide.h"
#include "game/merge/screens/PopupMergeItemShop.h"
#include "game/merge/screens/PopupMergeMissionDetail.h"
#include "game/merge/screens/PopupMergeMissionInfo.h"
#include "game/merge/screens/PopupMergeQuest.h"
#include "game/merge/screens/PopupMergeSpawnTimeInfo.h"
#include "game/merge/screens/PopupMergeSpawnerAlert.h"
#include "game/merge/screens/PopupMergeSpawnerCharge.h"
#include "game/merge/screens/PopupSpawnerShop.h"
#include "game/merge/screens/TileComponent.h"

// Adding a component takes two edits here: the include for its header and a Register call. The
// string repeats the class name by hand, so renaming a class means changing both. A wrong class
// name stops the build, but a wrong string still compiles.
void RegisterMergeComponents() {
    // The reference matters: plain auto would ask for a copy of the registry, and the entries
    // would not reach the shared instance.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<MergeItem>("MergeItem");
    registry.Register<MergeTile>("MergeTile");
    // This is the type behind HudMerge's serialized mergeRewardGauge reference, whose position
    // serves as the flight target for goods icons.
    registry.Register<MergeReward_Gauge>("MergeReward_Gauge");
    registry.Register<PopupMergeSpawnerAlert>("PopupMergeSpawnerAlert");
    registry.Register<PopupMergeSpawnerCharge>("PopupMergeSpawnerCharge");
    // Some names differ by a few letters, such as Spawner in the two entries above and Spawn here,
    // so compare the whole string when editing.
    registry.Register<PopupMergeSpawnTimeInfo>("PopupMergeSpawnTimeInfo");
    registry.Register<PopupMergeBubble>("PopupMergeBubble");
    registry.Register<PopupAdditionalBox>("PopupAdditionalBox");
    registry.Register<Item_MergeReward>("Item_MergeReward");
    registry.Register<Item_MergeLevelReward>("Item_MergeLevelReward");
    registry.Register<Item_MergeMission>("Item_MergeMission");
    registry.Register<Item_MergeMissionIcon>("Item_MergeMissionIcon");
    registry.Register<PageMergeTap>("PageMergeTap");
    registry.Register<MergeContents_Package>("MergeContents_Package");
    registry.Register<MergeContents_Spawner>("MergeContents_Spawner");
    registry.Register<MergeContents_Trade>("MergeContents_Trade");
    // The MergeContents classes are not all in this group; the bestiary one is registered further
    // down. Search the whole list before adding an entry.
    registry.Register<MergeContents_Quest>("MergeContents_Quest");
    registry.Register<Item_SpawnerShop>("Item_SpawnerShop");
    registry.Register<TileComponent>("TileComponent");
    registry.Register<PopupMergeQuest>("PopupMergeQuest");
    registry.Register<Item_MergeQuest>("Item_MergeQuest");
    registry.Register<PopupMergeMissionInfo>("PopupMergeMissionInfo");
    registry.Register<PopupMergeMissionDetail>("PopupMergeMissionDetail");
    registry.Register<PopupMergeItemShop>("PopupMergeItemShop");
    registry.Register<Item_MergeItemShop>("Item_MergeItemShop");
    registry.Register<Item_MergeInventory>("Item_MergeInventory");
    // Shares its beginning with PopupAdditionalBox above, but it is a separate class with its own
    // full name as the key.
    registry.Register<PopupAdditionalBox_Purchase>("PopupAdditionalBox_Purchase");
    registry.Register<PopupMergeCurrencyTrade>("PopupMergeCurrencyTrade");
    registry.Register<PopupSpawnerShop>("PopupSpawnerShop");
    registry.Register<PopupMergeBestiary>("PopupMergeBestiary");
    registry.Register<Item_Creature_Group>("Item_Creature_Group");
    registry.Register<Item_Creature>("Item_Creature");
    registry.Register<MergeContents_Bestiary>("MergeContents_Bestiary");
    registry.Register<PopupMergeGuide>("PopupMergeGuide");
    registry.Register<PopupMergeGuideInfo>("PopupMergeGuideInfo");
    registry.Register<Item_MergeGuide>("Item_MergeGuide");
    registry.Register<PopupMergeItemGuide>("PopupMergeItemGuide");
    // Item_MergeItemGuide and Item_MergeGuide are different classes, as are the two popups with
    // matching names, so neither entry replaces the other.
    registry.Register<Item_MergeItemGuide>("Item_MergeItemGuide");
}
