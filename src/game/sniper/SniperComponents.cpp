/*
 * Fills the shared component registry with the sniper mode's types, each under a text name. Data
 * that refers to a component by that name can then be turned into the matching C++ type. The
 * function keeps no state of its own and the entries do not depend on each other, so it has to run
 * once before the first sniper scene or screen is built from a template.
 */
#include "game/sniper/SniperComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/sniper/screens/HudSniper.h"
#include "game/sniper/screens/ItemSniperPass.h"
#include "game/sniper/screens/Item_SniperRewardBox.h"
#include "game/sniper/screens/Item_SniperStage.h"
#include "game/sniper/screens/Item_SniperUpgrade.h"
#include "game/sniper/screens/Item_Weapon_Epic.h"
#include "game/sniper/screens/Item_Weapon_Rare.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/PageSniperPass.h"
#include "game/sniper/screens/PageSniperReward.h"
#include "game/sniper/screens/PageSniperRewardGet.h"
#include "game/sniper/screens/PopupPassPurchase.h"
#include "game/sniper/screens/PopupSniperEnter.h"
#include "game/sniper/screens/PopupSniperRecharge.h"
#include "game/sniper/screens/PopupSniperResult.h"
#include "game/sniper/screens/SniperContents_PointUpgrade.h"
#include "game/sniper/screens/SniperContents_Weapon.h"
#include "game/sniper/screens/SniperContents_Weapon_Info.h"
#include "game/sniper/screens/SniperWeaponImage.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/sniper/stage/InGameSniperCameraPadding.h"
#include "game/sniper/stage/InGameSniperEnemy.h"
#include "game/sniper/stage/InGameSniperEnemyHitBox.h"
#include "game/sniper/stage/InGameSniperHostage.h"
#include "game/sniper/stage/InGameSniperStage.h"
#include "game/sniper/stage/SniperAimArea.h"
#include "game/sniper/stage/SniperBomb.h"
#include "game/sniper/stage/SniperDragArea.h"

void RegisterSniperComponents() {
    // Held by reference: Instance gives the one registry that the whole program shares, and a copy
    // would lose the entries made here.
    auto& registry = eng::ComponentRegistry::Instance();
    // The string is the key and the template argument the type. Here both are spelled the same,
    // but only the string has to match the template data: when a class is renamed, its string must
    // stay as the data spells it. A new sniper component needs its include above and a line here.
    registry.Register<InGameSniper>("InGameSniper");
    registry.Register<InGameSniperStage>("InGameSniperStage");
    registry.Register<InGameSniperCameraPadding>("InGameSniperCameraPadding");
    registry.Register<InGameSniperEnemy>("InGameSniperEnemy");
    registry.Register<InGameSniperEnemyHitBox>("InGameSniperEnemyHitBox");
    registry.Register<InGameSniperHostage>("InGameSniperHostage");
    registry.Register<SniperBomb>("SniperBomb");
    registry.Register<SniperAimArea>("SniperAimArea");
    registry.Register<SniperDragArea>("SniperDragArea");
    // From here on come the screens: the HUD, popups, pages and the items placed inside them. The
    // entries above belong to the battle scene.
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
