/*
 * Fills the component registry with the idle world's types: the mode and its stage, facilities,
 * characters, floating widgets, HUD parts and decorations. Each call ties a C++ class to the
 * string by which templates ask for it. The calls do not use one another's results, and the
 * function keeps no state of its own. A new scene component needs both its header above and a line
 * here.
 */
#include "game/world/WorldComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudChapterMission.h"
#include "game/world/screens/PopupFollowerRecharge.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/BuildingOpenEffect.h"
#include "game/world/stage/ChapterOpenChangePos.h"
#include "game/world/stage/ChapterUI.h"
#include "game/world/stage/CharacterDirInfo.h"
#include "game/world/stage/CharacterPose.h"
#include "game/world/stage/CooltimeUI.h"
#include "game/world/stage/DecoAnimation.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_Altar.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/Facility_Casino.h"
#include "game/world/stage/Facility_Chapel.h"
#include "game/world/stage/Facility_Creatures.h"
#include "game/world/stage/Facility_Dungeon.h"
#include "game/world/stage/Facility_Gate.h"
#include "game/world/stage/FollowerCamp.h"
#include "game/world/stage/FollowerCampUI.h"
#include "game/world/stage/InGameAstar.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameBeliever.h"
#include "game/world/stage/InGameCameraPadding.h"
#include "game/world/stage/InGameFollower.h"
#include "game/world/stage/InGameLord.h"
#include "game/world/stage/InGameManager.h"
#include "game/world/stage/InGamePath.h"
#include "game/world/stage/Ingame_GuideClick.h"
#include "game/world/stage/LaunchingPad.h"
#include "game/world/stage/MoneyBubbleUI.h"
#include "game/world/stage/ReceiveAniEvent_Facility.h"
#include "game/world/stage/SpeechBubbleUI.h"
#include "game/world/stage/StateSpriteFrames.h"
#include "game/world/stage/UpgradeUI.h"
#include "game/world/stage/WorldMapComponent.h"

void RegisterWorldComponents() {
    // Bound by reference so that the entries go into the shared registry; a local copy would be
    // lost when the function returns.
    auto& registry = eng::ComponentRegistry::Instance();
    // The string is the contract with the templates. When a class is renamed, its string has to
    // stay as the templates spell it, or they will ask for a name that is not registered.
    registry.Register<InGameBase>("InGameBase");
    registry.Register<InGameBaseStage>("InGameBaseStage");
    registry.Register<InGameCameraPadding>("InGameCameraPadding");
    registry.Register<InGameAstar>("InGameAstar");
    registry.Register<InGamePath>("InGamePath");
    // Registered next to its derived types so that a template can also use the plain facility. It
    // has no include of its own here; the declaration arrives through one of the headers above.
    registry.Register<Facility_Base>("Facility_Base");
    registry.Register<Facility_Gate>("Facility_Gate");
    registry.Register<Facility_Chapel>("Facility_Chapel");
    registry.Register<Facility_Creatures>("Facility_Creatures");
    registry.Register<Facility_Altar>("Facility_Altar");
    registry.Register<Facility_Dungeon>("Facility_Dungeon");
    registry.Register<Facility_Casino>("Facility_Casino");
    registry.Register<Facility_BaseLink>("Facility_BaseLink");
    registry.Register<CharacterDirInfo>("CharacterDirInfo");
    registry.Register<CharacterPose>("CharacterPose");
    registry.Register<ReceiveAniEvent_Facility>("ReceiveAniEvent_Facility");
    registry.Register<BuildingOpenEffect>("BuildingOpenEffect");
    registry.Register<FollowerCamp>("FollowerCamp");
    // The character base can be named by a template too, and it likewise reaches this code through
    // another header.
    registry.Register<InGameCharacter>("InGameCharacter");
    registry.Register<InGameBeliever>("InGameBeliever");
    registry.Register<InGameLord>("InGameLord");
    registry.Register<InGameFollower>("InGameFollower");
    registry.Register<InGameManager>("InGameManager");
    registry.Register<CooltimeUI>("CooltimeUI");
    registry.Register<MoneyBubbleUI>("MoneyBubbleUI");
    registry.Register<SpeechBubbleUI>("SpeechBubbleUI");
    registry.Register<FacilityUI>("FacilityUI");
    registry.Register<BuildUI>("BuildUI");
    registry.Register<UpgradeUI>("UpgradeUI");
    registry.Register<ChapterUI>("ChapterUI");
    // The lower-case g belongs to both the class and its string, unlike the InGame names above.
    registry.Register<Ingame_GuideClick>("Ingame_GuideClick");
    registry.Register<HUDTotal>("HUDTotal");
    // A separate type from ChapterMission, which RegisterWorldUiComponents registers under its own
    // name.
    registry.Register<HudChapterMission>("HudChapterMission");
    registry.Register<FollowerCampUI>("FollowerCampUI");
    registry.Register<PopupFollowerRecharge>("PopupFollowerRecharge");
    registry.Register<ChapterOpenChangePos>("ChapterOpenChangePos");
    registry.Register<DecoAnimation>("DecoAnimation");
    registry.Register<LaunchingPad>("LaunchingPad");
    registry.Register<WorldMapComponent>("WorldMapComponent");
    registry.Register<StateSpriteFrames>("StateSpriteFrames");
}
