#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/data/MissionData.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemShopPackage.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/shop/screens/ShopContents_Package.h"
#include "game/shop/screens/ShopPackageList.h"

#include "game/managers/ManagerScreenSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The package cards of the shop's package tab, over the shipped package rows.
class ShopPackageScreensTest : public managertest::ManagerScreenFixture {
protected:
    std::vector<int> Listed(int place) {
        std::vector<int> out;
        for (const Shop_InfoData* row : game.Root().ShopPackageSystem().GetShopPackageInfos(place)) {
            out.push_back(row->_index);
        }
        return out;
    }
    static std::vector<int> Indexes(const ShopPackageList& list) {
        std::vector<int> out;
        for (ItemShopPackage* card : list.Cards()) {
            out.push_back(card->GetPackageIdx());
        }
        return out;
    }
};

// A package that grants no goods (the interstitial-free one) says what it does where others show rewards; a
// package with goods shows them and no such line.
TEST_F(ShopPackageScreensTest, ACardWithoutGoodsSaysWhatItDoes) {
    Stage().Missiondata.Chapter.SetValue(4); // the interstitial-free package is sold from chapter 4
    PageShop* shop = Open<PageShop>([](PageShop* s) { s->SetOpenPage(PageShop::E_SHOP_PAGE::PACKAGE, false, false); });
    ASSERT_NE(shop, nullptr);
    auto* tab = dynamic_cast<ShopContents_Package*>(shop->Page(PageShop::E_SHOP_PAGE::PACKAGE));
    ASSERT_NE(tab, nullptr);
    game.StepSeconds(0.5);
    ItemShopPackage* bare = nullptr;
    ItemShopPackage* goods = nullptr;
    for (ItemShopPackage* card : tab->PackageList()->Cards()) {
        if (card->GetPackageIdx() == 152) {
            bare = card;
        } else if (goods == nullptr) {
            goods = card;
        }
    }
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(goods, nullptr);
    EXPECT_TRUE(Shown(bare->text_Desc));
    EXPECT_EQ(TextOf(bare->text_Desc), ProjectUtility::GetLocal("str_shop_package_desc_152"));
    EXPECT_FALSE(Shown(goods->text_Desc));
}

// The interstitial-free package first, then the legend manager's, then by index.
TEST_F(ShopPackageScreensTest, TheCardsSortKey) {
    std::vector<int> packages = {105, 151, 101, 152};
    std::sort(packages.begin(), packages.end(),
              [](int a, int b) { return ShopPackageList::SortKey(a) < ShopPackageList::SortKey(b); });
    EXPECT_EQ(packages, (std::vector<int>{152, 151, 101, 105}));
}

// The tab shows one card per listed package, in order after the ad-free offer, however often it is redrawn
// while the cards are still being made.
TEST_F(ShopPackageScreensTest, TheTabMakesOneCardPerPackage) {
    const std::vector<int> listed = Listed(ShopContents_Package::kShopPlace);
    ASSERT_FALSE(listed.empty());
    PageShop* shop = Open<PageShop>([](PageShop* s) { s->SetOpenPage(PageShop::E_SHOP_PAGE::PACKAGE, false, false); });
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->curPage, PageShop::E_SHOP_PAGE::PACKAGE);
    auto* tab = dynamic_cast<ShopContents_Package*>(shop->Page(PageShop::E_SHOP_PAGE::PACKAGE));
    ASSERT_NE(tab, nullptr);
    ShopPackageList* list = tab->PackageList();
    ASSERT_NE(list, nullptr);
    list->Redraw(); // a second request while the first cards are on their way
    game.StepSeconds(0.5);
    EXPECT_EQ(list->LoadingCount(), 0u);
    const std::vector<int> cards = Indexes(*list);
    EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), cards.size()) << "one card per package";
    std::vector<int> expected = listed;
    std::stable_sort(expected.begin(), expected.end(),
                     [](int a, int b) { return ShopPackageList::SortKey(a) < ShopPackageList::SortKey(b); });
    EXPECT_EQ(cards, expected);
    ItemShopPackage* first = list->Cards().front();
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_FALSE(TextOf(first->text_Name).empty());
    EXPECT_FALSE(ShownObject(tab->obj_SoldOut));

    // A redraw with nothing changed keeps the same cards.
    list->Redraw();
    game.StepSeconds(0.2);
    EXPECT_EQ(Indexes(*list), expected);
}

// The currency-double card cycles through the icons of the open currency facilities, and stops when hidden;
// other cards keep still.
TEST_F(ShopPackageScreensTest, TheCurrencyDoubleCardCyclesItsIcons) {
    game.Root().IsIOS_IAP_Review = true; // every package's content open
    const std::vector<eng::Sprite*> icons = ItemShopPackage::CycleIcons();
    ASSERT_GE(icons.size(), 2u);
    struct Case {
        int packageIdx;
        bool cycles;
    };
    for (const Case& c : {Case{101, true}, Case{100, false}}) {
        SCOPED_TRACE(c.packageIdx);
        game.Root().UISystem().ClosePopupAll();
        game.StepSeconds(0.5);
        PopupPackage* popup =
            Open<PopupPackage>([&c](PopupPackage* p) { p->SetPackage(c.packageIdx, InAppPurchaseLocation::popup); });
        ASSERT_NE(popup, nullptr);
        game.StepSeconds(0.3);
        ASSERT_EQ(popup->Cards().size(), 1u);
        ItemShopPackage* card = popup->Cards().front();
        EXPECT_EQ(card->IsIconCycling(), c.cycles);
        if (!c.cycles) {
            continue;
        }
        eng::Sprite* first = card->img_RewardIcon_Ani->sprite();
        EXPECT_EQ(first, icons[0]);
        game.StepSeconds(ItemShopPackage::kIconHold + 2 * ItemShopPackage::kIconFade + 0.2);
        EXPECT_EQ(card->img_RewardIcon_Ani->sprite(), icons[1]);
        card->gameObject()->SetActive(false);
        EXPECT_FALSE(card->IsIconCycling());
    }
}

// The offer popup is as tall as the cards it shows (one offer, or the two of a new chapter), every card inside
// it, and each card's old price beside the new one is written as the store writes prices, sign and all.
TEST_F(ShopPackageScreensTest, TheOfferPopupFitsItsCardsAndWritesTheOldPriceAsTheStoreDoes) {
    constexpr int kCurrency2x = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_CURRENCY_2X);
    constexpr int kMergeCurrency2x = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_MERGE_CURRENCY_2X);
    Stage().Missiondata.Chapter.SetValue(3); // the chapter whose offer holds both
    struct Case {
        std::vector<int> packages;
        // The store sells both at $1.99, 60 % off.
        const char* before;
    };
    const Case cases[] = {{{kCurrency2x}, "$4.98"}, {{kCurrency2x, kMergeCurrency2x}, "$4.98"}};
    float heights[2] = {0.f, 0.f};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.packages.size());
        game.Root().UISystem().ClosePopupAll();
        if (PopupPackage* open = game.Root().UISystem().GetUI<PopupPackage>()) {
            open->Hide();
        }
        game.StepSeconds(0.5);
        PopupPackage* popup =
            Open<PopupPackage>([&c](PopupPackage* p) { p->SetPackages(c.packages, InAppPurchaseLocation::popup); });
        ASSERT_NE(popup, nullptr);
        game.StepSeconds(1.0);
        ASSERT_EQ(popup->Cards().size(), c.packages.size());
        const auto* panel = dynamic_cast<const eng::RectTransform*>(popup->tr_Contents->Parent());
        ASSERT_NE(panel, nullptr);
        const eng::Rect outer = eng::RectTransformUtility::ScreenRect(panel, nullptr);
        heights[i] = outer.height;
        float cardsHeight = 0.f;
        for (ItemShopPackage* card : popup->Cards()) {
            const eng::Rect r = eng::RectTransformUtility::ScreenRect(
                dynamic_cast<const eng::RectTransform*>(card->transform()), nullptr);
            cardsHeight += r.height;
            EXPECT_TRUE(outer.XMin() <= r.XMin() && r.XMax() <= outer.XMax() && outer.YMin() <= r.YMin() &&
                        r.YMax() <= outer.YMax())
                << "card " << card->GetPackageIdx() << " outside the panel";
            ASSERT_TRUE(Shown(card->text_BeforePrice));
            EXPECT_EQ(TextOf(card->text_BeforePrice), c.before);
            EXPECT_TRUE(card->text_BeforePrice->strikethrough) << "the old price is crossed out";
            EXPECT_EQ(TextOf(card->text_Price), "$1.99");
        }
        // Room for the title and a margin, not for a card more.
        EXPECT_LT(outer.height - cardsHeight, cardsHeight / static_cast<float>(c.packages.size()))
            << "a panel of " << outer.height << " for cards of " << cardsHeight;
    }
    EXPECT_LT(heights[0], heights[1]);
}

// The offer popup's cards arrive a frame after it opens: no frame may show its panel before they are laid out
// in it (it used to show the first frame at the size made for two cards, then jump). Every frame that draws
// the panel draws it at the size it settles at, with every card inside it.
TEST_F(ShopPackageScreensTest, TheOfferPopupIsDrawnAtItsFinalSizeFromItsFirstFrame) {
    constexpr int kCurrency2x = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_CURRENCY_2X);
    constexpr int kMergeCurrency2x = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_MERGE_CURRENCY_2X);
    Stage().Missiondata.Chapter.SetValue(3);
    struct Case {
        const char* name;
        std::vector<int> packages;
    };
    const Case cases[] = {{"one offer", {100}}, {"a chapter's two", {kCurrency2x, kMergeCurrency2x}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (PopupPackage* open = UI().GetUI<PopupPackage>()) {
            open->Hide();
        }
        UI().ClosePopupAll();
        game.StepSeconds(0.5);
        const bool set = c.packages.size() > 1;
        UI().OpenUI<PopupPackage>([&c, set](PopupPackage* p) {
            if (set) {
                p->SetPackages(c.packages, InAppPurchaseLocation::popup);
            } else {
                p->SetPackage(c.packages.front(), InAppPurchaseLocation::popup);
            }
        });
        struct Drawn {
            int frame;
            eng::Rect panel;
            bool cardsInside;
        };
        std::vector<Drawn> drawn;
        for (int frame = 0; frame < 60; ++frame) {
            game.Step();
            PopupPackage* popup = UI().GetUI<PopupPackage>();
            const auto* panel =
                popup != nullptr ? dynamic_cast<const eng::RectTransform*>(popup->tr_Contents->Parent()) : nullptr;
            if (panel == nullptr || !popup->IsOpen() || !panel->gameObject()->activeInHierarchy()) {
                continue;
            }
            const eng::Rect outer = eng::RectTransformUtility::ScreenRect(panel, nullptr);
            bool inside = popup->Cards().size() == c.packages.size();
            for (ItemShopPackage* card : popup->Cards()) {
                const eng::Rect r = eng::RectTransformUtility::ScreenRect(
                    dynamic_cast<const eng::RectTransform*>(card->transform()), nullptr);
                inside = inside && outer.XMin() <= r.XMin() && r.XMax() <= outer.XMax() && outer.YMin() <= r.YMin() &&
                         r.YMax() <= outer.YMax();
            }
            drawn.push_back({frame, outer, inside});
        }
        ASSERT_FALSE(drawn.empty()) << "the panel never showed";
        const eng::Rect settled = drawn.back().panel;
        for (const Drawn& d : drawn) {
            EXPECT_NEAR(d.panel.height, settled.height, 0.5f) << "frame " << d.frame;
            EXPECT_NEAR(d.panel.width, settled.width, 0.5f) << "frame " << d.frame;
            EXPECT_TRUE(d.cardsInside) << "frame " << d.frame;
        }
    }
}

} // namespace
