#include "game/sniper/SniperComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/sniper/HudSniper.h"
#include "game/sniper/InGameSniper.h"
#include "game/sniper/InGameSniperCameraPadding.h"
#include "game/sniper/InGameSniperEnemy.h"
#include "game/sniper/InGameSniperEnemyHitBox.h"
#include "game/sniper/InGameSniperHostage.h"
#include "game/sniper/InGameSniperStage.h"
#include "game/sniper/PageSniperMain.h"
#include "game/sniper/PopupSniperEnter.h"
#include "game/sniper/PopupSniperRecharge.h"
#include "game/sniper/PopupSniperResult.h"
#include "game/sniper/SniperAimArea.h"
#include "game/sniper/SniperBomb.h"
#include "game/sniper/SniperDragArea.h"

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
}
