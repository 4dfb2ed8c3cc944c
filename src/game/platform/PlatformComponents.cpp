#include "game/platform/PlatformComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/platform/AppsflyerConversationObject.h"

void RegisterPlatformComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<AppsflyerConversationObject>("AppsflyerConversationObject");
}
