#include "game/sniper/SniperComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/sniper/HudSniper.h"
#include "game/sniper/InGameSniper.h"
#include "game/sniper/InGameSniperCameraPadding.h"
#include "game/sniper/InGameSniperEnemy.h"
#include "game/sniper/InGameSniperEnemyHitBox.h"
#include "game/sniper/InGameSniperHostage.h"
#include "game/sniper/InGameSniperStage.h"
#include "game/sniper/ItemSniperPass.h"
#include "game/sniper/Item_SniperRewardBox.h"
#include "game/sniper/Item_SniperStage.h"
#include "game/sniper/Item_SniperUpgrade.h"
#include "game/sniper/Item_Weapon_Epic.h"
#include "game/sniper/Item_Weapon_Rare.h"
#include "game/sniper/PageSniperMain.h"
#include "game/sniper/PageSniperPass.h"
#include "game/sniper/PageSniperReward.h"
#include "game/sniper/PageSniperRewardGet.h"
#include "game/sniper/PopupPassPurchase.h"
#include "game/sniper/PopupSniperEnter.h"
#include "game/sniper/PopupSniperRecharge.h"
#include "game/sniper/PopupSniperResult.h"
#include "game/sniper/SniperAimArea.h"
#include "game/sniper/SniperBomb.h"
#include "game/sniper/SniperContents_PointUpgrade.h"
#include "game/sniper/SniperContents_Weapon.h"
#include "game/sniper/SniperContents_Weapon_Info.h"
#include "game/sniper/SniperDragArea.h"
#include "game/sniper/SniperWeaponImage.h"

void RegisterSniperComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<InGameSniper>("InGameSniper");
    registry.Register<InGameSniperStage>("InGameSniperStage");
    registry.Register<InGameSniperCameraPadding>("InGameSniperCameraPadding");
    registry.Register<InGameSniperEnemy>("InGameSniperEnemy");
    registry.Register<InGameSniperEnemyHitBox>("InGameSniperEnemyHitBox");
    registry.Register<InGameSniperHostage>("InGameSniperHostage");
    registry.Register<SniperBomb>("SniperBomb");
    registry.Register<SniperAimArea>("SniperAimArea");
    registry.Register<SniperDragArea>("SniperDragArea");
    registry.Register<HudSniper>("HudSniper");
    registry.Register<PopupSniperResult>("PopupSniperResult");
    registry.Register<PopupSniperEnter>("PopupSniperEnter");
    registry.Register<PageSniperMain>("PageSniperMain");
    registry.Register<PopupSniperRecharge>("PopupSniperRecharge");
    registry.Register<SniperContents_Weapon>("SniperContents_Weapon");
    registry.Register<SniperContents_Weapon_Info>("SniperContents_Weapon_Info");
    registry.Register<Item_Weapon_Rare>("Item_Weapon_Rare");
    registry.Register<Item_Weapon_Epic>("Item_Weapon_Epic");
    registry.Register<SniperWeaponImage>("SniperWeaponImage");
    registry.Register<SniperContents_PointUpgrade>("SniperContents_PointUpgrade");
    registry.Register<Item_SniperUpgrade>("Item_SniperUpgrade");
    registry.Register<PageSniperPass>("PageSniperPass");
    registry.Register<ItemSniperPass>("ItemSniperPass");
    registry.Register<PopupPassPurchase>("PopupPassPurchase");
    registry.Register<Item_SniperStage>("Item_SniperStage");
    registry.Register<PageSniperReward>("PageSniperReward");
    registry.Register<Item_SniperRewardBox>("Item_SniperRewardBox");
    registry.Register<PageSniperRewardGet>("PageSniperRewardGet");
}
