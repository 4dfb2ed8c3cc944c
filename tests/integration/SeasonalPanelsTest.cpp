/*
 * Taps and holds on a booted game's seasonal stage, then compares what the panels show with what
 * SeasonalSystem holds. The fixture writes a save, boots the harness on it and enters the season,
 * so a test body starts with `stage` already set. Player actions go in as world taps or as taps on
 * a widget's game object, and waits step the game until a condition holds or a frame limit runs
 * out. Where earning levels or money would take long, a test writes them straight into
 * SeasonalSystem and then calls a redraw or show method before reading the widgets.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/WorldSampleSave.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HUD_Btn_SeasonalSupply.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/PopupSeasonalAuto.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalCharacterUI.h"
#include "game/seasonal/stage/SeasonalDelivery.h"
#include "game/seasonal/stage/SeasonalDeliveryUI.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/seasonal/stage/SeasonalFacilityUI.h"
#include "game/seasonal/stage/SeasonalManager.h"
#include "game/seasonal/stage/SeasonalStockUI.h"
#include "game/seasonal/stage/SeasonalUnlockUI.h"
#include "game/seasonal/stage/SeasonalUpgradeUI.h"
#include "game/ui_common/ButtonPressed.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"
#include "support/game/SeasonEntry.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

namespace {

using CID = ConfigEnums::CurrencyID;
using Touch = InGameSeasonalStage::E_TOUCH_UI;

// A chapter-4 player in the first shipped season, entered through the seasonal button.
class SeasonalPanelsTest : public ::testing::Test {
protected:
    // The order matters: the save must be in the folder before the harness boots from it, and save
    // and game take the same start time. A failed ASSERT here leaves SetUp early, and gtest then
    // skips the test body, so the bodies can use game and stage without checking them again.
    void SetUp() override {
        options.startUtc = eng::DateTime(2026, 6, 3, 10, 0, 0);
        ASSERT_TRUE(gametest::WriteWorldSave(folder.Path(), options.startUtc, gametest::FillSeasonReadyWorld));
        options.dataFolder = folder.Path();
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        // The season is entered from a running stage, so this waits until the stage exists and the
        // loading cover is gone.
        ASSERT_TRUE(game->StepUntil(
            [this] { return ProjectUtility::GetIngameStage() != nullptr && gametest::LoadingCoverDown(*game); }));
        stage = gametest::EnterSeason(*game);
        ASSERT_NE(stage, nullptr);
    }
    InGameSeasonal* Mode() { return game->Root().InGameSystem().GetInGame<InGameSeasonal>(); }
    template <class T>
    T* Open() {
        // Null stands both for a screen that doesn't exist and for one that exists but is closed,
        // so the same call serves to wait for a popup to open and to wait for it to go.
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() ? screen : nullptr;
    }
    SeasonalSystem& Seasons() { return game->Root().SeasonalSystem(); }
    eng::BigInteger Money() { return Seasons().GetCurrency(CID::Seasonal_Money); }
    // Sets the balance by adding the difference, which is negative when the target is lower: from
    // 500 to 120 it adds -380.
    void SetMoney(const eng::BigInteger& amount) { Seasons().AddCurrency(CID::Seasonal_Money, amount - Money()); }
    // The screen point at the centre of a UI object, on whichever canvas it sits.
    eng::Vector2 CentreOf(eng::Component* widget) {
        auto* rect = dynamic_cast<eng::RectTransform*>(widget->transform());
        eng::Canvas* canvas = widget->gameObject()->GetComponentInParent<eng::Canvas>();
        if (rect == nullptr || canvas == nullptr) {
            ADD_FAILURE() << "not a UI object";
            return {};
        }
        // The root canvas decides how the rectangle is projected, even when the widget sits on a
        // nested one. An overlay canvas is already in screen space and takes no camera; other
        // modes need the canvas's own.
        const eng::Canvas* top = canvas->rootCanvas();
        const eng::Rect area = eng::RectTransformUtility::ScreenRect(
            rect, top->EffectiveRenderMode() == eng::RenderMode::ScreenSpaceOverlay ? nullptr : top->worldCamera.Get());
        // The rectangle starts at a corner, so half its size is added: x 100 with width 40 gives
        // 120.
        return {area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    }
    eng::Vector3 OnFacility(SeasonalFacility* facility) {
        return facility->transform()->Position() + eng::Vector3{-0.5f, 1.5f, 0.f};
    }
    // Null counts as not shown, so an EXPECT_FALSE on this also passes when the object is missing.
    // An inactive parent hides the object too.
    static bool Shown(const eng::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const eng::Ref<eng::GameObject>& o) { return o.Get() != nullptr && o->activeInHierarchy(); }

    // Members are destroyed in reverse order, so the game goes before the folder that holds its
    // save.
    eng::TempDir folder;
    gametest::HarnessOptions options;
    std::unique_ptr<gametest::GameHarness> game;
    // Borrowed from the running game; not to be used once the season is left.
    InGameSeasonalStage* stage = nullptr;
};

// The whole first stall through its panels: buy it from the unlock panel, open its box and its cat's box,
// claim a cycle, watch the stock wait and the cat's gauge and load, then hold upgrade.
TEST_F(SeasonalPanelsTest, APlayerBuysAStallFromItsPanelWatchesItsStockTravelAndHoldsUpgrade) {
    SeasonalFacility* first = stage->GetFacility(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(game->TapWorld(OnFacility(first)));
    ASSERT_EQ(stage->TouchUI(), Touch::UNLOCK);
    SeasonalUnlockUI* unlock = stage->UnlockUI();
    ASSERT_TRUE(Shown(unlock));
    EXPECT_EQ(unlock->FacilityIdx(), 1);
    const eng::BigInteger price = Seasons().GetFacilityUnlockGold(1);
    EXPECT_EQ(unlock->text_Price->text(), VsUtility::CalculateMoneyToStringKMBT(price, true));
    // Taken before the tap, so that the check below measures what this one purchase cost.
    const eng::BigInteger before = Money();
    ASSERT_GE(before, price);
    ASSERT_TRUE(unlock->btn_Unlock->interactable());
    ASSERT_TRUE(game->Tap(unlock->btn_Unlock->gameObject()));
    EXPECT_EQ(before - Money(), price) << "exactly the price";
    EXPECT_TRUE(Seasons().IsOpenFacility(1));
    // Buying opens the stall in the rules at once, but on the stage it stays a box until it is
    // tapped.
    EXPECT_TRUE(first->IsBox());
    EXPECT_FALSE(Shown(unlock)) << "the purchase closes the panel";

    ASSERT_TRUE(game->TapWorld(first->transform()->Position() + eng::Vector3{0.f, 1.5f, 0.f}));
    ASSERT_FALSE(first->IsBox());
    SeasonalDelivery* cat = stage->List_Deliveries().front().Get();
    ASSERT_TRUE(cat->IsBox());
    ASSERT_TRUE(game->TapWorld(cat->transform()->Position() + eng::Vector3{0.f, 0.5f, 0.f}));
    ASSERT_FALSE(cat->IsBox());

    // Claim a cycle: the same amount waits on the stock panel until the cat comes.
    SeasonalFacilityUI* production = first->FacilityUI();
    ASSERT_NE(production, nullptr);
    // Limits are counted in frames, sixty to the second, so this allows ten seconds.
    ASSERT_TRUE(game->StepUntil([production] { return production->IsFull(); }, 60 * 10));
    // Read before the claim and at an unchanged level; the stock text, the cat's load and the
    // milestone score are all compared with this one amount.
    const eng::BigInteger income = Seasons().GetFacilityIncome(1);
    ASSERT_TRUE(game->Tap(production->btn_Claim->gameObject()));
    SeasonalStockUI* stock = first->StockUI();
    ASSERT_NE(stock, nullptr);
    EXPECT_TRUE(Shown(stock->obj_Stock));
    EXPECT_EQ(stock->text_Stock->text(), VsUtility::CalculateMoneyToStringKMBT(income, true));

    // The cat's gauge fills while it picks up; then it carries the load, and the stock panel empties.
    SeasonalDeliveryUI* gauge = cat->DeliveryUI();
    ASSERT_NE(gauge, nullptr);
    ASSERT_TRUE(game->StepUntil([cat] { return cat->State() == SeasonalDelivery::E_STATE::PICKUP; }, 60 * 20));
    // A few frames into the pickup, so the gauge has had time to appear while the cat is still
    // loading.
    game->StepSeconds(0.2);
    EXPECT_TRUE(gauge->IsProgressShown());
    ASSERT_TRUE(game->StepUntil([cat] { return cat->State() == SeasonalDelivery::E_STATE::TO_END; }, 60 * 20));
    EXPECT_FALSE(gauge->IsProgressShown());
    EXPECT_TRUE(gauge->IsCurrencyShown());
    EXPECT_EQ(gauge->text_Currency->text(), VsUtility::CalculateMoneyToStringKMBT(income, true));
    EXPECT_FALSE(Shown(stock->obj_Stock)) << "the stock went with the cat";
    // Read while the cat still carries its load, because the delivery is what raises the score.
    const eng::BigInteger score = Seasons().GetMilestoneScore();
    ASSERT_TRUE(game->StepUntil([cat] { return cat->State() == SeasonalDelivery::E_STATE::WAIT; }, 60 * 30));
    EXPECT_EQ(Seasons().GetMilestoneScore() - score, income);
    EXPECT_FALSE(gauge->IsProgressShown() || gauge->IsCurrencyShown()) << "a waiting cat shows nothing";

    // Hold upgrade with money for exactly three levels: three levels, then the button gives up.
    ASSERT_TRUE(game->TapWorld(OnFacility(first)));
    ASSERT_EQ(stage->TouchUI(), Touch::UPGRADE);
    SeasonalUpgradeUI* upgrade = stage->UpgradeUI();
    ASSERT_TRUE(Shown(upgrade));
    const int level = Seasons().GetFacilityLevel(1);
    eng::BigInteger three = 0;
    // The upgrade price depends on the stored level, so each level is written in turn to read its
    // price. From level 1 the sum covers the prices at 1, 2 and 3, which pays for reaching 4.
    for (int l = level; l < level + 3; ++l) {
        Seasons().GetFacilityData(1, false)->Level = l;
        three += Seasons().GetFacilityUpgradeGold(1);
    }
    // The loop leaves the level two too high; without this the hold would start from there and
    // cost more than the sum.
    Seasons().GetFacilityData(1, false)->Level = level;
    SetMoney(three);
    // The panel must take in the new balance before its button is checked.
    upgrade->Redraw();
    ButtonPressed* hold = upgrade->btn_Upgrade.Get();
    ASSERT_TRUE(hold != nullptr && hold->Interactable());
    game->PointerDown(CentreOf(hold));
    // Longer than three levels need, so that the hold also reaches a repeat the money can't cover.
    game->StepSeconds(2.0);
    game->PointerUp();
    game->Step();
    EXPECT_EQ(Seasons().GetFacilityLevel(1), level + 3);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(hold->Interactable()) << "the first repeat it cannot pay turns the button off";
    EXPECT_EQ(upgrade->text_Level->text(), ProjectUtility::GetLocalFormat("str_seasonal_level", level + 3));
    // Short of money for the next level, the HUD slides in its money supply.
    HudSeasonal* hud = game->Root().UISystem().GetUI<HudSeasonal>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->btn_MoneySupply.Get(), nullptr);
    EXPECT_TRUE(hud->btn_MoneySupply->IsShow());
}

// At the top level the panel shows its maximum mark instead of the button and no next income.
TEST_F(SeasonalPanelsTest, TheUpgradePanelAtTheTopLevelShowsItsMaximumMarkOnly) {
    // Opened through the rules without a payment; the redraw that follows brings the stage's
    // stalls in line.
    Seasons().OpenFacility(1);
    stage->RedrawFacilities();
    SeasonalFacility* first = stage->GetFacility(1);
    Seasons().GetFacilityData(1, false)->Level = 600;
    ASSERT_TRUE(Seasons().IsFacilityMaxLevel(1));
    // Plenty of money, so a missing button can't be put down to a lack of it.
    SetMoney(eng::BigInteger::Parse("1000000000000000000000000000000"));
    stage->ShowUpgradeUI(first, false);
    SeasonalUpgradeUI* upgrade = stage->UpgradeUI();
    ASSERT_TRUE(Shown(upgrade));
    EXPECT_FALSE(Shown(upgrade->btn_Upgrade.Get()));
    EXPECT_TRUE(Shown(upgrade->obj_Max));
    EXPECT_FALSE(Shown(upgrade->obj_IncomeArrow));
    EXPECT_FALSE(Shown(upgrade->img_StepReward.Get()));
    const eng::BigInteger money = Money();
    // Called directly because the button is hidden, which puts the handler's own refusal to the
    // test.
    upgrade->OnClick_Upgrade();
    EXPECT_EQ(Money(), money) << "nothing is paid past the top";
}

// A manager's bubble over an open, manual stall offers automation; below the manager level it needs, the
// popup sends the player to the upgrade; at that level it is bought for exactly its price, once.
TEST_F(SeasonalPanelsTest, AManagersBubbleSellsAutomationForItsPriceOnce) {
    Seasons().OpenFacility(1);
    stage->RedrawFacilities();
    stage->RedrawDeliveries();
    const Seasonal_Manager_InfoData* info = Seasons().GetFacilityManagerInfo(1);
    ASSERT_NE(info, nullptr);
    const int managerIdx = info->_index;
    // The manager gets a level before the redraw below, after which its bubble is awaited.
    Seasons().GetManagerData(managerIdx, true)->Level = 1;
    SeasonalManager* manager = nullptr;
    for (const auto& m : stage->List_Managers()) {
        if (m.Get() != nullptr && m->idx == managerIdx) {
            manager = m.Get();
        }
    }
    ASSERT_NE(manager, nullptr);
    stage->RedrawManagers();
    ASSERT_TRUE(game->StepUntil([manager] { return manager->CharacterUI() != nullptr; }, 120));
    SeasonalCharacterUI* bubble = manager->CharacterUI();
    ASSERT_TRUE(Shown(bubble));
    EXPECT_TRUE(Shown(bubble->obj_AutoBubble));
    EXPECT_FALSE(bubble->IsArrowTurning()) << "not automated yet";

    const Seasonal_Facility_UpgradeData* row = Seasons().GetFacilityUpgradeInfo(1);
    ASSERT_NE(row, nullptr);
    const int need = row->_auto_manager_lv;
    const eng::BigInteger price = Seasons().GetAutoActivateGold(1);
    SetMoney(price);
    // One level short of the requirement, but not below 1: a need of 5 gives 4, while a need of 1
    // gives 1 and the refusal branch below is skipped.
    Seasons().GetManagerData(managerIdx, true)->Level = need > 1 ? need - 1 : 1;
    ASSERT_TRUE(game->Tap(bubble->btn_Auto->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalAuto>() != nullptr; }, 120));
    PopupSeasonalAuto* popup = Open<PopupSeasonalAuto>();
    EXPECT_EQ(popup->FacilityIdx(), 1);
    if (need > 1) {
        EXPECT_FALSE(popup->IsRequireOk());
        EXPECT_TRUE(Shown(popup->btn_GoUpgrade.Get()));
        EXPECT_FALSE(Shown(popup->btn_Auto.Get()));
        // The balance already equals the price, so the manager's level is all that stands in the
        // way.
        popup->OnClick_Auto();
        EXPECT_FALSE(Seasons().IsAutoFacility(1)) << "below the manager level nothing is bought";
        Seasons().GetManagerData(managerIdx, true)->Level = need;
        // The level was changed behind the open popup, so it has to be redrawn before it offers
        // the purchase.
        popup->Redraw();
    }
    ASSERT_TRUE(popup->IsRequireOk());
    ASSERT_TRUE(Shown(popup->btn_Auto.Get()));
    ASSERT_TRUE(popup->btn_Auto->interactable());
    ASSERT_TRUE(game->Tap(popup->btn_Auto->gameObject()));
    EXPECT_TRUE(Seasons().IsAutoFacility(1));
    EXPECT_EQ(Money(), 0) << "exactly the price";
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalAuto>() == nullptr; }, 120));
    EXPECT_TRUE(bubble->IsArrowTurning()) << "the bubble shows the automated stall";

    // Opened again on the automated stall, its button does nothing.
    SetMoney(price);
    game->Root().UISystem().OpenUI<PopupSeasonalAuto>([](PopupSeasonalAuto* again) { again->SetInfo(1); });
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalAuto>() != nullptr; }, 120));
    Open<PopupSeasonalAuto>()->OnClick_Auto();
    EXPECT_EQ(Money(), price) << "a second purchase on an automated stall does nothing";
}

} // namespace
