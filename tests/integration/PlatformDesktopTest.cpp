#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Text.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VostrandNative.h"
#include "game/platform/screens/PopupReview.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "sdk/PlatformServices.h"
#include "sdk/StoreReview.h"
#include "support/game/GameHarness.h"
#include "support/game/ScriptedStoreReview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using gametest::GameHarness;

// Replaces the URL launcher for as long as it lives and notes what would have been opened. The
// installed lambda holds this object's address, so the object must stay where it is until the
// destructor puts an empty launcher back. The tests declare it before the harness, so it is
// destroyed after the game and still catches launches made while the game shuts down.
class RecordingOpener {
public:
    RecordingOpener() {
        eng::SetUrlLauncher([this](const std::vector<std::string>& argv) {
            // Only the last argument is kept, and the tests compare it with the page address;
            // whatever precedes it in the command does not matter to them.
            opened.push_back(argv.back());
            // Reports success, so the caller sees a launch that worked although nothing was
            // started.
            return true;
        });
    }
    ~RecordingOpener() { eng::SetUrlLauncher({}); }
    std::vector<std::string> opened;
};

// Reads the save back from disk instead of asking the running game, so a value still waiting to be
// written does not count. An unreadable file and one that SaveFile::Read does not accept both give
// nullopt. The read is given a limit of 64 MiB.
std::optional<UserDataState> SavedState(const GameHarness& game) {
    std::string bytes;
    if (!eng::DataFolder::ReadFile(game.SaveFile(), 64 * 1024 * 1024, bytes)) {
        return std::nullopt;
    }
    // The state is built inside the optional and filled in place, so Read writes straight into
    // what is returned.
    auto state = std::make_optional<UserDataState>();
    if (SaveFile::Read(bytes, *state) != SaveFile::Check::Ok) {
        return std::nullopt;
    }
    return state;
}

// A file that cannot be opened gives an empty list, the same as an empty file; callers check the
// size before they index.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// Goes further than Boot: it steps until the stage exists, the loading cover is inactive and the
// HUD is there, so that later taps meet the playable screen. False means that the boot failed or
// that the wait ended without all three.
bool PlayWorld(GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf() && game.Root().UISystem().GetUI<HUDTotal>() != nullptr;
    });
}

// The game's own exit leaves as the window's close button does: the progress is on disk, and the run says so.
TEST(PlatformDesktopTest, TheGamesExitLeavesThroughTheWindowsClosePathWithTheProgressOnDisk) {
    struct Way {
        const char* name;
        // Performs one way of leaving and gives the quit's result. An empty optional means no
        // result was available, which the test treats as a failure before it reads the value.
        std::function<std::optional<bool>(GameHarness&)> leave;
    };
    const std::vector<Way> ways = {
        {"window closed", [](GameHarness& game) { return std::optional<bool>(game.CloseWindow()); }},
        {"the game's exit",
         [](GameHarness& game) {
             VostrandNative::Exit();
             EXPECT_FALSE(game.QuitRequested()); // taken at the next pump, never inside the caller's frame
             game.Step();
             return game.QuitResult();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        GameHarness game;
        ASSERT_TRUE(game.Boot());
        // An amount set just before leaving, with no save requested by the test, so finding 4321
        // on disk shows that the exit itself wrote it.
        game.Data().Cash.SetValue(4321);
        const std::optional<bool> kept = way.leave(game);
        EXPECT_TRUE(game.QuitRequested());
        ASSERT_TRUE(kept.has_value());
        EXPECT_TRUE(*kept);
        const std::optional<UserDataState> saved = SavedState(game);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->Cash.Value(), 4321);
        // The exit must not leave a save waiting, since no later frame would write it.
        EXPECT_FALSE(game.Data().IsSavePending());
    }
}

// The review popup's button with the store's ticket shows the desktop's own dialog once; without a dialog, or
// for the second request, the store page opens.
TEST(PlatformDesktopTest, TheReviewShowsTheDesktopDialogOnceElseTheStorePage) {
    const std::string storePage = "https://play.google.com/store/apps/details?id=com.vostrand.pellorin";
    struct Case {
        const char* name;
        bool withDialog;
        std::vector<std::string> openedAfterFirst;
    };
    const std::vector<Case> cases = {
        {"a window with its dialog", true, {}},
        {"no window", false, {storePage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOpener opener;
        GameHarness game;
        if (c.withDialog) {
            // Done before the game boots, because the ticket is expected to be there as soon as
            // the world is up. The case without a dialog must end up with no ticket.
            game.Engine().Service<sdk::PlatformServices>().DesktopReview().SetDialog({});
        }
        ASSERT_TRUE(PlayWorld(game));
        EXPECT_EQ(game.Root().PluginSystem().HasReviewTicket(), c.withDialog);
        // Opens the popup the way the game does, by unlocking the review content, then taps its
        // button. It is used twice per case and returns false if the popup does not open or the
        // button cannot be tapped.
        const auto askForReview = [&game] {
            game.Root().ContentsOpenSystem().SetContentsOpen(ContentsOpenSystem::E_CONTENTS_OPEN::REVIEW);
            if (!game.StepUntil([&game] { return game.Root().UISystem().isOpenUI<PopupReview>(); })) {
                return false;
            }
            game.StepSeconds(1);
            PopupReview* popup = game.Root().UISystem().GetUI<PopupReview>();
            return popup != nullptr && game.Tap(popup->ReviewBtn->gameObject());
        };
        ASSERT_TRUE(askForReview());
        game.Step(2);
        EXPECT_TRUE(game.Root().PluginSystem().onReview);
        // With the dialog nothing has been opened yet; without it the list holds exactly the store
        // page.
        EXPECT_EQ(opener.opened, c.openedAfterFirst);
        eng::GameObject* dialog = GameHarness::FindObject("StoreReviewDialog");
        EXPECT_EQ(dialog != nullptr, c.withDialog);
        if (dialog != nullptr) {
            // No rating is suggested: every star starts empty.
            for (int star = 1; star <= sdk::DesktopStoreReview::kStars; ++star) {
                eng::GameObject* button =
                    GameHarness::FindObject("StoreReviewDialog/Panel/btn_Star" + std::to_string(star));
                ASSERT_NE(button, nullptr) << star;
                eng::Text* glyph = button->GetComponentInChildren<eng::Text>(true);
                ASSERT_NE(glyph, nullptr) << star;
                EXPECT_TRUE(glyph->color == sdk::DesktopStoreReview::EmptyStarColour()) << star;
            }
            // The fourth star must close the dialog and leave one line containing "stars":4 in the
            // ratings file.
            ASSERT_TRUE(game.Tap("StoreReviewDialog/Panel/btn_Star4"));
            game.Step();
            EXPECT_EQ(GameHarness::FindObject("StoreReviewDialog"), nullptr);
            const std::vector<std::string> ratings = Lines(game.DataFolder() / sdk::DesktopStoreReview::kFileName);
            ASSERT_EQ(ratings.size(), 1u);
            EXPECT_NE(ratings[0].find("\"stars\":4"), std::string::npos) << ratings[0];
        }
        // The ticket served one flow.
        ASSERT_TRUE(askForReview());
        game.Step(2);
        // Calling back() on an empty vector is undefined, so this check has to stop the test
        // first.
        ASSERT_FALSE(opener.opened.empty());
        EXPECT_EQ(opener.opened.back(), storePage);
        EXPECT_EQ(GameHarness::FindObject("StoreReviewDialog"), nullptr);
    }
}

// A store whose review flow fails sends the player to the store page instead; one that works shows nothing more.
TEST(PlatformDesktopTest, AReviewFlowThatFailsOpensTheStorePageInstead) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the flow fails" : "the flow runs");
        RecordingOpener opener;
        gametest::ScriptedStoreReview review;
        review.flowFails = fails;
        GameHarness game;
        // The scripted review must be in place before Boot, as the game requests its ticket during
        // start-up: one request is counted two frames after the boot. The review is declared
        // before the harness and so outlives the game that points to it.
        game.Engine().Service<sdk::PlatformServices>().SetStoreReview(&review);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        EXPECT_EQ(review.requests, 1);
        ASSERT_TRUE(game.Root().PluginSystem().HasReviewTicket());
        game.Root().PluginSystem().StartReview();
        EXPECT_EQ(review.launches, 0); // a frame later
        game.Step(2);
        EXPECT_EQ(review.launches, 1);
        // A failed flow opens one page, a working one opens none.
        EXPECT_EQ(opener.opened.size(), fails ? 1u : 0u);
        // The ticket is spent either way, so a failed flow does not leave one behind for another
        // try.
        EXPECT_FALSE(game.Root().PluginSystem().HasReviewTicket());
    }
}

// The device's readings reach the game through the bridge; the fake stands for the phone.
TEST(PlatformDesktopTest, TheBridgeReadsTheDevicesThermalStatusAndBatteryTemperature) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Sensors().thermalStatus = sdk::DeviceSensors::kThermalSevere;
    game.Sensors().batteryTemperature = 38.5f;
    // The severe status set on the fake comes through the bridge as the plain number 3, so the
    // literal pins the value the game receives.
    EXPECT_EQ(VostrandNative::getThermalStatus(), 3);
    EXPECT_FLOAT_EQ(VostrandNative::getBatteryTemperature(), 38.5f);
}

} // namespace
