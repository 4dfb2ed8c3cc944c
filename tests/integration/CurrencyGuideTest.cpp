/*
 * Checks the currency chips of the facility upgrade panel and the popup that tells the player
 * where a currency comes from. The fixture boots a save with the dungeon built, then the tests set
 * the chips directly or open the popup for one currency and follow its shortcut. Each shortcut is
 * judged by where the player ends up: the merge board, or the battle entry with the camera at its
 * door. The contract shortcut also leaves a record in the user data, which decides whether its
 * hint shows next time.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/Currency_Guide.h"
#include "game/shop/screens/Currency_GuideInfo.h"
#include "game/shop/screens/PopupGuideCurrency.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameMode.h"
#include "game/world/stage/UpgradeUI.h"
#include "support/game/BattleSetup.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;
using RK = ConfigEnums::RecordKeys;

class CurrencyGuideTest : public ::testing::Test {
public:
    void SetUp() override { ASSERT_TRUE(gametest::BootWithTheDungeonBuilt(game)); }

    // Looked up afresh on each call through the current stage, so it needs a stage that is already
    // running.
    Currency_Guide& Guide() {
        UpgradeUI* panel = ProjectUtility::GetIngameStage()->FacilityUpgradeUI();
        return *panel->currency_Guide.Get();
    }
    // Reads each chip's own active flag, so the result does not depend on the upgrade panel being
    // open.
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (const auto& chip : Guide().list_CurrencyInfo) {
            shown.push_back(chip->gameObject()->activeSelf());
        }
        return shown;
    }
    PopupGuideCurrency* OpenPopup(CID currency) {
        // The currency is handed over in the open callback, so the popup is filled in as part of
        // opening and not afterwards.
        game.Root().UISystem().OpenUI<PopupGuideCurrency>([currency](PopupGuideCurrency* p) { p->SetInfo(currency); });
        if (!game.StepUntil([this] {
                auto* p = game.Root().UISystem().GetUI<PopupGuideCurrency>();
                return p != nullptr && p->IsOpen();
            })) {
            return nullptr;
        }
        // Half a second more runs after the popup reports itself open, before a test reads or taps
        // it.
        game.StepSeconds(0.5);
        return game.Root().UISystem().GetUI<PopupGuideCurrency>();
    }
    void OpenTheCreatureDen() {
        FacilityData* den =
            game.Root().FacilitySystem().GetFacilityData(static_cast<int>(FacilitySystem::FacilityType::Creatures));
        ASSERT_NE(den, nullptr);
        den->Isopen.SetValue(true);
        // Raises an unbuilt den to rank 1 and leaves a higher rank alone: 0 becomes 1, 4 stays 4.
        den->Rank = std::max(den->Rank, 1);
    }

    gametest::GameHarness game;
};

TEST_F(CurrencyGuideTest, ChipsFollowTheListAndOnlyTheSecondGlowsWhileItsCurrencyIsShort) {
    ASSERT_EQ(Guide().list_CurrencyInfo.size(), 2u);
    struct Case {
        std::vector<int> currencies;
        std::vector<bool> shown;
    };
    // Entries map to chips by position. In {-1, 15} the -1 hides the first chip while the second
    // still shows, and a list that is too short hides the chips it does not reach.
    for (const Case& c : std::vector<Case>{
             {{3, 15}, {true, true}}, {{3}, {true, false}}, {{-1, 15}, {false, true}}, {{}, {false, false}}}) {
        Guide().Set(c.currencies);
        EXPECT_EQ(Shown(), c.shown) << c.currencies.size() << " entries";
    }
    // The overload for a single currency fills the first chip and must also hide the second, which
    // may still be showing from an earlier call.
    Guide().Set(static_cast<int>(CID::Contract));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Guide().list_CurrencyInfo[0]->_currencyID, CID::Contract);

    // Both chips are brought back first, because the call above left the second one hidden.
    Guide().Set(std::vector<int>{3, 15});
    // The flag says whether the second cost is covered: false makes the second chip glow, true
    // turns it off. The first chip stays dark in both rounds.
    for (bool isCost2 : {false, true}) {
        Guide().SetCost2CheckEff(isCost2);
        EXPECT_FALSE(Guide().list_CurrencyInfo[0]->obj_GlowEff->activeSelf());
        EXPECT_EQ(Guide().list_CurrencyInfo[1]->obj_GlowEff->activeSelf(), !isCost2);
    }
    Guide().HideAll();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
}

TEST_F(CurrencyGuideTest, TheContractHintShowsUntilTheShortcutIsUsedOnce) {
    OpenTheCreatureDen();
    PopupGuideCurrency* popup = OpenPopup(CID::Contract);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->obj_MoveInfo->activeSelf());
    EXPECT_FALSE(popup->obj_Guide2->activeSelf()) << "contracts have no shop shortcut";
    EXPECT_TRUE(popup->obj_Guide->activeSelf());
    EXPECT_NE(popup->text_Title->text().find("Contract"), std::string::npos) << popup->text_Title->text();

    ASSERT_TRUE(game.Tap(popup->btn_Go->gameObject()));
    game.StepSeconds(1);
    // This record is what hides the hint when the popup is opened again below.
    EXPECT_EQ(game.Root().UserData().GetRecordValue(RK::Tutorial_Contract_Guide), 1);
    EXPECT_TRUE(game.Root().MergeSystem().IsMergeMode.Value());
    // Leaves the merge board that the shortcut opened, so the second popup starts from the world
    // as the first one did.
    game.Root().MergeSystem().SetMergeMode(false, false);
    game.StepSeconds(1);

    popup = OpenPopup(CID::Contract);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->obj_Guide->activeSelf());
}

TEST_F(CurrencyGuideTest, TheContractShortcutDuringABattleLeavesItForTheMergeBoard) {
    OpenTheCreatureDen();
    BattleSystem& battles = game.Root().BattleSystem();
    // Sets the battle flag and opens the battle popup by hand, which gives the shortcut both
    // things it has to undo without playing a battle.
    battles.SetBattleScene(true);
    game.Root().UISystem().OpenUI<PopupBattle>();
    game.StepSeconds(1);
    PopupGuideCurrency* popup = OpenPopup(CID::Contract);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(game.Tap(popup->btn_Go->gameObject()));
    game.StepSeconds(1);
    // The flag, the popup and the merge mode are checked separately, because leaving the battle
    // takes all three changes.
    EXPECT_FALSE(battles.IsBattleScene);
    EXPECT_FALSE(game.Root().UISystem().isOpenUI<PopupBattle>());
    EXPECT_TRUE(game.Root().MergeSystem().IsMergeMode.Value());
}

TEST_F(CurrencyGuideTest, ABossCoinChipTakesTheCameraToTheBattleDoorAndOpensTheEntry) {
    Guide().Set(static_cast<int>(CID::BossCoin));
    // Calls the chip's click handler directly, so the upgrade panel need not be on screen for a
    // tap.
    Guide().list_CurrencyInfo[0]->OnClick();
    ASSERT_TRUE(game.StepUntil(
        [this] {
            auto* entry = game.Root().UISystem().GetUI<PopupBattleEntry>();
            return entry != nullptr && entry->IsOpen();
        },
        600));
    const BattleSystem& battles = game.Root().BattleSystem();
    eng::Camera* camera = game.Root().InGameSystem().CurInGame->MainCamera();
    // Only x and y are compared with the door's position, each within 0.05. The camera's depth is
    // left out.
    const eng::Vector3 at = camera->transform()->LocalPosition();
    EXPECT_NEAR(at.x, battles.Pos_BattleEntry.x, 0.05f);
    EXPECT_NEAR(at.y, battles.Pos_BattleEntry.y, 0.05f);
}

TEST_F(CurrencyGuideTest, LuckyCoinOffersTheDungeonAndTheShopAndOtherCurrenciesOnlyTheirName) {
    PopupGuideCurrency* popup = OpenPopup(CID::LuckyCoin);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->obj_MoveInfo->activeSelf());
    // This is the shop shortcut, which the contract popup keeps hidden.
    EXPECT_TRUE(popup->obj_Guide2->activeSelf());
    EXPECT_FALSE(popup->obj_Guide->activeSelf());
    ASSERT_TRUE(game.Tap(popup->btn_Go->gameObject()));
    EXPECT_TRUE(game.StepUntil([this] {
        auto* entry = game.Root().UISystem().GetUI<PopupBattleEntry>();
        return entry != nullptr && entry->IsOpen();
    }));
    // Clears the battle entry away before the popup is opened for another currency.
    game.Root().UISystem().ClosePopupAll();
    game.StepSeconds(1);

    popup = OpenPopup(CID::Gun);
    ASSERT_NE(popup, nullptr);
    // A currency with no shortcut shows neither the move button's block nor the shop's.
    EXPECT_FALSE(popup->obj_MoveInfo->activeSelf());
    EXPECT_FALSE(popup->obj_Guide2->activeSelf());
}

} // namespace
