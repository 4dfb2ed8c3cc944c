/*
 * Plays the opening tutorial from its first line to its last event, and checks that a manager
 * tutorial cut off by closing the window does not start again. The helpers boot the game, aim the
 * camera, tap buttons and step frames until an expected tutorial step is current; the tests chain
 * them in story order. The order of calls matters, because a tap has to land while its step is
 * running and after the camera has been put over the building. Progress is read from the user
 * data, the facility and character systems and the recorded list of step events.
 */
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/tutorial/screens/TutorialConversation.h"
#include "game/tutorial/screens/TutorialEntityClickWait.h"
#include "game/tutorial/screens/TutorialEntityFunc.h"
#include "game/ui_common/ButtonPressed.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/UpgradeUI.h"
#include "support/game/GameHarness.h"
#include "support/game/TutorialReads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;
using Func = TutorialEntityFunc::FuncType;
// These numbers are the facility indices that GetFacility, IsOpenFacility and
// GetFacilityLevel-style calls take, so they must match the game's facility table.
constexpr int kGate = 1;
constexpr int kChapel = 2;
constexpr int kSawmill = 3;

// Both tests build their harness from these options; the second adds a data folder so that two
// runs share one save.
gametest::HarnessOptions Tutorials() {
    gametest::HarnessOptions o;
    o.playTutorials = true;
    return o;
}

bool PlayWorld(gametest::GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    // The stage can exist while the loading screen still covers it, so both are waited for. The
    // null checks let the condition run on frames where neither has been created yet.
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    });
}

// Dereferences without a check, so it may be called only after PlayWorld has returned true.
InGameBaseStage& Stage() {
    return *ProjectUtility::GetIngameStage();
}

eng::Vector2 ScreenSize(gametest::GameHarness& game) {
    const eng::Vector2Int s = game.Engine().Service<eng::RenderService>().ScreenSize();
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
}

// Aims 1.4 units above the facility's own position, on the plane z = 0: a door at y = 2 gives a
// point at y = 3.4. LookAt and TapWorld are given the same point, so the tap falls where the
// camera looks.
eng::Vector3 Building(int idx) {
    const eng::Vector3 door = Stage().GetFacility(idx)->transform()->Position();
    return {door.x, door.y + 1.4f, 0.f};
}

void LookAt(eng::Vector3 at) {
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    // The camera's own z is kept; taking the target's z of 0 would also move the camera in depth.
    camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
}

bool Seen(gametest::GameHarness& game, const std::string& key) {
    const std::vector<std::string>& seen = game.Data().Tutorial;
    // Demands exactly one entry, so a key saved twice fails just as a missing one does.
    return std::count(seen.begin(), seen.end(), key) == 1;
}

// Taps through every line of the running conversation, each once its 0.7 s have passed.
bool TalkThrough(gametest::GameHarness& game) {
    // Gives the scenario up to 1200 frames to reach a conversation, since other steps may still be
    // finishing.
    if (!game.StepUntil([&game] { return gametest::CurrentStep<TutorialEntityConversation>(game) != nullptr; }, 1200)) {
        return false;
    }
    TutorialEntityConversation* talk = gametest::CurrentStep<TutorialEntityConversation>(game);
    // The count is taken before the first tap, because the step may be gone after the last one.
    const size_t lines = talk->Conversations.size();
    for (size_t i = 0; i < lines; ++i) {
        // Just over the 0.7 s during which a line ignores taps; a shorter wait would lose the tap
        // and leave a line unread.
        game.StepSeconds(0.75);
        gametest::TapAt(game, ScreenSize(game) * 0.5f);
    }
    // One more frame lets the scenario move on. The old pointer is then compared but not read, so
    // a following conversation counts as progress too.
    game.Step();
    return gametest::CurrentStep<TutorialEntityConversation>(game) != talk;
}

// Waits for a step of the right class and then the right Func; while a conversation or a click
// step is current the cast gives null and the wait goes on.
bool UntilFunc(gametest::GameHarness& game, Func func, int frames = 1200) {
    return game.StepUntil(
        [&game, func] {
            auto* step = gametest::CurrentStep<TutorialEntityFunc>(game);
            return step != nullptr && step->Func == func;
        },
        frames);
}

// Builds a facility through its buttons: a tap on the building, Build, the wait, Complete.
bool Build(gametest::GameHarness& game, int idx, double seconds) {
    Facility_Base* facility = Stage().GetFacility(idx);
    // A camera glide the tutorial started ends first.
    game.StepSeconds(2.5);
    // The camera is placed after the glide, which would otherwise carry it away from the building
    // before the tap.
    LookAt(Building(idx));
    game.Step(2);
    if (!game.TapWorld(Building(idx)) || facility->BuildUI() == nullptr) {
        return false;
    }
    BuildUI* build = facility->BuildUI();
    // Either button may be the one on show: btn_Build is taken when it is active in the hierarchy,
    // btn_BuildPrice otherwise.
    eng::Button* start =
        build->btn_Build->gameObject()->activeInHierarchy() ? build->btn_Build.Get() : build->btn_BuildPrice.Get();
    if (!game.Tap(start->gameObject())) {
        return false;
    }
    // Half a second is added to the build time, so a 20 s build is given 20.5 s before Complete is
    // tapped.
    game.StepSeconds(seconds + 0.5);
    return game.Tap(build->btn_BuildComplete->gameObject()) && game.Root().FacilitySystem().IsOpenFacility(idx);
}

// Tops up to the amount instead of adding it: with 35 held and 100 asked for, 65 are given, and
// with 120 held nothing happens.
void TopUp(gametest::GameHarness& game, CID id, int amount) {
    const eng::BigInteger held = game.Data().CurMode->StageData.GetCurrency(id);
    if (held < eng::BigInteger(amount)) {
        game.Data().SetReward(id, eng::BigInteger(amount) - held, true);
    }
}

TEST(TutorialPlayTest, ANewPlayerIsLedThroughTheFirstPlayToItsEnd) {
    gametest::GameHarness game(Tutorials());
    ASSERT_TRUE(PlayWorld(game));
    TutorialSystem& tutorials = game.Root().TutorialSystem();
    ASSERT_TRUE(game.StepUntil([&tutorials] { return tutorials.IsActive(TutorialSystem::Tutorial_Start); }));
    // The key is already in the save while the tutorial is still running; the same check at the
    // end shows that finishing does not add it again.
    EXPECT_TRUE(Seen(game, "1"));
    // The start-up popups are held back while the tutorial runs; the end of the test expects this
    // flag to have dropped.
    EXPECT_TRUE(game.Root().InGameSystem().inInitPopups());

    // The lord's first line ignores a tap for 0.7 s, then the next tap brings his second line.
    auto* talk = gametest::CurrentStep<TutorialEntityConversation>(game);
    ASSERT_NE(talk, nullptr);
    eng::Text* desc = talk->TutoConversation->text_Desc.Get();
    // A copy of the words, so that the comparisons below are made against the first line even
    // after the text has changed.
    const std::string first = desc->text();
    EXPECT_FALSE(first.empty());
    game.StepSeconds(0.3);
    gametest::TapAt(game, ScreenSize(game) * 0.5f);
    EXPECT_EQ(desc->text(), first);
    // 0.3 s and 0.5 s make 0.8 s since the line appeared, past the 0.7 s limit.
    game.StepSeconds(0.5);
    gametest::TapAt(game, ScreenSize(game) * 0.5f);
    EXPECT_NE(desc->text(), first);
    // The second line has its own 0.7 s, so the tap that closes it waits again.
    game.StepSeconds(0.75);
    gametest::TapAt(game, ScreenSize(game) * 0.5f);

    // The camera glides to the Gate; the screen dims around it and only a tap in the hole counts.
    ASSERT_TRUE(game.StepUntil(
        [&game] { return gametest::CurrentStep<TutorialEntityFacilityClickWait>(game) != nullptr; }, 600));
    auto* tapGate = gametest::CurrentStep<TutorialEntityFacilityClickWait>(game);
    eng::GameObject* hole = gametest::RunningMap(game)->transform()->Find("Mask/Hole")->gameObject();
    EXPECT_TRUE(hole->activeInHierarchy());
    // The highlight needs a moment to settle, and the area copied next is used for both the miss
    // and the hit.
    game.StepSeconds(0.5);
    const eng::Rect area = tapGate->ClickAble;
    ASSERT_GT(area.width, 0.f);
    const eng::Vector2 screen = ScreenSize(game);
    // Picks the side of the screen away from the hole. On a screen 1000 wide, a hole centred at x
    // = 300 gives a miss at x = 990, and one centred at x = 700 gives x = 10.
    const eng::Vector2 outside{area.x + area.width * 0.5f < screen.x * 0.5f ? screen.x - 10.f : 10.f, 10.f};
    gametest::TapAt(game, outside);
    EXPECT_EQ(gametest::CurrentStep<TutorialEntityFacilityClickWait>(game), tapGate);
    Facility_Base* gate = Stage().GetFacility(kGate);
    // The build buttons may not have been created yet or may be hidden; either way the missed tap
    // has not opened them.
    EXPECT_TRUE(gate->BuildUI() == nullptr || !gate->BuildUI()->gameObject()->activeInHierarchy());
    gametest::TapAt(game, gametest::Centre(area));
    EXPECT_FALSE(hole->activeInHierarchy());
    ASSERT_NE(gate->BuildUI(), nullptr);
    ASSERT_TRUE(gate->BuildUI()->gameObject()->activeInHierarchy());

    // The player builds the Gate; then a believer comes through its button.
    ASSERT_TRUE(UntilFunc(game, Func::WaitGateBuildComplete));
    BuildUI* build = gate->BuildUI();
    ASSERT_TRUE(game.Tap(build->btn_Build->gameObject()));
    game.StepSeconds(10.5);
    ASSERT_TRUE(game.Tap(build->btn_BuildComplete->gameObject()));
    ASSERT_TRUE(UntilFunc(game, Func::WaitBelieverCreated));
    // Counted before the initiation, so the check after the conversation sees the rise and not a
    // fixed number.
    const int believers = game.Root().CharacterSystem().GetBelieverCount();
    LookAt(Building(kGate));
    game.Step(2);
    ASSERT_NE(gate->FacilityUI(), nullptr);
    ASSERT_TRUE(game.Tap(gate->FacilityUI()->btn_Initiation->gameObject()));
    ASSERT_TRUE(TalkThrough(game));
    EXPECT_GT(game.Root().CharacterSystem().GetBelieverCount(), believers);

    // The Chapel and, with a second believer, the Sawmill (its cost is topped up by the tutorial).
    ASSERT_TRUE(UntilFunc(game, Func::WaitFacilityOpen));
    ASSERT_TRUE(Build(game, kChapel, 20));
    ASSERT_TRUE(UntilFunc(game, Func::WaitCohesion100));
    // The believers' prayers stand in for the wait; the second believer lets the Sawmill be built.
    TopUp(game, CID::Cohesion, 100);
    ASSERT_TRUE(UntilFunc(game, Func::WaitBelieverCreated));
    // Lets a camera glide finish, as Build does, before the camera is put back over the Gate.
    game.StepSeconds(2.5);
    LookAt(Building(kGate));
    game.Step(2);
    ASSERT_TRUE(game.Tap(gate->FacilityUI()->btn_Initiation->gameObject()));
    ASSERT_TRUE(UntilFunc(game, Func::WaitFacilityOpen));
    ASSERT_TRUE(Build(game, kSawmill, 60));
    ASSERT_TRUE(UntilFunc(game, Func::WaitFacilityCurrency));
    // This flag is up while the tutorial waits for the currency and has to be down again once the
    // conversation after it is over.
    EXPECT_TRUE(game.Root().FacilitySystem().IsTutorial_Gun_Work_Time);
    TopUp(game, CID::Gun, 20);
    ASSERT_TRUE(TalkThrough(game));
    EXPECT_FALSE(game.Root().FacilitySystem().IsTutorial_Gun_Work_Time);

    // The Gate's level-up through its panel, then the lord's last line ends the tutorial.
    ASSERT_TRUE(UntilFunc(game, Func::WaitFacilityLevel));
    LookAt(Building(kGate));
    game.Step(2);
    ASSERT_TRUE(game.TapWorld(Building(kGate)));
    game.StepSeconds(1);
    UpgradeUI* panel = Stage().FacilityUpgradeUI();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(game.Tap(panel->btn_LevelUp->gameObject()));
    // The Gate starts at level 1 after its build, so one level-up brings it to at least 2.
    EXPECT_GE(game.Root().FacilitySystem().GetFacility_Level(kGate), 2);
    ASSERT_TRUE(TalkThrough(game));
    EXPECT_TRUE(game.StepUntil([&tutorials] { return !tutorials.IsTuto; }, 10));

    // One event per step, in order; the start-up chain went on once.
    const auto steps = gametest::TutorialSteps(game);
    // The size is asserted first: the loop below would pass on an empty list.
    ASSERT_EQ(steps.size(), 18u);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Each event pairs the tutorial's key with the step's place counted from 1, so the list
        // runs (1, 1), (1, 2) up to (1, 18).
        EXPECT_EQ(steps[i], std::make_pair(int64_t{1}, static_cast<int64_t>(i + 1)));
    }
    EXPECT_TRUE(Seen(game, "1"));
    EXPECT_FALSE(game.Root().InGameSystem().inInitPopups());
    EXPECT_TRUE(game.Root().InGameSystem().ReadyInGame());
    EXPECT_FALSE(tutorials.IsTouchLocked);
}

TEST(TutorialPlayTest, AQuitDuringTheManagerTutorialDoesNotBringItBack) {
    // Declared before both games, so the folder outlives them and the second one reads what the
    // first one wrote.
    eng::TempDir folder;
    gametest::HarnessOptions options = Tutorials();
    options.dataFolder = folder.Path();
    {
        gametest::GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        TutorialSystem& tutorials = game.Root().TutorialSystem();
        // Past the first play: the Gate is open.
        ASSERT_TRUE(game.StepUntil([&tutorials] { return tutorials.IsActive(1); }));
        // The first tutorial starts by itself in a new world. It is cleared once active, so that
        // the manager tutorial can take its place.
        tutorials.ClearTutorialForSceneChange();
        game.Root().FacilitySystem().GetFacilityData(kGate)->Isopen.SetValue(true);
        // Opening the managers content plays its tutorial, saved as it starts.
        tutorials.StartTutorial(TutorialSystem::Tutorial_Manager, {}, false);
        ASSERT_TRUE(game.StepUntil([&tutorials] { return tutorials.IsActive(TutorialSystem::Tutorial_Manager); }));
        EXPECT_TRUE(Seen(game, "4"));
        // Saved while the tutorial is still running, so the next start reads a world where it was
        // begun but not finished.
        game.Data().Save(true);
        ASSERT_TRUE(game.CloseWindow());
    }
    gametest::GameHarness again(options);
    ASSERT_TRUE(PlayWorld(again));
    again.StepSeconds(3);
    TutorialSystem& tutorials = again.Root().TutorialSystem();
    // Asks for the tutorial with the same call as before; the seen key in the save is what has to
    // turn it down this time.
    tutorials.StartTutorial(TutorialSystem::Tutorial_Manager, {}, false);
    again.Step(3);
    EXPECT_FALSE(tutorials.IsActive(TutorialSystem::Tutorial_Manager));
    EXPECT_FALSE(tutorials.IsTuto);
    EXPECT_TRUE(Seen(again, "4"));
}

} // namespace
