#include "game/ui_common/UICommonComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui_common/ClickCallback.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/IconTextEffect.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/ui_common/TextEffectUI_Battle.h"
#include "game/ui_common/TextEffectUI_Battle_Skill.h"
#include "game/ui_common/TextEffectUI_Currency.h"
#include "game/ui_common/TweenScriptComponent.h"

void RegisterUICommonComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<PanAndZoom>("PanAndZoom");
    registry.Register<ClickEffect>("ClickEffect");
    registry.Register<IconTextEffect>("IconTextEffect");
    registry.Register<TextEffectUI_Currency>("TextEffectUI_Currency");
    registry.Register<TextEffectUI_Battle>("TextEffectUI_Battle");
    registry.Register<TextEffectUI_Battle_Skill>("TextEffectUI_Battle_Skill");
    registry.Register<PopupToastmessage>("PopupToastmessage");
    registry.Register<TweenScriptComponent>("TweenScriptComponent");
    registry.Register<ClickCallback>("ClickCallback");
}
