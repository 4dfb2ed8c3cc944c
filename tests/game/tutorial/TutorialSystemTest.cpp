/*
 * Drives the tutorial system from request to end and checks which callbacks run and which keys are
 * saved. A request goes in directly through the fixture's Start, or through StartTutorialReady,
 * which first waits for popups and pages to close. The template loads after the request has
 * returned, so the tests step the game before they look at a running scenario. The last two tests
 * cover the registry that leads from a TutorialIdent to the object on screen. Table cases share
 * one fixture, so whatever a case changes on it must be put back before the next.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/PageManager.h"
#include "game/root/GameRoot.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/world/screens/PopupContentsUnlock.h"
#include "support/game/TutorialFixture.h"

#include <functional>

namespace {

using gametest::TutorialFixture;
// The seen list and the names of pending actions hold these values as text: 4 for kManager, 6 for
// kBattle and 14 for kDungeon. Renumbering the enum breaks the strings expected below.
constexpr int kManager = TutorialSystem::Tutorial_Manager;
constexpr int kBattle = TutorialSystem::Tutorial_Battle;
constexpr int kDungeon = TutorialSystem::Tutorial_DungeonBuild;

class TutorialSystemTest : public TutorialFixture {};

TEST_F(TutorialSystemTest, RequestSequencesRunEachCallbackOnceAndSaveAKeyWhenItsScenarioStarts) {
    struct Case {
        const char* name;
        std::vector<std::string> seenBefore;
        // Returns void because ASSERT_ macros need it. A failed ASSERT_ leaves only this function,
        // so the loop's own checks still run for that case.
        std::function<void(TutorialSystemTest&)> play;
        std::vector<std::string> log;
        // Compared in order: keys from seenBefore come first, then new ones in the order their
        // scenarios started.
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"unseen from idle: plays, leaves no entry of itself, its callback at the end",
         {},
         [](TutorialSystemTest& t) {
             t.Start(kManager, "a");
             EXPECT_TRUE(t.Tutorials().IsTuto);
             ASSERT_TRUE(t.Loaded(kManager));
             // An entry left here would be started by EndTuto and play the same scenario a second
             // time.
             EXPECT_TRUE(t.Tutorials().WaitTutorials.empty());
             EXPECT_TRUE(t.log.empty());
             t.Tutorials().EndTuto();
         },
         {"a"},
         {"4"}},
        {"a request during a run waits its turn and is saved only when it starts",
         {},
         [](TutorialSystemTest& t) {
             t.Start(kManager, "a");
             ASSERT_TRUE(t.Loaded(kManager));
             t.Start(kBattle, "b");
             // The waiting request has not saved its key 6 yet. If it is dropped from the queue,
             // it can still play another time.
             EXPECT_EQ(t.Seen(), std::vector<std::string>{"4"});
             t.Tutorials().EndTuto();
             // EndTuto starts the next waiting request within the same call, so the key changes
             // without a step. Its template still has to load.
             EXPECT_EQ(t.Tutorials().ActiveTutorialKey, kBattle);
             ASSERT_TRUE(t.Loaded(kBattle));
             t.Tutorials().EndTuto();
         },
         {"a", "b"},
         {"4", "6"}},
        {"seen and not forced: nothing plays and its own callback runs, not the last scenario's",
         {"4"},
         [](TutorialSystemTest& t) {
             // A finished run comes first so that a stale callback would show: the log would read
             // previous, previous instead of previous, a.
             t.Start(kBattle, "previous");
             ASSERT_TRUE(t.Loaded(kBattle));
             t.Tutorials().EndTuto();
             t.Start(kManager, "a");
             EXPECT_FALSE(t.Tutorials().IsTuto);
         },
         {"previous", "a"},
         {"4", "6"}},
        {"forced and seen: plays again, the key stays saved once",
         {"14"},
         [](TutorialSystemTest& t) {
             // The third argument forces the run although 14 is already in the seen list. Saving
             // must not append it again.
             t.Start(kDungeon, "a", true);
             ASSERT_TRUE(t.Loaded(kDungeon));
             t.Tutorials().EndTuto();
         },
         {"a"},
         {"14"}},
        {"the loading window: running but not active, and a second request waits",
         {},
         [](TutorialSystemTest& t) {
             t.Start(kManager, "a");
             EXPECT_TRUE(t.Tutorials().IsTuto);
             // The request sets IsTuto at once, but IsActive stays false while the template loads.
             // Code that asks only IsActive would take this window for idle.
             EXPECT_FALSE(t.Tutorials().IsActive(-1));
             t.Start(kBattle, "b");
             EXPECT_EQ(t.Tutorials().WaitTutorials.size(), 1u);
             ASSERT_TRUE(t.Loaded(kManager));
             // Ends the first run with its callback, but drops the waiting one without running its
             // callback or saving its key, hence a and 4 alone.
             t.Tutorials().ClearTutorialForSceneChange();
         },
         {"a"},
         {"4"}},
        {"a mode change ends the run, drops the queue and the touch lock, its callback once",
         {},
         [](TutorialSystemTest& t) {
             t.Start(kManager, "a");
             ASSERT_TRUE(t.Loaded(kManager));
             t.Start(kBattle, "b");
             // Waits for the lock to be really on. Otherwise the later check that it was released
             // could pass without a lock ever having been set.
             ASSERT_TRUE(t.game->StepUntil([&t] { return t.Tutorials().IsTouchLocked; }, 60));
             t.Tutorials().ClearTutorialForSceneChange();
             EXPECT_FALSE(t.Tutorials().IsTuto);
             EXPECT_TRUE(t.Tutorials().WaitTutorials.empty());
             EXPECT_FALSE(t.Tutorials().IsTouchLocked);
             // A second clear finds nothing to end. If the callback were kept after the first, the
             // log would read a, a.
             t.Tutorials().ClearTutorialForSceneChange();
             t.game->Step(2);
             EXPECT_FALSE(t.Tutorials().IsActive(-1));
         },
         {"a"},
         {"4"}},
        {"store-review mode only runs the callbacks",
         {},
         [](TutorialSystemTest& t) {
             // The flag sits on the root that all cases share, so it is reset below; left on, no
             // later scenario would play. Even the forced request is skipped here, and neither key
             // is saved.
             t.game->Root().IsIOS_IAP_Review = true;
             t.Start(kManager, "a");
             t.Start(kBattle, "b", true);
             EXPECT_FALSE(t.Tutorials().IsTuto);
             t.game->Root().IsIOS_IAP_Review = false;
         },
         {"a", "b"},
         {}},
        {"a template that does not load ends its scenario at once",
         {},
         [](TutorialSystemTest& t) {
             t.Tutorials().LoadMapData[kManager] = "NoSuchTutorial";
             // The capture has to exist before the request, or the message logged by the failed
             // load would be missed.
             eng::ScopedLogCapture capture;
             t.Start(kManager, "a");
             t.game->Step(3);
             EXPECT_FALSE(t.Tutorials().IsTuto);
             EXPECT_TRUE(capture.Contains("tutorial 4"));
             // Restores the shared map for the next case. The key 4 is saved although nothing was
             // shown, since saving belongs to the start and not to the end.
             t.Tutorials().LoadMapData[kManager] = "Tutorial_Manager";
         },
         {"a"},
         {"4"}},
        {"a template without a runner ends its scenario at once and goes away",
         {},
         [](TutorialSystemTest& t) {
             // This template does load, but it has no TutorialMap to run steps, so the failure
             // comes later than with a missing template.
             t.Tutorials().LoadMapData[kManager] = "UI/Popup/PopupContentsUnlock";
             eng::ScopedLogCapture capture;
             t.Start(kManager, "a");
             t.Start(kBattle, "b");
             // Nobody calls EndTuto for the first scenario, so the second becoming active proves
             // that the first ended by itself and passed the turn on.
             ASSERT_TRUE(t.game->StepUntil([&t] { return t.Tutorials().ActiveTutorialKey == kBattle; }, 60));
             EXPECT_TRUE(capture.Contains("no TutorialMap"));
             EXPECT_EQ(t.log, std::vector<std::string>{"a"});
             t.Tutorials().LoadMapData[kManager] = "Tutorial_Manager";
             ASSERT_TRUE(t.Loaded(kBattle));
             t.Tutorials().EndTuto();
         },
         {"a", "b"},
         {"4", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing comes before the log is emptied, because ending a leftover run calls its
        // callback, which would write into this case's log.
        Tutorials().ClearTutorialForSceneChange();
        Seen() = c.seenBefore;
        log.clear();
        c.play(*this);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(Seen(), c.seen);
        EXPECT_FALSE(Tutorials().IsTuto);
    }
}

TEST_F(TutorialSystemTest, AReadyRequestWaitsForTheScreensAndIsDroppedWhenNoLongerValid) {
    UISystem& ui = game->Root().UISystem();
    // Popups open and close over several frames, so both helpers step until the count changes and
    // return false if it does not within the limit.
    auto openPopup = [&] {
        ui.OpenUI<PopupContentsUnlock>();
        return game->StepUntil([&] { return ui.GetOpenPopupCount() > 0; }, 120);
    };
    auto closePopups = [&] {
        ui.ClosePopupAll();
        return game->StepUntil([&] { return ui.GetOpenPopupCount() == 0; }, 120);
    };

    // Held while a popup is open; the re-check starts it once the popup has gone.
    ASSERT_TRUE(openPopup());
    // An empty function means there is no condition to check. The held request is kept under
    // Tutorial_ plus its key, here Tutorial_4.
    Tutorials().StartTutorialReady(kManager, {});
    EXPECT_FALSE(Tutorials().IsTuto);
    EXPECT_TRUE(ui.pendingUIActions.ContainsKey("Tutorial_4"));
    ASSERT_TRUE(closePopups());
    game->StepSeconds(1);
    EXPECT_EQ(Tutorials().ActiveTutorialKey, kManager);
    // Back to idle, so that the next request is held up by the popup alone and not by a running
    // scenario.
    Tutorials().ClearTutorialForSceneChange();

    // Dropped for good when it no longer holds at the moment it would start.
    bool valid = false;
    ASSERT_TRUE(openPopup());
    // Captured by reference, so the test can change the answer after the request has been handed
    // over.
    Tutorials().StartTutorialReady(kBattle, [&valid] { return valid; });
    ASSERT_TRUE(closePopups());
    game->StepSeconds(1);
    // The condition turns true only after the re-check has seen it false. A request that was still
    // kept would start within the next second.
    valid = true;
    game->StepSeconds(1);
    EXPECT_FALSE(Tutorials().IsTuto);
    EXPECT_FALSE(ui.pendingUIActions.ContainsKey("Tutorial_6"));

    // A page in the way puts it back in the queue until the page closes.
    ui.OpenUI<PageManager>();
    ASSERT_TRUE(game->StepUntil([&] { return ui.GetOpenPageCount() > 0; }, 120));
    Tutorials().StartTutorialReady(kDungeon, {});
    EXPECT_FALSE(Tutorials().IsTuto);
    EXPECT_TRUE(ui.pendingUIActions.ContainsKey("Tutorial_14"));
    ui.CloseUI<PageManager>();
    ASSERT_TRUE(game->StepUntil([&] { return ui.GetOpenPageCount() == 0; }, 120));
    game->StepSeconds(1);
    EXPECT_EQ(Tutorials().ActiveTutorialKey, kDungeon);
}

TEST_F(TutorialSystemTest, TheRegistryKeepsTheFirstRegistrantUntilItGoes) {
    // Registration happens in AddData, so the order of the make calls decides who holds the entry.
    auto make = [](const char* name, TutorialIdent ident) {
        auto* reg = eng::GameObject::Create(name)->AddComponent<TutorialRegister>();
        reg->AddData(ident);
        return reg;
    };
    constexpr TutorialIdent kRow = TutorialIdent::ItemManager;
    Tutorials().ClearRegisiter();
    TutorialRegister* first = make("first row", kRow);
    TutorialRegister* second = make("recycled row", kRow);
    EXPECT_EQ(Tutorials().GetRegister(kRow), first);
    EXPECT_EQ(Tutorials().FindTarget(kRow, -1, -1), first->gameObject());
    // The second one going does not take the first one's entry with it.
    eng::Object::Destroy(second->gameObject());
    // Destroy is deferred, so a step is needed before the registrant is gone; DestroyImmediate in
    // the next test needs none.
    game->Step();
    EXPECT_EQ(Tutorials().GetRegister(kRow), first);
    eng::Object::Destroy(first->gameObject());
    game->Step();
    EXPECT_EQ(Tutorials().GetRegister(kRow), nullptr);

    // None registers nothing.
    auto* none = eng::GameObject::Create("none")->AddComponent<TutorialRegister>();
    none->AddData(TutorialIdent::None);
    // Looks into the map itself, so even a null entry stored under None would be noticed.
    EXPECT_EQ(Tutorials().registerDic.count(TutorialIdent::None), 0u);

    // A change of game type empties it until screens register again.
    TutorialRegister* kept = make("kept", TutorialIdent::BattleStartBtn);
    ASSERT_EQ(Tutorials().GetRegister(TutorialIdent::BattleStartBtn), kept);
    // Passes the current type again, so the registry has to be emptied even when the type stays
    // the same.
    game->Root().ChangeGameType(game->Root().CurGameType, false, {}, true);
    EXPECT_EQ(Tutorials().GetRegister(TutorialIdent::BattleStartBtn), nullptr);
}

TEST_F(TutorialSystemTest, ARowMadeAgainWithinAFrameIsFoundEachTime) {
    constexpr TutorialIdent kRow = TutorialIdent::ItemManager;
    Tutorials().ClearRegisiter();
    // As the first registrant wins, an entry left over from one round would keep the next row out.
    // Repeating the round shows that each removal really frees the place.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        eng::GameObject* row = eng::GameObject::Create("row");
        row->AddComponent<TutorialRegister>()->AddData(kRow);
        EXPECT_EQ(Tutorials().FindTarget(kRow, -1, -1), row);
        eng::Object::DestroyImmediate(row);
        EXPECT_EQ(Tutorials().FindTarget(kRow, -1, -1), nullptr);
    }
    // One that goes without its own entry leaves the holder's alone.
    eng::GameObject* holder = eng::GameObject::Create("holder");
    holder->AddComponent<TutorialRegister>()->AddData(kRow);
    eng::GameObject* other = eng::GameObject::Create("other");
    other->AddComponent<TutorialRegister>()->AddData(kRow);
    // The other row never got the entry, because the holder had it first. Its removal must compare
    // the registrant and not just erase by ident.
    eng::Object::DestroyImmediate(other);
    EXPECT_EQ(Tutorials().FindTarget(kRow, -1, -1), holder);
}

} // namespace
