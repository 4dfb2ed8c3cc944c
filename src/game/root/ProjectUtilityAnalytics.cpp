/*
 * Builds and sends analytics events for gems, merge items and ad revenue, and hands out random
 * seeds from a queue in the player data. The gem and merge events gather their parameters and go
 * straight out, keeping nothing. Seeds and revenue also change the player data: RevLog marks each
 * reached threshold in the save's records, so that a later call skips it. GetMergeItemStock only
 * reads, and tallies board, inventory and rewards through AddMergeItemStockCount.
 */
#include "game/root/ProjectUtility.h"

#include "engine/base/Log.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/VsUtility.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/ABTestSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/ProjectUtilityLookups.h"
#include "game/root/Root.h"

#include <algorithm>

using project_utility::Data;
using project_utility::TableOf;

namespace {

using RecordKeys = ConfigEnums::RecordKeys;

// Gem places above this are income ("m_get_gem"); the others are spending (LogCashPlaceType).
constexpr int kLastSpendingPlace = 2000;
// Ad revenue is counted in 1/10000 US dollar.
constexpr float kRevenueUnitsPerDollar = 10000.f;
// Revenue milestones: 1 dollar, then every half dollar up to 10.
constexpr float kFirstMilestoneDollars = 1.f;
constexpr float kMilestoneStepDollars = 0.5f;
// Steps 0 to 18: 1 + 0.5 * 18 = 10, so the last milestone is 10 dollars.
constexpr int kMilestoneCount = 19;
// "daily_limit" is left out of an item event for this limit.
constexpr int kNoDailyLimit = -1;

void Send(std::string_view name, const std::vector<VsParameter>& params) {
    VsAnalyticsProp::AllEvent(IngameEventType::None, name, params);
}

// Goes through Root(), which unlike Data() offers no null to test, so the merge events need a
// running root.
int MergeLevel() {
    return Root().MergeSystem().GetMergeLevel();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Seeds and analytics

int ProjectUtility::GetRandomSeed() {
    constexpr int kMin = 1;
    constexpr int kMax = 1000;
    constexpr int kBatch = 50;
    UserDataSystem* data = Data();
    if (data == nullptr) {
        eng::Log::Warning("ProjectUtility: a random seed asked for without player data; one drawn on its own");
        // This seed is neither queued nor saved, so the next such draw may be the same.
        const std::vector<int> one = VsUtility::GetRandListExceptDuplication(kMin, kMax, 1);
        return one.empty() ? kMin : one.front();
    }
    // A new batch is drawn only once the old one is used up, so a seed can come back in the next
    // batch but not within one.
    if (data->RandomSeeds.empty()) {
        for (int seed : VsUtility::GetRandListExceptDuplication(kMin, kMax, kBatch)) {
            data->RandomSeeds.push_back(seed);
        }
    }
    // kMin stands in if the refill gave nothing; the check below keeps pop_front() off an empty
    // queue.
    const int seed = data->RandomSeeds.empty() ? kMin : data->RandomSeeds.front();
    if (!data->RandomSeeds.empty()) {
        data->RandomSeeds.pop_front();
    }
    // The shortened queue has to reach the save, or a restart would hand out the same seed again.
    data->Save(false);
    return seed;
}

void ProjectUtility::LogCash(LogCashPlaceType placeType, int cash) {
    if (placeType == LogCashPlaceType::None || cash == 0) {
        return;
    }
    const int place = static_cast<int>(placeType);
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    if (place > kLastSpendingPlace) {
        params.emplace_back("amt", cash);
        params.emplace_back("gem_place", place);
        Send("m_get_gem", params);
        return;
    }
    params.emplace_back("gem_place", place);
    params.emplace_back("usegem", cash);
    // Only spending carries the A/B test parameters; the income branch has already returned.
    for (const VsParameter& p : Root().ABTestSystem().ABTestParameters) {
        params.push_back(p);
    }
    Send("m_use_gem", params);
}

void ProjectUtility::LogMergeRecharge(int spawnerItemIdx, const std::string& chargeType) {
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("lv", MergeLevel());
    params.emplace_back("idx", spawnerItemIdx);
    params.emplace_back("type", chargeType);
    params.emplace_back("first_benefit", 1);
    Send("m_merge_recharge", params);
}

void ProjectUtility::LogMergeBubble(int bubbleItemIdx, const std::string& type) {
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("idx", bubbleItemIdx);
    params.emplace_back("type", type);
    params.emplace_back(
        "mission", Root().MergeSystem().GetMissionIdx(static_cast<int>(ConfigEnums::E_MERGE_MISSION_TYPE::NORMAL)));
    Send("m_merge_bubble", params);
}

void ProjectUtility::LogMergeItemUse(int itemIdx, int targetIdx, int remainCnt) {
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("reward_index", itemIdx);
    params.emplace_back("target_idx", targetIdx);
    params.emplace_back("remain_cnt", remainCnt);
    params.emplace_back("lv", MergeLevel());
    Send("m_merge_item_use", params);
}

// Unlike the other merge events this one gathers only its own parameters, at most four, because
// AllEventWithBase supplies the base ones.
void ProjectUtility::LogMergeItemGet(int itemIdx, const std::string& type, int dailyLimit) {
    std::vector<VsParameter> params;
    params.reserve(4);
    params.emplace_back("reward_index", itemIdx);
    params.emplace_back("type", type);
    if (dailyLimit != kNoDailyLimit) {
        params.emplace_back("daily_limit", dailyLimit);
    }
    params.emplace_back("lv", MergeLevel());
    // A merge grant logs these in a batch: the kept base parameters go out without a copy.
    VsAnalyticsProp::AllEventWithBase("m_merge_item_get", params);
}

std::string ProjectUtility::GetMergeItemStock() {
    std::vector<const Merge_Item_InfoData*> rows;
    if (const Table<Merge_Item_InfoData>* table = TableOf<Merge_Item_InfoData>()) {
        for (const Merge_Item_InfoData& row : table->mDataList) {
            if (row._type == static_cast<int>(ConfigEnums::E_MERGE_ITEM_TYPE::ITEM)) {
                rows.push_back(&row);
            }
        }
    }
    // Only its position in the result tells which item a count belongs to, so the order follows
    // _index and not the table's row order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->_index < b->_index; });
    // One count per row from the start: without player data three rows still give "0,0,0", and the
    // result is empty only when there are no rows.
    std::vector<int> counts(rows.size(), 0);
    UserDataSystem* data = Data();
    if (data != nullptr && data->CurMode != nullptr) {
        const MergeData& merge = data->CurMode->StageData.Mergedata;
        for (const auto& [slot, tile] : merge.Tiledatas) {
            AddMergeItemStockCount(rows, counts, tile.Itemidx, tile.Itemcount);
        }
        for (const auto& [slot, tile] : merge.Inventorydatas) {
            AddMergeItemStockCount(rows, counts, tile.Itemidx, tile.Itemcount);
        }
        // Reward entries are bare item indices without a count, so each adds one.
        for (int item : merge.Rewarditemidxs) {
            AddMergeItemStockCount(rows, counts, item, 1);
        }
    }
    std::string out;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += std::to_string(counts[i]);
    }
    return out;
}

void ProjectUtility::AddMergeItemStockCount(const std::vector<const Merge_Item_InfoData*>& itemInfos,
                                            std::vector<int>& counts, int itemIdx, int itemCount) {
    if (itemIdx <= 0) {
        return;
    }
    const auto it = std::find_if(itemInfos.begin(), itemInfos.end(),
                                 [itemIdx](const Merge_Item_InfoData* row) { return row->_index == itemIdx; });
    // counts runs parallel to itemInfos. For an unknown item i equals itemInfos.size(), so the
    // check must come before counts[i] is touched; it also covers a counts vector shorter than the
    // rows.
    const size_t i = static_cast<size_t>(it - itemInfos.begin());
    if (it == itemInfos.end() || i >= counts.size()) {
        return;
    }
    // A counted action item holds several uses on one tile; everything else is one item per tile.
    const bool counted = Root().MergeSystem().IsMergeCountItem(itemIdx);
    // A counted item with itemCount 3 adds 3, with 0 or 1 it adds 1; an uncounted one adds 1
    // whatever itemCount says.
    counts[i] += counted && itemCount > 1 ? itemCount : 1;
}

void ProjectUtility::RevLog(int addRev) {
    UserDataSystem* data = Data();
    if (data == nullptr) {
        eng::Log::Warning("ProjectUtility: ad revenue without player data; not counted");
        return;
    }
    if (addRev < 0) {
        eng::Log::Warning("ProjectUtility: negative ad revenue " + std::to_string(addRev) + " counted as 0");
        addRev = 0;
    }
    const int64_t before = data->GetRecordValue(RecordKeys::AccrueRev);
    // Summed in 64 bits so the addition can't overflow int, with a negative stored value taken as
    // 0. For example 9500 stored plus 6000 gives 15500, or 1.55 dollars: that newly reaches
    // milestones 1 and 1.5 and tier 30, while tiers 40 and 50 were already met at 0.95.
    const int64_t total = static_cast<int64_t>(addRev) + std::max<int64_t>(before, 0);
    const float usd = static_cast<float>(total) / kRevenueUnitsPerDollar;

    // Each threshold and tier is reported once per save: its record is set as it is queued.
    std::vector<std::string> revEvents;
    for (int step = 0; step < kMilestoneCount; ++step) {
        // Multiples of one half are exact in a float, so a step gives the same threshold on every
        // run and its record is found again.
        const float threshold = kFirstMilestoneDollars + kMilestoneStepDollars * static_cast<float>(step);
        if (usd >= threshold && data->GetRecordValue(RecordKeys::REV, threshold) <= 0) {
            std::string name = "m_rev_" + eng::Format("{0}", threshold);
            std::replace(name.begin(), name.end(), '.', '_');
            revEvents.push_back(std::move(name));
            data->SetRecordValue(RecordKeys::REV, 1, threshold);
        }
    }
    for (const std::string& name : revEvents) {
        Send(name, {});
    }

    struct Tier {
        int tier;
        float usd;
    };
    static constexpr Tier kTiers[] = {{10, 9.17f}, {20, 2.58f}, {30, 1.22f}, {40, 0.67f}, {50, 0.38f}};
    std::vector<std::string> ltvEvents;
    // The tier number falls as the amount rises, and every tier is tested on its own: 3 dollars
    // reach 20, 30, 40 and 50 but not 10.
    for (const Tier& t : kTiers) {
        if (usd >= t.usd && data->GetRecordValue(RecordKeys::LTV, t.tier) <= 0) {
            ltvEvents.push_back("m_ltv_" + std::to_string(t.tier));
            data->SetRecordValue(RecordKeys::LTV, 1, t.tier);
        }
    }
    for (const std::string& name : ltvEvents) {
        Send(name, {});
    }
    // Stored in the small units and not in dollars, so no rounding builds up between calls. It
    // must precede the save below to be part of it.
    data->SetRecordValue(RecordKeys::AccrueRev, total);
    // A reported milestone is written at once: a run that ends before the deferred save must not report it
    // again on the next start.
    if (!revEvents.empty() || !ltvEvents.empty()) {
        data->Save(true);
    }
}
