#include "game/seasonal/stage/SeasonalManager.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/root/GameRoot.h"
#include "game/seasonal/rules/SeasonalSystem.h"

namespace {

constexpr int kCoinStatType = 4;

SeasonalSystem* Seasons() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? &root->SeasonalSystem() : nullptr;
}

} // namespace

void SeasonalManager::Serialize(eng::Fields& f) {
    SeasonalCharacter::Serialize(f);
    f.Field("idx", idx);
    f.Field("tr_Pos_UI", tr_Pos_UI);
}

void SeasonalManager::Set() {
    LoadArt(eng::Format("Manager_{0}", idx), {});
    Redraw();
}

void SeasonalManager::Redraw() {
    SeasonalSystem* seasons = Seasons();
    isOpen = seasons != nullptr && seasons->IsOpenManager(idx);
    gameObject()->SetActive(isOpen);
}

int SeasonalManager::GetFacilityIdx() const {
    SeasonalSystem* seasons = Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(idx) : nullptr;
    return info != nullptr ? info->_facility_index : -1;
}

bool SeasonalManager::IsCoinManager() const {
    SeasonalSystem* seasons = Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(idx) : nullptr;
    return info != nullptr && info->_manager_stat_type == kCoinStatType;
}

void SeasonalManager::OnClickCharacter() {
    SeasonalSystem* seasons = Seasons();
    if (seasons == nullptr) {
        return;
    }
    const int facilityIdx = GetFacilityIdx();
    if (facilityIdx > 0 && seasons->IsOpenFacility(facilityIdx) && !seasons->IsAutoFacility(facilityIdx)) {
        OnClick_Auto();
    } else if (isOpen && IsCoinManager() && seasons->CanTakeManagerCoin(idx)) {
        OnClick_TakeCoin();
    } else {
        OnClick_ManagerInfo();
    }
}

void SeasonalManager::OnClick_TakeCoin() {
    SeasonalSystem* seasons = Seasons();
    if (seasons == nullptr || !seasons->TakeManagerCoin(idx)) {
        return;
    }
    PlayJump();
    Redraw();
}

void SeasonalManager::OnClick_ManagerInfo() {
    // The manager screen comes with the seasonal screens.
    eng::Log::Info(eng::Format("[SeasonalManager] the manager screen is not in this build (manager {0})", idx));
}

void SeasonalManager::OnClick_Auto() {
    const int facilityIdx = GetFacilityIdx();
    if (facilityIdx <= 0) {
        return;
    }
    eng::Log::Info(
        eng::Format("[SeasonalManager] the automation offer is not in this build (facility {0})", facilityIdx));
}

void SeasonalManager::PlayJump() {
    if (isOpen) {
        SetJumpAni();
    }
}
