/*
 * Plays sniper stages through to the result popup and compares the player's balances before and
 * after with what the stage's reward slots pay. Win starts the battle from the lobby, clears the
 * stage and hands back the popup, so a test must have entered the lobby first. Balances are read
 * before Win, because the win itself pays out. The tests then look at the popup, at the doubling
 * and at the way back to the lobby.
 */
#include "engine/assets/AssetsTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/data/ShopData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/PageSniperReward.h"
#include "game/sniper/screens/PopupSniperResult.h"
#include "game/sniper/stage/InGameSniper.h"
#include "support/game/SniperPlayFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;

class SniperResultTest : public gametest::SniperPlayFixture {
protected:
    // Cash lives in the user data and the other currencies in the stage data. Both come back as
    // BigInteger, so a test can subtract two readings whatever the currency.
    eng::BigInteger Held(CID id) {
        return id == CID::Cash ? eng::BigInteger(game->Data().Cash.Value()) : Stage().GetCurrency(id);
    }
    // Plays the lobby's stage until its result shows.
    PopupSniperResult* Win() {
        // The wait uses EXPECT because gtest's ASSERT macros need a function that returns void. On
        // a timeout the popup pointer is null, so callers check it before they use it.
        StartBattle();
        ClearStage();
        EXPECT_TRUE(game->StepUntil([this] { return Open<PopupSniperResult>() != nullptr; }, 240));
        game->Step(10);
        return Open<PopupSniperResult>();
    }
    int ShownCells(const PopupSniperResult& result) {
        int shown = 0;
        for (const auto& cell : result.list_Win_Rewards) {
            // activeSelf reads the cell's own flag and not its parents', and a missing cell counts
            // as not shown.
            shown += cell.Get() != nullptr && cell->gameObject()->activeSelf() ? 1 : 0;
        }
        return shown;
    }
};

// With the ad-free pass the win's rewards are doubled the moment the result shows: no press, no ad, no
// ad ticket.
TEST_F(SniperResultTest, TheAdFreePassDoublesTheWinAtOnce) {
    Start();
    // The pass is written straight into its save slot. It began 60 seconds ago and ends in 7 * 24
    // * 3600 = 604800 seconds, so the current time lies inside it when the subscriptions are
    // checked.
    SubscribePackageData& pass =
        game->Data().Shopdata.Subscribepackage[static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_AD_FREE_7)];
    pass.Idx = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_AD_FREE_7);
    pass.Starttime = TimeSystem::GetCurTime().AddSeconds(-60);
    pass.Endtime = TimeSystem::GetCurTime().AddSeconds(7 * 24 * 3600);
    game->Root().ShopSystem().CheckSubscribePackageActive();
    ASSERT_TRUE(game->Root().ShopSystem().IsAdFreeActive());
    // With tickets in hand, a doubling paid by ticket would show up as fewer than three at the
    // end.
    Stage().CurrencySlot(CID::Ads_Ticket).SetValue(3);
    EnterLobby();
    // Winning moves the stage number on, so the number of the stage to be played is kept from
    // before the battle.
    const int stage = Sniper().GetStage();
    const eng::BigInteger points = Held(CID::Sniper_Point);
    const eng::BigInteger chips = Held(CID::Sniper_Upgrade);
    PopupSniperResult* result = Win();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->IsWin());
    EXPECT_TRUE(result->IsAds());
    EXPECT_FALSE(result->btn_Win_AdsReward->gameObject()->activeSelf());
    // The reward value depends on the hostages lost, so the count is taken from the stage just
    // played.
    const int hostages = Mode()->Stage()->GetHostageDeadCount();
    const int slotPoints = Sniper().GetStagePointSlot(stage);
    ASSERT_GE(slotPoints, 0);
    // The balance was read before the battle, so the gain holds the win's own pay and the
    // doubling: twice the slot's value.
    EXPECT_EQ(Held(CID::Sniper_Point) - points,
              eng::BigInteger(2 * Sniper().GetStageRewardValue(stage, slotPoints, hostages)));
    EXPECT_GT(Held(CID::Sniper_Upgrade), chips);
    EXPECT_EQ(game->Ads().Rewarded().showsAsked, 0);
    EXPECT_EQ(Stage().GetCurrency(CID::Ads_Ticket).ToInt32(), 3);
}

// A stage row whose reward lists differ in length pays, shows and doubles only the slots all three lists
// have.
TEST_F(SniperResultTest, TheResultReadsOnlyTheSlotsEveryListHas) {
    Start();
    // slots is the shortest of the three lengths. Lists of 3, 2 and 3 entries give 2 slots, and
    // lists of 2, 3 and 1 give 1.
    struct Case {
        const char* name;
        std::vector<int> types;
        std::vector<int> indices;
        std::vector<int> values;
        int slots;
    };
    const Case cases[] = {
        {"types longer", {1, 1, 1}, {26, 27}, {25, 13, 999}, 2},
        {"values shorter", {1, 1}, {26, 27, 1}, {25}, 1},
    };
    Stage().CurrencySlot(CID::Ads_Ticket).SetValue(10);
    bool entered = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* table = Tables::Instance()->GetTable<Sniper_Stage_InfoData>();
        // The rows are copied, the first is edited and the whole set is put back. The second round
        // starts from the first round's edit, which is harmless because all three lists are
        // overwritten.
        std::vector<Sniper_Stage_InfoData> rows = table->mDataList;
        rows.front()._stage_reward_type = c.types;
        rows.front()._stage_reward_idx = c.indices;
        rows.front()._stage_reward_value = c.values;
        table->SetRows(std::move(rows));
        // The first round's win moved the stage on, so each round sets it back to 1.
        Sniper().SetStage(1);
        if (!entered) {
            EnterLobby();
            entered = true;
        } else {
            // The second round is already in the lobby, so its stage is rebuilt there from the
            // changed row.
            Mode()->RefreshLobbyStage();
            ASSERT_TRUE(game->StepUntil([this] { return InLobby(); }, 300));
        }
        const eng::BigInteger points = Held(CID::Sniper_Point);
        const eng::BigInteger chips = Held(CID::Sniper_Upgrade);
        const eng::BigInteger gems = Held(CID::Cash);
        PopupSniperResult* result = Win();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(result->IsWin());
        EXPECT_EQ(ShownCells(*result), c.slots);
        ASSERT_TRUE(game->Tap(result->btn_Win_AdsReward->gameObject()));
        game->Step(30);
        EXPECT_TRUE(result->IsAds());
        EXPECT_EQ(ShownCells(*result), c.slots);
        const int hostages = Mode()->Stage()->GetHostageDeadCount();
        EXPECT_EQ(Held(CID::Sniper_Point) - points, eng::BigInteger(2 * Sniper().GetStageRewardValue(1, 0, hostages)));
        // In the second case slot 1 has no value, so no chips may arrive. The conditional also
        // keeps that slot from being asked for its value.
        EXPECT_EQ(Held(CID::Sniper_Upgrade) - chips,
                  eng::BigInteger(c.slots > 1 ? 2 * Sniper().GetStageRewardValue(1, 1, hostages) : 0));
        EXPECT_EQ(Held(CID::Cash), gems) << "no slot names gems";
        ASSERT_TRUE(game->Tap(result->btn_Win_GoLobby->gameObject()));
        // The old popup has to be gone before the next round, or the wait in Win would be met at
        // once by the previous result.
        ASSERT_TRUE(game->StepUntil(
            [this] {
                return InLobby() && Mode()->State() == InGameSniper::E_SNIPER_STATE::LOBBY &&
                       Open<PopupSniperResult>() == nullptr;
            },
            300));
        game->Step(30);
    }
}

// Without the box page in the game's files a won bonus stage does not wait for it: the road goes on to the
// lobby.
TEST_F(SniperResultTest, ABonusWinWithoutTheBoxPageGoesOnToTheLobby) {
    namespace fs = std::filesystem;
    eng::TempDir copy;
    const fs::path assets = copy.Path() / "assets";
    std::error_code ec;
    // The page's file is removed from a temporary copy, which leaves the shipped assets whole. The
    // error_code overload reports a failed copy through the assertion instead of throwing.
    fs::copy(eng::test::ShippedAssets(), assets, fs::copy_options::recursive, ec);
    ASSERT_FALSE(ec) << ec.message();
    // remove returns false when there was no such file, so this also proves that the path really
    // names the page's file.
    ASSERT_TRUE(fs::remove(assets / (UISystem::GetUIPath<PageSniperReward>() + ".json")));
    gametest::HarnessOptions options;
    options.assetsRoot = assets;
    Start(options);
    int bonus = 0;
    // Finds the first bonus stage among 1 to 25; bonus stays 0 if there is none, and the assertion
    // below stops the test.
    for (int stage = 1; stage <= 25 && bonus == 0; ++stage) {
        bonus = Sniper().IsBonusStage(stage) ? stage : 0;
    }
    ASSERT_GT(bonus, 0);
    Sniper().SetStage(bonus);
    EnterLobby();
    PopupSniperResult* result = Win();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->IsWin());
    ASSERT_TRUE(game->Tap(result->btn_Win_GoLobby->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Mode()->State() == InGameSniper::E_SNIPER_STATE::LOBBY; }, 120));
    EXPECT_EQ(Open<PageSniperReward>(), nullptr);
    EXPECT_TRUE(game->StepUntil([this] { return InLobby(); }, 300));
    // The stage still moves on by one although the box page never opened.
    EXPECT_EQ(Sniper().GetStage(), bonus + 1);
}

} // namespace
