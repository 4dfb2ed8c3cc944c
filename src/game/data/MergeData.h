#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/data/OrderedMap.h"

#include <vector>

// One board cell or inventory slot. Itemidx -1 or 0 is an empty cell; unset dates are the zero date.
class MergeTileData {
public:
    int Idx = -1;
    int Itemidx = -1;
    // Spawns left.
    int Createcount = 0;
    // Start of a timer spawner's wait.
    eng::DateTime Createtime;
    int Gemchargecount = 0;
    bool Fixitem = false;
    // Set: the cell holds a bubble.
    eng::DateTime Bubbletime;
    // Uses left of a count item.
    int Itemcount = 0;
    int Itemuseidx = -1;
    eng::DateTime Itemusetime;
    eng::DateTime Itemusestarttime;

    void SetData(int idx, int itemIdx, int createCount, eng::DateTime createTime, int gemChargeCount, bool fixItem,
                 eng::DateTime bubbleTime, int itemCount, int itemUseIdx, eng::DateTime itemUseTime,
                 eng::DateTime itemUseStartTime);
    // Empties the item fields and keeps the cell's Idx.
    void InitData();
    // Every field but Idx.
    void CopyItemDataFrom(const MergeTileData& other);
};

struct MergeMissionData {
    // -1 in a record never set up.
    eng::ReactiveProperty<int> Missionidx{-1};
    std::vector<int> Missionvalue;
    std::vector<int> Needrandomitemidx;
    std::vector<int> Needrandomitemcount;
    // Unset for a mission without a time limit.
    eng::DateTime Endtime;
};

struct MergeQuestData {
    int Idx = 0;
    int Value = 0;
    bool Isclear = false;
};

struct MergeBestiaryData {
    int Idx = 0;
    bool Isreward = false;
};

struct MergeItemShopData {
    int Idx = 0;
    int Buycount = 0;
};

struct MergeData {
    eng::ReactiveProperty<int> Level{1};
    eng::ReactiveProperty<int> Exp{0};
    int Tilecount = 10;
    OrderedMap<int, MergeTileData> Tiledatas;
    OrderedMap<int, MergeTileData> Inventorydatas;
    int Inventorycount = 3;
    // The two reward boxes.
    std::vector<int> Rewardidxs;
    std::vector<int> Rewarditemidxs;
    MergeMissionData Mergemissiondata;
    MergeMissionData Mergeeventmissiondata;
    // The single mission of old saves; read only by the migration.
    eng::ReactiveProperty<int> Missionidx{1};
    int Missionvalue = 0;
    int Missionneeditemidx = 0;
    int Missionneeditemcount = 0;
    int Mergequestidx = 0;
    OrderedMap<int, MergeQuestData> Mergequestdata;
    int Managerkeymergecount = 0;
    // Merges since the last level-up.
    int Mergecount = 0;
    int Mergecountmission = 0;
    int Totalmergecount = 0;
    OrderedMap<int, MergeBestiaryData> Bestiarydata;
    // Spawner ad refills used.
    eng::ReactiveProperty<int> Adschargecount{0};
    eng::DateTime Adschargecooltime;
    int Bubbleadscount = 0;
    eng::DateTime Bubbleadscooltime;
    OrderedMap<int, MergeItemShopData> Itemshopdata;
    eng::DateTime Itemshopweeklytime;
};
