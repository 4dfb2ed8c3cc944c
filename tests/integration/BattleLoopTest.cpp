/*
 * Plays whole battles through the real screens, from tapping the Dungeon in the world to the
 * result, the ad reward, the sweep and the retry after a loss. The fixture boots a player with
 * three level-1 managers and a fixed random seed, so the fights repeat. Screens are found by type
 * through the UI system, and the tests wait on game frames until one is open. Two further tests
 * watch motion frame by frame: the hit-point bars with their trails, and the camera closing in on
 * the Dungeon door.
 */
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/RandomSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/Item_Manager_Battle.h"
#include "game/battle/screens/Item_SignatureCutIn.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/battle/screens/PopupBattleResult.h"
#include "game/battle/screens/PopupBattleSweep.h"
#include "game/battle/stage/BattleManager.h"
#include "game/battle/stage/InGameBattleChar.h"
#include "game/data/FacilityData.h"
#include "game/data/ManagerData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/PopupSubscribePackage.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_Dungeon.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/BattleSetup.h"
#include "support/game/FakeAdNetwork.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <vector>

namespace {

using gametest::FakeAdNetwork;
using gametest::GameHarness;
using CID = ConfigEnums::CurrencyID;

// Returns a screen just while it is open, so null covers both a screen that was not created and
// one that is closed.
template <class T>
T* OpenScreen(GameHarness& game) {
    T* screen = game.Root().UISystem().GetUI<T>();
    return screen != nullptr && screen->IsOpen() ? screen : nullptr;
}

// Waits up to the given number of frames, then lets a second pass so the screen can settle before
// it is tapped. The second lookup means a screen that closed during that second comes back as
// null.
template <class T>
T* WaitFor(GameHarness& game, int frames = 600) {
    if (!game.StepUntil([&game] { return OpenScreen<T>(game) != nullptr; }, frames)) {
        return nullptr;
    }
    game.StepSeconds(1);
    return OpenScreen<T>(game);
}

// A new player with three managers and the Dungeon built plays the whole loop with taps only.
class BattleLoopTest : public ::testing::Test {
protected:
    // The random source is set before booting, so draws made during the boot also come from the
    // fixed seed. Level 1 is what makes the three managers owned.
    void SetUp() override {
        eng::Random::SetSource(&seeded);
        ASSERT_TRUE(gametest::BootWithTheDungeonBuilt(game));
        for (int m : {1, 2, 3}) {
            game.Root().ManagerSystem().GetManagerData(m)->Level = 1;
        }
    }
    // The generator holds a pointer to a member of this fixture, so it must be cleared before the
    // fixture is destroyed. GoogleTest calls this even when SetUp failed.
    void TearDown() override { eng::Random::SetSource(nullptr); }

    // The player taps the Dungeon where it stands on the stage.
    PopupBattleEntry* TapDungeon() {
        InGameBaseStage* stage = ProjectUtility::GetIngameStage();
        Facility_Base* dungeon = stage != nullptr ? stage->GetFacility(BattleSystem::kDungeonFacility) : nullptr;
        // Reports the failure, then returns by hand, since ASSERT cannot be used in a function
        // returning a pointer.
        EXPECT_NE(dungeon, nullptr);
        if (dungeon == nullptr) {
            return nullptr;
        }
        // Scroll the world to it first, then tap the building just above its door.
        const eng::Vector3 door = dungeon->transform()->Position();
        eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
        camera->transform()->SetPosition({door.x, door.y + 1.4f, camera->transform()->Position().z});
        // The tap is aimed at a world point, so the moved camera gets two frames to take effect
        // before that point is turned into a touch.
        game.Step(2);
        if (!game.TapWorld({door.x, door.y + 0.2f, 0.f})) {
            return nullptr;
        }
        return WaitFor<PopupBattleEntry>(game);
    }
    // Drags work in screen points while tiles have world positions, so the battle camera projects
    // the tile. Slots count from 0: slot 3 is the fourth tile.
    eng::Vector2 TileOnScreen(int slot) {
        BattleManager& engine = *game.Root().BattleSystem().GetBattleManager();
        const eng::Vector3 at = engine.GetBattleCam()->WorldToScreenPoint(engine.GetPos_Manager(slot));
        return {at.x, at.y};
    }
    // Returns a copy, so a test has to call it again after a drag to see the change.
    std::vector<int> Deck() { return game.Data().CurMode->StageData.Battledata.Battledeck; }
    eng::BigInteger Coins() { return game.Data().CurMode->StageData.GetCurrency(CID::LuckyCoin); }

    // Declared before the game, so it is built first and outlives it.
    eng::RandomSource seeded{4242};
    GameHarness game;
};

TEST_F(BattleLoopTest, FromTheDungeonToTheResultAndASweep) {
    PopupBattleEntry* entry = TapDungeon();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text_Title->text(), "Stage 1-1");
    ASSERT_TRUE(game.Tap(entry->btn_Battle->gameObject()));
    PopupBattle* battle = WaitFor<PopupBattle>(game);
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->item_SignatureCutIn->gameObject()->activeInHierarchy())
        << "no banner before a signature skill";
    EXPECT_TRUE(game.Root().BattleSystem().IsBattleScene);

    // Every owned manager into the deck.
    for (const auto& cell : battle->list_ManagerList) {
        // Skips empty references, inactive cells and managers already chosen; tapping a chosen
        // cell would take its manager out of the deck again.
        if (cell.Get() != nullptr && cell->gameObject()->activeSelf() && !cell->IsSelected()) {
            ASSERT_TRUE(game.Tap(cell->gameObject()));
        }
    }
    std::vector<int> deck = Deck();
    // The deck has a fixed number of slots and 0 marks an empty one. With three managers in, slots
    // 0 to 2 are taken and slot 3 is free for the drag below.
    ASSERT_GE(deck.size(), 3u);
    const int first = deck[0];
    ASSERT_GT(first, 0);
    game.Drag(TileOnScreen(0), TileOnScreen(3), 12);
    game.StepSeconds(0.5);
    deck = Deck();
    ASSERT_EQ(deck.size(), 5u);
    EXPECT_EQ(deck[3], first) << "dragged onto the empty fourth tile";
    // The manager moved rather than being copied: its old slot now holds 0 and the others did not
    // close the gap.
    EXPECT_EQ(deck[0], 0);

    ASSERT_TRUE(game.Tap(battle->btn_StartBattle->gameObject()));
    PopupBattleResult* result = WaitFor<PopupBattleResult>(game, 60 * 180);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->obj_Win->activeSelf());
    // The win has already advanced the stage while the result is still showing, before any button
    // is tapped.
    EXPECT_EQ(game.Root().BattleSystem().GetStage(), 2);

    const eng::BigInteger coins = Coins();
    // Has to be set before the tap, because the fake network's answer decides how the ad request
    // ends.
    game.Ads().show = FakeAdNetwork::Show::Watch;
    ASSERT_TRUE(game.Tap(result->btn_Win_Ads->gameObject()));
    game.StepSeconds(1);
    // The balance was read with the result already open, so the difference holds just what the ad
    // added.
    EXPECT_EQ(Coins() - coins, eng::BigInteger(26)) << "stage 1's LuckyCoin once more";
    ASSERT_TRUE(game.Tap(result->btn_Win_Close->gameObject()));

    entry = WaitFor<PopupBattleEntry>(game);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text_Title->text(), "Stage 1-2");
    ASSERT_TRUE(entry->btn_Sweep->gameObject()->activeInHierarchy());
    ASSERT_TRUE(game.Tap(entry->btn_Sweep->gameObject()));
    PopupBattleSweep* sweep = WaitFor<PopupBattleSweep>(game);
    ASSERT_NE(sweep, nullptr);
    // Read again here, so the reward from the result screen does not count towards the sweep.
    const eng::BigInteger before = Coins();
    ASSERT_TRUE(game.Tap(sweep->btn_Ads->gameObject()));
    game.StepSeconds(1.5);
    EXPECT_EQ(Coins() - before, eng::BigInteger(26)) << "the sweep regrants stage 1";
    // One use starts a waiting time, and the button stays disabled while it runs.
    EXPECT_GT(game.Root().BattleSystem().GetBattleSweepRemainAdTime(), 0);
    EXPECT_FALSE(sweep->btn_Ads->interactable());
}

TEST_F(BattleLoopTest, ALostStageIsRetriedFromTheResult) {
    // Far past what three level-1 managers can beat.
    game.Data().CurMode->StageData.Battledata.Stage = 40;
    PopupBattleEntry* entry = TapDungeon();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(game.Tap(entry->btn_Battle->gameObject()));
    PopupBattle* battle = WaitFor<PopupBattle>(game);
    ASSERT_NE(battle, nullptr);
    // Past stage 5 the battle pass is offered once, but never over the deck while the player chooses.
    game.StepSeconds(2);
    EXPECT_EQ(OpenScreen<PopupSubscribePackage>(game), nullptr) << "no offer over the deck";
    // One manager is enough for this test, since the battle is meant to be lost.
    Item_Manager_Battle* cell = battle->list_ManagerList.front().Get();
    ASSERT_NE(cell, nullptr);
    // The first cell may already be in the deck, and a tap would then remove it.
    if (!cell->IsSelected()) {
        ASSERT_TRUE(game.Tap(cell->gameObject()));
    }
    ASSERT_TRUE(game.Tap(battle->btn_StartBattle->gameObject()));
    game.Step(2);
    // While the battle runs the bottom strip is gone: the deck can't change and the screen can't close.
    EXPECT_FALSE(battle->obj_ManagerListContent->activeInHierarchy());
    EXPECT_FALSE(battle->btn_Close->gameObject()->activeInHierarchy());
    // Each attack leans its fighter toward the target and back: the models move during the battle.
    std::map<const InGameBattleChar*, std::pair<float, float>> reach;
    BattleManager* engine = game.Root().BattleSystem().GetBattleManager();
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // The condition doubles as a sampler: on every check it records where each model
            // stands and only then asks whether the result is open. Both sides are covered.
            for (const auto* side : {&engine->list_ManagerChar, &engine->list_EnemyChar}) {
                for (const eng::Ref<InGameBattleChar>& fighter : *side) {
                    if (fighter.Get() != nullptr && fighter->charAnim.Get() != nullptr) {
                        // Measured relative to the fighter's own position, so a fighter that moves
                        // as a whole does not count as leaning.
                        const float x =
                            fighter->charAnim->transform()->Position().x - fighter->transform()->Position().x;
                        // On first sight the range starts as (x, x); later calls leave the stored
                        // pair alone and return it to be widened.
                        auto [at, fresh] = reach.try_emplace(fighter.Get(), x, x);
                        at->second.first = std::min(at->second.first, x);
                        at->second.second = std::max(at->second.second, x);
                    }
                }
            }
            return OpenScreen<PopupBattleResult>(game) != nullptr;
        },
        60 * 300));
    float lunge = 0.f;
    for (const auto& [fighter, range] : reach) {
        // Largest minus smallest works for either direction: offsets from -0.4 to 0 and from 0 to
        // 0.4 both give 0.4.
        lunge = std::max(lunge, range.second - range.first);
    }
    // Half the distance is asked for, as the frames sampled may not include the furthest point of
    // the lean.
    EXPECT_GT(lunge, InGameBattleChar::kLungeDistance * 0.5f);
    // The result is open by now, so what matters here is the extra second WaitFor adds before the
    // fallen poses are measured.
    PopupBattleResult* result = WaitFor<PopupBattleResult>(game, 60 * 300);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->obj_Lose->activeSelf());
    // The beaten managers lie fallen, backwards from their side; the standing enemies stay upright.
    int fallen = 0;
    for (const eng::Ref<InGameBattleChar>& fighter : game.Root().BattleSystem().GetBattleManager()->list_ManagerChar) {
        if (fighter.Get() == nullptr || fighter->IsAlive() || fighter->charAnim.Get() == nullptr) {
            continue;
        }
        const float z = fighter->charAnim->transform()->EulerAngles().z;
        // Angles above 180 are brought to their negative form, so 350 becomes -10 and can be
        // compared with a signed fall angle.
        EXPECT_NEAR(z > 180.f ? z - 360.f : z, InGameBattleChar::kFallDegrees, 1.f);
        ++fallen;
    }
    // Without this the loop could skip every fighter and the test would pass having checked
    // nothing.
    EXPECT_GT(fallen, 0);
    // A loss leaves the stage where it was.
    EXPECT_EQ(game.Root().BattleSystem().GetStage(), 40);
    // Despite its name, this button leads back to the battle screen, ready to choose a deck, and
    // not to the entry popup.
    ASSERT_TRUE(game.Tap(result->btn_Lose_BattleEntry->gameObject()));
    game.StepSeconds(1);
    battle = OpenScreen<PopupBattle>(game);
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(game.Root().BattleSystem().IsBattleScene);
    EXPECT_TRUE(battle->btn_StartBattle->gameObject()->activeInHierarchy());
    EXPECT_TRUE(battle->btn_Close->gameObject()->activeInHierarchy());
    EXPECT_TRUE(battle->obj_ManagerListContent->activeInHierarchy());
    // The enemies must stand there again for the retry, not just the buttons.
    EXPECT_FALSE(game.Root().BattleSystem().GetBattleManager()->list_EnemyChar.empty());
    EXPECT_EQ(OpenScreen<PopupBattleResult>(game), nullptr);
    EXPECT_EQ(OpenScreen<PopupSubscribePackage>(game), nullptr) << "still none while the deck is chosen again";

    // Leaving the battle screens, the player meets the offer once.
    ASSERT_TRUE(game.Tap(battle->btn_Close->gameObject()));
    // Either screen may come first after leaving, so the wait accepts both.
    ASSERT_TRUE(game.StepUntil(
        [this] {
            return OpenScreen<PopupSubscribePackage>(game) != nullptr || OpenScreen<PopupBattleEntry>(game) != nullptr;
        },
        900));
    // If the entry popup came up, it is closed as a player would do, since the offer is awaited
    // after it.
    if (PopupBattleEntry* again = OpenScreen<PopupBattleEntry>(game)) {
        game.StepSeconds(1);
        ASSERT_TRUE(game.Tap(again->btn_Close->gameObject()));
    }
    PopupSubscribePackage* offer = WaitFor<PopupSubscribePackage>(game, 900);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(OpenScreen<PopupBattle>(game), nullptr);
}

// The hit-point bars slide to a blow at half a bar a second, and a pale trail behind each follows slower still.
TEST_F(BattleLoopTest, TheHitPointBarsSlideAndTheirTrailsLagBehind) {
    PopupBattleEntry* entry = TapDungeon();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(game.Tap(entry->btn_Battle->gameObject()));
    PopupBattle* battle = WaitFor<PopupBattle>(game);
    ASSERT_NE(battle, nullptr);
    // The battle screen may be gone by the time the result has been shown, so the end of the test
    // asks this reference instead of using the raw pointer.
    const eng::Ref<PopupBattle> held(battle);
    ASSERT_NE(battle->img_EnemyHP_Hit.Get(), nullptr);
    ASSERT_NE(battle->img_PlayerHP_Hit.Get(), nullptr);
    EXPECT_FLOAT_EQ(battle->slider_EnemyHP->value(), 1.f);
    EXPECT_FLOAT_EQ(battle->img_EnemyHP_Hit->fillAmount(), 1.f);
    for (const auto& cell : battle->list_ManagerList) {
        if (cell.Get() != nullptr && cell->gameObject()->activeSelf() && !cell->IsSelected()) {
            ASSERT_TRUE(game.Tap(cell->gameObject()));
        }
    }
    BattleManager& engine = *game.Root().BattleSystem().GetBattleManager();
    // Computes the ratio in whole hundredths, rounded down: 119 of 120 gives 11900 / 120 = 99, so
    // 0.99. Even a small first blow therefore brings it below 1. A total of zero counts as a full
    // bar and avoids dividing by zero.
    const auto enemyRatio = [&engine] {
        const eng::BigInteger max = engine.GetEnemyTotalHP(true);
        return max <= 0 ? 1.f : static_cast<float>((engine.GetEnemyTotalHP(false) * 100 / max).ToDouble() / 100.0);
    };
    ASSERT_TRUE(game.Tap(battle->btn_StartBattle->gameObject()));
    ASSERT_TRUE(game.StepUntil([&] { return enemyRatio() < 1.f; }, 60 * 60)) << "a first blow lands";
    const float hitAt = enemyRatio();
    // Checked in the very frame the blow is noticed: the slider must still be above the new ratio.
    EXPECT_GT(battle->slider_EnemyHP->value(), hitAt) << "the bar does not jump";
    bool trailSeenBehind = false;
    for (int frame = 0; frame < 30; ++frame) {
        const float bar = battle->slider_EnemyHP->value();
        const float trail = battle->img_EnemyHP_Hit->fillAmount();
        EXPECT_GE(trail + 1e-4f, bar) << "the trail never runs ahead of the bar";
        // Latches once the trail is clearly behind, as it may catch up again before the 30 frames
        // are over.
        trailSeenBehind = trailSeenBehind || trail > bar + 1e-3f;
        game.Step();
    }
    EXPECT_TRUE(trailSeenBehind);
    // Once the battle is over, both come to rest on the last ratio.
    PopupBattleResult* result = WaitFor<PopupBattleResult>(game, 60 * 180);
    ASSERT_NE(result, nullptr);
    // One bar divided by the trail's speed is the time it needs to cross the whole bar, so this
    // wait is long enough for any remaining gap, with half a second to spare.
    game.StepSeconds(1.f / PopupBattle::kHpHitSpeed + 0.5f);
    if (PopupBattle* still = held.Get(); still != nullptr && still->gameObject()->activeInHierarchy()) {
        EXPECT_NEAR(still->slider_EnemyHP->value(), enemyRatio(), 1e-3f);
        EXPECT_NEAR(still->img_EnemyHP_Hit->fillAmount(), enemyRatio(), 1e-3f);
    }
}

// Checks the aim of the zoom against the door sprites themselves, so moving the building does not
// break the test.
TEST_F(BattleLoopTest, TheEntryZoomLandsOnTheDungeonDoor) {
    PopupBattleEntry* entry = TapDungeon();
    ASSERT_NE(entry, nullptr);
    auto* dungeon =
        dynamic_cast<Facility_Dungeon*>(ProjectUtility::GetIngameStage()->GetFacility(BattleSystem::kDungeonFacility));
    ASSERT_NE(dungeon, nullptr);
    // Both boxes are taken before the zoom starts, which gives the checks before and after it the
    // same target.
    const eng::Bounds left = dungeon->sp_DoorL->bounds();
    const eng::Bounds right = dungeon->sp_DoorR->bounds();
    // A door without any width would make the position check below meaningless.
    ASSERT_GT(left.Size().x, 0.f);
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    // The target runs from the left edge of the left door to the right edge of the right one, and
    // vertically over both. The camera position is read on each call, so the same check serves
    // before and after the zoom.
    const auto onTheDoor = [&] {
        const eng::Vector3 at = camera->transform()->Position();
        return at.x >= left.Min().x && at.x <= right.Max().x && at.y >= std::min(left.Min().y, right.Min().y) &&
               at.y <= std::max(left.Max().y, right.Max().y);
    };
    // The tap already looks at the Dungeon; the zoom closes in on its door until the fade.
    EXPECT_TRUE(onTheDoor()) << camera->transform()->Position().x << ", " << camera->transform()->Position().y;
    ASSERT_TRUE(game.Tap(entry->btn_Battle->gameObject()));
    game.StepSeconds(PopupBattleEntry::kDoorAt);
    EXPECT_TRUE(onTheDoor()) << camera->transform()->Position().x << ", " << camera->transform()->Position().y;
    // The position held before the tap as well, so the smaller camera size is what shows that the
    // zoom really took place.
    EXPECT_LT(camera->orthographicSize, game.Root().BattleSystem().BattleEntryCameraSize);
}

} // namespace
