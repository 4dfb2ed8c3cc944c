#include "game/platform/PlatformComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/platform/ABTest_ChangeObject.h"
#include "game/platform/AppsflyerConversationObject.h"
#include "game/platform/PopupOption.h"
#include "game/platform/PopupReview.h"

void RegisterPlatformComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<ABTest_ChangeObject>("ABTest_ChangeObject");
    registry.Register<AppsflyerConversationObject>("AppsflyerConversationObject");
    registry.Register<PopupOption>("PopupOption");
    registry.Register<PopupReview>("PopupReview");
}
