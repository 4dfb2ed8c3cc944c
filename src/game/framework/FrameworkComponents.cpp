/*
 * Adds the framework's component types to the one shared registry, each under a text equal to its
 * class name.
 */
#include "game/framework/FrameworkComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/framework/UIBase.h"
#include "game/framework/UIBaseStateMachine.h"

void RegisterFrameworkComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<UIBase>("UIBase");
    registry.Register<UIBaseStateMachine>("UIBaseStateMachine");
}
