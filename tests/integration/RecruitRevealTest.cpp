/*
 * Shows a reward of two managers and walks through the reveal page view by view, measuring whether
 * each view's glow or rays still turn. The order is fixed: the intro, the rare manager's detail,
 * the legend's reveal and the legend's detail. Taps lead through the first steps, while the
 * legend's reveal moves on by itself. Every measurement compares one object's z angle at two
 * moments.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Image.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/PageGachaInfo.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace {

using gametest::GameHarness;
using View = PageGachaInfo::E_VIEW_STATE;

// Waits for the stage and for the loading cover to go; the HUD is not needed here.
bool PlayWorld(GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    });
}

// Gives the page only while it is really up: null if it does not exist, is not open or is already
// hiding.
PageGachaInfo* Opened(GameHarness& game) {
    PageGachaInfo* screen = game.Root().UISystem().GetUI<PageGachaInfo>();
    return screen != nullptr && screen->IsOpen() && !screen->IsHiding() ? screen : nullptr;
}

// The turn of a shown object, in degrees.
float TurnOf(const eng::GameObject* page, std::string_view path) {
    // A path that is not found gives -1; the test checks Shown before each reading, so a missing
    // object fails there first.
    const eng::Transform* t = page->transform()->Find(path);
    return t != nullptr ? t->LocalEulerAngles().z : -1.f;
}

// Asks for activity in the whole hierarchy, so an object under a hidden view does not count as
// shown even if it is active itself.
bool Shown(const eng::GameObject* page, std::string_view path) {
    const eng::Transform* t = page->transform()->Find(path);
    return t != nullptr && t->gameObject()->activeInHierarchy();
}

// A reward of a RARE and a newly owned LEGEND manager: the intro, the detail, the legend's reveal and its detail
// each keep moving for as long as they are shown, not only while they pop in.
TEST(RecruitRevealTest, EachViewKeepsMovingWhileItIsShown) {
    eng::TempDir folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    GameHarness game(options);
    ASSERT_TRUE(PlayWorld(game));
    game.StepSeconds(1);
    game.Root().UISystem().ClosePopupAll();
    game.StepSeconds(1);
    ManagerSystem::ManagerGetEffect effect;
    // One each of managers 1 and 5; the page shows 1, the rare one, before 5, the legend.
    effect.results.GetOrAdd(1) = 1;
    effect.results.GetOrAdd(5) = 1;
    effect.newlyAcquiredManagers = {1, 5};
    game.Root().ManagerSystem().ShowManagerGetEffect(effect);
    ASSERT_TRUE(game.StepUntil([&] { return Opened(game) != nullptr; }, 180));
    PageGachaInfo* page = Opened(game);
    const eng::GameObject* root = page->gameObject();

    struct Moment {
        const char* what;
        View view;
        const char* path;
    };
    // Sampled well after every pop-in has settled.
    auto keepsTurning = [&](const Moment& m) {
        SCOPED_TRACE(m.what);
        // A fatal check inside the lambda ends only the lambda, so the test goes on with its next
        // step.
        ASSERT_EQ(page->ViewState(), m.view);
        game.StepSeconds(0.8);
        ASSERT_TRUE(Shown(root, m.path));
        const float before = TurnOf(root, m.path);
        game.StepSeconds(0.5);
        ASSERT_TRUE(Shown(root, m.path));
        // The difference is taken without its sign, so either direction of turning passes. More
        // than 5 degrees in half a second is asked for; turning from 40 to 43 degrees would fail.
        EXPECT_GT(std::abs(TurnOf(root, m.path) - before), 5.f) << m.path << " stands still";
    };
    keepsTurning({"intro", View::INTRO, "Stage/IntroView/Glow"});
    ASSERT_TRUE(game.Tap(page->btn_Intro_Tap->gameObject()));
    game.Step(2);
    keepsTurning({"rare detail", View::DETAIL, "Stage/RareGlow"});
    ASSERT_TRUE(game.Tap(page->btn_Continue->gameObject()));
    game.Step(2);
    keepsTurning({"legend reveal", View::LEGEND_FIRST, "Stage/LegendView/Rays"});
    // No tap here: the legend's reveal must give way to the detail on its own.
    ASSERT_TRUE(game.StepUntil([&] { return page->ViewState() == View::DETAIL; }, 300));
    keepsTurning({"legend detail", View::DETAIL, "Stage/LegendGlow"});
}

} // namespace
