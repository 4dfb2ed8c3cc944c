#include "game/managers/ManagersComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/managers/AnimatorStateViews.h"
#include "game/managers/Item_LegendManager.h"
#include "game/managers/Item_Manager.h"
#include "game/managers/Item_ManagerList.h"
#include "game/managers/Item_Skill.h"
#include "game/managers/ManagerStar.h"
#include "game/managers/PageGacha.h"
#include "game/managers/PageGachaInfo.h"
#include "game/managers/PageManager.h"
#include "game/managers/PopupLegendManagerExchange.h"
#include "game/managers/PopupLegendManagerPackage.h"
#include "game/managers/PopupManagerBoxInfo.h"
#include "game/managers/PopupManagerGradeUp.h"
#include "game/managers/PopupManagerInfo.h"
#include "game/managers/PopupManagerMatching.h"
#include "game/managers/PopupManagerRecruitInfo.h"
#include "game/managers/PopupManagerUpgrade.h"
#include "game/managers/PopupSkillLevelUp.h"

void RegisterManagersComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<AnimatorStateViews>("AnimatorStateViews");
    registry.Register<ManagerStar>("ManagerStar");
    registry.Register<Item_Manager>("Item_Manager");
    registry.Register<Item_Skill>("Item_Skill");
    registry.Register<Item_LegendManager>("Item_LegendManager");
    registry.Register<Item_ManagerList>("Item_ManagerList");
    registry.Register<PageManager>("PageManager");
    registry.Register<PageGachaInfo>("PageGachaInfo");
    registry.Register<PageGacha>("PageGacha");
    registry.Register<PopupManagerInfo>("PopupManagerInfo");
    registry.Register<PopupSkillLevelUp>("PopupSkillLevelUp");
    registry.Register<PopupManagerRecruitInfo>("PopupManagerRecruitInfo");
    registry.Register<PopupManagerBoxInfo>("PopupManagerBoxInfo");
    registry.Register<PopupLegendManagerExchange>("PopupLegendManagerExchange");
    registry.Register<PopupLegendManagerPackage>("PopupLegendManagerPackage");
    registry.Register<PopupManagerGradeUp>("PopupManagerGradeUp");
    registry.Register<PopupManagerUpgrade>("PopupManagerUpgrade");
    registry.Register<PopupManagerMatching>("PopupManagerMatching");
}
