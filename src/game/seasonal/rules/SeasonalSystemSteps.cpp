// The seasonal currencies, the milestone score and the step rewards.
#include "engine/base/Log.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/rules/SeasonalSystemDetail.h"

#include <algorithm>

using namespace seasonaldetail;
using MissionType = ConfigEnums::E_SEASONAL_MISSION_TYPE;
using RewardType = ConfigEnums::RewardType;

// ---------------------------------------------------------------------------------------------------------------
// Currencies

bool SeasonalSystem::IsSeasonalCurrency(int currencyIdx) {
    return currencyIdx == kMoney || currencyIdx == kCoin;
}

// Tells rewards that belong to the season from lasting ones; the reward summaries use it to leave
// the former out. For currencies the index decides, for other rewards the type alone.
bool SeasonalSystem::IsSeasonalReward(int rewardType, int rewardIdx) {
    if (rewardType == static_cast<int>(RewardType::Currency)) {
        return IsSeasonalCurrency(rewardIdx);
    }
    // The range test relies on the enum order: the values from SeasonalManager to
    // SeasonalFacilityRandom must stay contiguous. SeasonalBox is tested on its own.
    return (rewardType >= static_cast<int>(RewardType::SeasonalManager) &&
            rewardType <= static_cast<int>(RewardType::SeasonalFacilityRandom)) ||
           rewardType == static_cast<int>(RewardType::SeasonalBox);
}

// Creates the record on first use, so a screen can subscribe to a currency before any of it was
// earned. The reference points to the property inside the season's record.
eng::ReactiveProperty<eng::BigInteger>& SeasonalSystem::CurrencyValue(int currencyIdx) {
    OrderedMap<int, SeasonalCurrencyData>& currencies = GetCurSeason().Currency;
    SeasonalCurrencyData* record = currencies.Find(currencyIdx);
    if (record == nullptr) {
        record = &currencies[currencyIdx];
        record->Idx = currencyIdx;
    }
    return record->Value;
}

void SeasonalSystem::AddCurrency(ConfigEnums::CurrencyID currency, const eng::BigInteger& amount) {
    AddCurrency(static_cast<int>(currency), amount);
}

// The amount is signed: 50 earns and -50 spends. The balance is changed first, then the same
// signed amount goes to the missions. Index 0 means no currency and does nothing.
void SeasonalSystem::AddCurrency(int currencyIdx, const eng::BigInteger& amount) {
    if (currencyIdx == 0) {
        return;
    }
    eng::ReactiveProperty<eng::BigInteger>& value = CurrencyValue(currencyIdx);
    value.SetValue(value.Value() + amount);
    AddCurrencyMissionValue(currencyIdx, amount);
}

// Splits the signed amount into mission types. Earning counts for both currencies, spending only
// for kCoin. Use is reported as a positive number, so a change of -50 adds 50 to COIN_USE.
void SeasonalSystem::AddCurrencyMissionValue(int currencyIdx, const eng::BigInteger& amount) {
    GameRoot& root = Root();
    SeasonalMissionSystem& missions = root.SeasonalMissionSystem();
    if (amount > eng::BigInteger(0)) {
        if (currencyIdx == kCoin) {
            missions.AddMissionValue(MissionType::COIN_GET, kCoin, amount);
        } else if (currencyIdx == kMoney) {
            missions.AddMissionValue(MissionType::MONEY_GET, kMoney, amount);
        }
    } else if (currencyIdx == kCoin) {
        missions.AddMissionValue(MissionType::COIN_USE, kCoin, -amount);
    }
}

eng::BigInteger SeasonalSystem::GetCurrency(ConfigEnums::CurrencyID currency) const {
    return GetCurrency(static_cast<int>(currency));
}

// Only looks the record up, so a read never adds one to the save data; a currency without a record
// reads as 0.
eng::BigInteger SeasonalSystem::GetCurrency(int currencyIdx) const {
    const SeasonalCurrencyData* record = GetCurSeason().Currency.Find(currencyIdx);
    return record != nullptr ? record->Value.Value() : eng::BigInteger(0);
}

void SeasonalSystem::SubscribeCurrency(ConfigEnums::CurrencyID currency,
                                       std::function<void(const eng::BigInteger&)> callback,
                                       eng::CompositeDisposable& disposables, bool isSkipLatestValue) {
    SubscribeCurrency(static_cast<int>(currency), std::move(callback), disposables, isSkipLatestValue);
}

// The subscription lives as long as the caller's disposables. Index 0 and an empty callback are
// ignored, and nothing is added in those cases.
void SeasonalSystem::SubscribeCurrency(int currencyIdx, std::function<void(const eng::BigInteger&)> callback,
                                       eng::CompositeDisposable& disposables, bool isSkipLatestValue) {
    if (currencyIdx == 0 || !callback) {
        return;
    }
    disposables.Add(CurrencyValue(currencyIdx).Subscribe(std::move(callback), isSkipLatestValue));
}

// Drops all observers by replacing each property with a new one that holds the same value.
// Balances and score survive, but whoever still needs updates has to subscribe again afterwards.
void SeasonalSystem::ClearSceneSubscribe() {
    SeasonalSeasonData& season = GetCurSeason();
    for (auto& [idx, record] : season.Currency) {
        record.Value = eng::ReactiveProperty<eng::BigInteger>(record.Value.Value());
    }
    season.Milestonescore = eng::ReactiveProperty<eng::BigInteger>(season.Milestonescore.Value());
}

// ---------------------------------------------------------------------------------------------------------------
// Milestone score

eng::BigInteger SeasonalSystem::GetMilestoneScore() const {
    // Reads a copy of the score; changes go through AddMilestoneScore, which also detects cleared
    // steps.
    return GetCurSeason().Milestonescore.Value();
}

// Zero and negative amounts are ignored, so the score can't fall here. Cleared steps are counted
// before and after the change to find those just passed: with targets 100, 200 and 300, going from
// 90 to 240 moves the count from 0 to 2 and logs steps 1 and 2.
void SeasonalSystem::AddMilestoneScore(const eng::BigInteger& amount) {
    if (amount <= eng::BigInteger(0)) {
        return;
    }
    const int prevStep = GetClearStepCount();
    eng::ReactiveProperty<eng::BigInteger>& score = GetCurSeason().Milestonescore;
    score.SetValue(score.Value() + amount);
    const int curStep = GetClearStepCount();
    if (curStep > prevStep) {
        LogMilestone(prevStep, curStep);
    }
}

void SeasonalSystem::SubscribeMilestoneScore(std::function<void(const eng::BigInteger&)> callback,
                                             eng::CompositeDisposable& disposables, bool isSkipLatestValue) {
    if (!callback) {
        return;
    }
    disposables.Add(GetCurSeason().Milestonescore.Subscribe(std::move(callback), isSkipLatestValue));
}

// Sends one event per newly cleared step, using the clear count as the step number, and a final
// one when the last target is reached.
void SeasonalSystem::LogMilestone(int prevStep, int curStep) {
    const int playTime = GetPlayTime();
    SeasonalSeasonData& season = GetCurSeason();
    for (int s = prevStep + 1; s <= curStep; ++s) {
        std::vector<VsParameter> args = GetLogParam(s);
        args.emplace_back("time", static_cast<int64_t>(playTime) - season.Steptime);
        args.emplace_back("time2", static_cast<int64_t>(playTime));
        AddLogSpecParam(args);
        VsAnalyticsProp::AllEvent("m_seasonal_milestone", args);
        // Moves the start of the next interval. With Steptime 600 and a play time of 900, the
        // first step logs 300; a second step cleared by the same gain logs 0, since it took no
        // extra time.
        season.Steptime = playTime;
    }
    // This runs only when a step was just cleared, so the final event isn't repeated as the score
    // keeps growing past the last target.
    const Seasonal_StepData* last = GetLastStepInfo(GetCurBalanceGroup());
    if (last != nullptr && GetMilestoneScore() >= last->_step_target_value) {
        std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
        args.emplace_back("event", static_cast<int64_t>(season.Seasonidx));
        args.emplace_back("time", static_cast<int64_t>(playTime));
        args.emplace_back("count", static_cast<int64_t>(GetSeasonalData().Joincount));
        AddLogSpecParam(args);
        VsAnalyticsProp::AllEvent("m_seasonal_clear", args);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Steps

const Seasonal_StepData* SeasonalSystem::GetStepInfo(int balanceGroup, int step) const {
    return table_Step != nullptr ? table_Step->GetData(balanceGroup, step) : nullptr;
}

// Counts every row of the group whose target is reached, whatever the row order. A target equal to
// the score counts as reached.
int SeasonalSystem::GetClearStepCount() const {
    if (table_Step == nullptr) {
        return 0;
    }
    const int group = GetCurBalanceGroup();
    const eng::BigInteger score = GetMilestoneScore();
    int count = 0;
    for (const Seasonal_StepData& row : table_Step->mDataList) {
        if (row._group == group && row._step_target_value <= score) {
            ++count;
        }
    }
    return count;
}

// Gives the step being worked on: the first row of the group with a target above the score. This
// relies on the rows being in ascending target order. With all steps cleared the last row is
// returned, and null only if the table is missing or has no rows for the group.
const Seasonal_StepData* SeasonalSystem::GetCurStepInfo() const {
    if (table_Step == nullptr) {
        return nullptr;
    }
    const int group = GetCurBalanceGroup();
    const eng::BigInteger score = GetMilestoneScore();
    const Seasonal_StepData* last = nullptr;
    for (const Seasonal_StepData& row : table_Step->mDataList) {
        if (row._group != group) {
            continue;
        }
        if (row._step_target_value > score) {
            return &row;
        }
        last = &row;
    }
    return last;
}

// Last means last in table order; step numbers aren't compared.
const Seasonal_StepData* SeasonalSystem::GetLastStepInfo(int balanceGroup) const {
    if (table_Step == nullptr) {
        return nullptr;
    }
    const Seasonal_StepData* last = nullptr;
    for (const Seasonal_StepData& row : table_Step->mDataList) {
        if (row._group == balanceGroup) {
            last = &row;
        }
    }
    return last;
}

// Returns the highest category number, not a tally of distinct ones: categories 1, 2, 2 and 3 give
// 3. A group without rows gives 0.
int SeasonalSystem::GetCategoryCount(int balanceGroup) const {
    int count = 0;
    if (table_Step != nullptr) {
        for (const Seasonal_StepData& row : table_Step->mDataList) {
            if (row._group == balanceGroup) {
                count = std::max(count, row._category);
            }
        }
    }
    return count;
}

int SeasonalSystem::GetCategoryMaxStep(int balanceGroup, int category) const {
    int step = 0;
    for (const Seasonal_StepData* row : GetCategoryStepList(balanceGroup, category)) {
        step = std::max(step, row->_step);
    }
    return step;
}

// The pointers refer to rows inside the table, so they hold only while the table stays loaded and
// unchanged. Rows keep their table order.
std::vector<const Seasonal_StepData*> SeasonalSystem::GetCategoryStepList(int balanceGroup, int category) const {
    std::vector<const Seasonal_StepData*> list;
    if (table_Step != nullptr) {
        for (const Seasonal_StepData& row : table_Step->mDataList) {
            if (row._group == balanceGroup && row._category == category) {
                list.push_back(&row);
            }
        }
    }
    return list;
}

int SeasonalSystem::GetLastStepReward() const {
    return GetCurSeason().Laststepreward;
}

// Claims are stored as one number, the highest step received, so every step up to it counts as
// received: with 4 stored, steps 1 to 4 are done. That test comes before the score, which would
// otherwise show claimed steps as receivable again.
SeasonalSystem::E_STEP_STATE SeasonalSystem::GetStepState(const Seasonal_StepData* info) const {
    if (info == nullptr) {
        return E_STEP_STATE::LOCK;
    }
    if (GetLastStepReward() >= info->_step) {
        return E_STEP_STATE::RECEIVED;
    }
    return GetMilestoneScore() >= info->_step_target_value ? E_STEP_STATE::RECEIVABLE : E_STEP_STATE::LOCK;
}

// Checks only the first unclaimed row of the group. With ascending targets, if that one is out of
// reach the later ones are too.
bool SeasonalSystem::HasReceivableStep() const {
    if (table_Step == nullptr) {
        return false;
    }
    const int group = GetCurBalanceGroup();
    const int last = GetLastStepReward();
    for (const Seasonal_StepData& row : table_Step->mDataList) {
        if (row._group == group && row._step > last) {
            return GetMilestoneScore() >= row._step_target_value;
        }
    }
    return false;
}

// Claims all reached steps in one go: collect and merge their rewards, work out the manager
// effect, grant, record the new last step, save. The returned list is what was granted, seasonal
// rewards included. With step 2 claimed and step 5 reached, steps 3, 4 and 5 are paid and 5 is
// stored.
std::vector<SeasonalSystem::StepRewardInfo>
SeasonalSystem::ReceiveStepReward(std::optional<ManagerSystem::ManagerGetEffect>& managerGetEffect,
                                  std::vector<std::vector<BoxRewardInfo>>* boxResults) {
    // Cleared up front so that the early returns don't leave an effect from a previous call.
    managerGetEffect.reset();
    std::vector<StepRewardInfo> list;
    if (table_Step == nullptr) {
        return list;
    }
    SeasonalSeasonData& season = GetCurSeason();
    const int group = GetCurBalanceGroup();
    const int last = season.Laststepreward;
    const eng::BigInteger score = GetMilestoneScore();
    int newLast = last;
    for (const Seasonal_StepData& row : table_Step->mDataList) {
        if (row._group != group || row._step <= last) {
            continue;
        }
        if (row._step_target_value > score) {
            // Stopping at the first target out of reach keeps the claimed steps without gaps,
            // which the single stored number depends on.
            break;
        }
        AddStepReward(list, row, season.Seasonidx);
        newLast = row._step;
    }
    // Nothing new was reached, so there is no grant and no save.
    if (newLast == last) {
        return list;
    }
    // Asked before the grants below, so the effect is based on the managers as they were before
    // this claim.
    managerGetEffect = GetManagerGetEffect(list);
    GameRoot& root = Root();
    for (const StepRewardInfo& reward : list) {
        if (reward.type == static_cast<int>(RewardType::SeasonalBox)) {
            // Rolled now and covered by the save below; the screen only shows the contents.
            std::vector<BoxRewardInfo> contents = OpenBox(reward.index, SaturatedInt(reward.value), false);
            if (boxResults != nullptr) {
                boxResults->push_back(std::move(contents));
            }
        } else {
            root.UserData().SetReward(static_cast<RewardType>(reward.type), reward.index, reward.value, true);
        }
    }
    // Set after the grants and before the save, so the rewards and the mark that prevents a second
    // claim are written together.
    GetCurSeason().Laststepreward = newLast;
    root.UserData().Save(true);
    return list;
}

int SeasonalSystem::GetStepRewardIdx(const Seasonal_StepData& info) const {
    return GetStepRewardIdx(info, GetCurSeason().Seasonidx);
}

// A manager reward can differ by season: a positive _last_manager in the season's row replaces the
// index from the step table. Other types, unknown seasons and a value of 0 keep the table's index.
int SeasonalSystem::GetStepRewardIdx(const Seasonal_StepData& info, int seasonIdx) const {
    if (info._step_reward_type == static_cast<int>(RewardType::Manager)) {
        const Seasonal_DateData* season = GetSeasonInfo(seasonIdx);
        if (season != nullptr && season->_last_manager > 0) {
            return season->_last_manager;
        }
    }
    return info._step_reward_index;
}

// Merges equal rewards, so steps giving 100 and 50 of one currency become a single entry of 150.
// The comparison uses the season's resolved index, and entries stay in the order they first
// appeared.
void SeasonalSystem::AddStepReward(std::vector<StepRewardInfo>& list, const Seasonal_StepData& info,
                                   int seasonIdx) const {
    const int index = GetStepRewardIdx(info, seasonIdx);
    for (StepRewardInfo& entry : list) {
        if (entry.type == info._step_reward_type && entry.index == index) {
            entry.value += info._step_reward_value;
            return;
        }
    }
    list.push_back({info._step_reward_type, index, info._step_reward_value});
}

// Lower numbers are shown first: managers, then Legend_Manager_Piece, other currencies, merge
// items, and the rest.
int SeasonalSystem::GetStepRewardOrder(const StepRewardInfo& info) {
    if (info.type == static_cast<int>(RewardType::Manager)) {
        return 0;
    }
    if (info.type == static_cast<int>(RewardType::Currency)) {
        return info.index == static_cast<int>(ConfigEnums::CurrencyID::Legend_Manager_Piece) ? 1 : 2;
    }
    return info.type == static_cast<int>(RewardType::MergeItem) ? 3 : 4;
}

void SeasonalSystem::SortStepReward(std::vector<StepRewardInfo>& list) {
    // Many entries share a rank, and the stable sort keeps those in their table order.
    std::stable_sort(list.begin(), list.end(), [](const StepRewardInfo& a, const StepRewardInfo& b) {
        return GetStepRewardOrder(a) < GetStepRewardOrder(b);
    });
}

// Sums up the lasting rewards of a whole step track, whatever the score or claims. Seasonal
// rewards are left out.
std::vector<SeasonalSystem::StepRewardInfo> SeasonalSystem::GetStepRewardList(int balanceGroup, int seasonIdx) const {
    std::vector<StepRewardInfo> list;
    if (table_Step == nullptr) {
        return list;
    }
    for (const Seasonal_StepData& row : table_Step->mDataList) {
        if (row._group == balanceGroup && !IsSeasonalReward(row._step_reward_type, row._step_reward_index)) {
            AddStepReward(list, row, seasonIdx);
        }
    }
    SortStepReward(list);
    return list;
}

// Before the player's season is active, the list is built from the season now running by the
// table, so a preview is possible. With no such season, theme and season fall back to 0.
std::vector<SeasonalSystem::StepRewardInfo> SeasonalSystem::GetStepRewardList() const {
    if (IsCurSeasonActive()) {
        return GetStepRewardList(GetCurBalanceGroup(), GetCurSeason().Seasonidx);
    }
    const Seasonal_DateData* active = GetActiveSeasonInfo();
    const int theme = active != nullptr ? active->_theme_index : 0;
    const int season = active != nullptr ? active->_index : 0;
    return GetStepRewardList(GetBalanceGroup(theme), season);
}

// Lists lasting rewards that are reached but not yet claimed. It changes nothing, and unlike
// ReceiveStepReward it leaves seasonal rewards out, so the two lists can differ.
std::vector<SeasonalSystem::StepRewardInfo> SeasonalSystem::GetClearStepRewardList() const {
    std::vector<StepRewardInfo> list;
    if (table_Step == nullptr) {
        return list;
    }
    const int group = GetCurBalanceGroup();
    const int last = GetLastStepReward();
    const eng::BigInteger score = GetMilestoneScore();
    for (const Seasonal_StepData& row : table_Step->mDataList) {
        if (row._group == group && row._step > last && row._step_target_value <= score &&
            !IsSeasonalReward(row._step_reward_type, row._step_reward_index)) {
            AddStepReward(list, row, GetCurSeason().Seasonidx);
        }
    }
    SortStepReward(list);
    return list;
}

// Splits the list into three parallel arrays in which position i describes the same reward. Values
// are cut to the int range, since the manager system takes plain ints.
std::optional<ManagerSystem::ManagerGetEffect>
SeasonalSystem::GetManagerGetEffect(const std::vector<StepRewardInfo>& list) const {
    GameRoot& root = Root();
    std::vector<int> types;
    std::vector<int> indexes;
    std::vector<int> values;
    for (const StepRewardInfo& reward : list) {
        types.push_back(reward.type);
        indexes.push_back(reward.index);
        values.push_back(SaturatedInt(reward.value));
    }
    return root.ManagerSystem().GetManagerGetEffect(&types, &indexes, &values);
}
