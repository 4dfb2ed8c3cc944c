#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/world/rules/FacilitySystem.h"

#include <vector>

class ChapterUI;
class Facility_Base;
class Facility_Creatures;
class FollowerCamp;
class FollowerCampSystem;
class InGameAstar;
class InGameBase;
class InGameCameraPadding;
class Ingame_GuideClick;
class ManagerSystem;
class MissionSystem;
class TaskMissionSystem;
class UpgradeUI;

namespace eng {
class Transform;
}

// The root of a stage template: its facilities, follower camp, path-finding grid and camera limits, set up
// in a fixed order; the facility look-ups of the whole game; and the stage's floating panels (the upgrade
// panel, the chapter bubble and two tutorial pointers).
class InGameBaseStage : public eng::Behaviour {
public:
    // ---- template fields
    eng::Ref<InGameAstar> IngameAstar;
    eng::Ref<InGameCameraPadding> CameraPadding;
    eng::Ref<eng::Transform> tr_LordPos;
    std::vector<eng::Ref<Facility_Base>> list_Facility;
    eng::Ref<FollowerCamp> followerCamp;

    // Set when the stage is loaded.
    eng::Ref<InGameBase> inGameBase;

    // The set-up: grid, camera, start-up queue, panels, facilities, camp, ad workers.
    void Set();
    void UnLoad();

    // The first facility with the index (null when none).
    Facility_Base* GetFacility(int idx) const;
    Facility_Base* GetFacility(FacilitySystem::FacilityType type) const { return GetFacility(static_cast<int>(type)); }
    Facility_Creatures* GetFacility_Creatures() const;
    std::vector<Facility_Base*> GetFacilityList() const;
    FollowerCamp* GetFollowerCamp() const { return followerCamp.Get(); }
    // The first facility that produces the currency.
    Facility_Base* FindFacilityByCurrencyIdx(int currencyIdx) const;
    // The open currency facility (Chapel and LuckySlot included) with the fewest believers that can take
    // one more; the first of equals. Null when none can.
    Facility_Base* FindFacilityMinWorkCount() const;
    void SetActiveFacility(int idx, bool isActive);

    ::UpgradeUI* FacilityUpgradeUI() const { return ui_FacilityUpgrade.Get(); }
    ::ChapterUI* ChapterUI() const { return ui_Chapter.Get(); }
    Ingame_GuideClick* GuideClickUI() const { return ui_GuideClick.Get(); }
    Ingame_GuideClick* GuideClickUI2() const { return ui_GuideClick2.Get(); }
    // A tap on an open facility toggles its upgrade panel; nothing while it builds or ranks up.
    void ShowFacilityUpgradeUI(Facility_Base* facility);
    void HideFacilityUpgradeUI();
    void RedrawFacilityUpgradeUI();
    bool IsActiveFacilityUpgradeUI() const;
    // The chapter bubble over the first facility of the next chapter that is not open.
    void RedrawChapterUI();
    void ShowGuideClickUI(bool isActive, eng::Vector3 pos, float scale);
    void ShowGuideClickUI_2(bool isActive, eng::Vector3 pos, float scale);
    void RefreshSawmillGuide();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    void LoadPanels();
    // The rules' redraws and questions the running stage answers, heard while the stage lives.
    void WatchFacilityRules(FacilitySystem& facilities);
    void WatchTaskRules(TaskMissionSystem& tasks);
    void WatchMissionRules(MissionSystem& missions);
    void WatchManagerRules(ManagerSystem& managers);
    void WatchCampRules(FollowerCampSystem& camps);

    eng::Ref<::UpgradeUI> ui_FacilityUpgrade;
    eng::Ref<Ingame_GuideClick> ui_GuideClick;
    eng::Ref<Ingame_GuideClick> ui_GuideClick2;
    eng::Ref<::ChapterUI> ui_Chapter;
};
