/*
 * Opens the platform screens in a running game and saves each one as a PNG through an offscreen
 * SDL renderer. The checks are that a screen opens and that a file with content is written; the
 * picture itself is not compared with anything. Both tests attach the renderer before the boot,
 * wait for the playable world, clear the popups and then take their shots in turn. The renderer is
 * handed over as a raw pointer, so each test detaches it at its end.
 */
#include "engine/core/Engine.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Toggle.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/screens/PageCrossPromotion.h"
#include "game/platform/screens/PopupOption.h"
#include "game/platform/screens/PopupReview.h"
#include "game/platform/screens/PopupSaveLoad.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/world/screens/HUDTotal.h"
#include "sdk/LocalSignInDialog.h"
#include "sdk/PlatformServices.h"
#include "sdk/StoreReview.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Draws the platform's screens through the real renderer into PNGs: each screen opens and draws. Set
// PELLORIN_PLATFORM_SCREENSHOTS to a folder to keep them for a person to look at; else they go to a temporary
// one.
TEST(PlatformScreenshots, TheCrossPromotionTabsOptionsReviewAndTheStoresReviewDialog) {
    // Deletes nothing the person asked to keep: this folder is only the fallback, used when the
    // variable is unset or empty.
    eng::TempDir scratch;
    const char* folder = std::getenv("PELLORIN_PLATFORM_SCREENSHOTS");
    const std::filesystem::path out =
        folder != nullptr && *folder != '\0' ? std::filesystem::path(folder) : scratch.Path();
    // Accepts every launch and opens nothing, so the run does not start a browser.
    eng::SetUrlLauncher([](const std::vector<std::string>&) { return true; });
    gametest::GameHarness game;
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    // Created after the harness and therefore destroyed before it, which is why the service has to
    // drop its pointer at the end of the test.
    auto renderer = std::make_unique<eng::SdlRenderer>(options);
    game.Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
    // Set before Boot so that the review button later has a dialog to show instead of the store
    // page.
    game.Engine().Service<sdk::PlatformServices>().DesktopReview().SetDialog({});
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf() && game.Root().UISystem().GetUI<HUDTotal>() != nullptr;
    }));
    // Popups that opened by themselves at the start would cover the screens to be drawn.
    game.Root().UISystem().ClosePopupAll();
    game.StepSeconds(1.0);
    // Plays one second first, so that opening animations can move on before the picture is taken.
    // A failed shot is reported with its name and the remaining screens are still drawn.
    auto shot = [&](const std::string& name) {
        game.StepSeconds(1.0);
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        // With an error code the size query does not throw when the file is missing.
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    };
    UISystem& ui = game.Root().UISystem();
    game.Root().UISystem().GetUI<HUDTotal>()->OnClick_CrossPromotion();
    ASSERT_TRUE(game.StepUntil([&ui] { return ui.isOpenUI<PageCrossPromotion>(); }));
    shot("crosspromotion_tycoon.png");
    PageCrossPromotion* page = ui.GetUI<PageCrossPromotion>();
    ASSERT_NE(page, nullptr);
    // The first tab was already drawn when the page opened; these two are reached by switching
    // their toggles on, with the enum value as the index into the list.
    for (const auto tab : {PageCrossPromotion::CPTab::Casual, PageCrossPromotion::CPTab::Quillon}) {
        page->list_toggle[static_cast<size_t>(tab)]->SetIsOn(true);
        shot(std::string("crosspromotion_") + PageCrossPromotion::TabName(tab) + ".png");
    }
    page->Hide();
    game.StepSeconds(0.5);
    ui.OpenUI<PopupOption>();
    shot("popup_option.png");
    ui.ClosePopupAll();
    game.StepSeconds(0.5);
    ui.OpenUI<PopupReview>();
    shot("popup_review.png");
    // Calls the handler directly instead of tapping, as only the dialog that follows is of
    // interest here.
    ui.GetUI<PopupReview>()->OnClickReview();
    shot("review_dialog.png");
    // The renderer goes away before the game does, so the service must not keep pointing to it
    // during the harness's own shutdown.
    game.Engine().Service<eng::RenderService>().SetRenderer(nullptr);
    // The launcher is not part of the harness, so it is put back for the tests that follow.
    eng::SetUrlLauncher({});
}

// The cloud save screen, and the local accounts' sign-in dialog its Google button opens.
TEST(PlatformScreenshots, TheCloudSaveScreenAndTheSignInDialog) {
    eng::TempDir scratch;
    const char* folder = std::getenv("PELLORIN_PLATFORM_SCREENSHOTS");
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
               !loading->gameObject()->activeSelf() && game.Root().UISystem().GetUI<HUDTotal>() != nullptr;
    }));
    // The desktop accounts with their real dialog, in place of the harness's scripted provider.
    auto& platform = game.Engine().Service<sdk::PlatformServices>();
    platform.SetGoogleSignIn(nullptr);
    // Set by the wrapper below once the game asks for an account. It lives in the test because the
    // wrapper holds it by reference.
    bool asked = false;
    const sdk::LocalAccounts::Dialog real =
        sdk::LocalSignInDialog::Make([] { return sdk::LocalSignInDialog::Texts{}; });
    // Wraps the real dialog to learn when it is asked for, then passes the answer callback on
    // untouched, so the dialog still opens as usual. The real dialog is captured by value and
    // stays valid inside the wrapper.
    platform.DesktopAccounts().SetDialog([&asked, real](std::function<void(sdk::LocalAccounts::DialogAnswer)> answer) {
        asked = true;
        real(std::move(answer));
    });
    UISystem& ui = game.Root().UISystem();
    ui.ClosePopupAll();
    game.StepSeconds(1.0);
    auto shot = [&](const std::string& name) {
        game.StepSeconds(1.0);
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    };
    ui.OpenUI<PopupSaveLoad>();
    ASSERT_TRUE(game.StepUntil([&ui] { return ui.isOpenUI<PopupSaveLoad>(); }));
    shot("popup_saveload.png");
    PopupSaveLoad* screen = ui.GetUI<PopupSaveLoad>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(game.Tap(screen->btn_Google->gameObject()));
    // The tap alone does not prove that the dialog was requested, so the test steps until the flag
    // is set; a shot taken earlier could show only the save screen.
    ASSERT_TRUE(game.StepUntil([&asked] { return asked; }));
    shot("signin_dialog.png");
    game.Engine().Service<eng::RenderService>().SetRenderer(nullptr);
}

} // namespace
