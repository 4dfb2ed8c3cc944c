/*
 * Plays the game's real stage table in seeded, skipped battles and checks its difficulty by
 * counting wins. Play picks the deck that belongs to the stage's chapter and passes it to
 * BattleBalance, which reports the wins, the battles and the longest turn. The last test checks
 * that such a run leaves the player's save untouched.
 */
#include "game/battle/stage/BattleBalance.h"
#include "game/battle/stage/BattleManager.h"
#include "game/data/BattleData.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/world/WorldTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The shipped stage curve against the deck a player fields in each chapter, every battle skipped and seeded.
class BattleShippedDataTest : public worldtest::WorldFixture {
public:
    void SetUp() override {
        WorldFixture::SetUp();
        battle = eng::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
    }
    BattleBalance::StageResult Play(int stage, int seeds = 100) {
        // Stages count from 1, hence the - 1: with ten stages to a chapter, stage 10 gives 9 / 10
        // + 1 = 1 and stage 11 gives 2.
        const int chapter = (stage - 1) / BattleBalance::kStagesPerChapter + 1;
        return BattleBalance::PlayStage(*root, *battle, stage, BattleBalance::ChapterDeck(chapter), seeds);
    }
    BattleManager* battle = nullptr;
};

TEST_F(BattleShippedDataTest, EveryChapterOpensWinnableAndNoStageIsAWall) {
    const int stages = 60;
    for (int stage = 1; stage <= stages; ++stage) {
        const BattleBalance::StageResult r = Play(stage);
        ASSERT_EQ(r.battles, 100);
        const bool opensChapter = stage % BattleBalance::kStagesPerChapter == 1;
        // Out of 100 battles the first stage of a chapter needs 90 wins, the others 25.
        EXPECT_GE(r.wins, opensChapter ? 90 : 25) << "stage " << stage << " with its chapter's deck";
        EXPECT_LT(r.longestTurn, BattleManager::BattleTurnMax) << "stage " << stage << " ran to the turn limit";
    }
}

TEST_F(BattleShippedDataTest, TheFirstChaptersDeckCannotClearTheLastChapterWithoutGrowing) {
    for (int stage = 51; stage <= 60; ++stage) {
        EXPECT_EQ(BattleBalance::PlayStage(*root, *battle, stage, BattleBalance::ChapterDeck(1), 20).wins, 0)
            << "stage " << stage;
    }
}

TEST_F(BattleShippedDataTest, ABossStaysHarderThanTheStageBeforeIt) {
    for (int boss = BattleBalance::kStagesPerChapter; boss <= 60; boss += BattleBalance::kStagesPerChapter) {
        // Both stages lie in one chapter and so are played with the same deck. Equal wins pass,
        // for example when both are won every time.
        EXPECT_LE(Play(boss).wins, Play(boss - 1).wins) << "boss stage " << boss;
    }
}

TEST_F(BattleShippedDataTest, ARunLeavesTheSaveAsItFoundIt) {
    BattleData& record = Stage().Battledata;
    // Stage, deck and level are set to values the run itself wouldn't use, so anything it left
    // behind would show below.
    record.Stage = 3;
    record.Battledeck = {1, 0, 0, 0, 0};
    ManagerData* first = root->ManagerSystem().GetManagerData(1);
    ASSERT_NE(first, nullptr);
    first->Level = 2;
    const int stageBefore = record.Stage;

    const BattleBalance::StageResult r = Play(1, 5);
    EXPECT_EQ(r.wins, 5) << "stage 1 is the tutorial battle";

    EXPECT_EQ(record.Stage, stageBefore) << "a won run clears no stage";
    EXPECT_EQ(record.Battledeck, (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(root->ManagerSystem().GetManagerData(1)->Level, 2);
    EXPECT_EQ(root->ManagerSystem().GetManagerData(9)->Level, 0) << "a deck manager the player lacks stays unowned";
}

} // namespace
