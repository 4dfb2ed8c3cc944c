#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/MissionData.h"
#include "game/data/PiggyBankData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/screens/HudPiggyBank.h"
#include "game/shop/screens/ItemShopCurrency.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/PopupPiggyBank.h"
#include "game/shop/screens/ShopContents_Gem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using gametest::FakeStore;
using Content = ConfigEnums::E_CONTENTS_OPEN;

constexpr int kBonusPack = 4; // 2500 gems, +10 % on the first purchase
constexpr int kBonusPackGems = 2500 + 250;

// A new player who has reached the shop and the piggy bank, playing through the HUD.
class ShopHudRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StepUntil([this] {
            const ::Loading* loading = game.Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && game.Root().UISystem().GetUI<HUDTotal>() != nullptr &&
                   loading != nullptr && !loading->gameObject()->activeSelf();
        }));
        game.Root().UISystem().ClosePopupAll();
        // The piggy bank opens with chapter 3; the player is there (the rest of the world as new).
        game.Data().CurMode->StageData.Missiondata.Chapter.SetValue(3);
        game.Root().ContentsOpenSystem().SetContentsOpen(Content::SHOP);
        game.Root().ContentsOpenSystem().SetContentsOpen(Content::PACKAGE_PIGGYBANK);
        game.Root().UISystem().ClosePopupAll();
        game.StepSeconds(0.5);
    }
    HUDTotal& Hud() { return *game.Root().UISystem().GetUI<HUDTotal>(); }
    template <class T>
    T* Opened() {
        T* screen = game.Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() && !screen->IsHiding() ? screen : nullptr;
    }
    template <class T>
    T* WaitOpen() {
        game.StepUntil([this] { return Opened<T>() != nullptr; }, 180);
        game.StepSeconds(0.4);
        return Opened<T>();
    }
    // The HUD's shop button, then the gem tab: the bonus gem pack's cell.
    ItemShopCurrency* OpenBonusPack() {
        EXPECT_TRUE(game.Tap(Hud().btn_Shop->gameObject()));
        PageShop* shop = WaitOpen<PageShop>();
        if (shop == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(game.Tap(shop->list_Toggle[0]->gameObject()));
        game.StepSeconds(0.3);
        EXPECT_EQ(shop->curPage, PageShop::E_SHOP_PAGE::GEM);
        auto* gems = dynamic_cast<ShopContents_Gem*>(shop->Page(PageShop::E_SHOP_PAGE::GEM));
        return gems != nullptr ? gems->list_ShopCurrency[kBonusPack - 1].Get() : nullptr;
    }
    // Pays (or not) through the store's own answer, delivered as the store does, a little later.
    void TapBuy(ItemShopCurrency& cell) {
        ASSERT_TRUE(game.Tap(cell.btn_Purchase->gameObject()));
        game.StepSeconds(0.5);
        game.Store().Deliver();
        game.StepSeconds(1.5);
    }

    gametest::GameHarness game;
};

// Pay: the gems and the first-purchase bonus reach the HUD's count, the bonus tag goes, the purchase is
// reported. Decline: nothing changes and the offer stays.
TEST_F(ShopHudRoadTest, ABonusGemPackBoughtThroughTheHud) {
    ItemShopCurrency* pack = OpenBonusPack();
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(pack->obj_BonusTag->activeInHierarchy());

    const int before = game.Data().Cash.Value();
    game.Store().answer = FakeStore::Answer::Decline;
    TapBuy(*pack);
    EXPECT_EQ(game.Data().Cash.Value(), before);
    EXPECT_TRUE(pack->obj_BonusTag->activeInHierarchy());
    EXPECT_TRUE(game.Analytics().Named("m_purchase_inapp").empty());

    game.Store().answer = FakeStore::Answer::Pay;
    TapBuy(*pack);
    EXPECT_EQ(game.Data().Cash.Value(), before + kBonusPackGems);
    EXPECT_FALSE(pack->obj_BonusTag->activeInHierarchy());
    EXPECT_EQ(game.Analytics().Named("m_purchase_inapp").size(), 1u);
    EXPECT_EQ(game.Analytics().Named("m_purchase_gembonus").size(), 1u);
}

// Spent gems fill the bank; the HUD's piggy button opens it, and buying it pays what it held and raises it.
TEST_F(ShopHudRoadTest, SpentGemsFillThePiggyBankThatTheHudSells) {
    PiggyBankSystem& piggy = game.Root().PiggyBankSystem();
    PiggyBankData& bank = game.Data().Piggybankdata;
    const int need = piggy.CurrentRow()->_min_gem;
    // Every 5 spent gems drop piggy_bank_gem_used_06 into the bank.
    const int spend = (need / piggy.piggy_bank_gem_used_06 + 1) * 5;
    game.Data().SetReward(ConfigEnums::CurrencyID::Cash, eng::BigInteger(spend), true);
    game.Data().SetReward(ConfigEnums::CurrencyID::Cash, eng::BigInteger(-spend), true);
    game.Root().UISystem().ClosePopupAll();
    game.StepSeconds(0.5);
    const int held = bank.Value.Value();
    ASSERT_GE(held, need);

    HudPiggyBank* button = Hud().hud_PiggyBank.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject()->activeInHierarchy());
    ASSERT_TRUE(game.Tap(button->gameObject()));
    PopupPiggyBank* popup = WaitOpen<PopupPiggyBank>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Place(), InAppPurchaseLocation::hud);
    ASSERT_TRUE(popup->btn_Buy->interactable());

    const int cash = game.Data().Cash.Value();
    game.Store().answer = FakeStore::Answer::Pay;
    ASSERT_TRUE(game.Tap(popup->btn_Buy->gameObject()));
    game.StepSeconds(0.5);
    game.Store().Deliver();
    game.StepSeconds(1.5);
    EXPECT_EQ(game.Data().Cash.Value(), cash + held);
    EXPECT_EQ(bank.Value.Value(), 0);
    EXPECT_EQ(bank.Idx, 2);
    EXPECT_EQ(game.Analytics().Named("m_piggy_bank").size(), 1u);
}

// With a popup over the HUD the piggy button can't be seen: the gems fly to a substitute piggy at the
// button's place, which shows while they land and then fades; the next flight reuses it.
TEST_F(ShopHudRoadTest, GemsForAHiddenPiggyButtonLandOnASubstituteThatFades) {
    PiggyBankSystem& piggy = game.Root().PiggyBankSystem();
    game.Root().UISystem().OpenUI<PopupPiggyBank>();
    ASSERT_NE(WaitOpen<PopupPiggyBank>(), nullptr);
    ASSERT_FALSE(piggy.IsPiggyHudVisible());

    piggy.AddPiggyBankValue(3);
    eng::GameObject* clone = piggy.obj_PiggyClone.Get();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Name(), "PiggyBankClone");
    EXPECT_EQ(clone->transform()->Parent(), game.Root().UISystem().UIRootT());
    const eng::Canvas* canvas = clone->GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, PiggyBankSystem::kSubstituteSortingOrder);
    const eng::Vector3 at = clone->transform()->Position();
    EXPECT_FLOAT_EQ(at.x, Hud().hud_PiggyBank->vec3_piggyPos.x);
    EXPECT_FLOAT_EQ(at.y, Hud().hud_PiggyBank->vec3_piggyPos.y);

    const eng::CanvasGroup* group = clone->GetComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    game.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(group->alpha, 1.f) << "in over 0.2 s";
    // Three icons: it holds 0.3 + 1.1 - 0.2 + 0.14 s, then fades over 0.2 s.
    game.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.f) << "still there while the icons land";
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);

    piggy.AddPiggyBankValue(1);
    EXPECT_EQ(piggy.obj_PiggyClone.Get(), clone) << "one substitute, kept";
}

} // namespace
