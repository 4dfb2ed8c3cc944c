/*
 * Follows one account's progress up to a fake cloud, back onto the same device and onto a second
 * one, then checks that another account finds nothing there. Both game sessions are built from the
 * same options and so talk to the same FakeCloud, which is the only thing carried between them.
 * The helpers go through the real screens by tapping and waiting, in the order play, open the save
 * screen, sign in, then save or load. They return false or null when a step fails, which the test
 * turns into a fatal assert.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/screens/PopupOption.h"
#include "game/platform/screens/PopupSaveLoad.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/PopupSimple.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/world/screens/HUDTotal.h"
#include "sdk/SignInCrypto.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using gametest::GameHarness;

// Also waits for the HUD, because OpenCloudSave uses it without a null check. Call this before the
// other helpers.
bool PlayWorld(GameHarness& game) {
    return game.Boot() && game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf() && game.Root().UISystem().GetUI<HUDTotal>() != nullptr;
    });
}

// Options, then its Cloud save button: the save screen, settled.
PopupSaveLoad* OpenCloudSave(GameHarness& game) {
    UISystem& ui = game.Root().UISystem();
    if (!game.Tap(game.Root().UISystem().GetUI<HUDTotal>()->btn_Option->gameObject()) ||
        !game.StepUntil([&ui] { return ui.isOpenUI<PopupOption>(); })) {
        return nullptr;
    }
    game.StepSeconds(1);
    if (!game.Tap(ui.GetUI<PopupOption>()->saveBtn->gameObject()) ||
        !game.StepUntil([&ui] { return ui.isOpenUI<PopupSaveLoad>(); })) {
        return nullptr;
    }
    game.StepSeconds(1);
    return ui.GetUI<PopupSaveLoad>();
}

// The fake answer is set before the tap that asks for it. Waiting for the screen to stop being
// busy keeps the next tap from landing mid-request. If someone is already signed in, the login
// part of the wait holds at once, so log out first.
bool SignIn(GameHarness& game, PopupSaveLoad* screen, const std::string& account) {
    game.Google().AnswerWith(sdk::AuthOutcome::Ok, account);
    return game.Tap(screen->btn_Google->gameObject()) && game.StepUntil([&game, screen] {
        return game.Root().PluginSystem().LoginProp.IsLoggedIn() && !screen->IsBusy();
    });
}

// Gives an empty string when there is no toast. It does not check whether the toast is still open.
std::string LastToast(GameHarness& game) {
    PopupToastmessage* toast = game.Root().UISystem().GetUI<PopupToastmessage>();
    return toast != nullptr && toast->desc.Get() != nullptr ? toast->desc->text() : std::string();
}

// Load, the question answered yes, and the reload on the cloud save finished.
bool LoadAndConfirm(GameHarness& game, PopupSaveLoad* screen) {
    UISystem& ui = game.Root().UISystem();
    if (!game.Tap(screen->btn_Load->gameObject()) || !game.StepUntil([&ui] { return ui.isOpenUI<PopupSimple>(); })) {
        return false;
    }
    game.StepSeconds(1);
    if (!game.Tap(ui.GetUI<PopupSimple>()->btn_Yes->gameObject())) {
        return false;
    }
    // The condition below already holds in the old session. These steps let the reload begin, so
    // that the wait cannot pass before it has started.
    game.Step(5);
    return game.StepUntil(
        [&game] {
            return game.Root().CurGameType == GameType::Main && !game.Root().Loading()->gameObject()->activeSelf() &&
                   game.Root().UISystem().GetUI<HUDTotal>() != nullptr;
        },
        1200);
}

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST(CloudSaveTest, ProgressSavedToTheCloudComesBackHereAndOnAnotherDeviceButNotForAnotherAccount) {
    gametest::FakeCloud cloud;
    gametest::HarnessOptions options;
    // Only a pointer is handed over, so the cloud is declared outside both sessions and outlives
    // them.
    options.cloud = &cloud;
    {
        GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        game.StepSeconds(60);
        PopupSaveLoad* screen = OpenCloudSave(game);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->btn_Save->interactable()) << "nothing to save to before signing in";
        ASSERT_TRUE(SignIn(game, screen, "ann"));
        const std::string path = "USERDATA/" + cloud.UidFor("ann");

        // Gems won a moment ago go up with the save, not after the deferred save.
        game.Data().SetReward(ConfigEnums::CurrencyID::Cash, 25);
        // Taken after the reward, so it includes the 25 new gems that the upload has to contain.
        const int kept = game.Data().Cash.Value();
        ASSERT_TRUE(game.Tap(screen->btn_Save->gameObject()));
        ASSERT_TRUE(game.StepUntil([screen] { return !screen->IsBusy(); }));
        ASSERT_EQ(cloud.documents.count(path), 1u);
        UserDataState uploaded;
        // The document holds a save file as Base64 text. It is read into a separate state, so the
        // check sees what was uploaded and not the live data.
        ASSERT_EQ(SaveFile::Read(sdk::crypto::Base64Decode(cloud.documents[path].binary_str).value_or(""), uploaded),
                  SaveFile::Check::Ok);
        EXPECT_EQ(uploaded.Cash.Value(), kept);
        EXPECT_EQ(Count(game.Analytics().Names(), "m_setting_save"), 1);

        // Spend, then take the cloud save back.
        game.Data().Cash.SetValue(kept - 20);
        game.Data().Save(true);
        ASSERT_TRUE(LoadAndConfirm(game, screen));
        EXPECT_EQ(game.Data().Cash.Value(), kept);
        EXPECT_EQ(Count(game.Analytics().Names(), "m_setting_load"), 1);
    }
    // The first session and its kept value are out of scope here, so the amount is read from the
    // cloud itself. Taking the first document works because only one account has saved so far.
    const int cloudGems = [&] {
        UserDataState state;
        SaveFile::Read(sdk::crypto::Base64Decode(cloud.documents.begin()->second.binary_str).value_or(""), state);
        return state.Cash.Value();
    }();
    {
        // A second device: a fresh data folder on the same cloud.
        GameHarness other(options);
        ASSERT_TRUE(PlayWorld(other));
        PopupSaveLoad* screen = OpenCloudSave(other);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(SignIn(other, screen, "ann"));
        ASSERT_TRUE(LoadAndConfirm(other, screen));
        EXPECT_EQ(other.Data().Cash.Value(), cloudGems);

        // Loading restarted the game, so the screen is opened again instead of using the earlier
        // pointer.
        screen = OpenCloudSave(other);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(other.Tap(screen->btn_Logout->gameObject()));
        other.Step(2);
        ASSERT_TRUE(SignIn(other, screen, "bob"));
        // This account never saved, so no question is expected. LoadAndConfirm would wait for one
        // and fail, hence the plain tap.
        ASSERT_TRUE(other.Tap(screen->btn_Load->gameObject()));
        ASSERT_TRUE(other.StepUntil([screen] { return !screen->IsBusy(); }));
        other.Step(5);
        EXPECT_FALSE(other.Root().UISystem().isOpenUI<PopupSimple>());
        EXPECT_EQ(LastToast(other), ProjectUtility::GetLocal("str_popup_saveload_no_cloud"));
        // The refused load must leave the progress on this device as it was.
        EXPECT_EQ(other.Data().Cash.Value(), cloudGems);
    }
}

} // namespace
