#include "game/world/WorldComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/world/BuildingOpenEffect.h"
#include "game/world/ChapterOpenChangePos.h"
#include "game/world/CharacterDirInfo.h"
#include "game/world/CharacterPose.h"
#include "game/world/CooltimeUI.h"
#include "game/world/DecoAnimation.h"
#include "game/world/Facility_Altar.h"
#include "game/world/Facility_BaseLink.h"
#include "game/world/Facility_Casino.h"
#include "game/world/Facility_Chapel.h"
#include "game/world/Facility_Creatures.h"
#include "game/world/Facility_Dungeon.h"
#include "game/world/Facility_Gate.h"
#include "game/world/FollowerCamp.h"
#include "game/world/FollowerCampUI.h"
#include "game/world/InGameAstar.h"
#include "game/world/InGameBase.h"
#include "game/world/InGameBaseStage.h"
#include "game/world/InGameBeliever.h"
#include "game/world/InGameCameraPadding.h"
#include "game/world/InGameFollower.h"
#include "game/world/InGameLord.h"
#include "game/world/InGameManager.h"
#include "game/world/InGamePath.h"
#include "game/world/LaunchingPad.h"
#include "game/world/MoneyBubbleUI.h"
#include "game/world/PopupFollowerRecharge.h"
#include "game/world/ReceiveAniEvent_Facility.h"
#include "game/world/SpeechBubbleUI.h"
#include "game/world/StateSpriteFrames.h"
#include "game/world/WorldMapComponent.h"
#include "game/world_ui/BuildUI.h"
#include "game/world_ui/ChapterUI.h"
#include "game/world_ui/FacilityUI.h"
#include "game/world_ui/HUDTotal.h"
#include "game/world_ui/HudChapterMission.h"
#include "game/world_ui/Ingame_GuideClick.h"
#include "game/world_ui/UpgradeUI.h"

void RegisterWorldComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<InGameBase>("InGameBase");
    registry.Register<InGameBaseStage>("InGameBaseStage");
    registry.Register<InGameCameraPadding>("InGameCameraPadding");
    registry.Register<InGameAstar>("InGameAstar");
    registry.Register<InGamePath>("InGamePath");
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
    registry.Register<Ingame_GuideClick>("Ingame_GuideClick");
    registry.Register<HUDTotal>("HUDTotal");
    registry.Register<HudChapterMission>("HudChapterMission");
    registry.Register<FollowerCampUI>("FollowerCampUI");
    registry.Register<PopupFollowerRecharge>("PopupFollowerRecharge");
    registry.Register<ChapterOpenChangePos>("ChapterOpenChangePos");
    registry.Register<DecoAnimation>("DecoAnimation");
    registry.Register<LaunchingPad>("LaunchingPad");
    registry.Register<WorldMapComponent>("WorldMapComponent");
    registry.Register<StateSpriteFrames>("StateSpriteFrames");
}
