/*
 * Boots a game with the SDL renderer attached, walks through the shop's screens one after another
 * and saves them as PNG files. The state the screens draw from is set up first: chapter, opened
 * contents and piggy bank value. After that the steps mostly repeat a pattern: open a screen with
 * a callback that fills it, call the shot helper, close or hide the screen and let half a second
 * pass so that it is gone from the next picture. The pictures are not compared with reference
 * images, so a wrong layout alone does not fail the test.
 */
#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/data/MissionData.h"
#include "game/data/PiggyBankData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemBannerPackage.h"
#include "game/shop/screens/ItemBannerPackage_Contract.h"
#include "game/shop/screens/ItemBannerPackage_Gem.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/shop/screens/PagePiggyBankInfo.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/PopupGuideCurrency.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/shop/screens/PopupPiggyBank.h"
#include "game/shop/screens/PopupPurchaseFeedback.h"
#include "game/shop/screens/PopupSubscribePackage.h"
#include "game/shop/screens/PopupTimeInfo.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"
#include "support/game/ShotSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Draws the shop's screens through the real renderer into PNGs: each screen opens and draws. Set
// PELLORIN_SHOP_SCREENSHOTS to a folder to keep them for a person to look at; else they go to a temporary one.
TEST(ShopScreenshots, TheShopPagePackagePopupPiggyBankSubscriptionsAdFreeAndBanners) {
    eng::TempDir scratch;
    const char* folder = std::getenv("PELLORIN_SHOP_SCREENSHOTS");
    // An empty variable counts as unset. The null check has to come first, because getenv returns
    // null for a variable that does not exist.
    const std::filesystem::path out =
        folder != nullptr && *folder != '\0' ? std::filesystem::path(folder) : scratch.Path();
    gametest::GameHarness game;
    const eng::SdlRenderer::Options options = gametest::ShotRendererOptions();
    auto renderer = std::make_unique<eng::SdlRenderer>(options);
    // The renderer goes in before Boot, so it is already in place when the first frames run. The
    // service gets a plain pointer; ownership stays with the unique_ptr in this test.
    game.Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
    ASSERT_TRUE(game.Boot());
    // The stage must exist and the loading cover must be inactive, or the cover would lie over the
    // first pictures.
    ASSERT_TRUE(game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    }));
    game.Root().UISystem().ClosePopupAll();
    gametest::UseShotLanguage(game);
    // The state is written straight into the data and systems instead of being reached by play. It
    // has to be in place before the HUD's package group is refreshed below, so that the refresh
    // works from these values.
    game.Data().CurMode->StageData.Missiondata.Chapter.SetValue(3);
    game.Root().ContentsOpenSystem().SetContentsOpen(ConfigEnums::E_CONTENTS_OPEN::SHOP);
    game.Root().ContentsOpenSystem().SetContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_PIGGYBANK);
    game.Data().Piggybankdata.Value.SetValue(80);
    game.Root().UISystem().ClosePopupAll();
    game.Root().UISystem().GetUI<HUDTotal>()->RefreshPackageGroup();
    game.StepSeconds(1.0);
    // Takes one picture of whatever is on screen. The second stepped first gives a screen that was
    // just opened, or a tab that was just switched, time to settle. The file name is added to the
    // checks, so a failure tells which screen it was.
    auto shot = [&](const std::string& name) {
        game.StepSeconds(1.0);
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    };
    shot("hud.png");
    UISystem& ui = game.Root().UISystem();
    ui.OpenUI<PageShop>([](PageShop* page) { page->SetOpenPage(PageShop::E_SHOP_PAGE::GEM, false, false); });
    shot("shop_gem.png");
    // The shop page stays open while its tabs change, so nothing is closed between these pictures.
    // The handler takes a plain int, hence the cast from the page enum.
    ui.GetUI<PageShop>()->OnClick_Toggle(static_cast<int>(PageShop::E_SHOP_PAGE::PACKAGE));
    shot("shop_package.png");
    ui.GetUI<PageShop>()->OnClick_Toggle(static_cast<int>(PageShop::E_SHOP_PAGE::TIMES));
    shot("shop_times.png");
    // Opens while the shop page is still on its TIMES tab, and is closed again before the page
    // moves on to TRADE.
    ui.OpenUI<PopupTimeInfo>([](PopupTimeInfo* popup) { popup->SetInfo(12); });
    shot("popup_time_info.png");
    ui.CloseUI<PopupTimeInfo>();
    game.StepSeconds(0.5);
    ui.GetUI<PageShop>()->OnClick_Toggle(static_cast<int>(PageShop::E_SHOP_PAGE::TRADE));
    shot("shop_trade.png");
    ui.GetUI<PageShop>()->Hide();
    game.StepSeconds(0.5);
    ui.OpenUI<PopupPurchaseFeedback>([](PopupPurchaseFeedback* popup) { popup->SetInfo(100, false); });
    shot("popup_purchase_feedback.png");
    ui.CloseUI<PopupPurchaseFeedback>();
    game.StepSeconds(0.5);
    ui.OpenUI<PopupGuideCurrency>([](PopupGuideCurrency* popup) { popup->SetInfo(ConfigEnums::CurrencyID::Key); });
    shot("popup_guide_currency.png");
    ui.CloseUI<PopupGuideCurrency>();
    game.StepSeconds(0.5);
    ui.OpenUI<PagePiggyBankInfo>();
    shot("page_piggy_info.png");
    ui.CloseUI<PagePiggyBankInfo>();
    game.StepSeconds(0.5);
    ui.OpenUI<PopupPackage>([](PopupPackage* popup) { popup->SetPackage(100, InAppPurchaseLocation::popup); });
    shot("popup_package.png");
    // The offer popup outlives a close-all; the next screens must not be drawn behind it.
    ui.GetUI<PopupPackage>()->Hide();
    ui.ClosePopupAll();
    game.StepSeconds(0.5);
    // The new chapter's offer: two cards in the same popup.
    ui.OpenUI<PopupPackage>([](PopupPackage* popup) {
        // Both cards are handed over in one SetPackages call, where the earlier picture passed a
        // single index to SetPackage.
        popup->SetPackages({static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_CURRENCY_2X),
                            static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_MERGE_CURRENCY_2X)},
                           InAppPurchaseLocation::popup);
    });
    shot("popup_chapter_offer.png");
    ui.GetUI<PopupPackage>()->Hide();
    ui.ClosePopupAll();
    game.StepSeconds(0.5);
    ui.OpenUI<PopupPiggyBank>([](PopupPiggyBank* popup) { popup->SetPlace(InAppPurchaseLocation::hud); });
    shot("popup_piggy.png");
    ui.ClosePopupAll();
    game.StepSeconds(0.5);
    // The review build opens every content, so both subscription cards can be drawn.
    game.Root().IsIOS_IAP_Review = true;
    // Set before the popup opens, so that the popup is filled with this subscription already
    // recorded.
    game.Root().ShopSystem().SetSubscribePackage(110);
    ui.OpenUI<PopupSubscribePackage>([](PopupSubscribePackage* popup) {
        popup->SetInfo(PopupSubscribePackage::kAllPackages, InAppPurchaseLocation::hud);
        popup->SortPackage(111);
    });
    shot("popup_subscribe.png");
    ui.ClosePopupAll();
    game.StepSeconds(0.5);
    ui.OpenUI<PageAdsPackage>([](PageAdsPackage* page) { page->SetInfo(InAppPurchaseLocation::hud); });
    shot("page_ads_package.png");
    ui.GetUI<PageAdsPackage>()->Hide();
    game.StepSeconds(0.5);
    // The banners as a screen would embed them, one above the other.
    auto& assets = game.Engine().Service<eng::AssetService>();
    // The banners are not opened through UISystem but instantiated straight under the UI root, so
    // the test itself has to fill and place them.
    eng::Transform* parent = ui.UIRootT();
    eng::GameObject* banner = assets.Instantiate("UI/Item/ItemBannerPackage", parent);
    eng::GameObject* gem = assets.Instantiate("UI/Item/ItemBannerPackage_Gem", parent);
    eng::GameObject* contract = assets.Instantiate("UI/Item/ItemBannerPackage_Contract", parent);
    // Stops here if a prefab could not be instantiated, since the calls below dereference all
    // three pointers.
    ASSERT_TRUE(banner != nullptr && gem != nullptr && contract != nullptr);
    banner->GetComponent<ItemBannerPackage>()->SetInfo(106, {});
    gem->GetComponent<ItemBannerPackage_Gem>()->SetInfo(4, {});
    contract->GetComponent<ItemBannerPackage_Contract>()->SetInfo({});
    // Only two banners are moved, to y 300 and y -300; the gem banner keeps the position it was
    // instantiated with. The reference form of dynamic_cast throws std::bad_cast if a banner's
    // root is not a RectTransform.
    dynamic_cast<eng::RectTransform&>(*banner->transform()).SetAnchoredPosition(eng::Vector2(0, 300));
    dynamic_cast<eng::RectTransform&>(*contract->transform()).SetAnchoredPosition(eng::Vector2(0, -300));
    shot("banners.png");
    // The renderer is declared after the game and is therefore destroyed before it. Detaching it
    // here keeps the service from holding a dangling pointer while the game shuts down.
    game.Engine().Service<eng::RenderService>().SetRenderer(nullptr);
}

} // namespace
