/*
 * Checks how a creature family's panel in the bestiary follows the item table and the player's
 * record. A test loads its own Merge_Item_Info rows, marks items as found in the record, calls
 * SetInfo with the family's first index and then reads the widgets and counts. The order matters:
 * SetInfo works from the table and the record, so both are in place before it runs. The last test
 * goes on to tap the reward buttons and follows one payout through cash, claim flag, widgets and
 * analytics.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/MergeTestSupport.h"
#include "game/merge/screens/Item_Creature.h"
#include "game/merge/screens/Item_Creature_Group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mergetest::MergeFixture;

// The rows below are plain text in this column order, so "100,1,1,101,0,5,0,," reads as index 100,
// level 1, type 1, next step 101, value 0, 5 gems for the find, unlock step 0, and an empty name
// and icon.
constexpr const char* kHead =
    "_index,_level,_type,_merge_next_idx,_value,_find_gem_value,_bestiary_unlock,_name,_icon\n";

// Returns the first parameter with this key that holds an int64_t. A missing key, or a value sent
// as another type, gives -1, so the expectation fails with a readable number instead of std::get
// throwing.
int IntParam(const sdk::AnalyticsEvent& event, const std::string& key) {
    for (const auto& p : event.parameters) {
        if (p.key == key && std::holds_alternative<int64_t>(p.value)) {
            return static_cast<int>(std::get<int64_t>(p.value));
        }
    }
    return -1;
}

// A family built in code with the widgets it draws on: its head, its lock and one creature cell to copy.
class BestiaryGroupTest : public MergeFixture {
public:
    void SetUp() override {
        MergeFixture::SetUp();
        eng::GameObject* object = eng::GameObject::Create("Group");
        const auto child = [](eng::GameObject* parent, const char* name) {
            return eng::GameObject::Create(name, parent->transform());
        };
        group = object->AddComponent<Item_Creature_Group>();
        group->text_Title = child(object, "text_Title")->AddComponent<eng::Text>();
        group->text_CompletePercent = child(object, "text_CompletePercent")->AddComponent<eng::Text>();
        eng::GameObject* lock = child(object, "obj_Lock");
        // text_Lock is created under this object, so switching the lock off hides its text as
        // well.
        group->obj_Lock = lock;
        group->text_Lock = child(lock, "text_Lock")->AddComponent<eng::Text>();
        eng::GameObject* cells = child(object, "Cells");
        eng::GameObject* cell = child(cells, "Cell_0");
        auto* creature = cell->AddComponent<Item_Creature>();
        creature->img_Icon = child(cell, "img_Icon")->AddComponent<eng::Image>();
        creature->text_Level = child(cell, "text_Level")->AddComponent<eng::Text>();
        creature->text_RewardValue = child(cell, "text_RewardValue")->AddComponent<eng::Text>();
        eng::GameObject* get = child(cell, "btn_Get");
        get->AddComponent<eng::Image>();
        creature->btn_Get = get->AddComponent<eng::Button>();
        creature->obj_Complete = child(cell, "obj_Complete");
        // The list starts with a single cell although a family here has up to eight creatures, so
        // SetInfo has to add the others.
        group->list_Creatures = {creature};
    }
    // Marks items as found and leaves their rewards unclaimed. The entry repeats its key in Idx,
    // so both are set together.
    void Found(const std::vector<int>& items) {
        for (int item : items) {
            Record().Bestiarydata.GetOrAdd(item).Idx = item;
        }
    }
    // Counts cells by their own active flag, which gives a check independent of the group's
    // ShownCount. Cells left over from a longer family may stay in the list as long as they are
    // switched off.
    int ShownCells() const {
        int n = 0;
        for (const auto& cell : group->list_Creatures) {
            n += cell.Get() != nullptr && cell->gameObject()->activeSelf() ? 1 : 0;
        }
        return n;
    }
    Item_Creature& Cell(std::size_t i) { return *group->list_Creatures.at(i); }

    Item_Creature_Group* group = nullptr;
};

TEST_F(BestiaryGroupTest, TheChainsLastStepStopsAtAMissingRowOrAStepAlreadySeen) {
    struct Case {
        const char* what;
        std::string rows;
        int start;
        int last;
    };
    // GetMaxIdx returns the last index that has a row and was not visited before. In the first
    // loop case it goes 100, 101, 102, meets 100 again and answers 102. In the gap case 150 has no
    // row, so 101 is the end. A start without a row gives -1.
    const std::vector<Case> cases = {
        {"a plain chain", "100,1,1,101,0,5,0,,\n101,2,1,102,0,5,0,,\n102,3,1,-1,0,5,0,,\n", 100, 102},
        {"no start row", "101,2,1,-1,0,5,0,,\n", 100, -1},
        {"a gap in the chain", "100,1,1,101,0,5,0,,\n101,2,1,150,0,5,0,,\n", 100, 101},
        {"a loop back to the start", "100,1,1,101,0,5,0,,\n101,2,1,102,0,5,0,,\n102,3,1,100,0,5,0,,\n", 100, 102},
        {"a step pointing at itself", "100,1,1,101,0,5,0,,\n101,2,1,101,0,5,0,,\n", 100, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading under the same name replaces the earlier rows. The second case depends on this,
        // since the first one did have a row 100.
        UseTable("Merge_Item_Info", std::string(kHead) + c.rows);
        EXPECT_EQ(Item_Creature_Group::GetMaxIdx(c.start), c.last);
    }
}

TEST_F(BestiaryGroupTest, TheShareFoundIsWholePercentOfTheCreaturesShown) {
    struct Case {
        const char* what;
        std::string rows;
        std::vector<int> found;
        int shown;
        std::string percent;
    };
    // Builds one chain of eight, 100 to 107 with levels 1 to 8, in which 107 ends with -1.
    std::string eight;
    for (int i = 0; i < 8; ++i) {
        eight += std::to_string(100 + i) + "," + std::to_string(i + 1) + ",1," +
                 (i < 7 ? std::to_string(101 + i) : "-1") + ",0,5,0,,\n";
    }
    // The percentage is cut, not rounded: 3 of 8 is 37.5 and shows as 37. Rows of level 0 are left
    // out of the count even when found, which leaves a total of zero to divide by.
    const std::vector<Case> cases = {
        {"three of eight", eight, {100, 103, 107}, 8, "37% found"},
        {"all of eight", eight, {100, 101, 102, 103, 104, 105, 106, 107}, 8, "100% found"},
        {"only rows of level 0: nothing shown, nothing divided",
         "100,0,1,101,0,5,0,,\n101,0,1,-1,0,5,0,,\n",
         {100},
         0,
         "0% found"},
        {"a looping chain shows each creature once",
         "100,1,1,101,0,5,0,,\n101,2,1,100,0,5,0,,\n",
         {101},
         2,
         "50% found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseTable("Merge_Item_Info", std::string(kHead) + c.rows);
        // Finds of the previous case would otherwise still count towards this one's share.
        Record().Bestiarydata.clear();
        Found(c.found);
        group->SetInfo(100);
        EXPECT_EQ(group->ShownCount(), c.shown);
        // The same group goes from eight creatures to none and then to two, so surplus cells must
        // be hidden and later shown again.
        EXPECT_EQ(ShownCells(), c.shown);
        EXPECT_EQ(group->text_CompletePercent->text(), c.percent);
    }
}

TEST_F(BestiaryGroupTest, AGroupStaysLockedAtItsStepUntilACreatureIsFoundOrTheStepPasses) {
    struct Case {
        const char* what;
        int questStep;
        std::vector<int> found;
        bool locked;
    };
    // The family's unlock step is 2. Steps 1 and 2 keep it locked while nothing is found, step 3
    // opens it, and a single find opens it at step 2 already.
    const std::vector<Case> cases = {
        {"the step before", 1, {}, true},
        {"its own step", 2, {}, true},
        {"its own step, one creature found", 2, {101}, false},
        {"the step after", 3, {}, false},
    };
    // Both rows carry 2 in the unlock column, the number the lock text is searched for below.
    UseTable("Merge_Item_Info", std::string(kHead) + "100,1,1,101,0,5,2,,\n101,2,1,-1,0,5,2,,\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record().Mergequestidx = c.questStep;
        Record().Bestiarydata.clear();
        Found(c.found);
        group->SetInfo(100);
        EXPECT_EQ(group->IsLocked(), c.locked);
        EXPECT_EQ(group->obj_Lock->activeSelf(), c.locked);
        EXPECT_EQ(ShownCells(), c.locked ? 0 : 2) << "a locked family shows none of its creatures";
        if (c.locked) {
            EXPECT_NE(group->text_Lock->text().find('2'), std::string::npos) << group->text_Lock->text();
        }
    }
}

TEST_F(BestiaryGroupTest, AFindPaysItsGemsOnceAndOnlyOnceFound) {
    // The three gem values differ, so the amount paid tells which creature was claimed.
    UseTable("Merge_Item_Info",
             std::string(kHead) + "100,1,1,101,0,5,0,,\n101,2,1,102,0,10,0,,\n102,3,1,-1,0,15,0,,\n");
    Record().Level.SetValue(4);
    Found({101});
    group->SetInfo(100);
    ASSERT_EQ(group->ShownCount(), 3);
    EXPECT_EQ(group->GetClaimableCreature(), &Cell(1)) << "the first found and unclaimed";
    // The last step of the chain shows MAX in place of its level number 3.
    EXPECT_EQ(Cell(2).text_Level->text(), "Lv.MAX");
    const int64_t before = Data().Cash.Value();

    Cell(0).OnClick_Get(); // never made
    EXPECT_EQ(Data().Cash.Value(), before);
    EXPECT_FALSE(Merge().IsBestiaryReward(100));

    Cell(1).OnClick_Get();
    Cell(1).OnClick_Get(); // the second tap
    // Two taps add 10 in total. A second payout would make it 20.
    EXPECT_EQ(Data().Cash.Value(), before + 10);
    EXPECT_TRUE(Merge().IsBestiaryReward(101));
    EXPECT_TRUE(Cell(1).obj_Complete->activeSelf());
    EXPECT_FALSE(Cell(1).btn_Get->gameObject()->activeSelf());
    // 101 was the only find, so nothing is left to claim after it.
    EXPECT_EQ(group->GetClaimableCreature(), nullptr);
    const auto found = analytics.Named("m_merge_bestiary");
    // The size is asserted first because the next lines index the list. One event for two taps
    // also shows that the repeated tap reports nothing.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(IntParam(found[0], "idx"), 101);
    // The level is the 4 written to the record at the start of the test.
    EXPECT_EQ(IntParam(found[0], "lv"), 4);
    const auto gems = analytics.Named("m_get_gem");
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(IntParam(gems[0], "amt"), 10);
}

} // namespace
