#include "WorldUiTestSupport.h"
#include "game/framework/TableRowsWorld.h"
#include "game/root/ProjectUtility.h"

#include <set>

namespace {

using CID = ConfigEnums::CurrencyID;

class MissionDataTest : public worlduitest::WorldUiFixture {
public:
    template <class T>
    const Table<T>& Rows() {
        return *Tables::Instance()->GetTable<T>();
    }
};

// Every mission asks for something the player can have by its chapter: gems, or what a facility that chapter
// or an earlier one lets the player build yields (the Altar's meat is its table's gain, not its loop's).
TEST_F(MissionDataTest, EveryMissionCostsACurrencyBuildableByItsChapter) {
    for (const Chapter_MissionData& mission : Rows<Chapter_MissionData>().mDataList) {
        SCOPED_TRACE(std::to_string(mission._chapter) + "," + std::to_string(mission._idx));
        EXPECT_GT(mission._clear_need_currency_value, 0);
        if (mission._clear_need_currency_idx == static_cast<int>(CID::Cash)) {
            continue;
        }
        bool buildable = false;
        for (const Facility_InfoData& facility : Rows<Facility_InfoData>().mDataList) {
            const bool yields = static_cast<int>(ProjectUtility::GetFacilityCurrencyID(facility._idx)) ==
                                    mission._clear_need_currency_idx ||
                                facility._gain_currency_idx == mission._clear_need_currency_idx;
            buildable = buildable || (facility._build_need_chapter_idx <= mission._chapter && yields);
        }
        EXPECT_TRUE(buildable);
    }
    const auto& chapters = Rows<Chapter_InfoData>().mDataList;
    ASSERT_EQ(chapters.size(), 8u);
    for (const Chapter_InfoData& chapter : chapters) {
        EXPECT_GE(chapter._mission_count, 5);
        EXPECT_LE(chapter._mission_count, 8);
    }
}

TEST_F(MissionDataTest, EveryContentHasARowAndEveryOpenTypeIsUsed) {
    std::set<int> types;
    for (int content = 1; content <= 35; ++content) {
        const ContentsOpenData* row = Rows<ContentsOpenData>().GetData(content);
        ASSERT_NE(row, nullptr) << content;
        types.insert(row->_type);
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    // A level threshold beyond the first rank, so it is only reached across ranks.
    const ContentsOpenData* speed = Rows<ContentsOpenData>().GetData(2);
    ASSERT_EQ(speed->_type, 5);
    EXPECT_GT(speed->_type_value, Rows<Facility_UpgradeData>().GetData(speed->_type_target, 1)->_level_count);
}

TEST_F(MissionDataTest, TheEarlyContentsOpenWhereThePlayerMeetsThem) {
    using Content = ConfigEnums::E_CONTENTS_OPEN;
    // Chapter 1 with its first mission and the Sawmill: tasks and offline income.
    AtChapter(1, {1});
    Open(3, 1, 1, 1);
    EXPECT_TRUE(Contents().IsContentsOpen(Content::TASK_MISSION));
    EXPECT_TRUE(Contents().IsContentsOpen(Content::OFFLINE));
    // Chapter 4 with the Laboratory built: the managers, the shop, the sniper and the seasonal modes.
    AtChapter(4);
    Open(7, 1, 1);
    for (Content c : {Content::MANAGER, Content::SHOP, Content::SNIPER, Content::SEASONAL}) {
        EXPECT_TRUE(Contents().IsContentsOpen(c)) << static_cast<int>(c);
    }
}

TEST_F(MissionDataTest, TheTasksCoverEveryTypeAndPayGemsAndCohesion) {
    std::set<int> types;
    std::set<int> rewards;
    int first = 0;
    int ordinary = 0;
    for (const Task_InfoData& task : Rows<Task_InfoData>().mDataList) {
        types.insert(task._mission_type);
        rewards.insert(task._reward_idx);
        (task._index >= TaskMissionSystem::kFirstChapterTaskIdx ? first : ordinary) += 1;
        int32_t reward = 0;
        EXPECT_TRUE(task._reward_value.TryToInt32(reward) && reward > 0) << task._index;
        EXPECT_NE(ProjectUtility::GetLocal(task._mission_title).rfind("empty!!", 0), 0u) << task._index;
    }
    EXPECT_EQ(types.size(), 10u);
    EXPECT_TRUE(rewards.count(static_cast<int>(CID::Cash)));
    EXPECT_TRUE(rewards.count(static_cast<int>(CID::Cohesion)));
    EXPECT_EQ(first, 6);
    EXPECT_EQ(ordinary, 40);
}

} // namespace
