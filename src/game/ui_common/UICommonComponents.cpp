/*
 * Makes the shared UI components known to the engine's component registry, tying each class to the
 * string it can be looked up by. The one function here fills the registry singleton and keeps no
 * state of its own. It has to run before anything asks the registry for one of these names. A new
 * component needs both its include and its Register line: without the line the code still
 * compiles, but the name stays unknown.
 */
#include "game/ui_common/UICommonComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/root/SnapshotCamera.h"
#include "game/ui_common/AnimatorListener.h"
#include "game/ui_common/AutoParticleDisable.h"
#include "game/ui_common/BecameVisible.h"
#include "game/ui_common/BendingManager.h"
#include "game/ui_common/BoxCollider2DGizmos.h"
#include "game/ui_common/ButtonPressed.h"
#include "game/ui_common/ButtonScale.h"
#include "game/ui_common/ButtonTextColor.h"
#include "game/ui_common/CenterGridLayoutGroup.h"
#include "game/ui_common/ClickCallback.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/Disable2DRaycast.h"
#include "game/ui_common/FloatingUIStateMachine.h"
#include "game/ui_common/Fx_GoodsHit.h"
#include "game/ui_common/GameNotificationIgnoreRegister.h"
#include "game/ui_common/GameNotificationMultiRegister.h"
#include "game/ui_common/GameNotificationRegister.h"
#include "game/ui_common/GestureDetector.h"
#include "game/ui_common/IconTextEffect.h"
#include "game/ui_common/IconTextInfo.h"
#include "game/ui_common/ImageColorSetting.h"
#include "game/ui_common/LayoutArrange.h"
#include "game/ui_common/LocalizeString.h"
#include "game/ui_common/MoneyDirectionalEffect.h"
#include "game/ui_common/MoneyRainEffect.h"
#include "game/ui_common/ObjectActiveFollowComponent.h"
#include "game/ui_common/OutlineObject.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/ParticleCallback.h"
#include "game/ui_common/PlayAnimationOnEnable.h"
#include "game/ui_common/PlayParticles.h"
#include "game/ui_common/PlaySound.h"
#include "game/ui_common/PlaySoundAnimationKey.h"
#include "game/ui_common/PlaySoundButtonClick.h"
#include "game/ui_common/PlaySoundDelay.h"
#include "game/ui_common/PlaySoundEnable.h"
#include "game/ui_common/PlaySoundTmpToggleClick.h"
#include "game/ui_common/PopupMessage.h"
#include "game/ui_common/PopupSimple.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/ui_common/PopupToastmessageCapo.h"
#include "game/ui_common/PopupUpdate.h"
#include "game/ui_common/PopupUpdateReward.h"
#include "game/ui_common/RecycleScrollRect.h"
#include "game/ui_common/SpaceAudioListner.h"
#include "game/ui_common/SpriteAnimation.h"
#include "game/ui_common/SpriteFlipbook.h"
#include "game/ui_common/SwitchController.h"
#include "game/ui_common/TapButton.h"
#include "game/ui_common/TestRect.h"
#include "game/ui_common/TestSlot.h"
#include "game/ui_common/TextColorSetting.h"
#include "game/ui_common/TextEffectUI_Battle.h"
#include "game/ui_common/TextEffectUI_Battle_Skill.h"
#include "game/ui_common/TextEffectUI_Currency.h"
#include "game/ui_common/TextEffect_RankUp.h"
#include "game/ui_common/ToggleAnimController.h"
#include "game/ui_common/ToggleController.h"
#include "game/ui_common/TooltipClose.h"
#include "game/ui_common/TouchArea.h"
#include "game/ui_common/TweenScriptComponent.h"
#include "game/ui_common/UIClickRaycastFilter.h"
#include "game/ui_common/UILimitSize.h"
#include "game/ui_common/UIRePositionX.h"
#include "game/ui_common/UIRePositionY.h"

void RegisterUICommonComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    // The type and the string are separate arguments, and the compiler does not check that they
    // agree. In every line here they are spelled the same, so a copied line needs both places
    // changed. Renaming a class does not require a new string, but changing the string breaks data
    // that still uses the old one.
    registry.Register<PanAndZoom>("PanAndZoom");
    registry.Register<ClickEffect>("ClickEffect");
    registry.Register<IconTextEffect>("IconTextEffect");
    registry.Register<TextEffectUI_Currency>("TextEffectUI_Currency");
    registry.Register<TextEffectUI_Battle>("TextEffectUI_Battle");
    registry.Register<TextEffectUI_Battle_Skill>("TextEffectUI_Battle_Skill");
    registry.Register<PopupToastmessage>("PopupToastmessage");
    registry.Register<PopupSimple>("PopupSimple");
    registry.Register<PopupMessage>("PopupMessage");
    registry.Register<PopupToastmessageCapo>("PopupToastmessageCapo");
    registry.Register<PopupUpdate>("PopupUpdate");
    registry.Register<PopupUpdateReward>("PopupUpdateReward");
    // This class has its own copy constructor, which drops run-time listeners and the cached
    // start. A setting added to it must be added there too, or copies will silently get the
    // default.
    registry.Register<TweenScriptComponent>("TweenScriptComponent");
    registry.Register<ClickCallback>("ClickCallback");
    registry.Register<AnimatorListener>("AnimatorListener");
    registry.Register<BoxCollider2DGizmos>("BoxCollider2DGizmos");
    registry.Register<Disable2DRaycast>("Disable2DRaycast");
    registry.Register<FloatingUIStateMachine>("FloatingUIStateMachine");
    registry.Register<ObjectActiveFollowComponent>("ObjectActiveFollowComponent");
    registry.Register<PlayAnimationOnEnable>("PlayAnimationOnEnable");
    // Needs its tooltipPanel reference filled in from data; without it the component accepts the
    // pointer event and nothing happens.
    registry.Register<TooltipClose>("TooltipClose");
    // Adds no members to eng::Text, but it is a type of its own and so needs its own entry to be
    // found under this name.
    registry.Register<TouchArea>("TouchArea");
    // Works only beside an eng::Button on the same object; without one, its Awake and Start return
    // early and no click is rerouted.
    registry.Register<UIClickRaycastFilter>("UIClickRaycastFilter");
    // Effects, their parts, and the world's camera pieces.
    registry.Register<AutoParticleDisable>("AutoParticleDisable");
    registry.Register<BecameVisible>("BecameVisible");
    registry.Register<BendingManager>("BendingManager");
    registry.Register<ButtonPressed>("ButtonPressed");
    registry.Register<ButtonScale>("ButtonScale");
    registry.Register<ButtonTextColor>("ButtonTextColor");
    registry.Register<CenterGridLayoutGroup>("CenterGridLayoutGroup");
    registry.Register<Fx_GoodsHit>("Fx_GoodsHit");
    registry.Register<GameNotificationIgnoreRegister>("GameNotificationIgnoreRegister");
    registry.Register<GameNotificationMultiRegister>("GameNotificationMultiRegister");
    registry.Register<GameNotificationRegister>("GameNotificationRegister");
    registry.Register<GestureDetector>("GestureDetector");
    registry.Register<IconTextInfo>("IconTextInfo");
    registry.Register<ImageColorSetting>("ImageColorSetting");
    registry.Register<LayoutArrange>("LayoutArrange");
    registry.Register<LocalizeString>("LocalizeString");
    registry.Register<MoneyDirectionalEffect>("MoneyDirectionalEffect");
    registry.Register<MoneyRainEffect>("MoneyRainEffect");
    registry.Register<OutlineObject>("OutlineObject");
    registry.Register<ParticleCallback>("ParticleCallback");
    registry.Register<PlayParticles>("PlayParticles");
    registry.Register<PlaySound>("PlaySound");
    registry.Register<PlaySoundAnimationKey>("PlaySoundAnimationKey");
    registry.Register<PlaySoundButtonClick>("PlaySoundButtonClick");
    registry.Register<PlaySoundDelay>("PlaySoundDelay");
    registry.Register<PlaySoundEnable>("PlaySoundEnable");
    registry.Register<PlaySoundTmpToggleClick>("PlaySoundTmpToggleClick");
    registry.Register<RecycleScrollRect>("RecycleScrollRect");
    // Comes from game/root, unlike the other components here, whose headers are in game/ui_common.
    registry.Register<SnapshotCamera>("SnapshotCamera");
    // The spelling is the same in the class, the header name and the string. Correcting the string
    // alone would compile, yet data with the present spelling would no longer match.
    registry.Register<SpaceAudioListner>("SpaceAudioListner");
    registry.Register<SpriteAnimation>("SpriteAnimation");
    registry.Register<SpriteFlipbook>("SpriteFlipbook");
    registry.Register<SwitchController>("SwitchController");
    registry.Register<TapButton>("TapButton");
    // Registered without any build condition, like the rest, so this name and the next are
    // available wherever the function runs.
    registry.Register<TestRect>("TestRect");
    registry.Register<TestSlot>("TestSlot");
    registry.Register<TextColorSetting>("TextColorSetting");
    // The prefix differs from the TextEffectUI_ names registered above, so a search for that
    // prefix does not find this entry.
    registry.Register<TextEffect_RankUp>("TextEffect_RankUp");
    registry.Register<ToggleAnimController>("ToggleAnimController");
    registry.Register<ToggleController>("ToggleController");
    registry.Register<UILimitSize>("UILimitSize");
    registry.Register<UIRePositionX>("UIRePositionX");
    registry.Register<UIRePositionY>("UIRePositionY");
}
