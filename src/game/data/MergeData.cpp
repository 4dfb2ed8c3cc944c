/*
 * Writes a merge tile's fields through one full setter, which the reset and the copy both call, so
 * each of them has to name a value for every field.
 */
#include "game/data/MergeData.h"

void MergeTileData::SetData(int idx, int itemIdx, int createCount, eng::DateTime createTime, int gemChargeCount,
                            bool fixItem, eng::DateTime bubbleTime, int itemCount, int itemUseIdx,
                            eng::DateTime itemUseTime, eng::DateTime itemUseStartTime) {
    Idx = idx;
    Itemidx = itemIdx;
    Createcount = createCount;
    Createtime = createTime;
    Gemchargecount = gemChargeCount;
    Fixitem = fixItem;
    Bubbletime = bubbleTime;
    Itemcount = itemCount;
    Itemuseidx = itemUseIdx;
    Itemusetime = itemUseTime;
    Itemusestarttime = itemUseStartTime;
}

void MergeTileData::InitData() {
    // Item and use index go to -1, counts to 0 and dates to the zero date.
    SetData(Idx, -1, 0, {}, 0, false, {}, 0, -1, {}, {});
}

void MergeTileData::CopyItemDataFrom(const MergeTileData& other) {
    SetData(Idx, other.Itemidx, other.Createcount, other.Createtime, other.Gemchargecount, other.Fixitem,
            other.Bubbletime, other.Itemcount, other.Itemuseidx, other.Itemusetime, other.Itemusestarttime);
}
