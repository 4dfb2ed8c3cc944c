/*
 * Runs the idle world's facilities: records, opening, growth, build timers, income and their
 * analytics. SetBuildStart sets an end time, SetOpenFacility makes the facility open at rank 1
 * level 1, and FacilityLevelUP buys levels until the last one of a rank, where it starts another
 * timer that SetRankUpFacility concludes. A Buildendtime other than the default means a build is
 * running or waiting to be concluded. GetFacilityData may create a record and thereby move others,
 * so pointers are fetched again after calls that could do so. World objects and screens are
 * reached through events and requests.
 */
#include "game/world/rules/FacilitySystem.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"
#include "game/root/TimeSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/rules/OfflineSystem.h"
#include "game/world/rules/TaskMissionSystem.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Type = FacilitySystem::FacilityType;
using CurrencyID = ConfigEnums::CurrencyID;

constexpr int kGate = static_cast<int>(Type::Gate);
constexpr int kChapel = static_cast<int>(Type::Chapel);
constexpr int kSawmill = static_cast<int>(Type::Sawmill);
constexpr int kCreatures = static_cast<int>(Type::Creatures);
constexpr int kAltar = static_cast<int>(Type::Altar);
constexpr int kDungeon = static_cast<int>(Type::Dungeon);
constexpr int kLuckySlot = static_cast<int>(Type::LuckySlot);
// A production facility takes this many workers, whatever its level.
constexpr int kProductionWorkerCap = 3;
// Basis points of a factor of one.
constexpr int kWhole = 10000;
constexpr int kCurrencyCost = 1;
constexpr int kCohesionAtGateOpen = 100;
constexpr int kGateLevelOfChapterMissions = 2;
// A local notification sooner than this is not worth sending.
constexpr double kMinPushSeconds = 10.0;
constexpr const char* kDeliveryKey = "vesk_facility_to_facility_delivery_value";
constexpr int kDefaultDelivery = 100;

template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

const Facility_InfoData* InfoRow(int idx) {
    const Table<Facility_InfoData>* table = TableOf<Facility_InfoData>();
    return table != nullptr ? table->GetData(idx) : nullptr;
}

StageData* CurStage(GameRoot& root) {
    if (root.UserData().CurMode == nullptr) {
        return nullptr;
    }
    return &root.UserData().CurMode->StageData;
}

// The facilities that take table values as their cap and never get the sniper bonus.
bool IsTableValueFacility(int idx) {
    return idx == kGate || idx == kChapel || idx == kCreatures || idx == kAltar || idx == kDungeon;
}

// The Lucky Slot has the worker cap of a production facility, yet like the table-value ones it
// gets neither the sniper income bonus nor the sniper cost discount.
bool IsSpecialFacility(int idx) {
    return IsTableValueFacility(idx) || idx == kLuckySlot;
}

// The default DateTime stands for "no build". An end time already past still counts as a build
// until SetOpenFacility or SetRankUpFacility clears it.
bool HasBuild(const FacilityData& data) {
    return data.Buildendtime != eng::DateTime();
}

float NodeStat(GameRoot& root, SniperSystem::E_NODE_STAT stat) {
    return root.SniperSystem().GetNodeStat(stat);
}

void PlaySound(const char* key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

} // namespace

void FacilitySystem::Init() {
    IsTutorial_Gun_Work_Time = false;
    cb_FacilityOpen.clear();
    const Tables* tables = Tables::Instance();
    int delivery = tables != nullptr ? tables->GetDefineValue(kDeliveryKey, kDefaultDelivery) : kDefaultDelivery;
    if (delivery < 0) {
        // A negative input would pay the consumer for taking goods.
        eng::Log::Warning(std::string("[FacilitySystem] Define ") + kDeliveryKey + " is " + std::to_string(delivery) +
                          "; 0 is used");
        delivery = 0;
    }
    vesk_facility_to_facility_delivery_value = delivery;
    // The clock may have moved back since the save was written.
    BoundBuildEnds();
}

// ---- records ----

FacilityData* FacilitySystem::GetFacilityData(int idx) {
    if (idx < 0) {
        return nullptr;
    }
    StageData* stage = CurStage(Root());
    if (stage == nullptr) {
        return nullptr;
    }
    if (FacilityData* found = stage->Facilitydata.Find(idx)) {
        return found;
    }
    // Only an index the info table knows gets a record, so a wrong index gives null instead of
    // leaving an entry in the save.
    if (InfoRow(idx) == nullptr) {
        return nullptr;
    }
    FacilityData& created = stage->Facilitydata.GetOrAdd(idx);
    created.Idx = idx;
    return &created;
}

// Goes through GetFacilityData, so merely asking can create the record; FacilityRecords::IsOpen is
// the look-up that doesn't.
bool FacilitySystem::IsOpenFacility(int idx) {
    const FacilityData* data = GetFacilityData(idx);
    return data != nullptr && data->Isopen.Value();
}

int FacilitySystem::GetFacility_Level(int idx) {
    const FacilityData* data = GetFacilityData(idx);
    return data != nullptr ? data->Level : 0;
}

int FacilitySystem::GetFacility_Rank(int idx) {
    const FacilityData* data = GetFacilityData(idx);
    return data != nullptr ? data->Rank : 0;
}

// Locked means neither open nor building. Without a save or a table row the answer is false, so
// false alone doesn't prove that the facility is usable.
bool FacilitySystem::IsLockFacility(int idx) {
    const FacilityData* data = GetFacilityData(idx);
    return data != nullptr && !data->Isopen.Value() && !HasBuild(*data);
}

// The end moment itself already counts as complete. The answer stays true until the end time is
// cleared, for a first build and a rank-up alike.
bool FacilitySystem::IsBuildComplete(int idx) {
    const FacilityData* data = GetFacilityData(idx);
    return data != nullptr && HasBuild(*data) && TimeSystem::GetCurTime() >= data->Buildendtime;
}

// The two flags let the caller decide whether the Chapel and the Lucky Slot count. An index
// outside the listed cases is taken as a currency facility without a table check.
bool FacilitySystem::IsCurrencyFacility(int idx, bool isChapel, bool isCoin) {
    switch (idx) {
    case kGate:
    case kCreatures:
    case kAltar:
    case kDungeon:
        return false;
    case kChapel:
        return isChapel;
    case kLuckySlot:
        return isCoin;
    default:
        return true;
    }
}

// Returns the first facility in record order that has a manager, or -1 when none has.
int FacilitySystem::FindFacility_ManagerHire() {
    StageData* stage = CurStage(Root());
    if (stage == nullptr) {
        return -1;
    }
    for (const auto& [idx, data] : stage->Facilitydata) {
        if (data.Manageridx.Value() > 0) {
            return idx;
        }
    }
    return -1;
}

// ---- economy ----

const Facility_UpgradeData* FacilitySystem::UpgradeRow(int idx, int rank) const {
    // Null also tells that the facility has no such rank, which is how FacilityLevelUP recognises
    // the top one.
    const Table<Facility_UpgradeData>* table = TableOf<Facility_UpgradeData>();
    return table != nullptr ? table->GetData(idx, rank) : nullptr;
}

// Level 1 reads entry 0, and a level past the list stays on the last: level 12 in a row of 10
// entries reads entry 9. An empty list also gives 0, so callers must rule that out before
// indexing.
size_t FacilitySystem::LevelEntry(const FacilityData& data, const Facility_UpgradeData& row) {
    const size_t count = row._gain_currency_value.size();
    if (count == 0 || data.Level - 1 <= 0) {
        return 0;
    }
    return std::min(static_cast<size_t>(data.Level - 1), count - 1);
}

// Turns a percentage into basis points, so 12.5 becomes 1250. NaN gives 0, and values out of range
// stop at the 32-bit limits.
int32_t FacilitySystem::StatBasisPoints(float stat) {
    // The product in single precision, as the stat is kept, then rounded in double precision.
    const float scaled = stat * 100.f;
    const double wide = static_cast<double>(scaled);
    if (!std::isfinite(wide)) {
        return std::isnan(wide)
                   ? 0
                   : (wide > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min());
    }
    const double lower = std::floor(wide);
    const double diff = wide - lower;
    double rounded = lower;
    // Halves go to the even neighbour: 0.125 scales to 12.5 and gives 12, while 0.375 scales to
    // 37.5 and gives 38. Because lower is a floor, this works below zero too: -12.5 has floor -13,
    // which is odd, and gives -12.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0)) {
        rounded = lower + 1.0;
    }
    // Tested before the cast, since converting a double that doesn't fit an int32_t is undefined
    // behaviour.
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(rounded);
}

// An open facility passes before any condition is looked at, so a later drop in believers can't
// lock it again.
bool FacilitySystem::IsUnlockFacility(int idx) {
    if (IsOpenFacility(idx)) {
        return true;
    }
    const Facility_InfoData* info = InfoRow(idx);
    if (info == nullptr) {
        return false;
    }
    GameRoot& root = Root();
    const int believers = root.CharacterSystem().GetBelieverCount();
    // The Chapel waits for the first believer, the Sawmill for the second and the Altar for a
    // tutorial record. These come on top of the chapter and facility conditions below, which hold
    // for every facility.
    if (idx == kChapel && believers < 1) {
        return false;
    }
    if (idx == kSawmill && believers < 2) {
        return false;
    }
    if (idx == kAltar && root.UserData().GetRecordValue(ConfigEnums::RecordKeys::Tutorial_MergeSpawner_SoldOut) <= 0) {
        return false;
    }
    if (root.MissionSystem().GetChapter() < info->_build_need_chapter_idx) {
        return false;
    }
    // -1 means that no other facility has to be open first.
    return info->_build_need_facility_idx == -1 || IsOpenFacility(info->_build_need_facility_idx);
}

// The result is a capacity, not an income: 3 for production facilities and the Lucky Slot, and the
// level's table entry for the others. A missing or empty row gives 1, so the cap doesn't drop to
// nothing.
eng::BigInteger FacilitySystem::GetFacilityGainValue(int idx) {
    if (!IsTableValueFacility(idx)) {
        return kProductionWorkerCap;
    }
    const FacilityData* data = GetFacilityData(idx);
    const Facility_UpgradeData* row = data != nullptr ? UpgradeRow(idx, data->Rank) : nullptr;
    if (row == nullptr || row->_gain_currency_value.empty()) {
        return 1;
    }
    // Caps count objects: a value beyond 32 bits stops at the largest, never wraps.
    return row->_gain_currency_value[LevelEntry(*data, *row)].ToInt32();
}

eng::BigInteger FacilitySystem::GetFacilityCurrencyValue(int idx) {
    const FacilityData* data = GetFacilityData(idx);
    const Facility_UpgradeData* row = data != nullptr ? UpgradeRow(idx, data->Rank) : nullptr;
    // Without a table entry the income is 0, whereas the capacity above falls back to 1.
    if (row == nullptr || row->_gain_currency_value.empty()) {
        return 0;
    }
    return GetFacilityCurrencyValue(idx, row->_gain_currency_value[LevelEntry(*data, *row)]);
}

// Applies the bonuses to a given base value. Manager and sniper shares are added together, not
// multiplied: a manager value of 150 and a stat of 12.5 give 15000 + 1250 = 16250 basis points, so
// 200 becomes 200 * 16250 / 10000 = 325.
eng::BigInteger FacilitySystem::GetFacilityCurrencyValue(int idx, const eng::BigInteger& value) {
    if (GetFacilityData(idx) == nullptr) {
        return value;
    }
    eng::BigInteger m = eng::BigInteger(GetFacilityManagerValue(idx)) * 100;
    if (!IsSpecialFacility(idx)) {
        m += StatBasisPoints(NodeStat(Root(), SniperSystem::E_NODE_STAT::FACILITY));
    }
    // Multiplied before dividing, so that only the final fraction is lost; dividing first would
    // turn small values into 0.
    return value * m / kWhole;
}

// A percentage in which 100 is neutral. No record, no manager, or a manager the table doesn't know
// gives 100, so the income stays unchanged.
int FacilitySystem::GetFacilityManagerValue(int facilityIdx) {
    const FacilityData* data = GetFacilityData(facilityIdx);
    if (data == nullptr) {
        return 100;
    }
    const int manager = data->Manageridx.Value();
    const Table<Manager_InfoData>* managers = TableOf<Manager_InfoData>();
    GameRoot& root = Root();
    if (manager <= 0 || managers == nullptr || managers->GetData(manager) == nullptr) {
        return 100;
    }
    return 100 + root.ManagerSystem().GetCurrencyMultipleValue(manager, -1, -1);
}

// Applies the sniper discount: a stat of 12.5 is 1250 basis points, and a price of 1000 becomes
// 1000 * 8750 / 10000 = 875. A stat of zero or below leaves the price alone.
eng::BigInteger FacilitySystem::GetFacilityLevelUpCost(int idx, const eng::BigInteger& value) {
    if (IsSpecialFacility(idx)) {
        return value;
    }
    const int32_t d = StatBasisPoints(NodeStat(Root(), SniperSystem::E_NODE_STAT::FACILITY_COST));
    if (d <= 0) {
        return value;
    }
    eng::BigInteger cost = value * (eng::BigInteger(kWhole) - d) / kWhole;
    // A discount above 100 percent would make the price negative, and paying it would hand out
    // currency; it stops at free.
    return cost > 0 ? cost : eng::BigInteger(0);
}

// Prices the step away from the current level: the entry of level 1 pays for reaching level 2, and
// the entry of a rank's last level pays for the rank-up.
FacilitySystem::LevelCost FacilitySystem::NextLevelCost(int idx, const FacilityData& data,
                                                        const Facility_UpgradeData& row) {
    const size_t i = LevelEntry(data, row);
    LevelCost cost;
    // LevelEntry is clamped to the gain list, and the cost lists may be shorter. A missing
    // currency reads as -1, meaning nothing to pay in that slot, and a missing amount as 0.
    auto entry = [i](const auto& list, auto fallback) { return i < list.size() ? list[i] : fallback; };
    cost.currency1 = entry(row._upgrade_need_currency_1_idx, -1);
    cost.cost1 = GetFacilityLevelUpCost(idx, entry(row._upgrade_need_currency_1_value, eng::BigInteger()));
    cost.currency2 = entry(row._upgrade_need_currency_2_idx, -1);
    cost.cost2 = GetFacilityLevelUpCost(idx, entry(row._upgrade_need_currency_2_value, eng::BigInteger()));
    return cost;
}

// A slot with currency -1 counts as payable, so a step with both slots unused is free.
bool FacilitySystem::CanPay(const LevelCost& cost) const {
    const bool first = cost.currency1 == -1 || ProjectUtility::CheckCost(kCurrencyCost, cost.currency1, cost.cost1);
    const bool second = cost.currency2 == -1 || ProjectUtility::CheckCost(kCurrencyCost, cost.currency2, cost.cost2);
    return first && second;
}

// Answers only whether the price can be met. FacilityLevelUP itself also refuses a closed
// facility, one with a build under way and the last level of the top rank.
bool FacilitySystem::IsLevelUpCostCheck(int idx) {
    const FacilityData* data = GetFacilityData(idx);
    const Facility_UpgradeData* row = data != nullptr ? UpgradeRow(idx, data->Rank) : nullptr;
    if (row == nullptr || row->_gain_currency_value.empty()) {
        return false;
    }
    return CanPay(NextLevelCost(idx, *data, *row));
}

// Gives the income of the whole span of sec seconds, not of one second. A closed facility, or one
// without believers or an upgrade row, earns nothing.
eng::BigInteger FacilitySystem::GetValuePerSec(int idx, int64_t sec, bool isOfflineCorrection) {
    const FacilityData* data = GetFacilityData(idx);
    if (data == nullptr || !data->Isopen.Value() || data->Believercount.Value() <= 0 ||
        UpgradeRow(idx, data->Rank) == nullptr) {
        return 0;
    }
    // A negative span, such as after the clock moved back, counts as 0 so that it can't take
    // income away.
    const int64_t seconds = std::max<int64_t>(sec, 0);
    const int believers = data->Believercount.Value();
    if (idx == kLuckySlot) {
        // The slot's value is its spin time: one coin per spin and believer.
        const int32_t v = (GetFacilityCurrencyValue(kLuckySlot) * 100).ToInt32();
        // v is the spin time in hundredths of a second, and 0 would divide by zero. With a value
        // of 20, v is 2000: in 600 seconds 2 believers earn 600 * 2 * 100 / 2000 = 60 coins.
        if (v <= 0) {
            return 0;
        }
        // Wide arithmetic: a 32-bit product wraps after some 80 days offline.
        return eng::BigInteger(seconds) * believers * 100 / v;
    }
    GameRoot& root = Root();
    const ::CharacterSystem& character = root.CharacterSystem();
    // One work cycle, delivery plus work, in hundredths of a second: 1.5 s and 3 s give 450.
    const float cycle =
        (character.vesk_facility_delivery_time + static_cast<float>(character.vesk_facility_work_time)) * 100.f;
    // A cycle that isn't finite becomes 0 and is caught by the check below; others are cut to
    // whole hundredths.
    const int32_t c = std::isfinite(cycle) ? eng::BigInteger::FromDouble(std::trunc(cycle)).ToInt32() : 0;
    if (c <= 0) {
        // A cycle shorter than a hundredth of a second can't be timed: it earns nothing.
        return 0;
    }
    // Divides last, so partly finished cycles still earn their share. A value of 10 with 2
    // believers over 90 seconds and a cycle of 450 gives 10 * 2 * 9000 / 450 = 400.
    eng::BigInteger result = GetFacilityCurrencyValue(idx) * believers * (eng::BigInteger(seconds) * 100) / c;
    if (isOfflineCorrection) {
        // The correction is a divisor: 1.5 becomes 150 and turns 400 into 400 * 100 / 150 = 266. A
        // correction below 1 therefore raises the reward.
        const float scaled = root.OfflineSystem().offline_reward_correction_value * 100.f;
        const int32_t k = std::isfinite(scaled) ? eng::BigInteger::FromDouble(std::trunc(scaled)).ToInt32() : 0;
        // A correction below a hundredth would divide by zero: it applies none.
        if (k > 0) {
            result = result * 100 / k;
        }
    }
    return result;
}

std::vector<int> FacilitySystem::GetOfflineFacilityList() {
    std::vector<int> out;
    StageData* stage = CurStage(Root());
    if (stage == nullptr) {
        return out;
    }
    for (const auto& [idx, data] : stage->Facilitydata) {
        if (!data.Isopen.Value() || data.Believercount.Value() <= 0) {
            continue;
        }
        // The Chapel and the Lucky Slot stay in the list, which keeps the order of the records.
        if (idx == kGate || idx == kCreatures || idx == kAltar || idx == kDungeon) {
            continue;
        }
        out.push_back(idx);
    }
    return out;
}

// ---- open callbacks ----

void FacilitySystem::SubscribeFacilityOpen(int facilityIdx, const std::string& strKey, std::function<void()> callback) {
    auto& list = cb_FacilityOpen[facilityIdx];
    // A known key has its callback replaced where it stands, so the call order stays that of first
    // registration and a screen registering twice is called once.
    for (auto& [key, cb] : list) {
        if (key == strKey) {
            cb = std::move(callback);
            return;
        }
    }
    list.emplace_back(strKey, std::move(callback));
}

// Runs each registration at most once; to hear of a later opening, a listener must register again.
void FacilitySystem::InvokeFacilityOpen(int facilityIdx) {
    auto it = cb_FacilityOpen.find(facilityIdx);
    if (it == cb_FacilityOpen.end()) {
        return;
    }
    // Taken out first: a callback may register again or clear everything.
    auto callbacks = std::move(it->second);
    cb_FacilityOpen.erase(it);
    for (auto& [key, cb] : callbacks) {
        if (cb) {
            cb();
        }
    }
}

void FacilitySystem::ClearFacilityOpenSubscribe() {
    cb_FacilityOpen.clear();
}

// ---- build timer and skips ----

void FacilitySystem::SetBuildStart(int idx) {
    FacilityData* data = GetFacilityData(idx);
    const Facility_InfoData* info = InfoRow(idx);
    if (data == nullptr || info == nullptr) {
        return;
    }
    // The end is kept as a moment, not as a remaining time, so the build goes on while the game is
    // closed. The skip counters start again from zero for each build.
    data->Buildendtime = TimeSystem::GetCurTime().AddSeconds(info->_build_need_time);
    ResetBuildSkipCount(data);
}

double FacilitySystem::GetBuildRemainSecondsPrecise(const FacilityData* data) {
    if (data == nullptr || !HasBuild(*data)) {
        return 0.0;
    }
    return std::max(0.0, (data->Buildendtime - TimeSystem::GetCurTime()).TotalSeconds());
}

// Rounds up, so 0.2 seconds left reads as 1 and the result is 0 only once the build is over.
// Larger values stop at the int limit before the cast.
int FacilitySystem::GetBuildRemainSeconds(const FacilityData* data) {
    const double precise = std::ceil(GetBuildRemainSecondsPrecise(data));
    return precise >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                           : static_cast<int>(precise);
}

bool FacilitySystem::CanSkipBuild(const FacilityData* data) {
    return data != nullptr && GetBuildRemainSecondsPrecise(data) > 0.0;
}

bool FacilitySystem::CanAdSkipBuild(const FacilityData* data) const {
    GameRoot& root = Root();
    const int allowed = root.AdsSystem().rankup_ad_skip_count;
    return data != nullptr && data->Buildskipadscount < allowed && GetBuildRemainSecondsPrecise(data) > 0.0;
}

int FacilitySystem::GetAdSkipCount(const FacilityData* data) {
    return data != nullptr ? data->Buildskipadscount : 0;
}

// One gem for each started minute: 60 seconds cost 1, 61 seconds cost 1 + 1 = 2, and a finished
// build costs 0.
int FacilitySystem::GetBuildSkipGemPrice(const FacilityData* data) {
    const int remain = GetBuildRemainSeconds(data);
    if (remain <= 0) {
        return 0;
    }
    return std::max(1, remain / 60 + (remain % 60 != 0 ? 1 : 0));
}

void FacilitySystem::ApplyAdBuildSkip(int idx) {
    FacilityData* data = GetFacilityData(idx);
    GameRoot& root = Root();
    if (data == nullptr || data->Buildskipadscount >= root.AdsSystem().rankup_ad_skip_count) {
        return;
    }
    // Read before the end moves, because the log reports the minutes that were left before the
    // skip. With nothing left the method returns before the ad is counted.
    const int remain = GetBuildRemainSeconds(data);
    if (remain == 0) {
        return;
    }
    ++data->Buildskipadscount;
    // The new end may lie in the past. That reads as a finished build, which still has to be
    // concluded by SetOpenFacility or SetRankUpFacility.
    data->Buildendtime = data->Buildendtime.AddSeconds(-static_cast<double>(root.AdsSystem().rankup_ad_skip_value));
    LogTimeSkip(remain / 60, "ads");
}

bool FacilitySystem::ApplyGemBuildSkip(int idx) {
    FacilityData* data = GetFacilityData(idx);
    GameRoot& root = Root();
    if (data == nullptr) {
        return false;
    }
    // Both figures are taken before the end time moves, after which they would be 0.
    const int price = GetBuildSkipGemPrice(data);
    const int remain = GetBuildRemainSeconds(data);
    // A finished build costs 0 and would pass the cost check, so the remaining time is tested as
    // well; otherwise a skip of nothing would be counted and logged.
    if (!ProjectUtility::CheckCost(kCurrencyCost, static_cast<int>(CurrencyID::Cash), price) || remain == 0) {
        return false;
    }
    root.UserData().SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(CurrencyID::Cash), -price, true);
    // The pay may have made a record elsewhere; find this one again.
    data = GetFacilityData(idx);
    ++data->Buildskipcount;
    // Set to the current moment, not to the default: IsBuildComplete must now say yes, while the
    // default would mean there had been no build.
    data->Buildendtime = TimeSystem::GetCurTime();
    LogTimeSkip(remain / 60, "gem");
    ProjectUtility::LogCash(LogCashPlaceType::Use_Build_Time_Skip, price);
    return true;
}

void FacilitySystem::ResetBuildSkipCount(FacilityData* data) {
    if (data != nullptr) {
        data->Buildskipcount = 0;
        data->Buildskipadscount = 0;
    }
}

// ---- growth ----

void FacilitySystem::SetOpenFacility(int idx) {
    FacilityData* data = GetFacilityData(idx);
    GameRoot& root = Root();
    if (data == nullptr) {
        return;
    }
    data->Isopen.SetValue(true);
    // Clearing the end time closes the build. If it stayed, FacilityLevelUP would refuse the
    // facility as still being built.
    data->Buildendtime = eng::DateTime();
    ResetBuildSkipCount(data);
    data->Level = 1;
    data->Rank = 1;
    if (idx == kGate) {
        // Cohesion starts full.
        root.UserData().SetReward(CurrencyID::Cohesion, kCohesionAtGateOpen, true);
        root.CharacterSystem().RefreshBelieverMaxCount();
    }
    InvokeFacilityOpen(idx);
    // The record is already open and the callbacks have run by now. When no object in the world
    // answers, only the sound, the unlock event and the log entry are left out.
    if (!OpenFacilityObject(idx)) {
        return;
    }
    PlaySound("facility_building");
    root.ContentsOpenSystem().CheckContentsOpen(ConfigEnums::E_CONTENTS_OPEN_TYPE::FACILITY_OPEN, idx, -1);
    LogBuildingLevel(idx, 1, 1, 0);
}

// Buys one level or, on the rank's last level, starts the rank-up. Every refusal comes before the
// first payment, so false means that nothing was charged or changed.
bool FacilitySystem::FacilityLevelUP(int idx) {
    FacilityData* data = GetFacilityData(idx);
    GameRoot& root = Root();
    const Facility_UpgradeData* row = data != nullptr ? UpgradeRow(idx, data->Rank) : nullptr;
    if (row == nullptr || row->_gain_currency_value.empty()) {
        return false;
    }
    // Only an open facility with no build under way grows: a second tap during the rank-up would pay again.
    if (!data->Isopen.Value() || HasBuild(*data)) {
        return false;
    }
    const bool lastLevel = data->Level >= row->_level_count;
    // On the last level of the top rank there is no next row, so there is nothing to buy.
    if (lastLevel && UpgradeRow(idx, data->Rank + 1) == nullptr) {
        return false;
    }
    const LevelCost cost = NextLevelCost(idx, *data, *row);
    if (!CanPay(cost)) {
        return false;
    }
    // The amounts are negated to take them away; a slot with currency -1 has nothing to charge.
    if (cost.currency1 != -1) {
        root.UserData().SetReward(static_cast<CurrencyID>(cost.currency1), -cost.cost1, true);
    }
    if (cost.currency2 != -1) {
        root.UserData().SetReward(static_cast<CurrencyID>(cost.currency2), -cost.cost2, true);
    }
    // The payments may have created a record and moved this one, so the earlier pointer is no
    // longer used.
    data = GetFacilityData(idx);
    if (!lastLevel) {
        ++data->Level;
    } else {
        // Level and rank stay as they are while the rank-up runs; SetRankUpFacility changes them
        // at the end. Until then HasBuild blocks any further purchase.
        data->Buildendtime = TimeSystem::GetCurTime().AddSeconds(row->_rankup_need_time);
        ResetBuildSkipCount(data);
    }
    // Copied now because the calls below may create records and leave data pointing at the wrong
    // place.
    const int rank = data->Rank;
    const int level = data->Level;
    const int manager = data->Manageridx.Value();
    if (idx == kGate) {
        root.CharacterSystem().RefreshBelieverMaxCount();
        // The sound follows the missions: it is played only when there was a HUD to show them on.
        if (level == kGateLevelOfChapterMissions && ShowChapterMissions()) {
            PlaySound("chapter_open");
        }
    }
    LogBuildingLevel(idx, rank, level, manager);
    RedrawLevelUp(idx, lastLevel);
    // Passes the level within the rank together with the facility; CheckContentsOpen swaps it for
    // the level counted over all ranks. A purchase that starts a rank-up reports an unchanged
    // level.
    root.ContentsOpenSystem().CheckContentsOpen(ConfigEnums::E_CONTENTS_OPEN_TYPE::FACILITY_LEVEL, level, idx);
    return true;
}

// Concludes a rank-up: rank 2 level 10 becomes rank 3 level 1. The end time isn't checked here, so
// the caller must make sure that the build is complete.
void FacilitySystem::SetRankUpFacility(int idx) {
    FacilityData* data = GetFacilityData(idx);
    GameRoot& root = Root();
    if (data == nullptr) {
        return;
    }
    data->Buildendtime = eng::DateTime();
    ResetBuildSkipCount(data);
    data->Level = 1;
    data->Rank += 1;
    LogBuildingLevel(idx, data->Rank, 1, data->Manageridx.Value());
    root.TaskMissionSystem().RedrawTaskMissionUI(true);
}

// ---- redraws ----

void FacilitySystem::RedrawAllFacilityUIReddot() {
    FacilityReddotsRedrawRequested.OnNext();
}

void FacilitySystem::RedrawAllFacilityUIArrow() {
    FacilityArrowsRedrawRequested.OnNext();
}

void FacilitySystem::SetActiveInitiationUI(bool isActive) {
    InitiationUIShowRequested.OnNext(isActive);
}

bool FacilitySystem::OpenFacilityObject(int idx) {
    bool opened = false;
    // A listener that opens the object calls the handed-over function, which turns the result
    // true. It refers to a local variable, so it must be called before OnNext returns and never be
    // kept.
    FacilityObjectOpenRequested.OnNext({idx, [&opened] { opened = true; }});
    return opened;
}

bool FacilitySystem::ShowChapterMissions() {
    GameRoot& root = Root();
    // Without a HUD nothing is raised, and the caller learns from false that nothing was shown.
    if (root.HudSystem().MainHud() == nullptr) {
        return false;
    }
    root.ScreenRequests().Raise(ChapterMissionsRequest{});
    root.MissionSystem().RedrawChapterBubble();
    return true;
}

void FacilitySystem::RedrawLevelUp(int idx, bool rankUpStarted) {
    FacilityLevelRedrawRequested.OnNext({idx, rankUpStarted});
}

// ---- analytics and notifications ----

int FacilitySystem::GetLog_HighOpenFacilityIdx() {
    StageData* stage = CurStage(Root());
    int best = 0;
    if (stage == nullptr) {
        return best;
    }
    for (const auto& [idx, data] : stage->Facilitydata) {
        if (data.Isopen.Value()) {
            best = std::max(best, idx);
        }
    }
    return best;
}

// Lists rank and level of each facility in table order, as one comma-separated text: rank 1 level
// 5 followed by rank 2 level 3 gives "1,5,2,3". With a save loaded, facilities still lacking a
// record get one on the way.
std::string FacilitySystem::GetLog_FacilitysRankLevel() {
    const Table<Facility_InfoData>* table = TableOf<Facility_InfoData>();
    GameRoot& root = Root();
    if (table == nullptr) {
        return {};
    }
    StageData* stage = CurStage(Root());
    std::vector<int>& figures = rankLevelFigures_;
    figures.clear();
    figures.reserve(table->mDataList.size() * 2);
    // The records mostly follow the table's order: the next one is tried before the record index, whose
    // lookups scan every record while there are few.
    std::size_t next = 0;
    // Starts past the last possible figure, which stands for a table without a Creatures row.
    std::size_t creaturesAt = table->mDataList.size() * 2;
    for (const Facility_InfoData& row : table->mDataList) {
        // Every analytics event describes all facilities: the stage's record is read straight when it exists.
        const FacilityData* data = nullptr;
        if (stage != nullptr) {
            // Built anew for each row, because GetFacilityData below may add a record and
            // invalidate an older iterator. The bound on next is tested before the iterator is
            // read.
            const auto at = stage->Facilitydata.begin() + static_cast<std::ptrdiff_t>(next);
            if (next < stage->Facilitydata.size() && at->first == row._idx) {
                data = &at->second;
                ++next;
            } else {
                data = stage->Facilitydata.Find(row._idx);
            }
        }
        if (data == nullptr) {
            // Reached when the stage has no such record: one is created, or null comes back
            // without a save and both figures are 0.
            data = GetFacilityData(row._idx);
        }
        const int rank = data != nullptr ? data->Rank : 0;
        int level = data != nullptr ? data->Level : 0;
        if (row._idx == kCreatures) {
            level = root.MergeSystem().GetMergeLevel();
            // The level is pushed after the rank, hence the + 1: as the third row, with 4 figures
            // already there, the Creatures' level lands at index 5.
            creaturesAt = figures.size() + 1;
        }
        figures.push_back(rank);
        figures.push_back(level);
    }
    return RankLevelText(figures, creaturesAt);
}

// Patches the kept text instead of building it again. The other figures stay as they were at the
// last full build, so it suits callers for whom nothing but the merge level may have changed
// since.
std::string FacilitySystem::GetLog_FacilitysRankLevelAtMergeLevel(int mergeLevel) {
    RankLevelLog& kept = rankLevelLog_;
    if (!kept.valid) {
        return GetLog_FacilitysRankLevel();
    }
    // Either the table has no Creatures row, so no figure depends on the merge level, or the level
    // is already the one in the text.
    if (kept.creaturesAt >= kept.figures.size() || kept.figures[kept.creaturesAt] == mergeLevel) {
        return kept.text;
    }
    // Only the Creatures' figure is written again, in place.
    std::array<char, 12> digits;
    // An int takes at most 11 characters, as in -2147483648, so the buffer always suffices.
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), mergeLevel).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    // Going from 9 to 10 lengthens the text by one character. The start of the number doesn't
    // move, but its length must be stored anew, or the next replacement would cut the wrong part.
    kept.text.replace(kept.creaturesTextAt, kept.creaturesTextLength, digits.data(), length);
    kept.creaturesTextLength = length;
    kept.figures[kept.creaturesAt] = mergeLevel;
    return kept.text;
}

// The reference returned is to the kept text, which a later call may overwrite; a caller that
// needs it longer must copy it.
const std::string& FacilitySystem::RankLevelText(std::vector<int>& figures, std::size_t creaturesAt) {
    // The text is all the figures say, so the same figures give the same text.
    RankLevelLog& kept = rankLevelLog_;
    if (kept.valid && kept.creaturesAt == creaturesAt && kept.figures == figures) {
        return kept.text;
    }
    kept.creaturesAt = creaturesAt;
    // Written over the kept text in place, in one pass: a merge level-up changes one figure, and every
    // event after it asks again.
    std::string& out = kept.text;
    // Room for every figure with its sign and its comma.
    out.resize(figures.size() * 12);
    char* const first = out.data();
    char* at = first;
    char* const last = first + out.size();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (i > 0) {
            *at++ = ',';
        }
        char* const figure = at;
        at = std::to_chars(at, last, figures[i]).ptr;
        if (i == creaturesAt) {
            // Remembers where the Creatures' level stands in the text, so that a later merge level
            // can replace just these characters.
            kept.creaturesTextAt = static_cast<std::size_t>(figure - first);
            kept.creaturesTextLength = static_cast<std::size_t>(at - figure);
        }
    }
    out.resize(static_cast<std::size_t>(at - first));
    // The caller's list and the kept one trade places, so both keep their memory for the next
    // event. Afterwards figures holds the old values and must not be read as the current ones.
    kept.figures.swap(figures);
    kept.valid = true;
    return out;
}

int FacilitySystem::GetLocalPushRemainTime() {
    StageData* stage = CurStage(Root());
    if (stage == nullptr || stage->Facilitydata.empty()) {
        return 0;
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    double soonest = -1.0;
    for (const auto& [idx, data] : stage->Facilitydata) {
        // A build that has already ended needs no reminder, even if it hasn't been concluded yet.
        if (!HasBuild(data) || data.Buildendtime <= now) {
            continue;
        }
        const double remain = (data.Buildendtime - now).TotalSeconds();
        // Builds ending too soon are passed over one by one and don't hide later ones: ends in 5,
        // 40 and 90 seconds give 40.
        if (remain < kMinPushSeconds) {
            continue;
        }
        if (soonest < 0.0 || remain < soonest) {
            soonest = remain;
        }
    }
    if (soonest < 0.0) {
        return 0;
    }
    // Fractions are dropped and large values stop at the int limit. A result of 0 means there is
    // nothing to announce.
    return soonest >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                           : static_cast<int>(soonest);
}

// Packs facility, rank and level into one parameter, such as "3,2,5". The manager's level is
// looked up only for a real manager and is 0 otherwise.
void FacilitySystem::LogBuildingLevel(int idx, int rank, int level, int managerIdx) {
    GameRoot& root = Root();
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("idx", std::to_string(idx) + "," + std::to_string(rank) + "," + std::to_string(level));
    params.emplace_back("manager_idx", managerIdx);
    params.emplace_back("manager_lv", managerIdx > 0 ? root.ManagerSystem().GetLevel(managerIdx) : 0);
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_building_lv", params);
}

// The callers pass whole minutes rounded down, so a skip with 59 seconds left is logged as 0.
void FacilitySystem::LogTimeSkip(int minutes, const char* type) {
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("time", minutes);
    params.emplace_back("type", type);
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_facility_time_skip", params);
}
