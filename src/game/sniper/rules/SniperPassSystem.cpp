/*
 * Decides which sniper pass rewards can be claimed and pays them out. A step is claimable on a
 * track when the track is open, the best cleared stage reaches the step's stage and the save holds
 * no claim flag for it. GetReward runs that check, grants the step's rewards through
 * SetPassReward, then sets the flag through SetRewarded, which also saves and refreshes the badge.
 * Steps come from the pass table, claims from the save's Passdata and the best stage from
 * SniperSystem, so this class stores no progress itself.
 */
#include "game/sniper/rules/SniperPassSystem.h"

#include "engine/base/Log.h"
#include "game/data/SniperData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/rules/SniperTables.h"

#include <algorithm>
#include <array>

using namespace sniper_rules;

namespace {

using Track = SniperPassSystem::E_PASS_TRACK;
using RewardType = ConfigEnums::RewardType;
// Same order as the enum values 0, 1 and 2, which GetRewardableCount uses as indexes into its
// array of open tracks.
constexpr std::array<Track, 3> kTracks{Track::FREE, Track::PREMIUM, Track::VIP};

// Null until the player data is loaded and has a current mode. Readers take null as "nothing
// claimed", writers give up.
UserDataSystem* LoadedData(GameRoot& root) {
    UserDataSystem& data = root.UserData();
    return data.GetDataState() == UserDataSystem::DataState::Loaded && data.CurMode != nullptr ? &data : nullptr;
}

// A pure lookup that leaves the save as it is; GetPassData is the one that can add a record.
const SniperPassData* PassRecord(GameRoot& root, int idx) {
    const UserDataSystem* data = LoadedData(root);
    return data != nullptr ? data->Sniperdata.Passdata.Find(idx) : nullptr;
}

int MaxStage(GameRoot& root) {
    return root.SniperSystem().GetMaxStage();
}

bool Flag(const SniperPassData& record, Track track) {
    switch (track) {
    case Track::FREE:
        return record.Isfree;
    case Track::PREMIUM:
        return record.Ispre;
    case Track::VIP:
        return record.Isvip;
    }
    // Reached only by a value outside the enum, which counts as not claimed.
    return false;
}

} // namespace

// Only reports. The table stays as it is, and GetStepRewards applies the corrections on each read.
void SniperPassSystem::Init() {
    std::vector<int> odd;
    for (const Sniper_PassData& row : GetPassList()) {
        // Comparing the type list with both others is enough: if it equals each of them, all three
        // are equal.
        const bool unequal = row._vip_reward_type.size() != row._vip_reward_index.size() ||
                             row._vip_reward_type.size() != row._vip_reward_value.size();
        const bool negative =
            row._free_reward_value < 0 || row._pre_reward_value < 0 ||
            std::any_of(row._vip_reward_value.begin(), row._vip_reward_value.end(), [](int v) { return v < 0; });
        if (unequal || negative) {
            odd.push_back(row._idx);
        }
    }
    if (!odd.empty()) {
        std::string list;
        for (int idx : odd) {
            // Steps 3 and 7 become "3, 7": the separator is added only once the text is no longer
            // empty.
            list += (list.empty() ? "" : ", ") + std::to_string(idx);
        }
        eng::Log::Warning("[SniperPassSystem] Sniper_Pass steps " + list +
                          ": VIP lists of unequal length end at the shortest, amounts below 0 read as 0");
    }
}

const std::vector<Sniper_PassData>& SniperPassSystem::GetPassList() const {
    const Table<Sniper_PassData>* table = TableOf<Sniper_PassData>();
    // list_Empty is a member so that the returned reference stays valid when the table is absent;
    // a local vector would be gone on return.
    return table != nullptr ? table->mDataList : list_Empty;
}

const Sniper_PassData* SniperPassSystem::GetPassInfo(int idx) const {
    return RowOf<Sniper_PassData>(idx);
}

int SniperPassSystem::GetPassCount() const {
    return static_cast<int>(GetPassList().size());
}

int SniperPassSystem::GetTrackShopIdx(E_PASS_TRACK track) {
    switch (track) {
    case Track::PREMIUM:
        return static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_SNIPER_PASS_PREMIUM);
    case Track::VIP:
        return static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_SNIPER_PASS_VIP);
    case Track::FREE:
        break;
    }
    return 0;
}

const Shop_InfoData* SniperPassSystem::GetTrackShopInfo(E_PASS_TRACK track) const {
    const int idx = GetTrackShopIdx(track);
    // FREE has index 0 and therefore no shop row, so the lookup is skipped for it.
    return idx > 0 ? RowOf<Shop_InfoData>(idx) : nullptr;
}

bool SniperPassSystem::IsTrackOpen(E_PASS_TRACK track) const {
    // The pass keeps no flag of its own: a bought product is what opens a track.
    return track == Track::FREE || ProjectUtility::IsBuyInappCheck(GetTrackShopIdx(track));
}

int SniperPassSystem::GetPassLogType() const {
    // Works as two bits: 0 for neither, 1 for PREMIUM only, 2 for VIP only, 3 for both.
    return (IsTrackOpen(Track::PREMIUM) ? 1 : 0) + (IsTrackOpen(Track::VIP) ? 2 : 0);
}

std::string SniperPassSystem::GetTrackLogType(E_PASS_TRACK track) {
    switch (track) {
    case Track::PREMIUM:
        return "premium";
    case Track::VIP:
        return "vip";
    case Track::FREE:
        break;
    }
    return "free";
}

// Finds the save record of a step and, with isCreate, adds a missing one. Null means no loaded
// data, no record when none was asked for, or a step number that the table does not have. The
// pointer leads into the save, so writing through it changes the player's data.
SniperPassData* SniperPassSystem::GetPassData(int idx, bool isCreate) {
    UserDataSystem* data = LoadedData(Root());
    if (data == nullptr) {
        return nullptr;
    }
    if (SniperPassData* found = data->Sniperdata.Passdata.Find(idx)) {
        return found;
    }
    // The table check keeps records for unknown step numbers out of the save.
    if (!isCreate || GetPassInfo(idx) == nullptr) {
        return nullptr;
    }
    SniperPassData& made = data->Sniperdata.Passdata.GetOrAdd(idx);
    // The record carries its step number itself, besides being stored under it.
    made.Idx = idx;
    return &made;
}

bool SniperPassSystem::IsStageClear(int idx) const {
    const Sniper_PassData* row = GetPassInfo(idx);
    // A step with _stage 20 is clear from best stage 20 on. An unknown step is never clear.
    return row != nullptr && MaxStage(Root()) >= row->_stage;
}

bool SniperPassSystem::IsRewarded(int idx, E_PASS_TRACK track) const {
    const SniperPassData* record = PassRecord(Root(), idx);
    return record != nullptr && Flag(*record, track);
}

int SniperPassSystem::GetCurPassIdx() const {
    const int best = MaxStage(Root());
    int current = 0;
    for (const Sniper_PassData& row : GetPassList()) {
        if (best >= row._stage) {
            // Takes the largest step number rather than the last match, so the result does not
            // depend on the table's row order.
            current = std::max(current, row._idx);
        }
    }
    return current;
}

// The single rule for a claim; GetReward and GetFocusIdx ask it, and GetRewardableCount repeats it
// inline, so a change here has to be made there too.
bool SniperPassSystem::IsRewardable(int idx, E_PASS_TRACK track) const {
    return IsTrackOpen(track) && IsStageClear(idx) && !IsRewarded(idx, track);
}

// Example: two steps are cleared, PREMIUM is bought, VIP is not, and FREE of the first step is
// taken. The first step adds 1 (PREMIUM), the second adds 2 (FREE and PREMIUM), so the result is
// 3.
int SniperPassSystem::GetRewardableCount() const {
    // The same as asking IsRewardable of every pair, with the purchases and the best stage read once.
    const std::array<bool, 3> open{true, IsTrackOpen(Track::PREMIUM), IsTrackOpen(Track::VIP)};
    const int best = MaxStage(Root());
    const UserDataSystem* data = LoadedData(Root());
    int count = 0;
    for (const Sniper_PassData& row : GetPassList()) {
        if (best < row._stage) {
            continue;
        }
        const SniperPassData* record = data != nullptr ? data->Sniperdata.Passdata.Find(row._idx) : nullptr;
        for (Track track : kTracks) {
            // A step without a record has no claims yet, so each open track counts.
            if (open[static_cast<size_t>(track)] && (record == nullptr || !Flag(*record, track))) {
                ++count;
            }
        }
    }
    return count;
}

// With the step before at stage 10, this one at stage 20 and a best stage of 15, the rate is (15 -
// 10) / (20 - 10) = 0.5. Best stages outside that range are clamped to 0 or 1.
float SniperPassSystem::GetProgressRate(int idx) const {
    const Sniper_PassData* row = GetPassInfo(idx);
    if (row == nullptr) {
        return 0.f;
    }
    // The step before is found by number, idx - 1. The first step has none and measures from stage
    // 0.
    const Sniper_PassData* before = GetPassInfo(idx - 1);
    const int from = before != nullptr ? before->_stage : 0;
    const int span = row->_stage - from;
    // Two steps at the same stage, or in falling order, leave no distance to measure. Returning
    // here also avoids a division by zero.
    if (span <= 0) {
        return 1.f;
    }
    return std::clamp(static_cast<float>(MaxStage(Root()) - from) / static_cast<float>(span), 0.f, 1.f);
}

int SniperPassSystem::GetFocusIdx() const {
    const std::vector<Sniper_PassData>& rows = GetPassList();
    for (const Sniper_PassData& row : rows) {
        if (IsRewardable(row._idx, Track::FREE)) {
            return row._idx;
        }
    }
    if (rows.empty()) {
        // Without rows there is no step to point at; 1 is given instead of 0.
        return 1;
    }
    for (const Sniper_PassData& row : rows) {
        if (!IsStageClear(row._idx)) {
            return row._idx;
        }
    }
    // Each step is cleared and no FREE reward waits.
    return rows.back()._idx;
}

// Looks at the VIP track alone; a weapon placed on FREE or PREMIUM is not found. The first
// matching row in table order wins.
int SniperPassSystem::GetWeaponRewardIdx(int weaponIdx) const {
    for (const Sniper_PassData& row : GetPassList()) {
        for (const PassRewardInfo& reward : GetStepRewards(row, Track::VIP)) {
            if (reward.type == static_cast<int>(RewardType::SniperWeapon) && reward.index == weaponIdx) {
                return row._idx;
            }
        }
    }
    return 0;
}

std::vector<SniperPassSystem::PassRewardInfo> SniperPassSystem::GetStepRewards(const Sniper_PassData& row,
                                                                               E_PASS_TRACK track) {
    std::vector<PassRewardInfo> out;
    // Every track goes through this one filter: a type of 0 or less adds nothing, and a negative
    // value becomes 0.
    auto add = [&out](int type, int index, int value) {
        if (type > 0) {
            out.push_back({type, index, std::max(0, value)});
        }
    };
    switch (track) {
    case Track::FREE:
        add(row._free_reward_type, row._free_reward_index, row._free_reward_value);
        break;
    case Track::PREMIUM:
        add(row._pre_reward_type, row._pre_reward_index, row._pre_reward_value);
        break;
    case Track::VIP: {
        // A slot needs its type, its index and its value.
        const size_t slots =
            std::min({row._vip_reward_type.size(), row._vip_reward_index.size(), row._vip_reward_value.size()});
        // With three types, three indexes and two values, only slots 0 and 1 are read.
        for (size_t i = 0; i < slots; ++i) {
            add(row._vip_reward_type[i], row._vip_reward_index[i], row._vip_reward_value[i]);
        }
        break;
    }
    }
    return out;
}

std::vector<SniperPassSystem::PassRewardInfo> SniperPassSystem::GetTrackRewardList(E_PASS_TRACK track) const {
    std::vector<PassRewardInfo> list;
    for (const Sniper_PassData& row : GetPassList()) {
        for (const PassRewardInfo& reward : GetStepRewards(row, track)) {
            // Summing per type and index happens here: 50 of a currency on one step and 30 of the
            // same on a later one give a single line of 80.
            AddTrackReward(list, reward.type, reward.index, reward.value);
        }
    }
    return list;
}

void SniperPassSystem::AddTrackReward(std::vector<PassRewardInfo>& list, int rewardType, int rewardIdx,
                                      int rewardValue) {
    if (rewardType <= 0) {
        return;
    }
    for (PassRewardInfo& line : list) {
        if (line.type == rewardType && line.index == rewardIdx) {
            // The sum is built in 64 bits, since two large int values could overflow before
            // SaturateInt narrows the result.
            line.value = SaturateInt(static_cast<int64_t>(line.value) + rewardValue);
            return;
        }
    }
    list.push_back({rewardType, rewardIdx, rewardValue});
}

// The check comes first and the flag is set after the grant, so a second call for the same step
// and track finds it claimed and pays nothing.
void SniperPassSystem::GetReward(int idx, E_PASS_TRACK track) {
    const Sniper_PassData* row = GetPassInfo(idx);
    if (row == nullptr || !IsRewardable(idx, track)) {
        return;
    }
    for (const PassRewardInfo& reward : GetStepRewards(*row, track)) {
        SetPassReward(reward.type, reward.index, reward.value);
    }
    SetRewarded(idx, track);
    GameRoot& root = Root();
    std::vector<VsParameter> params = root.SniperSystem().GetLogParam();
    // pass_lv is the highest step the player has cleared, reward_lv the step being claimed; they
    // differ when an older reward is collected late.
    params.emplace_back("pass_lv", static_cast<int64_t>(GetCurPassIdx()));
    params.emplace_back("reward_lv", static_cast<int64_t>(idx));
    params.emplace_back("reward_type", GetTrackLogType(track));
    params.emplace_back("pass_type", static_cast<int64_t>(GetPassLogType()));
    VsAnalyticsProp::AllEvent("m_sniper_pass_reward", params);
}

// Grants one reward and writes the log entries that belong to it. It does not test whether the
// reward may be claimed; GetReward does that before calling.
void SniperPassSystem::SetPassReward(int rewardType, int rewardIdx, int rewardValue) {
    UserDataSystem* data = LoadedData(Root());
    GameRoot& root = Root();
    if (data == nullptr) {
        return;
    }
    SniperSystem& sniper = root.SniperSystem();
    const bool weapon = rewardType == static_cast<int>(RewardType::SniperWeapon);
    // Has to be read before SetReward, which may open the weapon. Afterwards a first unlock could
    // not be told from a duplicate.
    const bool wasOpen = weapon && sniper.IsWeaponOpen(rewardIdx);
    data->SetReward(static_cast<RewardType>(rewardType), rewardIdx, std::max(0, rewardValue), true);
    if (rewardType == static_cast<int>(RewardType::Currency) &&
        rewardIdx == static_cast<int>(ConfigEnums::CurrencyID::Cash)) {
        ProjectUtility::LogCash(LogCashPlaceType::Get_Sniper_Pass_Reward, rewardValue);
    }
    // Logs an unlock only when this grant turned the weapon from closed to open.
    if (weapon && !wasOpen && sniper.IsWeaponOpen(rewardIdx)) {
        sniper.LogGunUnlock(rewardIdx, "pass");
    }
}

void SniperPassSystem::SetRewarded(int idx, E_PASS_TRACK track) {
    UserDataSystem* data = LoadedData(Root());
    // A step claimed for the first time gets its record here.
    SniperPassData* record = GetPassData(idx, true);
    if (data == nullptr || record == nullptr) {
        return;
    }
    switch (track) {
    case Track::FREE:
        record->Isfree = true;
        break;
    case Track::PREMIUM:
        record->Ispre = true;
        break;
    case Track::VIP:
        record->Isvip = true;
        break;
    }
    // The flag must be set before the save, or the stored data would still offer the reward. The
    // badge follows last, because its count depends on the flag.
    data->Save(true);
    GameRoot& root = Root();
    root.GameNotification().UpdateNotification(GameNotificationSystem::NotificationCategory::Sniper_Pass);
}
