/*
 * Runs a whole game inside GameHarness and checks GameRoot from the outside: loading its template,
 * first install, language, version parsing, delayed callbacks, the screen dim, scene changes and
 * swapping a system. Most tests call Boot first and then step frames or seconds, because much of
 * the work finishes only as frames pass. Each test that needs a game builds its own harness, and
 * tests that loop over rows put the fields they check back to a known value first.
 */
#include "game/root/GameRoot.h"
#include "engine/assets/AssetService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/SceneSystem.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/EffectSystem.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using gametest::GameHarness;
using gametest::HarnessOptions;

// Counts roots that will stay alive. Destruction can be deferred, so an object that is pending
// destroy is still listed by its scene and must be left out. Only top-level objects are looked at.
int LiveRoots() {
    int count = 0;
    for (eng::Scene* scene : eng::Engine::Get().LoadedScenes()) {
        for (eng::GameObject* object : scene->GetRootGameObjects()) {
            count += object->GetComponent<GameRoot>() != nullptr && !object->IsPendingDestroy() ? 1 : 0;
        }
    }
    return count;
}

TEST(GameRootTest, TheTemplateIsAskedForOnceHoweverOftenTheRootIsWanted) {
    GameHarness game;
    EXPECT_FALSE(GameRoot::IsInit()) << "the call that starts the load answers false";
    // The load is already under way from the call above. These repeated requests must join it; a
    // second load would show up as two live roots after the steps.
    EXPECT_TRUE(GameRoot::InitTry());
    EXPECT_FALSE(GameRoot::IsInit());
    GameRoot::Load();
    game.Step(3);
    EXPECT_EQ(LiveRoots(), 1);
    EXPECT_TRUE(GameRoot::IsInit());
}

TEST(GameRootTest, ARootPlacedInASceneMakesWayForTheAddressedTemplate) {
    GameHarness game;
    eng::GameObject* placed = game.Engine().Service<eng::AssetService>().Instantiate("GameRoot");
    ASSERT_NE(placed, nullptr);
    // The raw pointer cannot be tested once the object is destroyed, whereas the Ref then reads as
    // null.
    eng::Ref<eng::GameObject> placedRef(placed);
    ASSERT_TRUE(game.StepUntilPlaying());
    EXPECT_EQ(placedRef.Get(), nullptr);
    EXPECT_EQ(LiveRoots(), 1);
    EXPECT_TRUE(GameRoot::LoadComplete());
}

TEST(GameRootTest, TheDeviceLocaleChoosesTheLanguageOnlyWhenItNamesOneOfTheSix) {
    struct Row {
        const char* locale;
        Config::Language language;
    };
    // The match is exact and case sensitive: "ko" is known, but "KO" falls back to English just
    // like an unsupported or empty locale.
    const Row rows[] = {{"ko", Config::Language::ko}, {"vi", Config::Language::vi}, {"ja", Config::Language::ja},
                        {"KO", Config::Language::en}, {"pt", Config::Language::en}, {"", Config::Language::en}};
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        // Reset for each row. Three rows in a sequence expect English, so without this a call that
        // did nothing would still pass on the value left by the row before.
        game.Data().Language = 3;
        game.Locale().Set(row.locale);
        game.Root().SetNativeLanguage();
        EXPECT_EQ(game.Data().Language, static_cast<int>(row.language));
    }
}

// The first-install branch is taken only for stage 1 with no Init count; it sends "install" and takes the
// language from the device.
TEST(GameRootTest, FirstInstallNeedsStageOneAndNoInitCount) {
    struct Row {
        int stage;
        int initCount;
        bool firstInstall;
    };
    // The second and third rows each break one of the two conditions, which shows that both are
    // needed.
    const Row rows[] = {{1, 0, true}, {2, 0, false}, {1, 1, false}};
    HarnessOptions options;
    options.locale = "ru";
    GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    UserDataSystem& data = game.Data();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "stage " << row.stage << ", Init " << row.initCount);
        data.Curstageidx = row.stage;
        // AddRecordCount adds to the count and cannot set it, so the difference is added. After
        // the first row the count is 1; the second row wants 0 and adds -1.
        data.AddRecordCount(Config::RecordCountKeys::Init,
                            row.initCount - data.GetRecordCount(Config::RecordCountKeys::Init));
        data.Language = 0;
        // Cleared along with the language and the events, so whatever is found below was written
        // by this InitSystem call and not by Boot or an earlier row.
        data.FirstLoginTime = eng::DateTime();
        game.Analytics().ClearEvents();
        game.StepSeconds(1);

        game.Root().InitSystem();
        EXPECT_EQ(game.Analytics().EventsNamed("install").size(), row.firstInstall ? 1u : 0u);
        EXPECT_EQ(data.Language, row.firstInstall ? static_cast<int>(Config::Language::ru) : 0);
        EXPECT_EQ(data.FirstLoginTime == TimeSystem::GetCurTime(), row.firstInstall);
        // The first-install branch raises the count to 1 itself, so it would not be taken again on
        // the next start. The other rows keep the count they were given.
        EXPECT_EQ(data.GetRecordCount(Config::RecordCountKeys::Init), row.firstInstall ? 1 : row.initCount);
        EXPECT_EQ(data.Curstageidx, row.stage);
    }
}

TEST(GameRootTest, TheCountParametersAreThreeInTheirOrder) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Data().AddRecordCount(Config::RecordCountKeys::AdWatchCount, 4);
    game.Data().AddRecordCount(Config::RecordCountKeys::NoAdsRewardCount, 2);
    std::vector<VsParameter> params;
    game.Root().AddCountParam(params);
    // The purchase count was never raised and is still sent as 0: the list keeps its three entries
    // and does not drop empty ones.
    EXPECT_EQ(params, (std::vector<VsParameter>{{"ads_count", 4}, {"inapp_count", 0}, {"noads_count", 2}}));
}

TEST(GameRootTest, TheBuildNumberIsTheLastPartOfTheVersionWhenItIsANumber) {
    struct Row {
        const char* version;
        bool parses;
        int build;
    };
    // The last part must be digits to its end and fit an int. So "1.4.3x" and "1.4.-3" fail,
    // 99999999999 is too large, and a version without dots counts as one part.
    const Row rows[] = {{"1.4.37", true, 37},   {"1.0.100", true, 100},       {"37", true, 37},
                        {"1.4.beta", false, 0}, {"1.4.", false, 0},           {"1.4.-3", false, 0},
                        {"1.4.3x", false, 0},   {"1.4.99999999999", false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.version);
        // The output is compared only when parsing succeeds; after a failure the test promises
        // nothing about its value.
        int build = -1;
        EXPECT_EQ(GameRoot::ParseBuildNumber(row.version, build), row.parses);
        if (row.parses) {
            EXPECT_EQ(build, row.build);
        }
    }
}

TEST(GameRootTest, WaitingOperationsRunTheirCallbacksWhenDue) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    GameRoot& root = game.Root();
    std::vector<std::string> ran;
    root.WaitEndFrameCallback({}); // starts nothing, and must not fail
    root.WaitEndFrameCallback([&] { ran.push_back("end of frame"); });
    root.WaitNoPopupCallback([&] { ran.push_back("no popup"); });
    // Stopped through its handle before the first step, so "stopped" must not appear in any of the
    // lists below.
    const eng::RoutineHandle stopped = root.WaitTimeAndCallback(0.5f, [&] { ran.push_back("stopped"); });
    root.WaitStageAndCallback(0.5f, [&] { ran.push_back("half a second"); });
    root.StopCoroutine(stopped);
    // None of the callbacks may run inside the call that registers it, even if its condition
    // already holds.
    EXPECT_TRUE(ran.empty());
    game.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"end of frame"});
    // The popup wait needs one more frame than the end-of-frame wait, although no popup is open.
    game.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"end of frame", "no popup"}));
    // Scaled time: nothing while the game is paused by a time scale of 0.
    eng::Time::SetTimeScale(0.f);
    // Two seconds is four times the wait of 0.5, yet the list stays at two entries because scaled
    // time stands still.
    game.StepSeconds(2);
    EXPECT_EQ(ran.size(), 2u);
    // The time scale is global, so it has to go back to 1 for the wait to continue. The 0.6
    // seconds that follow go just past the 0.5.
    eng::Time::SetTimeScale(1.f);
    game.StepSeconds(0.6);
    EXPECT_EQ(ran, (std::vector<std::string>{"end of frame", "no popup", "half a second"}));
}

TEST(GameRootTest, TheDimFadesOutToOpaqueAndInToNothing) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    GameRoot& root = game.Root();
    eng::Image* dim = root.BasicDim->GetComponent<eng::Image>();
    ASSERT_NE(dim, nullptr);
    int ends = 0;
    // False fades the dim in over the screen. Its alpha is 0 as soon as the call returns and
    // reaches 1 after half a second; the object then stays active, since it must go on covering
    // the screen.
    root.SetFadeInOut(
        false, 0.5f, [&] { ++ends; }, 0.f);
    EXPECT_TRUE(root.BasicDim->activeSelf());
    EXPECT_FLOAT_EQ(dim->color.a, 0.f);
    game.StepSeconds(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(dim->color.a, 1.f);
    EXPECT_TRUE(root.BasicDim->activeSelf());

    root.SetFadeInOut(
        true, 0.5f, [&] { ++ends; }, 0.25f);
    // The delay of 0.25 and the fade of 0.5 end at 0.75 seconds. At 0.5 the dim is still active;
    // at 0.9 the callback has run and the object is switched off.
    game.StepSeconds(0.5);
    EXPECT_TRUE(root.BasicDim->activeSelf()) << "the delay holds the fade";
    game.StepSeconds(0.4);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(root.BasicDim->activeSelf());
}

TEST(GameRootTest, EffectsAreClearedHalfASecondAfterEverySceneLoad) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    GameRoot& root = game.Root();
    // Lets the clear that follows the boot's own scene load go by, so it cannot remove the effect
    // played next.
    game.StepSeconds(1);
    eng::Ref<ClickEffect> played;
    root.EffectSystem().MultiPlay<ClickEffect>({0.f, 0.f, 0.f}, 1.f, [&](ClickEffect* e) { played = e; });
    // The effect is handed over through the callback, so a couple of frames pass before the Ref is
    // checked.
    game.Step(2);
    ASSERT_NE(played.Get(), nullptr);
    bool loaded = false;
    root.ChangeGameType(
        GameType::Main, false, [&] { loaded = true; }, true);
    ASSERT_TRUE(game.StepUntil([&] { return loaded; }, 60));
    // An effect played in the new scene lives until the clear (the older ring may still be showing too).
    eng::Ref<ClickEffect> fresh;
    root.EffectSystem().MultiPlay<ClickEffect>({0.f, 0.f, 0.f}, 1.f, [&](ClickEffect* e) { fresh = e; });
    // The clear comes at 0.5 seconds. At 0.4 the new effect must still be in use, and the further
    // 0.2 takes the time past the clear.
    game.StepSeconds(0.4);
    ASSERT_NE(fresh.Get(), nullptr);
    const auto& inUse = root.EffectSystem().InUse();
    EXPECT_TRUE(std::any_of(inUse.begin(), inUse.end(), [&](const auto& e) { return e.Get() == fresh.Get(); }));
    game.StepSeconds(0.2);
    EXPECT_TRUE(root.EffectSystem().InUse().empty());
    EXPECT_EQ(played.Get(), nullptr) << "cleared effects are released, not kept";
}

TEST(GameRootTest, ATypeWithoutASceneChangesNothingAndNeverCallsBack) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    SceneSystem& scenes = game.Root().SceneSystem();
    eng::Scene* before = scenes.CurLoadInstance();
    // Removing the path is what turns Sniper into a type without a scene. The change request must
    // then leave the current scene loaded, and a caller waiting for the callback will not get it.
    scenes.dicScenePath.erase(GameType::Sniper);
    bool called = false;
    scenes.ChangeScene(GameType::Sniper, [&] { called = true; });
    game.Step(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(scenes.CurLoadInstance(), before);
}

// The reload's way to new player data: the old object comes back to the caller, which may put it back.
TEST(GameRootTest, ReplacingASystemHandsBackTheOldOneAndRefusesNothing) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    GameRoot& root = game.Root();
    root.UserData().Cash.SetValue(40);
    // Ownership moves both ways: the root takes the new object and the caller receives the old
    // one, with its 40 Cash intact.
    std::unique_ptr<UserDataSystem> kept = root.ReplaceSystem(std::make_unique<UserDataSystem>());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Cash.Value(), 40);
    EXPECT_EQ(root.UserData().Cash.Value(), 0);
    // The type is spelled out because it cannot be deduced from nullptr. The check after it could
    // not tell this case apart, so the null result is what is tested here.
    EXPECT_EQ(root.ReplaceSystem<UserDataSystem>(nullptr), nullptr) << "nothing to put in place: the data stays";
    // The data object that was in place comes back as the return value and is destroyed here, as
    // nobody keeps it.
    root.ReplaceSystem(std::move(kept));
    EXPECT_EQ(root.UserData().Cash.Value(), 40);
}

} // namespace
