#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ShopData.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/Hud_ItemPacakge.h"
#include "game/shop/screens/ItemShopPackage_Subscribe.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/shop/screens/PopupSubscribePackage.h"
#include "game/world/screens/HUDTotal.h"

#include "game/managers/ManagerScreenSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using gametest::FakeStore;

constexpr int kLegacyTicket = 110;
constexpr int kBattle = 111; // 30 days, 300 gems at once, 50 gems a day
constexpr int kBattleDailyGems = 50;
constexpr int kDay = 86400;

// The subscription popup and the ad-free page over the shipped rows, with every content open (as the store's
// review build has it) so that the cards may show.
class ShopSubscribeScreensTest : public managertest::ManagerScreenFixture {
protected:
    static bool Visible(const eng::Component* c) { return Shown(c); }
    void SetUp() override {
        ManagerScreenFixture::SetUp();
        game.Root().IsIOS_IAP_Review = true;
        game.Store().answer = FakeStore::Answer::Pay;
    }
    ShopSystem& Shop() { return game.Root().ShopSystem(); }
    PopupSubscribePackage* OpenSubscribe(int target, InAppPurchaseLocation place, int first = -1) {
        return Open<PopupSubscribePackage>([=](PopupSubscribePackage* p) {
            p->SetInfo(target, place);
            if (first >= 0) {
                p->SortPackage(first);
            }
        });
    }
    static ItemShopPackage_Subscribe* Card(PopupSubscribePackage& popup, int idx) {
        for (ItemShopPackage_Subscribe* card : popup.Cards()) {
            if (card->GetPackageIdx() == idx) {
                return card;
            }
        }
        return nullptr;
    }
    int RemainSeconds(int idx) { return Shop().GetSubscribeRemainTime(idx); }
    // purchased -1: the event need not say.
    bool OpenEventSent(int idx, const std::string& place, int purchased) {
        for (const auto& e : game.Analytics().EventsNamed("m_purchase_popup_open")) {
            const auto& p = e.parameters;
            auto has = [&p](const VsParameter& v) { return std::find(p.begin(), p.end(), v) != p.end(); };
            if (has(VsParameter("idx", idx)) && has(VsParameter("place", place)) &&
                (purchased < 0 || has(VsParameter("is_purchased", purchased)))) {
                return true;
            }
        }
        return false;
    }
    // Buys by tapping, answers once the store has.
    void TapAndSettle(const eng::Ref<eng::Button>& button) {
        ASSERT_TRUE(Tap(button));
        game.StepSeconds(0.5);
    }
};

// From the HUD every card is bound and the tapped one leads; the old ad-ticket card stays away while it
// does not run, and a new player sees the battle card for sale.
TEST_F(ShopSubscribeScreensTest, TheHudOpensEveryCardWithTheTappedOneFirst) {
    PopupSubscribePackage* popup =
        OpenSubscribe(PopupSubscribePackage::kAllPackages, InAppPurchaseLocation::hud, kBattle);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Cards().size(), 2u);
    EXPECT_EQ(popup->Cards()[0]->GetPackageIdx(), kBattle);
    EXPECT_EQ(popup->Cards()[0]->transform()->GetSiblingIndex(), 0);
    ItemShopPackage_Subscribe* battle = Card(*popup, kBattle);
    EXPECT_TRUE(Visible(battle));
    EXPECT_FALSE(Visible(Card(*popup, kLegacyTicket)));
    EXPECT_TRUE(Shown(battle->btn_Purchase));
    EXPECT_FALSE(Shown(battle->btn_Purchase_Plus));
    EXPECT_FALSE(Shown(battle->btn_DailyReward));
    EXPECT_FALSE(TextOf(battle->text_Price).empty());
    EXPECT_EQ(TextOf(battle->text_Price), TextOf(battle->text_Price_Plus));
    EXPECT_NE(TextOf(battle->text_PurchaseTime).find(ProjectUtility::GetTimeStringFormattingShort(30 * kDay)),
              std::string::npos);
    EXPECT_EQ(TextOf(battle->text_Plus_Add),
              "+" + ProjectUtility::GetTimeStringFormattingShort(Shop().package_subscribe_add_time * kDay));
    EXPECT_TRUE(OpenEventSent(kBattle, "hud", 0));

    // Sorting again by the other package puts it first.
    popup->SortPackage(kLegacyTicket);
    EXPECT_EQ(popup->Cards()[0]->GetPackageIdx(), kLegacyTicket);
    EXPECT_EQ(popup->Cards()[1]->GetPackageIdx(), kBattle);
}

// The battle screen's tips ask for the battle subscription alone, at the battle place.
TEST_F(ShopSubscribeScreensTest, ATargetShowsOnlyItsCard) {
    PopupSubscribePackage* popup = OpenSubscribe(kBattle, InAppPurchaseLocation::battle);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Visible(Card(*popup, kBattle)));
    EXPECT_FALSE(Visible(Card(*popup, kLegacyTicket)));
    EXPECT_EQ(Card(*popup, kBattle)->Location(), InAppPurchaseLocation::battle);
    EXPECT_TRUE(OpenEventSent(kBattle, "battle", 0));
}

// Buying starts the window, then the daily reward pays once a day and the "plus" buy lengthens the window.
TEST_F(ShopSubscribeScreensTest, BuyingThenTakingTheDailyRewardOnce) {
    PopupSubscribePackage* popup = OpenSubscribe(kBattle, InAppPurchaseLocation::battle);
    ASSERT_NE(popup, nullptr);
    ItemShopPackage_Subscribe* card = Card(*popup, kBattle);
    TapAndSettle(card->btn_Purchase);
    ASSERT_TRUE(Shop().IsSubscribePackageActiveCheck(kBattle));
    EXPECT_TRUE(card->IsBuy());
    EXPECT_FALSE(Shown(card->btn_Purchase));
    EXPECT_TRUE(Shown(card->btn_Purchase_Plus));
    ASSERT_TRUE(Shown(card->btn_DailyReward));
    EXPECT_TRUE(card->btn_DailyReward->interactable());
    EXPECT_TRUE(ShownObject(card->obj_DailyReward_Reddot));
    EXPECT_EQ(TextOf(card->text_DailyReward), ProjectUtility::GetLocal("str_daily_reward_claim"));
    EXPECT_FALSE(TextOf(card->text_DailyReward_Remain).empty());

    const int before = Data().Cash.Value();
    card->OnClick_DailyReward();
    card->OnClick_DailyReward(); // a second take the same day pays nothing
    EXPECT_EQ(Data().Cash.Value(), before + kBattleDailyGems);
    EXPECT_EQ(game.Analytics().EventsNamed("m_subscribe_reward").size(), 1u);
    EXPECT_FALSE(card->btn_DailyReward->interactable());
    EXPECT_FALSE(ShownObject(card->obj_DailyReward_Reddot));
    EXPECT_EQ(TextOf(card->text_DailyReward), ProjectUtility::GetTimeStringFormattingShort(
                                                  ProjectUtility::GetNextResetRemainTime(TimeSystem::GetCurTime())));
}

// The "plus" buy: a paid one adds the window plus the extra days and uses the flag up; a refused one changes
// nothing and leaves no flag behind for the next purchase.
TEST_F(ShopSubscribeScreensTest, ThePlusPurchaseAddsItsDaysOnlyWhenPaid) {
    struct Case {
        FakeStore::Answer answer;
        bool extended;
    };
    const Case cases[] = {
        {FakeStore::Answer::Decline, false}, {FakeStore::Answer::Cancel, false}, {FakeStore::Answer::Pay, true}};
    PopupSubscribePackage* popup = OpenSubscribe(kBattle, InAppPurchaseLocation::hud);
    ASSERT_NE(popup, nullptr);
    ItemShopPackage_Subscribe* card = Card(*popup, kBattle);
    TapAndSettle(card->btn_Purchase);
    ASSERT_TRUE(Shown(card->btn_Purchase_Plus));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        game.Root().UISystem().ClosePopupAll();
        popup = OpenSubscribe(kBattle, InAppPurchaseLocation::hud);
        ASSERT_NE(popup, nullptr);
        card = Card(*popup, kBattle);
        const int before = RemainSeconds(kBattle);
        game.Store().answer = c.answer;
        TapAndSettle(card->btn_Purchase_Plus);
        EXPECT_FALSE(Shop().IsPurchaseSubscribeAddTime);
        const int gained = RemainSeconds(kBattle) - before;
        if (c.extended) {
            EXPECT_NEAR(gained, 30 * kDay + Shop().package_subscribe_add_time * kDay, 5);
        } else {
            EXPECT_NEAR(gained, 0, 5);
        }
    }
}

// The old ad-ticket subscription is never sold again; while a bought one runs its daily reward still pays.
TEST_F(ShopSubscribeScreensTest, TheOldTicketCardOnlyPaysItsDailyReward) {
    Shop().SetSubscribePackage(kLegacyTicket);
    ASSERT_TRUE(Shop().IsSubscribePackageActiveCheck(kLegacyTicket));
    PopupSubscribePackage* popup = OpenSubscribe(PopupSubscribePackage::kAllPackages, InAppPurchaseLocation::hud);
    ASSERT_NE(popup, nullptr);
    ItemShopPackage_Subscribe* card = Card(*popup, kLegacyTicket);
    ASSERT_TRUE(Visible(card));
    EXPECT_FALSE(Shown(card->btn_Purchase));
    EXPECT_FALSE(Shown(card->btn_Purchase_Plus));
    ASSERT_TRUE(Shown(card->btn_DailyReward));
    card->OnClick_DailyReward();
    ASSERT_NE(Shop().GetSubscribePackageData(kLegacyTicket), nullptr);
    EXPECT_TRUE(Shop().GetSubscribePackageData(kLegacyTicket)->Isreward);
}

// Tapping the HUD's battle subscription button opens the subscription popup with that card first.
TEST_F(ShopSubscribeScreensTest, TheHudButtonOpensTheSubscriptionPopup) {
    HUDTotal* hud = game.Root().UISystem().GetUI<HUDTotal>();
    ASSERT_NE(hud, nullptr);
    Hud_ItemPacakge* button = nullptr;
    for (Hud_ItemPacakge* b : hud->GetComponentsInChildren<Hud_ItemPacakge>(true)) {
        if (b->PackageIdx() == kBattle) {
            button = b;
        }
    }
    ASSERT_NE(button, nullptr);
    button->OnClick_Pack();
    ASSERT_TRUE(game.StepUntil([this] { return Opened<PopupSubscribePackage>() != nullptr; }, 120));
    game.StepSeconds(0.2);
    PopupSubscribePackage* popup = Opened<PopupSubscribePackage>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Cards().front()->GetPackageIdx(), kBattle);
    EXPECT_EQ(Card(*popup, kBattle)->Location(), InAppPurchaseLocation::hud);
}

// The ad-free page: the week and the lasting offer, the time left while ad-free runs, and the page goes once
// ad-free is for good.
TEST_F(ShopSubscribeScreensTest, TheAdFreePageSellsTheWeekThenForGood) {
    PageAdsPackage* page = Open<PageAdsPackage>([](PageAdsPackage* p) { p->SetInfo(InAppPurchaseLocation::shop); });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->text_Day_7), "+" + ProjectUtility::GetTimeStringFormattingShort(7 * kDay));
    EXPECT_EQ(TextOf(page->text_Day_30), ProjectUtility::GetLocal("str_permanence"));
    EXPECT_FALSE(TextOf(page->text_Price_7).empty());
    EXPECT_FALSE(TextOf(page->text_Price_30).empty());
    EXPECT_FALSE(ShownObject(page->obj_Remain));
    EXPECT_TRUE(page->btn_Purchase_7->interactable());
    EXPECT_TRUE(OpenEventSent(PageAdsPackage::kAdFreePackage, "shop", -1));

    int heard = 0;
    page->SetInfo(InAppPurchaseLocation::shop, [&heard] { ++heard; });
    TapAndSettle(page->btn_Purchase_7);
    EXPECT_EQ(heard, 1);
    ASSERT_TRUE(Shop().IsAdFreeActive());
    EXPECT_FALSE(Shop().IsAdFreePermanent());
    EXPECT_EQ(Opened<PageAdsPackage>(), page);
    ASSERT_TRUE(ShownObject(page->obj_Remain));
    // The block redraws once a second, so it may read a second more than now.
    const int left = Shop().GetAdFreeRemainTime();
    const std::string shown = TextOf(page->text_Remain);
    EXPECT_TRUE(shown == ProjectUtility::GetLocalFormat("str_shop_remaining_effect_time",
                                                        ProjectUtility::GetTimeStringFormattingAdjacent(left)) ||
                shown == ProjectUtility::GetLocalFormat("str_shop_remaining_effect_time",
                                                        ProjectUtility::GetTimeStringFormattingAdjacent(left + 1)))
        << shown;
    EXPECT_GT(left, 6 * kDay);

    game.Root().UISystem().ClosePopupAll();
    page = Open<PageAdsPackage>(
        [&heard](PageAdsPackage* p) { p->SetInfo(InAppPurchaseLocation::shop, [&heard] { ++heard; }); });
    ASSERT_NE(page, nullptr);
    TapAndSettle(page->btn_Purchase_30);
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(Shop().IsAdFreePermanent());
    EXPECT_TRUE(Closed<PageAdsPackage>());
}

} // namespace
