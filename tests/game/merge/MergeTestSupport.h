#pragma once

#include "engine/base/Random.h"
#include "game/data/MergeData.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/WorldTestSupport.h"

#include <string>
#include <vector>

namespace mergetest {

using CID = ConfigEnums::CurrencyID;

// The idle world's fixture with the merge rules at hand, small tables of the test's own and a seeded random
// stream. Tiles are filled straight in the record, as a save would hold them.
class MergeFixture : public worldtest::WorldFixture {
public:
    void SetUp() override {
        WorldFixture::SetUp();
        eng::Random::SetSource(&random);
        // Spawner 1 (weighted) merges into 2; 3 is a fixed sequence; 20 a timer; creatures 100-102, 200;
        // a count needle 11100, a charge item 10401 and a free-spawner item 10501; bundle 20001; the box.
        UseTable("Merge_Item_Info", "_index,_level,_type,_merge_next_idx,_value,_eyes_reward_value,_appearance_quest,"
                                    "_appearance_level\n"
                                    "1,1,2,2,0,0,0,0\n2,2,2,-1,0,0,0,0\n3,1,2,-1,0,0,0,0\n20,1,2,-1,0,0,0,0\n"
                                    "100,1,1,101,5,7,0,0\n101,2,1,102,10,13,0,0\n102,3,1,-1,20,20,0,0\n"
                                    "200,1,1,-1,5,0,0,0\n11100,0,500,-1,1,0,0,0\n10401,1,500,-1,5,0,0,0\n"
                                    "10501,1,500,-1,300,0,0,0\n20001,1,3,-1,0,0,0,0\n1000001,1,500,-1,0,0,0,0\n");
        UseTable("Spawner_Info", "_idx,_spawner_type,_recharge_meat_reward,_spawner_tap_creature_idx,"
                                 "_spawner_tap_creature_percent\n"
                                 "1,1,20,100|101|102,60|30|10\n2,1,20,100|200,50|50\n3,1,6,100|101|102,-1\n"
                                 "20,2,0,100,-1\n20001,1,3,1|100|100,-1\n");
        UseTable("Merge_Level", "_level,_level_up_need_gauge,_reward_gauge_value,_reward_type,_reward_idx\n"
                                "1,30,10|20|30,2|2|2,100|10401|200\n"
                                "2,50,25|50|50,2|3|3,101|3|2\n"
                                "3,60,60,2,20001\n");
        UseTable("Merge_Mission",
                 "_idx,_mission_need_creature_idx,_mission_need_creature_value,"
                 "_mission_need_creature_2_idx,_mission_need_creature_2_value,"
                 "_mission_eyes_reward_value\n"
                 "1,100,2,0,0,99\n2,100,1,101,1,100\n3,-1,0,-1,0,120\n4,101,1,0,0,40\n5,101,1,0,0,50\n");
        UseTable("Manager_Key_Info", "_level,_levelup_merge_count\n5,50\n10,60\n");
        Merge().Init();
    }
    void TearDown() override {
        eng::Random::SetSource(nullptr);
        WorldFixture::TearDown();
    }

    MergeSystem& Merge() { return root->MergeSystem(); }
    MergeData& Record() { return Stage().Mergedata; }
    // Puts an item straight in a tile of the record.
    MergeTileData& Put(int tileIdx, int itemIdx) {
        MergeTileData& tile = Record().Tiledatas.GetOrAdd(tileIdx);
        tile.Idx = tileIdx;
        tile.Itemidx = itemIdx;
        return tile;
    }
    int ItemAt(int tileIdx) {
        const MergeTileData* tile = Record().Tiledatas.Find(tileIdx);
        return tile != nullptr ? tile->Itemidx : -1;
    }
    void SetPackage5x(bool on) { root->ShopSystem().IsPackageMergeTile5x.SetValue(on); }
    static void At(eng::DateTime time) { TimeSystem::SetClock(time); }

    eng::RandomSource random{11};
};

} // namespace mergetest
