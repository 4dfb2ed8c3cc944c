/*
 * Boots the game into its world, starts the Gate's build with real taps, then drives the pause and
 * the return through the game root. The pause turns the build's remaining time into one scheduled
 * notification, which the test reads back from the harness's notifier. The return to the game must
 * leave that notifier with nothing scheduled. PlayWorld has to succeed first, because the test
 * dereferences the stage and the facility without checking them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

namespace {

constexpr int kGate = 1;
constexpr int kBuildPush = 1;

bool PlayWorld(gametest::GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    // Boot alone is not enough: the stage and the HUD must exist and the loading cover must be
    // inactive. Loading is tested for null before its object is asked.
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf() && game.Root().UISystem().GetUI<HUDTotal>() != nullptr;
    });
}

TEST(PauseNotificationTest, PausingDuringABuildSchedulesItsEndAndTheReturnClearsIt) {
    gametest::GameHarness game;
    ASSERT_TRUE(PlayWorld(game));
    Facility_Base& gate = *ProjectUtility::GetIngameStage()->GetFacility(kGate);
    FacilityUI* panel = gate.FacilityUI();
    ASSERT_NE(panel, nullptr);
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    const eng::Vector3 at = panel->GetUnlockBtnPos();
    // Only x and y follow the unlock button; the camera keeps its own z, so its depth does not
    // change before the tap.
    camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
    game.Step(2);
    ASSERT_TRUE(game.Tap(panel->btn_Unlock->gameObject()));
    game.StepSeconds(2.5);
    ASSERT_TRUE(game.Tap(gate.BuildUI()->btn_Build->gameObject()));
    // The free Gate builds in 10 s; this one is made to take ten minutes, so a notification is worth it.
    FacilityData& record = *game.Root().FacilitySystem().GetFacilityData(kGate);
    record.Buildendtime = TimeSystem::GetCurTime().AddSeconds(600);
    game.StepSeconds(1);

    game.Root().OnApplicationPause(true);
    const auto builds = game.Notifier().OfPush(kBuildPush);
    ASSERT_EQ(builds.size(), 1u);
    // The end was set 600 s ahead and one second was played since, so about 599 s remain; the
    // tolerance of 1 accepts 598 to 600.
    EXPECT_NEAR(builds[0].delaySeconds, 599, 1);
    EXPECT_EQ(builds[0].title, "Construction complete!");

    game.Root().OnApplicationPause(false);
    EXPECT_TRUE(game.Notifier().scheduled.empty());
}

} // namespace
