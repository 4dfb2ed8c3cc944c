/*
 * Plays the follower camp through whole games: followers are spent, the recharge timer runs, and
 * the camp fills again in play or while the game is closed. A closed spell is made by ending one
 * harness and starting another on the same data folder with a later start time, so only what was
 * saved carries over. The later tests work by taps, with helpers that move the camera over a
 * building and press its buttons. Those helpers need a loaded stage, so PlayWorld comes first.
 */
#include "game/world/stage/FollowerCamp.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/FollowerCampData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/GameType.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/screens/PopupFollowerRecharge.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/FollowerCampUI.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameLord.h"
#include "support/game/GameHarness.h"
#include "support/game/InitiationSample.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Boots and then steps until the stage exists and the loading cover is gone. The null checks
// matter because the condition already runs on frames where neither may be there yet. It is also
// called on a running game after a mode change, where it waits for the new stage. False means the
// boot failed or the wait ran out.
bool PlayWorld(gametest::GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    });
}

// Followers keep arriving while the game is closed: the timer is a date in the save, and the first frames
// after the next start add everything that came due.
TEST(FollowerCampTest, ACampLeftShortFillsWhileTheGameIsClosed) {
    eng::ScopedDataFolder folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    int interval = 0;
    {
        // This game must end before the next one starts on the same folder, hence the block. The
        // count and the timer have to be in the save by then, as the second game knows nothing
        // else.
        gametest::GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        FollowerCampSystem& camp = game.Root().FollowerCampSystem();
        ASSERT_EQ(camp.GetFollowerCount(), camp.GetFollowerMaxCount());
        interval = camp.GetRechargeInterval();
        // Three short of full starts the timer; the one arrival below leaves the camp two short.
        camp.AddFollowerCount(-3);
        ASSERT_TRUE(camp.IsRefreshTimer());
        // One interval in play: one arrival through the root's loop, and the timer runs on.
        game.StepSeconds(interval + 1.0);
        EXPECT_EQ(camp.GetFollowerCount(), camp.GetFollowerMaxCount() - 2);
        EXPECT_TRUE(camp.IsRefreshTimer());
        game.Pause();
    }
    // The time is counted from the first game's start, not from its end. The third arrival falls
    // due three intervals after the camp was made short, and the extra 60 seconds cover the boot
    // that came before that moment.
    options.startUtc = options.startUtc.AddSeconds(3.0 * interval + 60.0);
    gametest::GameHarness game(options);
    ASSERT_TRUE(PlayWorld(game));
    FollowerCampSystem& camp = game.Root().FollowerCampSystem();
    EXPECT_EQ(camp.GetFollowerCount(), camp.GetFollowerMaxCount());
    EXPECT_FALSE(camp.IsRefreshTimer());
    // A full camp has no arrival to wait for, so the timer's value is back at zero.
    EXPECT_FLOAT_EQ(camp.RefreshTime.Value(), 0.f);
}

// ---- the camp's followers through the player's taps

using CID = ConfigEnums::CurrencyID;
// Facility indices, as the stage and the facility system take them.
constexpr int kGate = 1;
constexpr int kChapel = 2;
constexpr int kSawmill = 3;
constexpr int kAltar = 5;

// Asks for the stage anew on each call, because a reboot or a mode change replaces it. It does not
// check for null, so call it only once PlayWorld has succeeded.
InGameBaseStage& WorldStage() {
    return *ProjectUtility::GetIngameStage();
}

// Puts the idle world's camera over a world point.
void LookAt(eng::Vector3 at) {
    // Only x and y are taken from the point; the camera keeps its own depth.
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
}

// The point to tap on a building, 1.4 units above the facility's own position. A facility at (2,
// 3) gives (2, 4.4, 0).
eng::Vector3 Building(int idx) {
    const eng::Vector3 door = WorldStage().GetFacility(idx)->transform()->Position();
    return {door.x, door.y + 1.4f, 0.f};
}

eng::BigInteger Held(gametest::GameHarness& game, CID id) {
    return game.Data().CurMode->StageData.GetCurrency(id);
}

// Taps a facility's initiation button with the camera over it.
bool TapInitiation(gametest::GameHarness& game, int idx) {
    // True says only that the button took the tap. Whether a scene began is for the caller to
    // check through IsFollowerChanging.
    Facility_Base* facility = WorldStage().GetFacility(idx);
    if (facility == nullptr || facility->FacilityUI() == nullptr) {
        return false;
    }
    LookAt(Building(idx));
    // Lets the moved camera take effect, so that the button is tapped where it now stands on the
    // screen.
    game.Step(2);
    return game.Tap(facility->FacilityUI()->btn_Initiation->gameObject());
}

// Gives null both when the popup was never made and when it is closed, so it can be polled until
// it opens.
PopupFollowerRecharge* RefillPopup(gametest::GameHarness& game) {
    PopupFollowerRecharge* popup = game.Root().UISystem().GetUI<PopupFollowerRecharge>();
    return popup != nullptr && popup->IsOpen() ? popup : nullptr;
}

TEST(FollowerCampTest, TheGateAndTheAltarTakeTheirFollowersAndTheCampFillsAgainWhileClosed) {
    eng::ScopedDataFolder folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    // The sample save has to be in the folder before the boot that reads it.
    ASSERT_TRUE(gametest::WriteInitiationSample(folder.Path(), options.startUtc));
    int interval = 0;
    {
        gametest::GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        ASSERT_TRUE(game.StepUntil([] { return ProjectUtility::GetIngameBase()->GetLord() != nullptr; }));
        game.StepSeconds(2);
        FollowerCampSystem& camp = game.Root().FollowerCampSystem();
        CharacterSystem& characters = game.Root().CharacterSystem();
        interval = camp.GetRechargeInterval();
        ASSERT_EQ(characters.GetBelieverCount(), gametest::InitiationSample::kBelievers);

        // The Gate: the last follower becomes a believer, and the emptied camp offers its refill.
        ASSERT_TRUE(TapInitiation(game, kGate));
        EXPECT_TRUE(characters.IsFollowerChanging);
        // The price is taken when the scene starts, not when it ends.
        EXPECT_EQ(Held(game, CID::Cohesion), 0);
        ASSERT_TRUE(game.StepUntil([&] { return !characters.IsFollowerChanging; }, 60 * 60));
        EXPECT_EQ(characters.GetBelieverCount(), gametest::InitiationSample::kBelievers + 1);
        EXPECT_EQ(camp.GetFollowerCount(), 0);
        ASSERT_TRUE(game.StepUntil([&] { return RefillPopup(game) != nullptr; }));
        game.StepSeconds(0.6);
        ASSERT_TRUE(game.Tap(RefillPopup(game)->btn_Free->gameObject()));
        EXPECT_EQ(camp.GetFollowerCount(), camp.GetFollowerMaxCount());

        // Once the Chapel has prayed the Cohesion back, the Altar turns a follower into Meat.
        ASSERT_TRUE(game.StepUntil([&] { return Held(game, CID::Cohesion) >= 100; }, 120 * 60));
        game.StepSeconds(3);
        ASSERT_TRUE(TapInitiation(game, kAltar));
        // Asserted before the wait: had no scene begun, the flag would already be clear and the
        // wait would pass at once.
        ASSERT_TRUE(characters.IsFollowerChanging);
        ASSERT_TRUE(game.StepUntil([&] { return !characters.IsFollowerChanging; }, 60 * 60));
        EXPECT_EQ(Held(game, CID::Meat), game.Root().FacilitySystem().GetFacilityGainValue(kAltar));
        EXPECT_EQ(camp.GetFollowerCount(), camp.GetFollowerMaxCount() - 1);
        EXPECT_TRUE(camp.IsRefreshTimer());
        // One event for the Gate and one for the Altar.
        EXPECT_EQ(game.Analytics().EventsNamed("m_hostage_use").size(), 2u);
        EXPECT_TRUE(game.CloseWindow());
    }
    // Three intervals later the rebooted camp is full.
    options.startUtc = options.startUtc.AddSeconds(3.0 * interval + 600.0);
    gametest::GameHarness game(options);
    ASSERT_TRUE(PlayWorld(game));
    FollowerCampSystem& camp = game.Root().FollowerCampSystem();
    EXPECT_EQ(camp.GetFollowerCount(), camp.GetFollowerMaxCount());
    EXPECT_FALSE(camp.IsRefreshTimer());
    // The followers and their label come onto the stage some frames after the world is up, so the
    // test waits for all five.
    ASSERT_TRUE(game.StepUntil([] {
        const FollowerCamp* stageCamp = WorldStage().GetFollowerCamp();
        return stageCamp->UI_FollowerCamp() != nullptr && stageCamp->GetActiveFollowers().size() == 5;
    }));
    EXPECT_EQ(WorldStage().GetFollowerCamp()->UI_FollowerCamp()->text_FollowerCount->text(), "5/5");
}

TEST(FollowerCampTest, AModeChangeInTheMiddleOfASceneEndsItWithoutPayingBack) {
    eng::ScopedDataFolder folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    ASSERT_TRUE(gametest::WriteInitiationSample(folder.Path(), options.startUtc));
    gametest::GameHarness game(options);
    ASSERT_TRUE(PlayWorld(game));
    ASSERT_TRUE(game.StepUntil([] { return ProjectUtility::GetIngameBase()->GetLord() != nullptr; }));
    game.StepSeconds(2);
    ASSERT_TRUE(TapInitiation(game, kAltar));
    game.StepSeconds(2);
    ASSERT_TRUE(game.Root().CharacterSystem().IsFollowerChanging);
    // The last argument forces the change. Main is already running, and an unforced change to the
    // running type is ignored.
    game.Root().ChangeGameType(GameType::Main, false, {}, true);
    ASSERT_TRUE(PlayWorld(game));
    // Time for anything left over from the scene to show itself as a flag still set or Meat paid
    // out.
    game.StepSeconds(15);
    EXPECT_FALSE(game.Root().CharacterSystem().IsFollowerChanging);
    // The Cohesion the scene took is gone; the Chapel has prayed a little since.
    EXPECT_LT(Held(game, CID::Cohesion), 100);
    EXPECT_EQ(Held(game, CID::Meat), 0);
    // The price is lost, but the follower count ends where the sample put it.
    EXPECT_EQ(game.Root().FollowerCampSystem().GetFollowerCount(), gametest::InitiationSample::kFollowers);
}

// A new game from its first building to its first workshop, by taps.
TEST(FollowerCampTest, ANewGamePlaysByTapsFromTheGateToAnOpenSawmill) {
    gametest::HarnessOptions options;
    // Longer frames: the road takes a few minutes of play.
    options.frameSeconds = 1.0 / 20.0;
    gametest::GameHarness game(options);
    ASSERT_TRUE(PlayWorld(game));
    FacilitySystem& facilities = game.Root().FacilitySystem();
    CharacterSystem& characters = game.Root().CharacterSystem();
    // Takes one building from a bare site to an open facility. False means that a tap missed, the
    // panel never came or the work did not finish in time.
    auto build = [&](int idx) {
        Facility_Base& facility = *WorldStage().GetFacility(idx);
        LookAt(Building(idx));
        game.Step(2);
        if (!game.TapWorld(Building(idx)) || facility.BuildUI() == nullptr) {
            return false;
        }
        game.StepSeconds(2.5);
        // The camera is set again before each tap, so the tap does not depend on where play has
        // left the view.
        LookAt(Building(idx));
        game.Step(2);
        // A free building shows the plain build button, a priced one the button with its price.
        BuildUI* panel = facility.BuildUI();
        eng::Button* press =
            panel->btn_Build->gameObject()->activeInHierarchy() ? panel->btn_Build.Get() : panel->btn_BuildPrice.Get();
        if (!game.Tap(press->gameObject())) {
            return false;
        }
        // The limit is in frames: 120 * 20 frames of a twentieth of a second are 120 seconds of
        // play.
        if (!game.StepUntil([&] { return facility.BuildUI()->btn_BuildComplete->gameObject()->activeInHierarchy(); },
                            120 * 20)) {
            return false;
        }
        LookAt(Building(idx));
        game.Step(2);
        // Finished work does not open the facility by itself; the tap on the complete button does,
        // and it must show at once.
        return game.Tap(facility.BuildUI()->btn_BuildComplete->gameObject()) && facilities.IsOpenFacility(idx);
    };
    auto initiate = [&] {
        game.StepSeconds(2);
        // A scene that never began would also end this wait at once, so the callers check the
        // believer count afterwards.
        return TapInitiation(game, kGate) && game.StepUntil([&] { return !characters.IsFollowerChanging; }, 60 * 20);
    };
    ASSERT_TRUE(build(kGate));
    // Opening the Gate leaves exactly the 100 Cohesion that the first initiation needs.
    ASSERT_EQ(Held(game, CID::Cohesion), 100);
    ASSERT_TRUE(initiate());
    EXPECT_EQ(characters.GetBelieverCount(), 1);
    EXPECT_EQ(game.Root().FollowerCampSystem().GetFollowerCount(),
              game.Root().FollowerCampSystem().GetFollowerMaxCount())
        << "refilled while the stage is this small";

    // The Chapel takes the first believer and prays the Cohesion back.
    ASSERT_TRUE(build(kChapel));
    Facility_Base& chapel = *WorldStage().GetFacility(kChapel);
    LookAt(chapel.transform()->Position());
    game.Step(2);
    // The wait for Cohesion that follows depends on this believer being put to work.
    ASSERT_TRUE(game.Tap(chapel.FacilityUI()->btn_Believer_Add->gameObject()));
    ASSERT_TRUE(game.StepUntil([&] { return Held(game, CID::Cohesion) >= 100; }, 120 * 20));
    ASSERT_TRUE(initiate());
    EXPECT_EQ(characters.GetBelieverCount(), 2);

    // Two believers and 50 Cohesion: the Sawmill.
    ASSERT_TRUE(game.StepUntil([&] { return Held(game, CID::Cohesion) >= 50; }, 180 * 20));
    // Checked apart from the build, so a Sawmill that is still locked fails here and not as a
    // missed tap.
    ASSERT_TRUE(facilities.IsUnlockFacility(kSawmill));
    ASSERT_TRUE(build(kSawmill));
    EXPECT_TRUE(facilities.IsOpenFacility(kSawmill));
}

} // namespace
