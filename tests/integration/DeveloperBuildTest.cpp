// What a developer build adds and a shipped build must never hold: the cheat panel, its gesture, its assets and
// its labels. Every test here runs in both builds and asserts what that build must show.
#include "engine/assets/AssetService.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/samples/WorldSampleSave.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/PopupSniperEnter.h"
#include "game/sniper/screens/PopupSniperRecharge.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudGoods.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#ifdef PELLORIN_DEV_TOOLS
#include "game/devtools/CheatWindow.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using gametest::GameHarness;
using CID = ConfigEnums::CurrencyID;

#ifdef PELLORIN_DEV_TOOLS
// Lets one test body serve both builds: a check compares "is it there" with this constant, so a
// missing panel fails a developer build and a present one fails a shipped build. The app behind
// PELLORIN_APP must be built with the same setting as these tests.
constexpr bool kDeveloperBuild = true;
#else
constexpr bool kDeveloperBuild = false;
#endif

// Right across more than half the window, then down across more than half its height, in one stroke.
void SwipeOpen(GameHarness& game) {
    const eng::Vector2Int screen = eng::RenderService::Current()->ScreenSize();
    const float w = static_cast<float>(screen.x);
    const float h = static_cast<float>(screen.y);
    // Screen y grows upwards, so the stroke starts near the top left. On a 1000 by 500 window it
    // runs from (100, 450) to (700, 450) and then down to (700, 150), which is 60% of each side.
    const eng::Vector2 start{w * 0.1f, h * 0.9f};
    game.PointerDown(start);
    // The pointer stays down through both moves, since lifting it at the corner would make two
    // strokes.
    game.PointerMove({start.x + w * 0.6f, start.y}, 8);
    game.PointerMove({start.x + w * 0.6f, start.y - h * 0.6f}, 8);
    game.PointerUp();
    game.Step(2);
}

std::string ReadWhole(const std::string& path) {
    // Opening at the end makes tellg return the file's size. For a file that cannot be opened it
    // returns -1, which the next line turns into 0, so the caller gets an empty string and has to
    // check for it.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

TEST(DeveloperBuildTest, OnlyADeveloperBuildHasThePanelAndItsGesture) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Step(10);
    // The comparison works in both directions: the panel must exist in a developer build and be
    // null in a shipped one.
    EXPECT_EQ(game.Root().CheatWindow.Get() != nullptr, kDeveloperBuild);
    EXPECT_FALSE(game.Root().IsActiveCheatWindow()) << "the panel starts hidden";
    SwipeOpen(game);
    EXPECT_EQ(game.Root().IsActiveCheatWindow(), kDeveloperBuild);
    game.Root().SetCheatWindow(false);
    EXPECT_FALSE(game.Root().IsActiveCheatWindow());
    // Asking for the panel directly must do nothing in a shipped build, so the gesture is not the
    // only way in that is covered.
    game.Root().SetCheatWindow(true);
    EXPECT_EQ(game.Root().IsActiveCheatWindow(), kDeveloperBuild);
    // The component's type must be unregistered too, otherwise an asset naming it could still
    // create one.
    EXPECT_EQ(eng::ComponentRegistry::Instance().Has("CheatWindow"), kDeveloperBuild);
    EXPECT_FALSE(game.Root().IsIOS_IAP_Review) << "the shipped root template never turns the review mode on";
}

TEST(DeveloperBuildTest, OnlyADeveloperBuildCataloguesTheDeveloperAssets) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    const eng::AssetCatalogue& catalogue = game.Engine().Service<eng::AssetService>().Catalogue();
    // The address starts with a capital "Dev/", while the file's path below starts with "dev/".
    // The search is case-sensitive, so the two are told apart.
    EXPECT_EQ(catalogue.FindAddress("Dev/CheatWindow") != nullptr, kDeveloperBuild);
    int developerEntries = 0;
    for (const eng::AssetKind kind : {eng::AssetKind::Template, eng::AssetKind::Other, eng::AssetKind::Image}) {
        for (const eng::CatalogueEntry* entry : catalogue.Entries(kind)) {
            // The condition adds 1 or 0, so an entry that matches by both address and path is
            // counted once.
            developerEntries += entry->address.rfind("Dev/", 0) == 0 || entry->relativePath.rfind("dev/", 0) == 0;
        }
    }
    EXPECT_EQ(developerEntries > 0, kDeveloperBuild);
    // Expected to be null in both builds, because assets are found by address and not by folder
    // path.
    EXPECT_EQ(game.Engine().Service<eng::AssetService>().Instantiate("dev/CheatWindow"), nullptr)
        << "the folder's own path is no address";
}

TEST(DeveloperBuildTest, OnlyADeveloperBuildsBinaryHoldsThePanelsTexts) {
    const std::string binary = ReadWhole(PELLORIN_APP);
    // An unreadable file would contain none of the texts and let a shipped build pass, so
    // emptiness is ruled out first.
    ASSERT_FALSE(binary.empty());
    // The search compares raw bytes, so the Korean texts must be encoded here as they are in the
    // app. The copies in this list belong to the test program and cannot be found by mistake,
    // because the app is a separate file.
    for (const char* text : {"Dev/CheatWindow", "자동 머지 ON", " (치트 적용중)", "돌아가기"}) {
        EXPECT_EQ(binary.find(text) != std::string::npos, kDeveloperBuild) << text;
    }
}

// The camp's refill button and the clock cheat are a developer's: a shipped binary holds neither (their names
// stay in the symbols of a build that has them).
TEST(DeveloperBuildTest, OnlyADeveloperBuildsBinaryHoldsTheCampRefillAndTheClockCheat) {
    const std::string binary = ReadWhole(PELLORIN_APP);
    ASSERT_FALSE(binary.empty());
    // The search is case-sensitive, so "SetCheatTime" does not match inside "ResetCheatTime" and
    // each name is tested on its own.
    for (const char* name : {"OnClick_Cheat", "SetCheatTime", "ResetCheatTime"}) {
        EXPECT_EQ(binary.find(name) != std::string::npos, kDeveloperBuild) << name;
    }
}

TEST(DeveloperBuildTest, OnlyADeveloperBuildInstallsTheDeveloperAssets) {
    namespace fs = std::filesystem;
    eng::TempDir prefix;
    // The app's own folder is passed to cmake as the build tree, so the app has to lie directly in
    // it.
    const fs::path build = fs::path(PELLORIN_APP).parent_path();
    // The paths are quoted to survive spaces, and both output streams go to a log inside the
    // temporary prefix.
    const std::string command = "cmake --install \"" + build.string() + "\" --prefix \"" + prefix.Path().string() +
                                "\" > \"" + (prefix.Path() / "install.log").string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const fs::path assets = prefix.Path() / "share" / "pellorin" / "assets";
    // This asset ships in both builds. Finding it proves that the install copied the assets at
    // all, so a missing developer file below means it was left out and not that nothing was
    // installed.
    ASSERT_TRUE(fs::exists(assets / "GameRoot.json"));
    EXPECT_EQ(fs::exists(assets / "dev" / "CheatWindow.json"), kDeveloperBuild);
}

#ifdef PELLORIN_DEV_TOOLS

// A chapter-2 player, where the sniper mode is open, plays with the panel.
class CheatPanelPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::HarnessOptions options;
        // The save has to be on disk before the harness boots from the folder. It is written for
        // the harness's own start time, so the game's clock and the save agree.
        ASSERT_TRUE(
            gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime now) {
                WorldSampleSave::Fill(data, now);
                // Set after Fill, which would otherwise be free to overwrite the chapter.
                data.CurMode->StageData.Missiondata.Chapter.SetValue(2);
            }));
        options.dataFolder = folder.Path();
        game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return loading != nullptr && !loading->gameObject()->activeSelf() &&
                   game->Root().UISystem().GetUI<HUDTotal>() != nullptr;
        }));
        // Closes whatever popups are open once the world is reached, since they could take the
        // taps meant for the HUD.
        game->Root().UISystem().ClosePopupAll();
        game->Step(30);
    }
    template <class T>
    T* Open() {
        // A screen can exist without being open, so both are checked. Callers can therefore wait
        // for a non-null result.
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() ? screen : nullptr;
    }
    CheatWindow* Panel() { return game->Root().CheatWindow->GetComponent<CheatWindow>(); }
    eng::GameObject* Button(const std::string& operation) {
        eng::Transform* found = nullptr;
        // The panel keeps its buttons in three places, and the first match wins. "SetCash" is
        // tried as Btn_SetCash, then obj_Btns/Btn_SetCash, then obj_Time/Btns/Btn_SetCash. The
        // result is null if none of them exists.
        for (const char* page : {"", "obj_Btns/", "obj_Time/Btns/"}) {
            if (found == nullptr) {
                found = Panel()->transform()->Find(std::string(page) + "Btn_" + operation);
            }
        }
        return found != nullptr ? found->gameObject() : nullptr;
    }
    void TypeIntoTheField(const std::string& text) {
        // The tap gives the field the keyboard focus, without which the injected text has nowhere
        // to go. The field is emptied afterwards, so a value typed earlier, such as 500, does not
        // end up in front of the new one.
        ASSERT_TRUE(game->Tap(Panel()->inputField->gameObject()));
        Panel()->inputField->SetText("");
        game->Engine().Service<eng::InputSystem>().InjectText(text);
        game->Step(2);
    }
    std::string HudGems() {
        // Searches inactive children as well. The empty string returned when no gem counter is
        // found can never equal a number, so a missing counter fails the comparison.
        for (HudGoods* goods : game->Root().UISystem().GetUI<HUDTotal>()->GetComponentsInChildren<HudGoods>(true)) {
            if (goods->GetCurrencyID() == CID::Cash && goods->text_Value.Get() != nullptr) {
                return goods->text_Value->text();
            }
        }
        return "";
    }

    // Declared before game, so the folder is destroyed after the harness that keeps its save
    // there.
    eng::TempDir folder;
    std::unique_ptr<GameHarness> game;
};

TEST_F(CheatPanelPlayTest, TheSwipeOpensThePanelWhoseButtonsChangeGemsStagesAndTheClock) {
    SwipeOpen(*game);
    ASSERT_TRUE(game->Root().IsActiveCheatWindow());

    // 500 gems more, on the HUD too.
    const int32_t gems = game->Data().Cash.Value();
    TypeIntoTheField("500");
    // Confirms that the typing arrived, so a wrong gem count below points to the button and not to
    // the field.
    EXPECT_EQ(Panel()->inputField->text(), "500");
    ASSERT_TRUE(game->Tap(Button("SetCash")));
    game->Step(5);
    EXPECT_EQ(game->Data().Cash.Value(), gems + 500);
    EXPECT_EQ(HudGems(), std::to_string(gems + 500));

    // Sniper stage 6 is chapter 2, stage 1 of the lobby.
    TypeIntoTheField("6");
    ASSERT_TRUE(game->Tap(Button("OnClick_SniperStage")));
    // The panel lies above the other canvases, so it is hidden before the HUD button under it is
    // tapped.
    ASSERT_TRUE(game->Tap(Button("OnClick_Hide")));
    EXPECT_FALSE(game->Root().IsActiveCheatWindow());
    ASSERT_TRUE(game->Tap(game->Root().UISystem().GetUI<HUDTotal>()->btn_Sniper->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSniperEnter>() != nullptr; }));
    game->Step(30);
    ASSERT_TRUE(game->Tap(Open<PopupSniperEnter>()->btn_Enter->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] {
        const ::Loading* loading = game->Root().Loading();
        return Open<PageSniperMain>() != nullptr && loading != nullptr && !loading->gameObject()->activeSelf();
    }));
    game->Step(30);
    PageSniperMain* lobby = Open<PageSniperMain>();
    ASSERT_NE(lobby, nullptr);
    // Compares only the start of the text, so a chapter name may follow the number.
    EXPECT_EQ(lobby->text_ChapterName->text().rfind("2-1", 0), 0u) << lobby->text_ChapterName->text();

    // A ticket refill with gems raises the next price; a day on the clock page brings it back.
    SniperSystem& sniper = game->Root().SniperSystem();
    // Taken before any refill, as the price that the day change has to restore.
    const int firstPrice = sniper.GetTicketGemPrice();
    // Empties the tickets so that there is something to refill.
    game->Data().CurMode->StageData.CurrencySlot(CID::Sniper_Enter).SetValue(0);
    game->Step(2);
    ASSERT_TRUE(game->Tap(lobby->btn_TicketCharge->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSniperRecharge>() != nullptr; }));
    game->Step(30);
    ASSERT_TRUE(game->Tap(Open<PopupSniperRecharge>()->btn_Gem->gameObject()));
    game->Step(30);
    // Without a real rise here, the check after the day change would pass even if nothing had been
    // reset.
    ASSERT_GT(sniper.GetTicketGemPrice(), firstPrice);
    game->Root().UISystem().ClosePopupAll();
    game->Step(30);
    SwipeOpen(*game);
    ASSERT_TRUE(game->Root().IsActiveCheatWindow());
    ASSERT_TRUE(game->Tap(Button("OnClick_TimePage")));
    ASSERT_TRUE(game->Tap(Button("OnClick_TimeAddDay")));
    // Gives the game time to notice the new day before the price is read again.
    game->StepSeconds(3);
    EXPECT_EQ(sniper.GetTicketGemPrice(), firstPrice);
    // The clock page must mark its time as cheated while the shift is in force.
    EXPECT_NE(Panel()->text_CurTime->text().find(" (치트 적용중)"), std::string::npos);
    ASSERT_TRUE(game->Tap(Button("OnClick_TimeReset")));
}

// Draws the panel's three pages over the idle world through the real renderer. Set PELLORIN_DEVTOOLS_SCREENSHOTS
// to a folder to keep them for a person to look at.
TEST(CheatPanelScreenshotTest, ThePanelsPagesDrawAboveTheGame) {
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    // The harness receives only a raw pointer, so the renderer lives outside the inner block and
    // is destroyed after the game.
    const auto renderer = std::make_unique<eng::SdlRenderer>(options);
    eng::TempDir scratch;
    {
        GameHarness game;
        // Set before Boot, so the game starts up with the real renderer already in place.
        game.Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
        ASSERT_TRUE(game.Boot());
        game.StepSeconds(1);
        SwipeOpen(game);
        ASSERT_TRUE(game.Root().IsActiveCheatWindow());
        // Above every other canvas of the game, so no screen covers it.
        const eng::Canvas* panelCanvas = game.Root().CheatWindow->GetComponent<eng::Canvas>();
        ASSERT_NE(panelCanvas, nullptr);
        // Inactive canvases are included, because a screen that is closed now could open over the
        // panel later. The comparison is strict, so sharing the panel's order counts as a failure.
        for (const eng::Canvas* canvas : game.Root().GetComponentsInChildren<eng::Canvas>(true)) {
            if (canvas != panelCanvas) {
                EXPECT_LT(canvas->sortingOrder, panelCanvas->sortingOrder) << canvas->gameObject()->Name();
            }
        }
        CheatWindow* panel = game.Root().CheatWindow->GetComponent<CheatWindow>();
        const char* keep = std::getenv("PELLORIN_DEVTOOLS_SCREENSHOTS");
        const std::filesystem::path out =
            keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : scratch.Path();
        const auto shot = [&](const std::string& name) {
            // Draws two frames first, so the picture shows the page that was just switched to.
            game.Step(2);
            const std::filesystem::path file = out / name;
            EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
            // With an error code the size query does not throw, so a missing file is reported by
            // the check on SaveScreenshot and the remaining pages are still drawn.
            std::error_code ec;
            EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
        };
        shot("cheat_panel_buttons.png");
        panel->OnClick_TimePage();
        shot("cheat_panel_clock.png");
        // Returns to the buttons first, because the currency page is opened from there and not
        // from the clock page.
        panel->OnClick_TimeBack();
        panel->OnClick_RewardIdxs();
        shot("cheat_panel_currencies.png");
    }
}

#endif

} // namespace
