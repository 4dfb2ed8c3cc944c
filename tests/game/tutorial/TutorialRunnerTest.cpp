/*
 * Plays small scenarios built in code and checks how the runner takes them from step to step. A
 * test adds steps under root, starts them with Play and a tutorial key, then moves the game's time
 * or taps the screen. The outcome is read from the analytics pairs, the tutorial state and the
 * runner in map. Steps can be destroyed once they are done, so tests that look at one later hold a
 * handle and take an empty one as done. Tests that play several scenarios need a fresh root for
 * each.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/PageManager.h"
#include "game/platform/screens/PopupOption.h"
#include "game/root/ScreenRequests.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/tutorial/rules/TutorialSteps.h"
#include "game/tutorial/screens/TutorialConversation.h"
#include "game/tutorial/screens/TutorialEntity.h"
#include "game/tutorial/screens/TutorialEntityClickWait.h"
#include "game/tutorial/screens/TutorialMap.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/TutorialFixture.h"
#include "support/game/TutorialReads.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Adds nothing to the scenario fixture; it names this group of tests and is the base of the tap
// tests below.
class TutorialRunnerTest : public gametest::ScenarioFixture {};

using Pairs = std::vector<std::pair<int64_t, int64_t>>;

TEST_F(TutorialRunnerTest, ThreeStepsReportInOrderThenTheTutorialEnds) {
    Wait("one", 0.1f);
    Wait("two", 0.1f);
    Wait("three", 0.1f);
    // Drops whatever was recorded while the scenario was built, so Sent() holds only what the play
    // reports.
    game->Analytics().ClearEvents();
    ASSERT_TRUE(Play(7));
    game->StepSeconds(1);
    // Each pair is the tutorial key and the step's number, counted from 1. The three waits take
    // 0.3 s together, so one second covers them.
    EXPECT_EQ(Sent(), (Pairs{{7, 1}, {7, 2}, {7, 3}}));
    EXPECT_FALSE(Tutorials().IsTuto);
    EXPECT_EQ(Tutorials().Active_ScenarioMap.Get(), nullptr);
}

TEST_F(TutorialRunnerTest, StepsDoneAsTheyStartPassInTheSameFrame) {
    Step<TutorialEntityCloseAllPopup>("close");
    auto* hud = Step<TutorialEntityActiveHud>("hud");
    hud->isActive = true;
    Wait("then", 5.f);
    game->Analytics().ClearEvents();
    ASSERT_TRUE(Play(4));
    // Checked without stepping the game after Play: the first two steps must have started,
    // finished and been reported within that call, leaving the five-second wait running.
    EXPECT_EQ(Sent(), (Pairs{{4, 1}, {4, 2}}));
    // Two of the three steps have passed, and the value stands at 1.
    EXPECT_EQ(map->scenarioCurSize, 1);
}

TEST_F(TutorialRunnerTest, AFinishedStepsObjectsHideBeforeTheNextOnesShowAndTheLockIsReadAtEachStart) {
    eng::GameObject* a = Child("a");
    eng::GameObject* b = Child("b");
    eng::GameObject* c = Child("c");
    auto* first = Wait("first", 0.5f);
    first->activeList = {a, b, lock};
    auto* second = Wait("second", 5.f);
    // b is in both lists. If the second step showed its objects before the first one's were
    // hidden, b would end up hidden; a, which only the first step lists, must go.
    second->activeList = {b, c};
    ASSERT_TRUE(Play(4));
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());
    EXPECT_TRUE(Tutorials().IsTouchLocked);
    // Switched off mid-step: the published lock waits for the next step's start.
    lock->SetActive(false);
    game->Step();
    EXPECT_TRUE(Tutorials().IsTouchLocked);
    // Carries the game past the first step's 0.5 s. The second step starts with the lock object
    // off, and only then is the published lock released.
    game->StepSeconds(0.6);
    EXPECT_EQ(map->curEntity.Get(), second);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(Tutorials().IsTouchLocked);
}

TEST_F(TutorialRunnerTest, SkippingMarksTheRestDoneOnlyForTheFirstPlay) {
    struct Case {
        int key;
        bool restDone;
    };
    // Key 1 marks the remaining steps done on a skip, key 4 leaves them as they are.
    for (const Case& c : {Case{1, true}, Case{4, false}}) {
        SCOPED_TRACE(c.key);
        if (root == nullptr) {
            root = eng::GameObject::Create("Scenario", game->Root().UISystem().UIRootT(),
                                           std::make_unique<eng::RectTransform>());
            Stretch(root);
        }
        auto* running = Wait("running", 10.f);
        auto* rest = Wait("rest", 10.f);
        game->Analytics().ClearEvents();
        ASSERT_TRUE(Play(c.key));
        // Taken while the step still exists; the handle is what can tell, a frame after the skip,
        // that the step is gone.
        eng::Ref<TutorialEntity> restRef(rest);
        map->OnClickSkip();
        // The step that was running is not marked done with either key; only the one behind it can
        // be.
        EXPECT_FALSE(running->Complete());
        EXPECT_EQ(rest->Complete(), c.restDone);
        EXPECT_FALSE(Tutorials().IsTuto);
        // Skipped steps send no analytics, not even those marked done.
        EXPECT_TRUE(Sent().empty());
        game->Step();
        EXPECT_EQ(restRef.Get(), nullptr);
        root = nullptr;
    }
}

TEST_F(TutorialRunnerTest, AScenarioWithoutStepsDoesNotStart) {
    // The root has been given no step, so Play refuses instead of starting a tutorial with nothing
    // in it.
    EXPECT_FALSE(Play(4));
}

// The rules made the template and hear back whether it plays: without a runner, without a step, or started.
TEST_F(TutorialRunnerTest, ATemplateHandedToTheScreensReportsWhetherItPlays) {
    using Outcome = TutorialScenarioRequest::Outcome;
    auto play = [this](eng::GameObject* scenario) {
        // The callback writes to this local, so the answer has to arrive before Raise returns. An
        // outcome left empty means that nobody answered, and it matches none of the expected
        // values.
        std::optional<Outcome> heard;
        game->Root().ScreenRequests().Raise(
            TutorialScenarioRequest{scenario, 4, [&heard](Outcome outcome) { heard = outcome; }});
        return heard;
    };
    EXPECT_EQ(play(nullptr), Outcome::NoRunner);
    // A scenario object without a TutorialMap gets the same answer as no object at all.
    EXPECT_EQ(play(root), Outcome::NoRunner);
    map = root->AddComponent<TutorialMap>();
    EXPECT_EQ(play(root), Outcome::NoStep);
    Wait("step", 10.f);
    // The request is raised directly here, not through Play, so the test sets the running state
    // itself before asking for a start.
    Tutorials().Active_ScenarioMap = root;
    Tutorials().IsTuto = true;
    Tutorials().ActiveTutorialKey = 4;
    EXPECT_EQ(play(root), Outcome::Started);
    // The key in the request has reached the runner.
    EXPECT_EQ(map->tutoNum, 4);
}

// Only the running scenario says whether Settings covers it, and the word ends with the scenario.
TEST_F(TutorialRunnerTest, OnlyTheRunningScenarioTellsWhetherItIsCovered) {
    Wait("step", 10.f);
    eng::GameObject* other =
        eng::GameObject::Create("Other", game->Root().UISystem().UIRootT(), std::make_unique<eng::RectTransform>());
    Tutorials().SetScenarioCovered(root, true);
    EXPECT_FALSE(Tutorials().IsScenarioCovered()) << "nothing runs yet";
    ASSERT_TRUE(Play(4));
    Tutorials().SetScenarioCovered(other, true);
    EXPECT_FALSE(Tutorials().IsScenarioCovered()) << "not the running one";
    Tutorials().SetScenarioCovered(root, true);
    EXPECT_TRUE(Tutorials().IsScenarioCovered());
    // Ending the tutorial must also drop the covered state set just above, though nobody calls
    // SetScenarioCovered with false.
    Tutorials().EndTuto();
    root = nullptr; // went with its tutorial
    EXPECT_FALSE(Tutorials().IsScenarioCovered());
    // This object was never the running scenario, so ending the tutorial does not remove it and
    // the test does.
    eng::Object::Destroy(other);
}

TEST_F(TutorialRunnerTest, AScreenWaitOnAnOpenScreenNeedsItShownAgain) {
    UISystem& ui = game->Root().UISystem();
    ui.OpenUI<PageManager>();
    // The page has to be open before the scenario starts, since the case is about a screen that is
    // already showing.
    ASSERT_TRUE(game->StepUntil([&] { return ui.GetOpenPageCount() > 0; }, 120));
    game->StepSeconds(1);
    auto* wait = Step<TutorialEntityWaitUIBase>("page");
    wait->uiBaseType = TutorialEntityWaitUIBase::UIBaseType::PageManager;
    eng::Ref<TutorialEntity> ref(wait);
    Wait("after", 10.f);
    ASSERT_TRUE(Play(4));
    game->Step(3);
    // The page was open all along, which does not satisfy the wait.
    EXPECT_FALSE(wait->Complete());
    ui.CloseUI<PageManager>();
    ASSERT_TRUE(game->StepUntil([&] { return ui.GetOpenPageCount() == 0; }, 120));
    game->StepSeconds(1);
    // Closing the page is not enough either. Only the opening that follows, seen after the page
    // was gone, completes the step.
    EXPECT_FALSE(ref.Get() == nullptr || ref->Complete());
    ui.OpenUI<PageManager>();
    ASSERT_TRUE(game->StepUntil([&] { return ref.Get() == nullptr || ref->Complete(); }, 120));
}

TEST_F(TutorialRunnerTest, ScreenWaitsThatCouldNeverEndDoNotHoldTheScenario) {
    // No screen type is set on this step, so it has nothing particular to wait for.
    auto* none = Step<TutorialEntityWaitUIBase>("none");
    auto* noCache = Step<TutorialEntityWaitUIBase>("not loaded, hide wait");
    noCache->uiBaseType = TutorialEntityWaitUIBase::UIBaseType::PopupManagerInfo;
    // Turns the step into a wait for the screen to close. A screen that is not loaded has nothing
    // to close, so the step must pass at once.
    noCache->showWait = false;
    Wait("after", 10.f);
    game->Analytics().ClearEvents();
    ASSERT_TRUE(Play(4));
    // Both waits are reported before the game is stepped again, so neither held the scenario even
    // for a frame.
    EXPECT_EQ(Sent(), (Pairs{{4, 1}, {4, 2}}));
    (void)none;
}

// A step that leaves the HUD free lets the player open Settings: it covers the scenario, dim, text and Skip,
// takes his taps while it shows, and hands the scenario back when he closes it.
TEST_F(TutorialRunnerTest, SettingsOpenedOverAScenarioCoversItUntilItCloses) {
    UISystem& ui = game->Root().UISystem();
    HUDTotal* hud = game->Root().UISystem().GetUI<HUDTotal>();
    ASSERT_NE(hud, nullptr);
    // Settings is opened by a real tap on the HUD before the scenario exists, so the scenario
    // starts with it already on top.
    ASSERT_TRUE(game->Tap(hud->btn_Option->gameObject()));
    ASSERT_TRUE(game->StepUntil([&ui] { return ui.isOpenUI<PopupOption>(); }, 120));
    game->StepSeconds(1);

    auto* canvas = root->AddComponent<eng::Canvas>();
    // Gives the scenario a sorting order of its own, 3000, so the test can see it lowered below
    // the popup and put back afterwards.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 3000;
    // Lets the scenario's canvas take taps; without it the close button would be reachable
    // whatever the sorting order.
    root->AddComponent<eng::GraphicRaycaster>();
    eng::GameObject* dim = Child("Dim", true);
    dim->AddComponent<eng::Image>()->color = eng::Color(0.f, 0.f, 0.f, 0.5f);
    // Any tap ends this step: no target, the whole screen.
    auto* tap = Step<TutorialEntityClickWait>("tap anywhere");
    eng::Ref<TutorialEntity> step(tap);
    ASSERT_TRUE(Play(4));
    game->Step(2);

    PopupOption* option = ui.GetUI<PopupOption>();
    EXPECT_LT(canvas->sortingOrder, option->SortingOrder());
    EXPECT_TRUE(map->IsCovered());
    // The step accepts a tap anywhere, so this tap would finish it if the scenario still received
    // input while covered.
    ASSERT_TRUE(game->Tap(option->btn_Close->gameObject())) << "Settings takes the taps";
    EXPECT_FALSE(step.Get() == nullptr || step->Complete()) << "a tap on Settings is not the step's";
    ASSERT_TRUE(game->StepUntil([&ui] { return !ui.isOpenUI<PopupOption>(); }, 120));
    game->Step(2);
    // The original order has to come back exactly, not merely some order above the popup's.
    EXPECT_EQ(canvas->sortingOrder, 3000);
    EXPECT_FALSE(map->IsCovered());
    EXPECT_FALSE(step.Get() == nullptr || step->Complete());
    // Any point will do, because the step has no target. The same kind of tap that was ignored
    // under Settings now completes it.
    gametest::TapAt(*game, {100.f, 100.f});
    EXPECT_TRUE(step.Get() == nullptr || step->Complete()) << "the scenario's own again";
}

TEST_F(TutorialRunnerTest, ALineOfDialogueTakesOneTapAfterItsFirstSevenTenths) {
    eng::GameObject* box = Child("Box");
    eng::GameObject* textObj =
        eng::GameObject::Create("text_Desc", box->transform(), std::make_unique<eng::RectTransform>());
    auto* textDesc = textObj->AddComponent<eng::Text>();
    auto* conversation = box->AddComponent<TutorialConversation>();
    conversation->text_Desc = textDesc;
    auto* talk = Step<TutorialEntityConversation>("talk");
    talk->TutoConversation = conversation;
    for (const char* key : {"str_tuto_1_1", "str_tuto_1_2", "str_tuto_1_3"}) {
        TutorialConversation::ConversationData line;
        line.DescKey = key;
        talk->Conversations.push_back(line);
    }
    Wait("after", 10.f);
    ASSERT_TRUE(Play(4));
    const eng::Vector2Int size = game->Engine().Service<eng::RenderService>().ScreenSize();
    const eng::Vector2 centre{size.x * 0.5f, size.y * 0.5f};
    // Starts with the first line, which is on show once Play returns; each counted tap adds the
    // text that follows it.
    std::vector<std::string> shown{textDesc->text()};
    int taps = 0;
    for (int line = 0; line < 3; ++line) {
        // Each round taps at 0.4 s and at 0.8 s into the line. The first is too early and must
        // change nothing, the second is past 0.7 s and moves on. The delay has to restart with
        // every line, or the early tap of the next round would count.
        game->StepSeconds(0.4);
        gametest::TapAt(*game, centre);
        EXPECT_EQ(textDesc->text(), shown.back()) << "a tap before 0.7 s counts";
        game->StepSeconds(0.4);
        gametest::TapAt(*game, centre);
        ++taps;
        shown.push_back(textDesc->text());
    }
    EXPECT_EQ(taps, 3);
    EXPECT_TRUE(talk->Complete() || map->curEntity.Get() != talk);
    // Only the first three entries are the three lines; the fourth is whatever the box holds after
    // the last tap.
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
}

// ---- taps and holes

class TutorialClickTest : public TutorialRunnerTest {
public:
    // As floats, so that pixel positions can be divided into the fractions that anchors use.
    eng::Vector2 Screen() {
        const eng::Vector2Int s = game->Engine().Service<eng::RenderService>().ScreenSize();
        return {static_cast<float>(s.x), static_cast<float>(s.y)};
    }
    // A button on the main canvas at a place in pixels from the centre.
    eng::Button* Target(eng::Vector2 pos, eng::Vector2 size) {
        // The target hangs under the UI root and not under the scenario, so it stays when the
        // scenario is cleared. Tests that make several destroy it themselves.
        eng::GameObject* obj = eng::GameObject::Create("target", game->Root().UISystem().UIRootT(),
                                                       std::make_unique<eng::RectTransform>());
        auto* rect = static_cast<eng::RectTransform*>(obj->transform());
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(pos);
        rect->SetSizeDelta(size);
        obj->AddComponent<eng::Image>();
        auto* button = obj->AddComponent<eng::Button>();
        // Counts every press of any target made by the test, so a test with more than one pass
        // resets the counter.
        button->onClick.AddListener([this] { ++pressed; });
        // Under the scenario, as a screen's button is under the tutorial's canvas.
        obj->transform()->SetAsFirstSibling();
        return button;
    }
    // Makes a tap step with its click object and mask hole but no target; the caller sets target
    // or id before Play.
    TutorialEntityClickWait* ClickStep() {
        auto* step = Step<TutorialEntityClickWait>("tap");
        // As on the templates: the click object takes the tap, so only the step presses the target.
        eng::GameObject* click = Child("Click");
        // Almost invisible, yet still an image that covers the target and receives the tap.
        click->AddComponent<eng::Image>()->color = eng::Color(0.f, 0.f, 0.f, 0.01f);
        step->clickobj = click;
        step->activeList = {click};
        step->maskTrans = static_cast<eng::RectTransform*>(Child("Hole")->transform());
        step->mask = true;
        return step;
    }
    int pressed = 0;
};

TEST_F(TutorialClickTest, ATapCountsWhenReleasedInsideTheAreaWhereverItWasPressed) {
    struct Case {
        const char* name;
        eng::Vector2 press;
        eng::Vector2 release;
        bool completes;
    };
    // The area is 100..300 across and 100..200 up: lower bounds inside, upper bounds outside.
    const std::vector<Case> cases = {
        {"press outside, release inside", {20, 20}, {150, 150}, true},
        {"press inside, release outside", {150, 150}, {20, 20}, false},
        {"release on the lower corner", {150, 150}, {100, 100}, true},
        {"release on the right edge", {150, 150}, {300, 150}, false},
        {"release on the top edge", {150, 150}, {150, 200}, false},
        {"release just inside the upper corner", {150, 150}, {299.5f, 199.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (root == nullptr) {
            root = eng::GameObject::Create("Scenario", game->Root().UISystem().UIRootT(),
                                           std::make_unique<eng::RectTransform>());
            Stretch(root);
        }
        auto* step = Step<TutorialEntityClickWait>("anywhere");
        eng::Ref<TutorialEntity> ref(step);
        Wait("after", 10.f);
        ASSERT_TRUE(Play(4));
        // No target: the whole screen counts until narrowed here.
        EXPECT_EQ(step->ClickAble.width, Screen().x);
        // Narrowed only after Play, because starting the step sets the area itself.
        step->ClickAble = eng::Rect(100, 100, 200, 100);
        // Press, move and release are sent one by one so that the two ends of the tap can lie in
        // different places.
        game->PointerDown(c.press);
        game->PointerMove(c.release);
        game->PointerUp();
        auto done = [&ref] { return ref.Get() == nullptr || ref->Complete(); };
        EXPECT_EQ(done(), c.completes);
        if (!c.completes) {
            // The press stays armed: a later release inside counts.
            game->PointerDown({20, 20});
            // The second press is again outside the area, so it is the release at 150,150 alone
            // that completes the step.
            game->PointerMove({150, 150});
            game->PointerUp();
            EXPECT_TRUE(done());
        }
        Tutorials().ClearTutorialForSceneChange();
        game->Step();
        root = nullptr;
    }
}

TEST_F(TutorialClickTest, TheTapPressesTheTargetOnceUnlessTheStepIgnoresIt) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore ? "ignored" : "pressed");
        pressed = 0;
        if (root == nullptr) {
            root = eng::GameObject::Create("Scenario", game->Root().UISystem().UIRootT(),
                                           std::make_unique<eng::RectTransform>());
            Stretch(root);
        }
        eng::Button* button = Target({0, 0}, {200, 100});
        auto* step = ClickStep();
        step->target = button->gameObject();
        // The step must complete in both passes; the flag decides only whether the target's own
        // click runs.
        step->isIgnoreClick = ignore;
        step->paddingValue = {1.f, 1.f};
        eng::Ref<TutorialEntity> ref(step);
        Wait("after", 10.f);
        ASSERT_TRUE(Play(4));
        game->Step();
        ASSERT_GT(step->ClickAble.width, 0.f);
        // The tap lands on the click object and the step passes it on to the button. Exactly one
        // press shows that the button did not also receive the tap directly.
        gametest::TapAt(*game, gametest::Centre(step->ClickAble));
        EXPECT_TRUE(ref.Get() == nullptr || ref->Complete());
        EXPECT_EQ(pressed, ignore ? 0 : 1);
        Tutorials().ClearTutorialForSceneChange();
        eng::Object::Destroy(button->gameObject());
        game->Step();
        root = nullptr;
    }
}

TEST_F(TutorialClickTest, TheHoleSitsOnTheTargetAndShrinksOntoItFromTwiceItsSize) {
    eng::Button* button = Target({-300, 0}, {300, 200});
    auto* step = ClickStep();
    step->target = button->gameObject();
    step->paddingValue = {1.f, 1.f};
    step->isMaskAni = true;
    Wait("after", 10.f);
    game->Step();
    ASSERT_TRUE(Play(4));
    auto* hole = step->maskTrans.Get();
    const eng::Rect area = step->ClickAble;
    const eng::Vector2 screen = Screen();
    // The click area in pixels turned into fractions of the screen, the unit of the hole's
    // anchors.
    const eng::Vector2 min{area.x / screen.x, area.y / screen.y};
    const eng::Vector2 max{(area.x + area.width) / screen.x, (area.y + area.height) / screen.y};
    // Twice as large about the same centre, kept on the screen (the target is near the left edge).
    const float half = (max.x - min.x);
    // half is the target's full width, so centre minus half starts a hole of twice that width.
    // With a target from 50 to 350 on a screen 1000 wide, the centre is 0.2 and half is 0.3: -0.1,
    // kept to 0.
    EXPECT_NEAR(hole->anchorMin().x, std::max(0.f, (min.x + max.x) * 0.5f - half), 1e-3f);
    EXPECT_GE(hole->anchorMin().x, 0.f);
    EXPECT_LT(hole->anchorMin().y, min.y);
    // By half a second the hole must have shrunk to the target; a padding of 1 adds no margin, so
    // its edges equal the click area's.
    game->StepSeconds(0.5);
    EXPECT_NEAR(hole->anchorMin().x, min.x, 1e-3f);
    EXPECT_NEAR(hole->anchorMax().y, max.y, 1e-3f);
    EXPECT_TRUE(hole->gameObject()->activeSelf());
}

TEST_F(TutorialClickTest, TheHintOverATargetInACornerStaysOnTheScreen) {
    const eng::Vector2 screen = Screen();
    struct Case {
        const char* name;
        eng::Vector2 at;
    };
    const std::vector<Case> cases = {
        {"top right", {screen.x * 0.5f - 60.f, screen.y * 0.5f - 60.f}},
        {"bottom left", {-screen.x * 0.5f + 60.f, -screen.y * 0.5f + 60.f}},
        {"the middle", {0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Button* button = Target(c.at, {100, 100});
        auto* step = ClickStep();
        step->target = button->gameObject();
        eng::GameObject* tip = Child("Tip", true);
        static_cast<eng::RectTransform*>(tip->transform())->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Wide enough to need moving: centred on a target 60 from the right edge, a tip 760 wide
        // would reach 380 - 60 = 320 past it, taking canvas units as pixels.
        static_cast<eng::RectTransform*>(tip->transform())->SetSizeDelta({760.f, 90.f});
        eng::GameObject* label =
            eng::GameObject::Create("Text", tip->transform(), std::make_unique<eng::RectTransform>());
        step->textContext = label->AddComponent<eng::Text>();
        step->rectText = static_cast<eng::RectTransform*>(tip->transform());
        step->textKey = "str_tuto_4_4";
        Wait("after", 10.f);
        game->Step();
        ASSERT_TRUE(Play(4));
        eng::Rect r;
        ASSERT_TRUE(tutorialsteps::ScreenRectOf(step->rectText.Get(), r));
        // Half a pixel of slack for rounding on each side.
        EXPECT_GE(r.x, -0.5f);
        EXPECT_LE(r.x + r.width, screen.x + 0.5f);
        EXPECT_GE(r.y, -0.5f);
        EXPECT_LE(r.y + r.height, screen.y + 0.5f);
        // Still above its target's middle where the screen leaves room.
        if (c.at.y < 0.f) {
            EXPECT_GT(r.y, step->ClickAble.y + step->ClickAble.height * 0.5f);
        }
        // The old scenario goes first, then its target, and NewRoot prepares the next pass.
        Tutorials().ClearTutorialForSceneChange();
        game->Step();
        eng::Object::Destroy(button->gameObject());
        NewRoot();
    }
}

TEST_F(TutorialClickTest, APaddedHighlightFollowsItsTargetUntilTheTargetGoes) {
    eng::Button* button = Target({0, 0}, {200, 100});
    auto* reg = button->gameObject()->AddComponent<TutorialRegister>();
    // The highlight finds its target through this registered id and holds no direct reference set
    // by the test.
    reg->AddData(TutorialIdent::BattlePowerInfo);
    auto* focus = Step<TutorialEntityFocus>("focus");
    focus->id = TutorialIdent::BattlePowerInfo;
    focus->maskTrans = static_cast<eng::RectTransform*>(Child("Hole")->transform());
    focus->paddingValue = 1.f;
    focus->Padding = {20.f, 20.f};
    focus->IsPadding = true;
    Wait("after", 10.f);
    ASSERT_TRUE(Play(4));
    game->Step();
    const float before = focus->maskTrans->anchorMin().x;
    auto* rect = static_cast<eng::RectTransform*>(button->transform());
    rect->SetAnchoredPosition({100.f, 0.f});
    game->Step(2);
    // The target moved right by 100, so the hole's left edge must move right as well, without the
    // step being completed or started again.
    EXPECT_GT(focus->maskTrans->anchorMin().x, before);
    EXPECT_FALSE(focus->Complete());
    eng::Ref<TutorialEntity> ref(focus);
    eng::Object::Destroy(button->gameObject());
    // Losing the target ends the highlight within a few frames, so the scenario is not left
    // pointing at nothing.
    EXPECT_TRUE(game->StepUntil([&] { return ref.Get() == nullptr || ref->Complete(); }, 10));
}

TEST_F(TutorialClickTest, ATapStepWhoseTargetNeverComesEndsTheScenario) {
    auto* step = ClickStep();
    // Nothing in this test registers this id, so the step starts without a target and keeps
    // looking for one.
    step->id = TutorialIdent::SniperWeapon_UpgradeBtn;
    Wait("after", 10.f);
    ASSERT_TRUE(Play(4));
    game->StepSeconds(5);
    EXPECT_TRUE(Tutorials().IsTuto);
    // Still running at 5 s and over by 10.5 s. The step behind would wait 10 s more, so IsTuto
    // being false shows that the whole scenario ended and not just this step.
    game->StepSeconds(5.5);
    EXPECT_FALSE(Tutorials().IsTuto);
}

} // namespace
