/*
 * Connects the rule systems to the stage: in Awake the stage subscribes to their signals, and the
 * answers redraw panels, open facilities or place a pointer. The subscriptions go through Watch,
 * which ties them to the stage's life and lets only the running stage answer, so two stages alive
 * at once do not both react. Requests name a facility or currency by index, and some carry a
 * callback through which the result goes back to the sender. If the stage lacks the facility asked
 * for, that callback is not called.
 */
#include "engine/core/BindToLife.h"
#include "engine/core/Transform.h"
#include "engine/reactive/Subject.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/FollowerCamp.h"
#include "game/world/stage/FollowerCampUI.h"
#include "game/world/stage/InGameBaseStage.h"

namespace {

// The two facilities whose panels are shown and hidden together by InitiationUIShowRequested.
constexpr int kGate = static_cast<int>(FacilitySystem::FacilityType::Gate);
constexpr int kAltar = static_cast<int>(FacilitySystem::FacilityType::Altar);

// Hears signal while stage lives; only the running world's stage answers (a stage still loading or left
// behind by a mode change stays out of it).
template <class T, class F>
void Watch(InGameBaseStage& stage, eng::Subject<T>& signal, F answer) {
    // The handler captures the stage by reference, so it must not run once the stage is gone. That
    // is why the call is bound to the stage's life and the subscription is handed to the stage as
    // well.
    signal
        .Subscribe(eng::BindToLife(stage,
                                   [&stage, answer](const T& value) {
                                       // Compared at each signal and not once at subscription,
                                       // because a stage subscribes in Awake and may become the
                                       // running one only later, or stop being it.
                                       if (ProjectUtility::GetIngameStage() == &stage) {
                                           answer(stage, value);
                                       }
                                   }))
        .AddTo(&stage);
}

} // namespace

void InGameBaseStage::Awake() {
    eng::Behaviour::Awake();
    // A stage template opened without a game (the tools' previews) has no rules to hear.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    // Each of these calls adds new subscriptions, so running them twice for one stage would have
    // every signal answered twice.
    WatchFacilityRules(root->FacilitySystem());
    WatchTaskRules(root->TaskMissionSystem());
    WatchMissionRules(root->MissionSystem());
    WatchManagerRules(root->ManagerSystem());
    WatchCampRules(root->FollowerCampSystem());
}

void InGameBaseStage::WatchFacilityRules(FacilitySystem& facilities) {
    Watch(*this, facilities.FacilityReddotsRedrawRequested, [](InGameBaseStage& stage, const eng::Unit&) {
        for (Facility_Base* facility : stage.GetFacilityList()) {
            // A facility may have no panel at the moment; it is passed over and the rest are still
            // redrawn.
            if (::FacilityUI* ui = facility->FacilityUI()) {
                ui->RedrawReddot();
            }
        }
    });
    Watch(*this, facilities.FacilityArrowsRedrawRequested, [](InGameBaseStage& stage, const eng::Unit&) {
        for (Facility_Base* facility : stage.GetFacilityList()) {
            if (::FacilityUI* ui = facility->FacilityUI()) {
                ui->RedrawValueArrow();
            }
        }
    });
    Watch(*this, facilities.InitiationUIShowRequested, [](InGameBaseStage& stage, const bool& isActive) {
        for (int idx : {kGate, kAltar}) {
            if (Facility_Base* facility = stage.GetFacility(idx)) {
                // Showing goes through a redraw, so the panel comes up with current content, while
                // hiding only switches it off. A stage without a Gate or an Altar skips that one.
                if (isActive) {
                    facility->Redraw_FacilityUI();
                } else {
                    facility->SetActive_FacilityUI(false);
                }
            }
        }
    });
    Watch(*this, facilities.FacilityObjectOpenRequested,
          [](InGameBaseStage& stage, const FacilityObjectOpenRequest& request) {
              Facility_Base* facility = stage.GetFacility(request.idx);
              if (facility == nullptr) {
                  return;
              }
              // The facility is opened before onOpened is called, so the sender's follow-up runs
              // after OpenFacility has returned. With no such facility on the stage the sender
              // hears nothing.
              facility->OpenFacility();
              if (request.onOpened) {
                  request.onOpened();
              }
          });
    Watch(*this, facilities.FacilityLevelRedrawRequested,
          [](InGameBaseStage& stage, const FacilityLevelRedraw& redraw) {
              Facility_Base* facility = stage.GetFacility(redraw.idx);
              if (facility == nullptr) {
                  return;
              }
              facility->Redraw_FacilityUI();
              // A plain level change stops at the facility panel. Only the start of a rank-up also
              // brings up the build panel, which is shown first and then fetched and filled.
              if (redraw.rankUpStarted) {
                  facility->Show_BuildUI(true);
                  if (::BuildUI* build = facility->BuildUI()) {
                      build->RedrawInfo();
                  }
              }
          });
}

// The task guide points at a button on a facility's panel, so without the facility or its panel
// there is no position to take and no pointer is shown.
void InGameBaseStage::WatchTaskRules(TaskMissionSystem& tasks) {
    Watch(*this, tasks.TaskGuideRequested, [](InGameBaseStage& stage, const TaskGuideRequest& guide) {
        Facility_Base* facility = stage.GetFacility(guide.facilityIdx);
        const ::FacilityUI* panel = facility != nullptr ? facility->FacilityUI() : nullptr;
        if (panel == nullptr) {
            return;
        }
        eng::Vector3 at;
        switch (guide.button) {
        case TaskGuideRequest::Button::Unlock:
            at = panel->GetUnlockBtnPos();
            break;
        case TaskGuideRequest::Button::AddBeliever:
            at = panel->GetAddBelieverPos();
            break;
        case TaskGuideRequest::Button::Initiation:
            at = panel->GetInitiationPos();
            break;
        }
        // Uses the second pointer, so a Sawmill guide on the first one is not moved. This call
        // also sets the touch-hide flag.
        stage.ShowGuideClickUI_2(true, at, guide.scale);
    });
    Watch(*this, tasks.UpgradePanelHideRequested,
          [](InGameBaseStage& stage, const eng::Unit&) { stage.HideFacilityUpgradeUI(); });
    // Goes through the same method as a tap, so the same conditions apply: a facility that is not
    // open, or is under construction, gets no panel.
    Watch(*this, tasks.UpgradePanelShowRequested, [](InGameBaseStage& stage, const int& idx) {
        if (Facility_Base* facility = stage.GetFacility(idx)) {
            stage.ShowFacilityUpgradeUI(facility);
        }
    });
}

void InGameBaseStage::WatchMissionRules(MissionSystem& missions) {
    Watch(*this, missions.ChapterBubbleRedrawRequested,
          [](InGameBaseStage& stage, const eng::Unit&) { stage.RedrawChapterUI(); });
    Watch(*this, missions.ProducerFacilityAsked, [](InGameBaseStage& stage, const ProducerFacilityRequest& request) {
        Facility_Base* facility = stage.FindFacilityByCurrencyIdx(request.currencyIdx);
        // The answer is given within the signal itself, as the index of the first producer found.
        // If the stage has none, onFound is not called, so the sender has to treat silence as no
        // result.
        if (facility != nullptr && request.onFound) {
            request.onFound(facility->idx);
        }
    });
}

void InGameBaseStage::WatchManagerRules(ManagerSystem& managers) {
    Watch(*this, managers.ManagerEquipShowRequested, [](InGameBaseStage& stage, const ManagerEquipShowRequest& shown) {
        Facility_Base* facility = stage.GetFacility(shown.facilityIdx);
        // The upgrade panel is redrawn and closed before the facility is tested, so it closes even
        // when the manager's facility is not on this stage.
        stage.RedrawFacilityUpgradeUI();
        stage.HideFacilityUpgradeUI();
        if (facility == nullptr) {
            return;
        }
        // The manager is set before the anchor is worked out and reported, so onAnchor runs with
        // the new manager already passed to the facility.
        facility->SetManager(shown.managerIdx, shown.better);
        const Facility_BaseLink* link = facility->baseLink.Get();
        // The manager spot of the base link is preferred. If the link or its spot is missing, the
        // facility's own position stands in, so onAnchor still gets a usable place.
        const eng::Vector3 anchor = link != nullptr && link->tr_Pos_Manager ? link->tr_Pos_Manager->Position()
                                                                            : facility->transform()->Position();
        if (shown.onAnchor) {
            shown.onAnchor(anchor);
        }
    });
    Watch(*this, managers.FacilityManagerInfoRedrawRequested, [](InGameBaseStage& stage, const int& idx) {
        if (Facility_Base* facility = stage.GetFacility(idx)) {
            facility->RedrawManagerInfo();
        }
    });
}

void InGameBaseStage::WatchCampRules(FollowerCampSystem& camps) {
    Watch(*this, camps.CampTimeRedrawRequested, [](InGameBaseStage& stage, const eng::Unit&) {
        // Both the camp and its panel can be absent; the time is then simply not redrawn.
        if (FollowerCamp* camp = stage.GetFollowerCamp(); camp != nullptr && camp->UI_FollowerCamp() != nullptr) {
            camp->UI_FollowerCamp()->RefreshTime();
        }
    });
    Watch(*this, camps.CampFollowersRefreshRequested, [](InGameBaseStage& stage, const eng::Unit&) {
        if (FollowerCamp* camp = stage.GetFollowerCamp()) {
            // The followers are refreshed whether or not the camp has a panel; the time display
            // follows only if it does.
            camp->RefreshFollower();
            if (FollowerCampUI* ui = camp->UI_FollowerCamp()) {
                ui->RefreshTime();
            }
        }
    });
}
