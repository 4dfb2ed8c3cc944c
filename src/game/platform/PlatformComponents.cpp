#include "game/platform/PlatformComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/data/PopupSaveLoad.h"
#include "game/platform/ABTest_ChangeObject.h"
#include "game/platform/AppsflyerConversationObject.h"
#include "game/platform/CrossPromotionComponent.h"
#include "game/platform/CrossPromotionTabText.h"
#include "game/platform/PageCrossPromotion.h"
#include "game/platform/PopupOption.h"
#include "game/platform/PopupReview.h"
#include "game/platform/VsTapjoyProp.h"

void RegisterPlatformComponents() {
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
