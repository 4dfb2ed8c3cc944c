/*
 * Runs the spawner side of the merge rules: what a spawner makes, how its charges and ad cooldown
 * are counted, and how timed items on a tile run, expire and combine. UpdateOneSeconds drives the
 * periodic part and ends in CheckSpawnerTimeItem, which turns elapsed time into creatures on free
 * neighbouring tiles. State lives in the merge data and its tile records, and time is kept as
 * timestamps compared with Now(), so waiting is settled at the next check. Reads of a timed item
 * go through GetTileItemUseIdx, which also clears an expired one.
 */
#include "game/merge/rules/MergeSystem.h"

#include "engine/base/Random.h"
#include "game/merge/rules/MergeLookups.h"

#include <algorithm>

using namespace merge_rules;

namespace {

// A first weight of -1 marks the list as unused, the same as an empty list; the creatures are then
// handed out in table order.
bool HasWeights(const Spawner_InfoData& row) {
    return !row._spawner_tap_creature_percent.empty() && row._spawner_tap_creature_percent.front() != -1;
}

} // namespace

void MergeSystem::UpdateOneSeconds() {
    // MergeAdsCoolTime is a plain counter that loses one per call, so it keeps time only if the
    // calls come once a second. It runs down even when there is no merge data.
    if (MergeAdsCoolTime > 0) {
        --MergeAdsCoolTime;
    }
    if (CurMerge() == nullptr) {
        return;
    }
    CheckSpawnerAdsChargeCooltime();
    CheckBubbleAdsCooltime();
    CheckSpawnerTimeItem();
}

// Returns a creature index, or -1 when the spawner makes nothing. Weighted rows are drawn at
// random and ignore remainCount; unweighted rows use it to pick the position in the list.
int MergeSystem::GetSpawnerRandomItemIdxs(int spawnerIdx, int remainCount) const {
    const Spawner_InfoData* row = SpawnerRow(spawnerIdx);
    if (row == nullptr) {
        return -1;
    }
    const auto& creatures = row->_spawner_tap_creature_idx;
    // A spawner that names no creature makes nothing.
    if (creatures.empty()) {
        return -1;
    }
    if (!HasWeights(*row)) {
        const int last = static_cast<int>(creatures.size()) - 1;
        // Counts from the start of the list as the remaining charges fall. With a reward of 5,
        // remainCount 5 gives position 0 and 4 gives position 1; in a list of three creatures,
        // remainCount 1 would give 4 and is held at 2, the last one.
        const int at = std::clamp(row->_recharge_meat_reward - remainCount, 0, last);
        return creatures[static_cast<std::size_t>(at)];
    }
    const auto& weights = row->_spawner_tap_creature_percent;
    double total = 0;
    for (int w : weights) {
        total += w;
    }
    // The weights need not add up to 100, because the roll is scaled by their sum. With weights 70
    // and 30 a roll of 0.8 becomes 80; taking off 70 leaves 10, taking off 30 goes below zero, and
    // the second creature is chosen.
    double r = eng::Random::Value() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r <= 0) {
            // A weight past the creature list makes nothing.
            return i < creatures.size() ? creatures[i] : -1;
        }
    }
    return -1;
}

void MergeSystem::SetSpawnerCreateCountMax(int tileIdx, int maxCount) {
    MergeTileData* tile = GetTileData(tileIdx, false);
    // Fills up to maxCount and never lowers a higher count. Fixitem is cleared only when the count
    // really rises, whereas AddSpawnerCreateCount clears it on each call that finds a tile.
    if (tile != nullptr && tile->Createcount < maxCount) {
        tile->Createcount = maxCount;
        tile->Fixitem = false;
    }
}

void MergeSystem::AddSpawnerCreateCount(int tileIdx, int addCount) {
    if (MergeTileData* tile = GetTileData(tileIdx, false)) {
        tile->Createcount += addCount;
        tile->Fixitem = false;
    }
}

int MergeSystem::GetSpawnerGemChargeCount(int tileIdx) const {
    const MergeData* merge = CurMerge();
    const MergeTileData* tile = merge != nullptr ? merge->Tiledatas.Find(tileIdx) : nullptr;
    return tile != nullptr ? tile->Gemchargecount : 0;
}

void MergeSystem::AddSpawnerAdsChargeCount() {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return;
    }
    merge->Adschargecount.SetValue(merge->Adschargecount.Value() + 1);
    // Reaching the limit starts the cooldown; the count stays at the limit until
    // CheckSpawnerAdsChargeCooltime sees the time pass and sets it back to 0.
    if (merge->Adschargecount.Value() >= spawners_recharge_able_to_ad_max) {
        merge->Adschargecooltime = Now().AddSeconds(spawners_recharge_able_to_ad_cooltime);
    }
}

int MergeSystem::GetSpawnerAdsChargeCount() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr ? merge->Adschargecount.Value() : 0;
}

void MergeSystem::CheckSpawnerAdsChargeCooltime() {
    // Published before the early returns, so no remaining time is left showing when there is no
    // merge data, no cooldown, or one that has just ended.
    AdsChargeRemainTime.SetValue(0);
    MergeData* merge = CurMerge();
    if (merge == nullptr || !IsSet(merge->Adschargecooltime)) {
        return;
    }
    const eng::DateTime now = Now();
    if (now > merge->Adschargecooltime) {
        merge->Adschargecount.SetValue(0);
        merge->Adschargecooltime = eng::DateTime();
        return;
    }
    AdsChargeRemainTime.SetValue(static_cast<int>(SecondsBetween(now, merge->Adschargecooltime)));
}

// Limits what a timer spawner earns while stored. With a period of 60 and 200 seconds gone, 200 /
// 60 is 3, so the creation time moves to 61 seconds ago and one creature is due instead of three.
// Below two full periods the time is left alone, which keeps partial progress.
void MergeSystem::ClampTimerSpawnerCreatetimeFromInventory(MergeTileData* itemData) const {
    if (itemData == nullptr || itemData->Itemidx <= 0 || !IsSet(itemData->Createtime) ||
        spawners_to_creature_time_value <= 0) {
        return;
    }
    const Merge_Item_InfoData* row = ItemRow(itemData->Itemidx);
    const Spawner_InfoData* spawner = SpawnerRow(itemData->Itemidx);
    if (row == nullptr || !IsSpawnerType(row->_type) || spawner == nullptr || spawner->_spawner_type != kTimerSpawner) {
        return;
    }
    const int64_t period = spawners_to_creature_time_value;
    const eng::DateTime now = Now();
    if (SecondsBetween(itemData->Createtime, now) / period >= 2) {
        itemData->Createtime = now.AddSeconds(-static_cast<double>(period + 1));
    }
}

// Adds to an effect that is still running, otherwise starts from now. The start is reset either
// way, so the total covers the new stretch: 40 seconds left plus 60 added gives a remaining time
// and a total of 100. The new item index replaces the old one.
void MergeSystem::AddTileItemUseTime(int tileIdx, int itemIdx, int addSeconds) {
    MergeTileData* tile = GetTileData(tileIdx, false);
    if (tile == nullptr) {
        return;
    }
    const eng::DateTime now = Now();
    const bool running = tile->Itemuseidx > 0 && IsSet(tile->Itemusetime) && tile->Itemusetime > now;
    const eng::DateTime base = running ? tile->Itemusetime : now;
    tile->Itemuseidx = itemIdx;
    tile->Itemusestarttime = now;
    tile->Itemusetime = base.AddSeconds(addSeconds);
}

// Not a pure read: an effect whose end has been reached is wiped from the tile here, which is why
// the method is not const. Returns -1 for no tile, no effect or an expired one.
int MergeSystem::GetTileItemUseIdx(int tileIdx) {
    MergeTileData* tile = GetTileData(tileIdx, false);
    if (tile == nullptr || tile->Itemuseidx <= 0) {
        return -1;
    }
    if (IsSet(tile->Itemusetime) && tile->Itemusetime > Now()) {
        return tile->Itemuseidx;
    }
    tile->Itemuseidx = -1;
    tile->Itemusetime = eng::DateTime();
    tile->Itemusestarttime = eng::DateTime();
    return -1;
}

bool MergeSystem::IsTileItemUseActive(int tileIdx, ItemKind kind) {
    const int use = GetTileItemUseIdx(tileIdx);
    return use > 0 && GetMergeItemKind(use) == static_cast<int>(kind);
}

float MergeSystem::GetTileItemUseRemainTime(int tileIdx) {
    if (GetTileItemUseIdx(tileIdx) <= 0) {
        return 0;
    }
    // The tile can be used without a null test, because an index above 0 is returned only for a
    // tile that exists.
    return static_cast<float>((GetTileData(tileIdx, false)->Itemusetime - Now()).TotalSeconds());
}

float MergeSystem::GetTileItemUseTotalTime(int tileIdx) {
    if (GetTileItemUseIdx(tileIdx) <= 0) {
        return 0;
    }
    const MergeTileData* tile = GetTileData(tileIdx, false);
    // Without a start time the full length is unknown, so the remaining time stands in for it.
    if (!IsSet(tile->Itemusestarttime)) {
        return GetTileItemUseRemainTime(tileIdx);
    }
    return static_cast<float>((tile->Itemusetime - tile->Itemusestarttime).TotalSeconds());
}

// The longer effect wins and the times are not added up: 90 seconds left on the source and 30 on
// the target leave the target with 90. On a tie the target keeps its own. The source record is not
// cleared here.
void MergeSystem::MergeTileItemUseTime(int fromTileIdx, int toTileIdx) {
    if (GetTileData(fromTileIdx, false) == nullptr || GetTileData(toTileIdx, false) == nullptr) {
        return;
    }
    // Called for their side effect: expired effects are cleared first, so an old end time does not
    // enter the comparison.
    GetTileItemUseIdx(fromTileIdx);
    GetTileItemUseIdx(toTileIdx);
    MergeTileData* from = GetTileData(fromTileIdx, false);
    MergeTileData* to = GetTileData(toTileIdx, false);
    if (from->Itemusetime > to->Itemusetime) {
        to->Itemuseidx = from->Itemuseidx;
        to->Itemusestarttime = from->Itemusestarttime;
        to->Itemusetime = from->Itemusetime;
    }
}

// Makes the creatures that timer spawners have earned since their creation time. With a period of
// 60 and 150 seconds gone, two are due; if both fit, the time moves forward by 120 and the other
// 30 seconds still count.
void MergeSystem::CheckSpawnerTimeItem() {
    const int64_t period = spawners_to_creature_time_value;
    MergeData* merge = CurMerge();
    if (period <= 0 || merge == nullptr) {
        return;
    }
    // The rules run without a board too: tile records are then filled in and only the CreateItem
    // requests are left out.
    const bool hasBoard = GetMergeManager() != nullptr;
    bool dragging = false;
    if (hasBoard) {
        BoardDragQueried.OnNext(&dragging);
    }
    // A drag puts off the whole pass. Creation times are untouched, so what is due is made on a
    // later call.
    if (dragging) {
        return;
    }
    const eng::DateTime now = Now();
    // Placing creatures adds records: walk a copy of the indices, look each record up again.
    std::vector<int> tiles;
    tiles.reserve(merge->Tiledatas.size());
    for (const auto& [idx, tile] : merge->Tiledatas) {
        if (tile.Itemidx > 0 && IsSet(tile.Createtime)) {
            tiles.push_back(idx);
        }
    }
    for (int tileIdx : tiles) {
        const MergeTileData* tile = merge->Tiledatas.Find(tileIdx);
        // Checked again because placing creatures for an earlier spawner in this same walk may
        // have changed the record.
        if (tile == nullptr || tile->Itemidx <= 0 || !IsSet(tile->Createtime)) {
            continue;
        }
        const int spawnerIdx = tile->Itemidx;
        const Spawner_InfoData* spawner = SpawnerRow(spawnerIdx);
        if (spawner == nullptr || spawner->_spawner_type != kTimerSpawner) {
            continue;
        }
        const int64_t elapsed = SecondsBetween(tile->Createtime, now);
        if (elapsed < period) {
            continue;
        }
        const int64_t due = std::max<int64_t>(1, elapsed / period);
        std::vector<int> free = GetEmptyRandomTileIdxAround8(tileIdx);
        if (free.empty()) {
            // With no room the backlog is dropped and the spawner stays just past one period, so
            // it can produce as soon as a neighbour is free, but not a whole pile at once.
            merge->Tiledatas.Find(tileIdx)->Createtime = now.AddSeconds(-static_cast<double>(period + 1));
            continue;
        }
        int64_t made = 0;
        const int64_t tries = std::min<int64_t>(due, static_cast<int64_t>(free.size()));
        for (int64_t k = 0; k < tries; ++k) {
            const int creature = GetSpawnerRandomItemIdxs(spawnerIdx, 1);
            if (creature < 1) {
                break;
            }
            const int pick = eng::Random::Range(0, static_cast<int>(free.size()));
            int placed = -1;
            if (!AddMergeItem(creature, placed, free[static_cast<std::size_t>(pick)])) {
                break;
            }
            // A used tile leaves the list, so two creatures of one pass are never sent to the same
            // place.
            free.erase(free.begin() + pick);
            if (hasBoard) {
                BoardRequested.OnNext(
                    {.kind = MergeBoardRequest::Kind::CreateItem, .tileIdx = placed, .fromTileIdx = tileIdx});
            }
            ++made;
        }
        MergeTileData* self = merge->Tiledatas.Find(tileIdx);
        // Falling short, whether for lack of room or a failed placement, also cuts the backlog.
        // With three due and one made, the time becomes one period and a second ago, not two
        // periods.
        if (made < due) {
            self->Createtime = now.AddSeconds(-static_cast<double>(period + 1));
        } else {
            self->Createtime = self->Createtime.AddSeconds(static_cast<double>(made * period));
        }
    }
}
