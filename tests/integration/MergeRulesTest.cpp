/*
 * Runs the merge rules inside the fully booted game, using a real save folder and a scripted ad
 * network. It covers the ad on leaving the board, reading the board back after time away, and the
 * queue of level-up popups. Play writes the save only on its first call in a test, so a second
 * call continues from what the first game stored. The fixture owns the folder, the ad network and
 * the game, and their order of declaration matters when they are destroyed.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "game/data/FacilityData.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/PopupAdditionalBox_Purchase.h"
#include "game/merge/screens/PopupMergeReward.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "sdk/PlatformServices.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"
#include "support/game/WorldUiFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;
// Index of the facility that holds the merge board. Both the save and the lookup on the stage use
// it, so the two must agree.
constexpr int kCreatures = 4;
// The value the ad network records for the interstitial shown on leaving the board.
constexpr int kMergeExitAd = 1;

// Booting alone is not enough: the stage must exist, the loading screen must exist and be switched
// off, and the HUD must be up. Tapping earlier could hit the loading screen. False means the boot
// failed or the wait ran out.
bool PlayWorld(gametest::GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf() && game.Root().UISystem().GetUI<HUDTotal>() != nullptr;
    });
}

// The point to tap, 1.4 units above the facility's own position. It needs a loaded stage, so call
// it only after PlayWorld has succeeded.
eng::Vector3 Den() {
    const eng::Vector3 door = ProjectUtility::GetIngameStage()->GetFacility(kCreatures)->transform()->Position();
    return {door.x, door.y + 1.4f, 0.f};
}

void LookAt(eng::Vector3 at) {
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    // Keeps the camera's own z, so the view only slides sideways and up or down.
    camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
}

// The Creature Den built, the merge board at a level.
void DenWorld(UserDataSystem& data, eng::DateTime now, int mergeLevel) {
    StageData& stage = data.CurMode->StageData;
    // The last login equals the start time, so the first boot has no time away to make up for.
    data.CurMode->LastLoginTime = now;
    FacilityData& den = stage.Facilitydata.GetOrAdd(kCreatures);
    den.Idx = kCreatures;
    den.Isopen.SetValue(true);
    den.Rank = 1;
    den.Level = 1;
    stage.Mergedata.Level.SetValue(mergeLevel);
}

class MergeRulesTest : public ::testing::Test {
protected:
    // The level counts only on the first call, when the save is written; later calls take it from
    // the stored game. A failed ASSERT in here leaves only this helper, not the test that called
    // it.
    void Play(int mergeLevel, eng::DateTime start = gametest::HarnessOptions{}.startUtc) {
        gametest::HarnessOptions options;
        options.startUtc = start;
        options.dataFolder = folder.Path();
        if (!written) {
            ASSERT_TRUE(gametest::WriteWorldSave(
                folder.Path(), options.startUtc,
                [mergeLevel](UserDataSystem& data, eng::DateTime now) { DenWorld(data, now, mergeLevel); }));
            written = true;
        }
        game = std::make_unique<gametest::GameHarness>(options);
        // Attached after the engine exists and before the boot, so even an ad request made during
        // start-up reaches the script.
        game->Engine().Service<sdk::PlatformServices>().SetAdNetwork(&ads);
        ASSERT_TRUE(PlayWorld(*game));
    }
    // Detaches the ad network while both sides still exist. The game is null if Play stopped
    // before creating it.
    void TearDown() override {
        if (game) {
            game->Engine().Service<sdk::PlatformServices>().SetAdNetwork(nullptr);
        }
    }
    // The player taps the den, then presses back.
    void EnterAndLeave() {
        // The den has to be on screen before it can be tapped, and the steps after this let the
        // camera's new position take effect.
        LookAt(Den());
        game->Step(2);
        ASSERT_TRUE(game->TapWorld(Den()));
        game->Step(2);
        ASSERT_TRUE(game->Root().MergeSystem().IsMergeMode.Value());
        game->PressBack();
        game->Step(3);
        ASSERT_FALSE(game->Root().MergeSystem().IsMergeMode.Value());
        // Gives an ad time to appear, so that an empty list afterwards really means none was
        // shown.
        game->StepSeconds(2);
    }
    MergeData& Record() { return game->Data().CurMode->StageData.Mergedata; }

    // Members are destroyed in reverse order, so the folder outlasts the game that saves into it.
    eng::TempDir folder;
    bool written = false;
    gametest::ScriptedAdNetwork ads; // outlives the engines that call it
    std::unique_ptr<gametest::GameHarness> game;
};

TEST_F(MergeRulesTest, BelowTheInterstitialLevelLeavingTheBoardShowsNoAd) {
    Play(1);
    // Guards the premise: if the setting dropped to 1, this would fail here instead of at the ad
    // check.
    ASSERT_LT(1, game->Root().ShopSystem().Interstitial_ad_merge_exit_apply_lv);
    EnterAndLeave();
    // One enter event proves the board was really opened, so the missing ad is not due to a visit
    // that never happened.
    EXPECT_EQ(game->Analytics().Named("m_merge_enter").size(), 1u);
    EXPECT_TRUE(ads.interstitialsShown.empty());
}

TEST_F(MergeRulesTest, AtTheInterstitialLevelLeavingTheBoardShowsOne) {
    // The shipped setting: leaving from merge level 5 on may show one.
    Play(5);
    ASSERT_EQ(game->Root().ShopSystem().Interstitial_ad_merge_exit_apply_lv, 5);
    EnterAndLeave();
    EXPECT_EQ(ads.interstitialsShown, (std::vector<int>{kMergeExitAd}));
}

TEST_F(MergeRulesTest, TheBoardIsReadBackTenMinutesLaterWithTheSpawnersCreatures) {
    const eng::DateTime start = gametest::HarnessOptions{}.startUtc;
    Play(4, start);
    MergeSystem& merge = game->Root().MergeSystem();
    // The neighbours of tile 0 used below, 1, 5 and 6, follow from rows of five, so the board must
    // have exactly ten tiles.
    ASSERT_EQ(merge.CurTileCount, 10);
    int tile = -1;
    // A timer spawner in the corner (neighbours 1, 5 and 6), a creature, an item in the inventory, a mission
    // half done, quest progress and an item-shop purchase.
    Record().Tiledatas.clear();
    ASSERT_TRUE(merge.AddMergeItem(20, tile, 0));
    // Cell 3 does not touch the spawner in cell 0, so this creature takes none of the cells the
    // spawner can fill.
    ASSERT_TRUE(merge.AddMergeItem(100, tile, 3));
    MergeTileData stored;
    stored.Itemidx = 101;
    ASSERT_TRUE(merge.AddMergeInventoryItemIdx(&stored));
    merge.SetMissionValue(1, 1);
    merge.AddMergeQuestValue(MergeSystem::QuestType::MERGE_COUNT, 7);
    merge.AddItemShopBuyCount(1);
    // These are copies, because the first game and its records are gone by the time they are
    // compared.
    const int missionIdx = Record().Mergemissiondata.Missionidx.Value();
    const std::vector<int> missionValue = Record().Mergemissiondata.Missionvalue;
    const int questIdx = Record().Mergequestidx;
    ASSERT_NE(Record().Mergequestdata.Find(2), nullptr);
    game->Data().Save(true);
    // The save must be finished before the game is closed and destroyed, since the second game
    // reads the same folder.
    game->Data().WaitForSave();
    ASSERT_TRUE(game->CloseWindow());
    game.reset();

    // Ten minutes later on the same folder. The save is not written again, so everything checked
    // below has come through the file.
    Play(4, start + eng::TimeSpan::FromMinutes(10));
    game->StepSeconds(2);
    const MergeData& after = Record();
    EXPECT_EQ(after.Tilecount, 10);
    EXPECT_EQ(after.Tiledatas.Find(3)->Itemidx, 100);
    EXPECT_EQ(after.Tiledatas.Find(0)->Itemidx, 20);
    EXPECT_EQ(after.Inventorydatas.Find(0)->Itemidx, 101);
    EXPECT_EQ(after.Inventorycount, 3);
    EXPECT_EQ(after.Mergemissiondata.Missionidx.Value(), missionIdx);
    EXPECT_EQ(after.Mergemissiondata.Missionvalue, missionValue);
    EXPECT_EQ(after.Mergequestidx, questIdx);
    ASSERT_NE(after.Mergequestdata.Find(2), nullptr);
    EXPECT_EQ(after.Mergequestdata.Find(2)->Value, 7);
    EXPECT_EQ(game->Root().MergeSystem().GetItemShopBuyCount(1), 1);
    // Ten periods passed, three cells were free around the spawner: three new creatures.
    int made = 0;
    // Time alone would allow ten creatures, but only three neighbours were free, so production
    // stops at three. Cells without a record or without an item are not counted.
    for (int cell : {1, 5, 6}) {
        const MergeTileData* data = after.Tiledatas.Find(cell);
        made += data != nullptr && data->Itemidx > 0 ? 1 : 0;
    }
    EXPECT_EQ(made, 3);
}

// Two level-ups in one feed: the level popups follow one another, oldest first, each closed by the player.
TEST_F(MergeRulesTest, TwoLevelUpsShowTheirPopupsOneAfterTheOther) {
    Play(1);
    MergeSystem& merge = game->Root().MergeSystem();
    // Level 1 needs 30 and level 2 needs 55.
    merge.AddMergeExp(90);
    // 90 less 30 leaves 60, which pays the 55 for the second step and leaves 5: level 3 from a
    // single call.
    EXPECT_EQ(Record().Level.Value(), 3);
    // A popup on its way out does not count as open, so the wait for the second level cannot be
    // met by the first one still closing.
    auto opened = [this]() -> PopupMergeReward* {
        PopupMergeReward* popup = game->Root().UISystem().GetUI<PopupMergeReward>();
        return popup != nullptr && popup->IsOpen() && !popup->IsHiding() ? popup : nullptr;
    };
    // The popups name the level that was completed, so going from 1 to 3 shows 1 and then 2.
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(game->StepUntil([&] { return opened() != nullptr; }, 180));
        game->StepSeconds(0.5);
        EXPECT_EQ(opened()->MergeLevel(), level);
        if (level == 2) {
            // Reaching level 3 opens the storage, whose offer comes up over the rewards once.
            auto* offer = game->Root().UISystem().GetUI<PopupAdditionalBox_Purchase>();
            // The offer lies over the reward popup and must be closed first, or the tap meant for
            // the reward's close button would not reach it.
            ASSERT_TRUE(offer != nullptr && offer->IsOpen());
            ASSERT_TRUE(game->Tap(offer->btn_Close->gameObject()));
            game->StepSeconds(1);
        }
        ASSERT_TRUE(game->Tap(opened()->btn_Close->gameObject()));
        game->StepSeconds(1);
    }
    EXPECT_EQ(opened(), nullptr);
    // Closing the last popup must also end the queue's playing state, not just leave the screen
    // empty.
    EXPECT_FALSE(merge.IsLevelRewardPopupPlaying());
}

} // namespace
