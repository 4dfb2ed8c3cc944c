/*
 * Keeps the believer numbers consistent between the save, the Define table and the facility
 * records. Init loads the timing constants, each with a fallback, then works out the cap, which
 * RefreshBelieverMaxCount publishes through BelieverMaxCount. The stage total and the counts per
 * facility are separate numbers: AddBelieverCount and SetBelieverCount touch the total alone,
 * while the two facility methods shift one believer between the Gate's record and another. Looking
 * a record up can create it and move others, so records are fetched in a deliberate order.
 */
#include "game/world/rules/CharacterSystem.h"

#include "engine/base/Log.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/TaskMissionSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kGate = static_cast<int>(FacilitySystem::FacilityType::Gate);
// What a damaged table falls back to: the shipped design values.
constexpr int kPrayTime = 5;
constexpr int kPrayValue = 5;
constexpr int kPrayValueEarly = 10;
constexpr int kWorkTime = 3;
constexpr float kDeliveryTime = 1.5f;
constexpr int kSkipValue = 60;
constexpr float kMoveSpeed = 2.5f;

// The stage lives inside the current mode, so there is none until CurMode is set. Callers take
// null as "nothing loaded": they read 0 or do nothing.
StageData* CurStage(GameRoot& root) {
    if (root.UserData().CurMode == nullptr) {
        return nullptr;
    }
    return &root.UserData().CurMode->StageData;
}

FacilitySystem* Facilities(GameRoot& root) {
    return &root.FacilitySystem();
}

// A length or an amount below 0 makes no sense; 0 is kept (the loops treat a zero length as instant).
int NotNegative(const char* key, int value) {
    if (value >= 0) {
        return value;
    }
    eng::Log::Warning(std::string("[CharacterSystem] Define ") + key + " is " + std::to_string(value) + "; 0 is used");
    return 0;
}

// NaN and infinity fail the isfinite test and end as 0 just like a negative length: 1.5 stays 1.5,
// while -1.5 and NaN both give 0.
float NotNegative(const char* key, float value) {
    if (std::isfinite(value) && value >= 0.f) {
        return value;
    }
    eng::Log::Warning(std::string("[CharacterSystem] Define ") + key + " is not a length; 0 is used");
    return 0.f;
}

} // namespace

void CharacterSystem::Init() {
    IsFollowerChanging = false;
    const Tables* tables = Tables::Instance();
    // Without tables the fallback is used, and it passes through the same checks as a value read
    // from the table.
    auto value = [tables](const char* key, int fallback) {
        return tables != nullptr ? tables->GetDefineValue(key, fallback) : fallback;
    };
    auto ratio = [tables](const char* key, float fallback) {
        return tables != nullptr ? tables->GetDefineFloat(key, fallback) : fallback;
    };
    vesk_chapel_pray_time = NotNegative("vesk_chapel_pray_time", value("vesk_chapel_pray_time", kPrayTime));
    vesk_chapel_pray_value = NotNegative("vesk_chapel_pray_value", value("vesk_chapel_pray_value", kPrayValue));
    vesk_chapel_pray_value_before_Sawmill = NotNegative(
        "vesk_chapel_pray_value_before_Sawmill", value("vesk_chapel_pray_value_before_Sawmill", kPrayValueEarly));
    vesk_facility_work_time = NotNegative("vesk_facility_work_time", value("vesk_facility_work_time", kWorkTime));
    vesk_facility_delivery_time =
        NotNegative("vesk_facility_delivery_time", ratio("vesk_facility_delivery_time", kDeliveryTime));
    facility_build_time_skip_value = value("facility_build_time_skip_value", kSkipValue);
    vesk_move_speed = ratio("vesk_move_speed", kMoveSpeed);
    // Unlike the lengths above, 0 is refused here too, so a bad speed is replaced by the default
    // instead of by 0.
    if (!std::isfinite(vesk_move_speed) || vesk_move_speed <= 0.f) {
        // Characters that never move would never reach their work.
        eng::Log::Warning("[CharacterSystem] Define vesk_move_speed is not a speed; " + std::to_string(kMoveSpeed) +
                          " is used");
        vesk_move_speed = kMoveSpeed;
    }
    RefreshBelieverMaxCount();
}

void CharacterSystem::RefreshBelieverMaxCount() {
    FacilitySystem* facilities = Facilities(Root());
    const FacilityData* gate = facilities != nullptr ? facilities->GetFacilityData(kGate) : nullptr;
    const Tables* tables = Tables::Instance();
    const Table<Facility_UpgradeData>* upgrade = tables != nullptr ? tables->GetTable<Facility_UpgradeData>() : nullptr;
    // The rank picks the row and the level picks the entry inside it, so the cap has to be
    // refreshed after either of them changes.
    const Facility_UpgradeData* row =
        gate != nullptr && upgrade != nullptr ? upgrade->GetData(kGate, gate->Rank) : nullptr;
    // The cap stays 1 when the save, the tables or the Gate's row is missing or the row has no
    // entries.
    int cap = 1;
    if (row != nullptr && !row->_gain_currency_value.empty()) {
        const size_t count = row->_gain_currency_value.size();
        // Levels count from 1 and entries from 0. Level 0 or 1 reads entry 0, and a level past the
        // list holds at the last entry: with 5 entries, level 3 reads entry 2 and level 9 reads
        // entry 4.
        const size_t entry = gate->Level - 1 <= 0 ? 0 : std::min(static_cast<size_t>(gate->Level - 1), count - 1);
        // Saturates: a cap beyond 32 bits stops at the largest.
        cap = row->_gain_currency_value[entry].ToInt32();
    }
    BelieverMaxCount.SetValue(cap);
}

int CharacterSystem::GetBelieverCount() const {
    const StageData* stage = CurStage(Root());
    return stage != nullptr ? stage->Believercount.Value() : 0;
}

// Changes the total alone and doesn't compare it with the cap; the unassigned believers in the
// Gate's record are counted separately, through AddFacilityBelieverCount.
void CharacterSystem::AddBelieverCount(int count) {
    StageData* stage = CurStage(Root());
    if (stage == nullptr) {
        return;
    }
    stage->Believercount.SetValue(stage->Believercount.Value() + count);
    GameRoot& root = Root();
    // Redrawn after the write, so that task screens read the new total.
    root.TaskMissionSystem().RedrawTaskMissionUI(true);
}

void CharacterSystem::SetBelieverCount(int count) {
    if (StageData* stage = CurStage(Root())) {
        stage->Believercount.SetValue(count);
    }
}

bool CharacterSystem::IsMaxVesk() const {
    return GetBelieverCount() >= BelieverMaxCount.Value();
}

// Walks the info table, not the records, so with a save loaded a listed facility that had no
// record gets one from this call.
int CharacterSystem::GetBelieverWorkCount() const {
    FacilitySystem* facilities = Facilities(Root());
    const Tables* tables = Tables::Instance();
    const Table<Facility_InfoData>* info = tables != nullptr ? tables->GetTable<Facility_InfoData>() : nullptr;
    if (facilities == nullptr || info == nullptr) {
        return 0;
    }
    int working = 0;
    for (const Facility_InfoData& row : info->mDataList) {
        if (row._idx == kGate) {
            continue;
        }
        if (const FacilityData* data = facilities->GetFacilityData(row._idx)) {
            working += data->Believercount.Value();
        }
    }
    return working;
}

void CharacterSystem::AddFacilityBelieverCount(int idx) {
    FacilitySystem* facilities = Facilities(Root());
    // Both records exist before either is changed: creating one may move the other.
    if (facilities == nullptr || facilities->GetFacilityData(idx) == nullptr) {
        return;
    }
    // With the Gate itself as the target nothing is taken from anywhere: its count simply grows by
    // one. For another facility the Gate must hold at least one believer, or both counts stay as
    // they are.
    if (idx != kGate) {
        FacilityData* gate = facilities->GetFacilityData(kGate);
        if (gate == nullptr || gate->Believercount.Value() <= 0) {
            return;
        }
        gate->Believercount.SetValue(gate->Believercount.Value() - 1);
    }
    // Looked up again because fetching the Gate may have created its record and moved this one. It
    // can't be null here: the first lookup already found or made it.
    FacilityData* data = facilities->GetFacilityData(idx);
    data->Believercount.SetValue(data->Believercount.Value() + 1);
    facilities->RedrawAllFacilityUIReddot();
}

void CharacterSystem::RemoveFacilityBelieverCount(int idx) {
    FacilitySystem* facilities = Facilities(Root());
    if (facilities != nullptr) {
        // Called only for its side effect: a missing Gate record is created now, so the Gate
        // lookup further down creates nothing while data is in use.
        facilities->GetFacilityData(kGate);
    }
    FacilityData* data = facilities != nullptr ? facilities->GetFacilityData(idx) : nullptr;
    if (data == nullptr || data->Believercount.Value() <= 0) {
        return;
    }
    data->Believercount.SetValue(data->Believercount.Value() - 1);
    // Taking one from the Gate moves it nowhere; the Gate's count just drops by one.
    if (idx != kGate) {
        if (FacilityData* gate = facilities->GetFacilityData(kGate)) {
            gate->Believercount.SetValue(gate->Believercount.Value() + 1);
        }
    }
    facilities->RedrawAllFacilityUIReddot();
}
