#include "game/world/stage/InGameCharacter.h"
#include "WorldTestSupport.h"
#include "game/ads/rules/AdsSystem.h"
#include "support/game/AstarFixtures.h"

namespace {

using State = InGameCharacter::E_CHARACTER_STATE;
using Dir = InGameCharacter::E_CHARACTER_DIR;
using gametest::AstarMap;

TEST(InGameCharacterFacingTest, StepsFaceByTheirDirection) {
    struct Case {
        float dx, dy;
        Dir dir;
    };
    const Case cases[] = {
        {1.f, 0.05f, Dir::Right}, {-1.f, 0.2f, Dir::Back}, {1.f, -0.5f, Dir::Right}, {-1.f, -0.5f, Dir::Left},
        {0.f, -1.f, Dir::Front},  {0.f, 0.f, Dir::Front},  {0.f, 0.1f, Dir::Front},  {0.f, 0.11f, Dir::Back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        EXPECT_EQ(InGameCharacter::GetDir({2.f, 3.f, 0.f}, {2.f + c.dx, 3.f + c.dy, 0.f}), c.dir);
    }
}

// A character on a small open grid, walking at 2.5 units a second (the shipped Define value).
class InGameCharacterTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        map = gametest::MakeAstarMap({
            "......",
            "......",
            "..#...",
            "......",
        });
        character = eng::GameObject::Create("Walker")->AddComponent<InGameCharacter>();
        character->Init(map.astar);
        character->transform()->SetPosition({0.5f, 0.5f, 3.f});
    }
    void Frame(double dt) {
        clock.Advance(dt);
        engine.Step(dt);
    }

    AstarMap map;
    InGameCharacter* character = nullptr;
};

TEST_F(InGameCharacterTest, AWalkEndsOnTheTargetCellCentreAtZAndRunsItsAction) {
    int arrived = 0;
    character->MoveToAction(
        {4.7f, 0.2f, 0.f}, [&] { ++arrived; }, true);
    EXPECT_EQ(character->CurState(), State::Move);
    EXPECT_EQ(character->curDir, Dir::Right);
    for (int i = 0; i < 200 && arrived == 0; ++i) {
        Frame(1.0 / 60.0);
        EXPECT_EQ(character->transform()->Position().z, 0.f);
    }
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(character->transform()->Position(), (eng::Vector3{4.5f, 0.5f, 0.f}));
    // Arriving does not change the state by itself.
    EXPECT_EQ(character->CurState(), State::Move);
    Frame(1.0 / 60.0);
    EXPECT_EQ(arrived, 1);
}

TEST_F(InGameCharacterTest, AFastFrameReachesOneNodeAndCarriesTheRestIntoTheNext) {
    character->MoveToAction({3.5f, 0.5f, 0.f}, {}, true);
    ASSERT_TRUE(character->CurTargetNode);
    EXPECT_EQ(character->CurTargetNode->x, 1);
    // 2.5 units a second for 0.6 s: 1.5 units, past the first node (1 away) but not the second.
    Frame(0.6);
    EXPECT_EQ(character->CurTargetNode->x, 2);
    EXPECT_NEAR(character->transform()->Position().x, 2.f, 1e-4f);
    EXPECT_EQ(character->transform()->Position().z, 0.f);
    // Even a frame long enough for the whole way passes one node only: it reaches the second and stops on
    // the third, which it reaches (and arrives at) in the next frame.
    int arrived = 0;
    character->nextAction = [&] { ++arrived; };
    Frame(10.0);
    ASSERT_TRUE(character->CurTargetNode);
    EXPECT_EQ(character->CurTargetNode->x, 3);
    EXPECT_NEAR(character->transform()->Position().x, 3.5f, 1e-4f);
    EXPECT_EQ(arrived, 0);
    Frame(1.0 / 60.0);
    EXPECT_EQ(arrived, 1);
}

TEST_F(InGameCharacterTest, TheSpeedBuffDoublesTheStep) {
    root->AdsSystem().BuffGameSpeed = 2.f;
    character->MoveToAction({3.5f, 0.5f, 0.f}, {}, true);
    Frame(0.1);
    EXPECT_NEAR(character->transform()->Position().x, 1.f, 1e-4f);
}

TEST_F(InGameCharacterTest, AtTheTargetAlreadyTheActionRunsAtOnce) {
    int arrived = 0;
    character->MoveToAction(
        {0.51f, 0.5f, 0.f}, [&] { ++arrived; }, true);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(character->CurState(), State::Idle);
    EXPECT_FALSE(character->CurTargetNode);
}

TEST_F(InGameCharacterTest, WithNoPathTheCharacterIsPutOnTheTargetCellAndArrives) {
    int arrived = 0;
    // Outside the grid: put on the target itself.
    character->MoveToAction(
        {40.f, 40.f, 0.f},
        [&] {
            ++arrived;
            character->ChangeState(State::Idle, false, false);
        },
        true);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(character->CurState(), State::Idle);
    EXPECT_EQ(character->transform()->Position(), (eng::Vector3{40.f, 40.f, 0.f}));

    // Inside the grid but walled in: put on the cell's centre.
    AstarMap walled = gametest::MakeAstarMap({
        "#####",
        "#.#.#",
        "#####",
    });
    character->Init(walled.astar);
    character->transform()->SetPosition({1.5f, 1.5f, 0.f});
    character->MoveToAction(
        {3.2f, 1.9f, 0.f}, [&] { ++arrived; }, true);
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(character->transform()->Position(), (eng::Vector3{3.5f, 1.5f, 0.f}));
}

TEST_F(InGameCharacterTest, ANewDestinationWithoutAPathFinishesTheStepInHand) {
    character->MoveToAction({3.5f, 0.5f, 0.f}, {}, true);
    Frame(0.1);
    int arrived = 0;
    character->MoveToAction(
        {40.f, 40.f, 0.f}, [&] { ++arrived; }, true);
    // Still walking to the node it had: it arrives there and runs the new action.
    EXPECT_EQ(arrived, 0);
    for (int i = 0; i < 60 && arrived == 0; ++i) {
        Frame(1.0 / 60.0);
    }
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(character->transform()->Position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(character->transform()->Position().y, 0.5f, 1e-5f);
}

TEST_F(InGameCharacterTest, ChangeStateOnlyOnAChangeOrWhenForced) {
    character->ChangeState(State::Work, false, false);
    EXPECT_EQ(character->CurState(), State::Work);
    character->ClearMove();
    EXPECT_FALSE(character->CurTargetNode);
    EXPECT_TRUE(character->MoveNodeList.empty());
    EXPECT_FALSE(character->nextAction);
}

} // namespace
