/*
 * Enters the tutorial's component types in the engine's shared registry, each under a text name.
 * The target marker, the scenario map, the mask, the conversation and the step types all go
 * through the same call, so a further step type becomes available by name once it has its own line
 * here. The function keeps no state and hands everything to the registry.
 */
#include "game/tutorial/TutorialComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/tutorial/screens/TutorialConversation.h"
#include "game/tutorial/screens/TutorialEntity.h"
#include "game/tutorial/screens/TutorialEntityClickWait.h"
#include "game/tutorial/screens/TutorialEntityFunc.h"
#include "game/tutorial/screens/TutorialMap.h"
#include "game/tutorial/screens/TutorialMaskDim.h"

void RegisterTutorialComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    // The text and the class name are spelled alike but are independent: renaming a class leaves
    // templates working, while changing a text cuts off templates that use it.
    registry.Register<TutorialRegister>("TutorialRegister");
    registry.Register<TutorialMap>("TutorialMap");
    registry.Register<TutorialMaskDim>("TutorialMaskDim");
    registry.Register<TutorialConversation>("TutorialConversation");
    registry.Register<TutorialEntityActiveHud>("TutorialEntityActiveHud");
    registry.Register<TutorialEntityCameraFocus>("TutorialEntityCameraFocus");
    registry.Register<TutorialEntityCloseAllPopup>("TutorialEntityCloseAllPopup");
    registry.Register<TutorialEntityFacilityFocus>("TutorialEntityFacilityFocus");
    registry.Register<TutorialEntityHideMask>("TutorialEntityHideMask");
    registry.Register<TutorialEntityWaitTime>("TutorialEntityWaitTime");
    registry.Register<TutorialEntityWaitUIBase>("TutorialEntityWaitUIBase");
    registry.Register<TutorialEntityConversation>("TutorialEntityConversation");
    registry.Register<TutorialEntityClickWait>("TutorialEntityClickWait");
    registry.Register<TutorialEntityFocus>("TutorialEntityFocus");
    registry.Register<TutorialEntityFacilityClickWait>("TutorialEntityFacilityClickWait");
    registry.Register<TutorialEntityFunc>("TutorialEntityFunc");
    registry.Register<TutorialEntityFunc_Altar>("TutorialEntityFunc_Altar");
}
