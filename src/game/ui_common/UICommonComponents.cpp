#include "game/ui_common/UICommonComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui_common/AnimatorListener.h"
#include "game/ui_common/BoxCollider2DGizmos.h"
#include "game/ui_common/ClickCallback.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/Disable2DRaycast.h"
#include "game/ui_common/FloatingUIStateMachine.h"
#include "game/ui_common/GameNotificationIgnoreRegister.h"
#include "game/ui_common/GameNotificationMultiRegister.h"
#include "game/ui_common/GameNotificationRegister.h"
#include "game/ui_common/IconTextEffect.h"
#include "game/ui_common/ObjectActiveFollowComponent.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/PlayAnimationOnEnable.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/ui_common/TextEffectUI_Battle.h"
#include "game/ui_common/TextEffectUI_Battle_Skill.h"
#include "game/ui_common/TextEffectUI_Currency.h"
#include "game/ui_common/TooltipClose.h"
#include "game/ui_common/TouchArea.h"
#include "game/ui_common/TweenScriptComponent.h"
#include "game/ui_common/UIClickRaycastFilter.h"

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
    registry.Register<AnimatorListener>("AnimatorListener");
    registry.Register<BoxCollider2DGizmos>("BoxCollider2DGizmos");
    registry.Register<Disable2DRaycast>("Disable2DRaycast");
    registry.Register<FloatingUIStateMachine>("FloatingUIStateMachine");
    registry.Register<ObjectActiveFollowComponent>("ObjectActiveFollowComponent");
    registry.Register<PlayAnimationOnEnable>("PlayAnimationOnEnable");
    registry.Register<TooltipClose>("TooltipClose");
    registry.Register<TouchArea>("TouchArea");
    registry.Register<UIClickRaycastFilter>("UIClickRaycastFilter");
    registry.Register<GameNotificationIgnoreRegister>("GameNotificationIgnoreRegister");
    registry.Register<GameNotificationMultiRegister>("GameNotificationMultiRegister");
    registry.Register<GameNotificationRegister>("GameNotificationRegister");
}
