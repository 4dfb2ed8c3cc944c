/*
 * Assigns a manager to a facility: the choice is stored in the facility's data and saved first,
 * then the facility in the current stage is updated and the camera moves to it. Without facility
 * data nothing happens; without a stage or facility object the choice is still saved.
 */
#include "game/managers/ManagerSystem.h"

#include "engine/core/Transform.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/world/FacilitySystem.h"
#include "game/world/Facility_Base.h"
#include "game/world/Facility_BaseLink.h"
#include "game/world/InGameBaseStage.h"

namespace {

// The camera looks at the new manager from this close.
constexpr float kManagerFocusSize = 8.f;

} // namespace

void ManagerSystem::EquipManager(int facilityIdx, int managerIdx) {
    GameRoot* root = GameRoot::Instance();
    FacilityData* data = root != nullptr ? root->FacilitySystem().GetFacilityData(facilityIdx) : nullptr;
    if (data == nullptr) {
        return;
    }
    // Must be read before SetValue below overwrites it; an index of 0 or less counts as a bonus of
    // 0.
    const int previous = data->Manageridx.Value();
    const int before = previous > 0 ? GetCurrencyMultipleValue(previous) : 0;
    const int after = managerIdx > 0 ? GetCurrencyMultipleValue(managerIdx) : 0;
    data->Manageridx.SetValue(managerIdx);
    root->UserData().Save(false);
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    Facility_Base* facility = stage != nullptr ? stage->GetFacility(facilityIdx) : nullptr;
    if (facility == nullptr) {
        return;
    }
    stage->RedrawFacilityUpgradeUI();
    stage->HideFacilityUpgradeUI();
    // The flag is true when the bonus does not drop: 20 to 30 or 20 to 20 passes true, 30 to 20
    // false.
    facility->SetManager(managerIdx, after >= before);
    const Facility_BaseLink* link = facility->baseLink.Get();
    if (link != nullptr && link->tr_Pos_Manager) {
        ProjectUtility::SetCameraFocus(link->tr_Pos_Manager->Position(), kManagerFocusSize);
    }
}
