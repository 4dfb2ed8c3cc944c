#include "game/ui_common/UICommonComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui_common/AnimatorListener.h"
#include "game/ui_common/AutoParticleDisable.h"
#include "game/ui_common/BecameVisible.h"
#include "game/ui_common/BendingManager.h"
#include "game/ui_common/BoxCollider2DGizmos.h"
#include "game/ui_common/ClickCallback.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/Disable2DRaycast.h"
#include "game/ui_common/FloatingUIStateMachine.h"
#include "game/ui_common/Fx_GoodsHit.h"
#include "game/ui_common/GestureDetector.h"
#include "game/ui_common/IconTextEffect.h"
#include "game/ui_common/MoneyDirectionalEffect.h"
#include "game/ui_common/MoneyRainEffect.h"
#include "game/ui_common/ObjectActiveFollowComponent.h"
#include "game/ui_common/OutlineObject.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/ParticleCallback.h"
#include "game/ui_common/PlayAnimationOnEnable.h"
#include "game/ui_common/PlayParticles.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/ui_common/SnapshotCamera.h"
#include "game/ui_common/SpaceAudioListner.h"
#include "game/ui_common/SpriteAnimation.h"
#include "game/ui_common/SpriteFlipbook.h"
#include "game/ui_common/TextEffectUI_Battle.h"
#include "game/ui_common/TextEffectUI_Battle_Skill.h"
#include "game/ui_common/TextEffectUI_Currency.h"
#include "game/ui_common/TextEffect_RankUp.h"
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
    // Effects, their parts, and the world's camera pieces.
    registry.Register<AutoParticleDisable>("AutoParticleDisable");
    registry.Register<BecameVisible>("BecameVisible");
    registry.Register<BendingManager>("BendingManager");
    registry.Register<Fx_GoodsHit>("Fx_GoodsHit");
    registry.Register<GestureDetector>("GestureDetector");
    registry.Register<MoneyDirectionalEffect>("MoneyDirectionalEffect");
    registry.Register<MoneyRainEffect>("MoneyRainEffect");
    registry.Register<OutlineObject>("OutlineObject");
    registry.Register<ParticleCallback>("ParticleCallback");
    registry.Register<PlayParticles>("PlayParticles");
    registry.Register<SnapshotCamera>("SnapshotCamera");
    registry.Register<SpaceAudioListner>("SpaceAudioListner");
    registry.Register<SpriteAnimation>("SpriteAnimation");
    registry.Register<SpriteFlipbook>("SpriteFlipbook");
    registry.Register<TextEffect_RankUp>("TextEffect_RankUp");
}
