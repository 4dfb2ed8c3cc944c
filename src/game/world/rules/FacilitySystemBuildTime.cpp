// The length of a running build and the bound that keeps its saved end within it.

#include "engine/base/Log.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/root/DueTime.h"
#include "game/root/GameRoot.h"
#include "game/world/rules/FacilitySystem.h"

int FacilitySystem::GetBuildDurationSeconds(const FacilityData* data) {
    const Tables* tables = Tables::Instance();
    if (data == nullptr || tables == nullptr) {
        return -1;
    }
    // A closed facility is on its first build; an open one can only be ranking up.
    if (!data->Isopen.Value()) {
        const Table<Facility_InfoData>* info = tables->GetTable<Facility_InfoData>();
        const Facility_InfoData* row = info != nullptr ? info->GetData(data->Idx) : nullptr;
        return row != nullptr ? row->_build_need_time : -1;
    }
    const Table<Facility_UpgradeData>* upgrade = tables->GetTable<Facility_UpgradeData>();
    const Facility_UpgradeData* row = upgrade != nullptr ? upgrade->GetData(data->Idx, data->Rank) : nullptr;
    return row != nullptr ? row->_rankup_need_time : -1;
}

bool FacilitySystem::BoundBuildEnd(FacilityData& data) {
    if (data.Buildendtime == eng::DateTime()) {
        return false;
    }
    // Every build's end is set from now plus its row's length, and nothing lengthens a build afterwards, so a
    // longer wait comes from a clock that moved back since the save. A row without a length (0, the last
    // rank) gives nothing to bound by.
    const int length = GetBuildDurationSeconds(&data);
    if (length <= 0 || !DueTime::Bound(data.Buildendtime, length)) {
        return false;
    }
    eng::Log::Info("[FacilitySystem] facility " + std::to_string(data.Idx) + "'s build waited past its " +
                   std::to_string(length) + " s after a clock change; it now ends " +
                   data.Buildendtime.ToString("yyyy-MM-dd HH:mm:ss"));
    return true;
}

void FacilitySystem::BoundBuildEnds() {
    GameRoot& root = Root();
    if (root.UserData().CurMode == nullptr) {
        return;
    }
    for (auto& [idx, data] : root.UserData().CurMode->StageData.Facilitydata) {
        BoundBuildEnd(data);
    }
}
