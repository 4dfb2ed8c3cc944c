/*
 * Ties the developer components' names to their classes in the component registry, so that
 * templates can refer to them by name.
 */
#include "game/devtools/DevtoolsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/devtools/BattleSkillTester.h"
#include "game/devtools/CheatWindow.h"

void RegisterDevtoolsComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<CheatWindow>("CheatWindow");
    registry.Register<BattleSkillTester>("BattleSkillTester");
}
