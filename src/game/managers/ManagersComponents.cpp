/*
 * Ties the component types of the manager, recruit and legend screens to text names in the
 * engine's component registry, so that a component known only by its name can be matched to its
 * C++ type. The work is one run of calls on the shared registry instance, and no state is kept
 * here. It has to run before one of these names is looked up.
 */
#include "game/managers/ManagersComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/managers/screens/AnimatorStateViews.h"
#include "game/managers/screens/Item_LegendManager.h"
#include "game/managers/screens/Item_Manager.h"
#include "game/managers/screens/Item_ManagerList.h"
#include "game/managers/screens/Item_Skill.h"
#include "game/managers/screens/ManagerStar.h"
#include "game/managers/screens/PageGacha.h"
#include "game/managers/screens/PageGachaInfo.h"
#include "game/managers/screens/PageManager.h"
#include "game/managers/screens/PopupLegendManagerExchange.h"
#include "game/managers/screens/PopupLegendManagerPackage.h"
#include "game/managers/screens/PopupManagerBoxInfo.h"
#include "game/managers/screens/PopupManagerGradeUp.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/managers/screens/PopupManagerMatching.h"
#include "game/managers/screens/PopupManagerRecruitInfo.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/managers/screens/PopupSkillLevelUp.h"

// Each name is spelled exactly like its class, but the compiler does not compare the two: renaming
// a class leaves the string as it was, and a changed string no longer matches what refers to the
// old one. A new component needs both its include above and a line here.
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
