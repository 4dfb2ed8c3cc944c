/*
 * Fills the component registry with the platform's components, each under a string that matches
 * its class name. The string is the key, separate from the C++ type: after renaming a class, keep
 * the string unless the templates that use it change too.
 */
#include "game/platform/PlatformComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/platform/rules/AppsflyerConversationObject.h"
#include "game/platform/rules/VsTapjoyProp.h"
#include "game/platform/screens/ABTest_ChangeObject.h"
#include "game/platform/screens/CrossPromotionComponent.h"
#include "game/platform/screens/CrossPromotionTabText.h"
#include "game/platform/screens/PageCrossPromotion.h"
#include "game/platform/screens/PopupOption.h"
#include "game/platform/screens/PopupReview.h"
#include "game/platform/screens/PopupSaveLoad.h"

void RegisterPlatformComponents() {
    // Bound by reference, so the registrations land in the shared registry and not in a copy.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<ABTest_ChangeObject>("ABTest_ChangeObject");
    registry.Register<AppsflyerConversationObject>("AppsflyerConversationObject");
    registry.Register<CrossPromotionComponent>("CrossPromotionComponent");
    registry.Register<CrossPromotionTabText>("CrossPromotionTabText");
    registry.Register<PageCrossPromotion>("PageCrossPromotion");
    registry.Register<VsTapjoyProp>("VsTapjoyProp");
    registry.Register<PopupOption>("PopupOption");
    registry.Register<PopupReview>("PopupReview");
    registry.Register<PopupSaveLoad>("PopupSaveLoad");
}
