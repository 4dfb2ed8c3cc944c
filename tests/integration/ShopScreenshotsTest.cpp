#include "engine/core/Engine.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "game/data/MissionData.h"
#include "game/data/PiggyBankData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/PageShop.h"
#include "game/shop/PopupPackage.h"
#include "game/shop/PopupPiggyBank.h"
#include "game/world_ui/ContentsOpenSystem.h"
#include "game/world_ui/HUDTotal.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Draws the shop's screens through the real renderer into PNGs: each screen opens and draws. Set
// PELLORIN_SHOP_SCREENSHOTS to a folder to keep them for a person to look at; else they go to a temporary one.
TEST(ShopScreenshots, TheShopPagePackagePopupAndPiggyBank) {
    eng::TempDir scratch;
    const char* folder = std::getenv("PELLORIN_SHOP_SCREENSHOTS");
    const std::filesystem::path out =
        folder != nullptr && *folder != '\0' ? std::filesystem::path(folder) : scratch.Path();
    gametest::GameHarness game;
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    auto renderer = std::make_unique<eng::SdlRenderer>(options);
    game.Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    }));
    game.Root().UISystem().ClosePopupAll();
    game.Data().CurMode->StageData.Missiondata.Chapter.SetValue(3);
    game.Root().ContentsOpenSystem().SetContentsOpen(ConfigEnums::E_CONTENTS_OPEN::SHOP);
    game.Root().ContentsOpenSystem().SetContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_PIGGYBANK);
    game.Data().Piggybankdata.Value.SetValue(80);
    game.Root().UISystem().ClosePopupAll();
    game.Root().HudTotal()->RefreshPackageGroup();
    game.StepSeconds(1.0);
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
    ui.GetUI<PageShop>()->OnClick_Toggle(static_cast<int>(PageShop::E_SHOP_PAGE::PACKAGE));
    shot("shop_package.png");
    ui.GetUI<PageShop>()->OnClick_Toggle(static_cast<int>(PageShop::E_SHOP_PAGE::TIMES));
    shot("shop_times.png");
    ui.GetUI<PageShop>()->Hide();
    game.StepSeconds(0.5);
    ui.OpenUI<PopupPackage>([](PopupPackage* popup) { popup->SetPackage(100, InAppPurchaseLocation::popup); });
    shot("popup_package.png");
    ui.ClosePopupAll();
    game.StepSeconds(0.5);
    ui.OpenUI<PopupPiggyBank>([](PopupPiggyBank* popup) { popup->SetPlace(InAppPurchaseLocation::hud); });
    shot("popup_piggy.png");
    game.Engine().Service<eng::RenderService>().SetRenderer(nullptr);
}

} // namespace
