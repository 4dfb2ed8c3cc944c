/*
 * Drives UISystem through whole screen lives: open, stack, close, cache, preload, queue and
 * unload, plus the floating widgets on the world canvas. The classes at the top are test screens
 * and widgets whose static members carry the path, cache and depth settings; the fixture registers
 * them, points the asset service at the fixture folder and builds the canvases. Loads and releases
 * finish in later engine steps, so tests call Frames() when they need the result and skip it to
 * check what must hold at once. Popups take sorting orders 1000, 1010, 1020 and so on by their
 * place in the stack.
 */
#include "game/framework/UISystem.h"
#include "engine/assets/AssetService.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/UIBase.h"
#include "support/engine/SourceTree.h"

#include "engine/assets/AssetsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

// Screens and widgets of the test templates (tests/game/framework/fixtures).
class TestPopupA : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/TestPopupA"};
};
// Marked as cached, so hiding it keeps the object loaded. Tests rely on that when they use a
// pointer to it again after a close.
class TestPopupB : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/TestPopupB"};
    static constexpr UICacheAttribute UICache{true};
};
class TestPopupC : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/TestPopupC"};
};
// The class itself sets nothing special; the test that uses it first checks that the loaded screen
// has DontCloseInteraction set.
class TestPopupStay : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/TestPopupStay"};
};
class TestPopupAnimated : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/TestPopupAnimated"};
};
class TestPage : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/TestPage"};
};
// Has no UIPath on purpose, to check that opening such a type is refused. It is also left out of
// the registration in SetUp.
class TestNoPath : public UIBase {};

// Gives a widget its depth as a template argument. Each derived widget inherits FloatingDepth as a
// static member and adds its own load path, so both can be read from the type before any widget
// exists.
template <ConfigEnums::FloatingUIDepth D>
class TestFloat : public eng::Component {
public:
    static constexpr FloatingDepthAttribute FloatingDepth{D};
};
class TestFloatFacility : public TestFloat<ConfigEnums::FloatingUIDepth::FacilityUI> {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"UI/Floating/TestFloatFacility", true};
};
class TestFloatGuide : public TestFloat<ConfigEnums::FloatingUIDepth::GuideClickUI> {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"UI/Floating/TestFloatGuide", true};
};
class TestFloatBuild : public TestFloat<ConfigEnums::FloatingUIDepth::BuildUI> {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"UI/Floating/TestFloatBuild", true};
};
class TestFloatUpgrade : public TestFloat<ConfigEnums::FloatingUIDepth::UpgradeUI> {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"UI/Floating/TestFloatUpgrade", true};
};
// Has a depth but no load path, because it isn't loaded as a widget: tests use the type just as
// the key under which an existing object is registered as a holder.
class TestFloatEffect : public eng::Component {
public:
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::TextEffect};
};

namespace {

std::string FixtureRoot() {
    // Points into the source tree, so the templates don't depend on the working directory of the
    // test run.
    return eng::test::SourcePath("tests/game/framework/fixtures");
}

class UISystemTest : public ::testing::Test {
protected:
    // Components are registered before anything is loaded, under the same names as their classes.
    // The registry is one shared instance while SetUp runs for each test, so the same names may be
    // registered several times in one process.
    void SetUp() override {
        auto& registry = eng::ComponentRegistry::Instance();
        registry.RegisterEngineComponents();
        RegisterFrameworkComponents();
        registry.Register<TestPopupA>("TestPopupA");
        registry.Register<TestPopupB>("TestPopupB");
        registry.Register<TestPopupC>("TestPopupC");
        registry.Register<TestPopupStay>("TestPopupStay");
        registry.Register<TestPopupAnimated>("TestPopupAnimated");
        registry.Register<TestPage>("TestPage");
        registry.Register<TestFloatFacility>("TestFloatFacility");
        registry.Register<TestFloatGuide>("TestFloatGuide");
        registry.Register<TestFloatBuild>("TestFloatBuild");
        registry.Register<TestFloatUpgrade>("TestFloatUpgrade");
        engine.Service<eng::AssetService>().SetRoot(FixtureRoot());

        // UIRoot and HUDRoot are siblings under one canvas, and the world canvas stands apart with
        // no parent. Screens can therefore be counted under UIRoot, and floating holders under the
        // world canvas, without one disturbing the other.
        eng::GameObject* canvas = eng::GameObject::Create("Canvas", nullptr, std::make_unique<eng::RectTransform>());
        canvas->AddComponent<eng::Canvas>();
        eng::GameObject* main =
            eng::GameObject::Create("UIRoot", canvas->transform(), std::make_unique<eng::RectTransform>());
        eng::GameObject* hud =
            eng::GameObject::Create("HUDRoot", canvas->transform(), std::make_unique<eng::RectTransform>());
        eng::GameObject* world =
            eng::GameObject::Create("WorldCanvas", nullptr, std::make_unique<eng::RectTransform>());
        ui.SetMainUI(main->transform());
        ui.SetHudUI(hud->transform());
        ui.SetWorldCanvas(world->AddComponent<eng::Canvas>());
    }

    // Loads finish on a later frame.
    void Frames(int n = 2) {
        // Released screens also go in these steps, so tests step after a Hide() as well when they
        // expect the object to be gone.
        for (int i = 0; i < n; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }

    template <class T>
    T* Open(std::function<void()> onClose = {}) {
        // The load callback writes to this local, so the load has to finish inside Frames() below.
        // If the callback doesn't run, the result stays null, which is why many tests assert on
        // it.
        T* opened = nullptr;
        ui.OpenUI<T>([&opened](T* screen) { opened = screen; }, std::move(onClose));
        Frames();
        return opened;
    }

    // Orders in the system's own list order, deliberately unsorted, so that a comparison checks
    // both the order of the list and the numbers.
    std::vector<int> PopupOrders() const {
        std::vector<int> orders;
        for (UIBase* s : ui.GetOpenScreens(UIBaseType::Popup)) {
            orders.push_back(s->SortingOrder());
        }
        return orders;
    }

    // Counts loaded objects rather than open screens: hidden and cached ones are included. Looks
    // at the direct children of UIRoot, which is enough to spot a screen loaded twice.
    int CountObjects(const std::string& name) const {
        int count = 0;
        for (int i = 0; i < ui.UIRootT()->gameObject()->ChildCount(); ++i) {
            count += ui.UIRootT()->gameObject()->GetChild(i)->Name() == name ? 1 : 0;
        }
        return count;
    }

    // Declared before ui, so it is constructed first and destroyed last; the UI system doesn't
    // outlive the engine its objects live in.
    eng::Engine engine;
    UISystem ui;
};

TEST_F(UISystemTest, OpeningTwiceKeepsOneInstanceAndCallsOnLoadEachTime) {
    std::vector<UIBase*> loads;
    ui.OpenUI<TestPopupA>([&](TestPopupA* s) { loads.push_back(s); });
    // The second request comes before any step, so it must join the load under way. Both callbacks
    // then get the same screen, and CountObjects below shows that just one was built.
    ui.OpenUI<TestPopupA>([&](TestPopupA* s) { loads.push_back(s); }); // still loading
    EXPECT_TRUE(ui.IsLoading());
    Frames();
    // No Frames() follows: the callback must already have run when the size is checked, giving 1 +
    // 1 + 1 = 3 entries.
    ui.OpenUI<TestPopupA>([&](TestPopupA* s) { loads.push_back(s); }); // already open: at once
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_NE(loads[0], nullptr);
    EXPECT_EQ(loads[1], loads[0]);
    EXPECT_EQ(loads[2], loads[0]);
    EXPECT_EQ(CountObjects("TestPopupA"), 1);
    EXPECT_EQ(ui.GetOpenPopupCount(), 1);
    EXPECT_TRUE(ui.isOpenUI<TestPopupA>());
    EXPECT_EQ(ui.GetUI<TestPopupA>(), loads[0]);
    EXPECT_TRUE(loads[0]->gameObject()->activeSelf());
    EXPECT_TRUE(loads[0]->btn_Close->interactable());
}

TEST_F(UISystemTest, ReopeningAnOpenScreenBringsItToTheFront) {
    auto* a = Open<TestPopupA>();
    auto* b = Open<TestPopupB>();
    // A stood at 1000 and B at 1010. Reopening A moves it to the end of the stack, so B drops to
    // 1000 and A takes 1010, without a frame in between.
    ui.OpenUI<TestPopupA>();
    EXPECT_EQ(ui.GetOpenPopupLastUI(), a);
    EXPECT_EQ(a->SortingOrder(), 1010);
    EXPECT_EQ(b->SortingOrder(), 1000);
}

TEST_F(UISystemTest, SortingOrdersFollowTheOpenPositionAfterEveryClose) {
    auto* page = Open<TestPage>();
    Open<TestPopupA>();
    auto* b = Open<TestPopupB>();
    Open<TestPopupC>();
    EXPECT_EQ(PopupOrders(), (std::vector<int>{1000, 1010, 1020}));
    ASSERT_NE(page, nullptr);
    // The page was opened before any popup, so it keeps the page order and takes no popup slot:
    // the first popup still gets 1000.
    EXPECT_EQ(page->SortingOrder(), UISystem::kPageOrder);
    EXPECT_EQ(ui.GetOpenPageCount(), 1);
    EXPECT_EQ(ui.GetOpenPopupAndPageCount(), 4);

    // B leaves the middle of the stack, so C moves down from 1020 to 1010 and no gap stays.
    // Otherwise later popups would climb higher with every close.
    b->Hide();
    EXPECT_EQ(PopupOrders(), (std::vector<int>{1000, 1010}));
    EXPECT_EQ(ui.GetOpenPopupLastUI()->Name(), "TestPopupC");
}

// Whatever opened last stands in front, pages and popups alike; each step names the screen to open.
TEST_F(UISystemTest, TheScreenOpenedLastStandsInFrontOfEveryPageAndPopup) {
    struct Case {
        const char* name;
        std::vector<std::string> opens;
        std::string front;
    };
    const std::vector<Case> cases = {
        {"popup from a popup", {"A", "B"}, "B"},    {"page from a popup", {"A", "Page"}, "Page"},
        {"popup from a page", {"Page", "A"}, "A"},  {"popup from a page opened from a popup", {"A", "Page", "B"}, "B"},
        {"a reopened popup", {"A", "B", "A"}, "A"}, {"a reopened popup under a page", {"A", "Page", "A"}, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keyed by name, so a screen opened twice in a case holds one entry and is compared once.
        std::map<std::string, UIBase*> screens;
        for (const std::string& open : c.opens) {
            if (open == "A") {
                screens[open] = Open<TestPopupA>();
            } else if (open == "B") {
                screens[open] = Open<TestPopupB>();
            } else {
                screens[open] = Open<TestPage>();
            }
            ASSERT_NE(screens[open], nullptr);
        }
        UIBase* front = screens.at(c.front);
        EXPECT_EQ(ui.GetFrontUI(), front);
        for (const auto& [name, screen] : screens) {
            if (screen != front) {
                EXPECT_LT(screen->SortingOrder(), front->SortingOrder()) << name << " under " << c.front;
            }
        }
        // The back key takes the front one first.
        EXPECT_TRUE(ui.ClosePopupBackBtn());
        // Read before any frame runs, while the closed screen's object still exists.
        EXPECT_FALSE(front->IsOpen());
        ui.ClosePopupAll();
        // ClosePopupAll leaves pages alone, so a page that is still open is hidden by itself. The
        // cases share one UI system, and the assertion below stops the loop if one of them leaves
        // a screen open.
        if (UIBase* page = ui.GetUI<TestPage>()) {
            page->Hide();
        }
        Frames();
        ASSERT_EQ(ui.GetOpenPopupAndPageCount(), 0);
    }
}

// A popup that opened under a page keeps its place once the page goes, and pages opened before any
// popup keep the page orders.
TEST_F(UISystemTest, ClosingThePageInFrontRestacksWhatStaysOpen) {
    auto* a = Open<TestPopupA>();
    auto* page = Open<TestPage>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(a->SortingOrder(), 1000);
    // A page opened over a popup is numbered along with the popups, 1000 + 10, because the plain
    // page order would put it behind the popup already there.
    EXPECT_EQ(page->SortingOrder(), 1010);
    page->Hide();
    EXPECT_EQ(ui.GetFrontUI(), a);
    EXPECT_EQ(a->SortingOrder(), 1000);
    a->Hide();
    // Now the page comes first with nothing under it, so it gets kPageOrder again and the popup
    // after it starts at kPopupOrder. Which numbers a page gets depends on what was open before
    // it, not on its type alone.
    page = Open<TestPage>();
    a = Open<TestPopupA>();
    EXPECT_EQ(page->SortingOrder(), UISystem::kPageOrder);
    EXPECT_EQ(a->SortingOrder(), UISystem::kPopupOrder);
}

TEST_F(UISystemTest, BackKeyAndCloseAllSpareDontCloseInteraction) {
    auto* stay = Open<TestPopupStay>();
    ASSERT_NE(stay, nullptr);
    EXPECT_TRUE(stay->DontCloseInteraction);
    Open<TestPopupA>();
    // The first press closes A, which is in front. The second finds the protected popup in front,
    // closes nothing and answers false.
    EXPECT_TRUE(ui.ClosePopupBackBtn());
    EXPECT_EQ(ui.GetOpenPopupLastUI(), stay);
    EXPECT_FALSE(ui.ClosePopupBackBtn());
    EXPECT_EQ(ui.GetOpenPopupCount(), 1);

    Open<TestPopupA>();
    Open<TestPopupC>();
    // Closes A and C but leaves the protected popup, which must end up at 1000 as the one popup
    // left.
    ui.ClosePopupAll();
    EXPECT_EQ(ui.GetOpenPopupCount(), 1);
    EXPECT_EQ(ui.GetOpenPopupLastUI(), stay);
    EXPECT_EQ(stay->SortingOrder(), 1000);
}

TEST_F(UISystemTest, TheBackKeyClosesTheScreenInFrontPagesIncluded) {
    auto* page = Open<TestPage>();
    auto* a = Open<TestPopupA>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ui.GetFrontUI(), a);
    EXPECT_TRUE(UISystem::ClosesOnBackKey(*page)) << "it has a close button";
    // Each press takes one screen, front first: the popup, then the page under it. The third press
    // finds nothing open and answers false.
    EXPECT_TRUE(ui.ClosePopupBackBtn());
    EXPECT_FALSE(a->IsOpen());
    EXPECT_TRUE(page->IsOpen());
    EXPECT_EQ(ui.GetFrontUI(), page);
    EXPECT_TRUE(ui.ClosePopupBackBtn());
    EXPECT_FALSE(page->IsOpen());
    EXPECT_FALSE(ui.ClosePopupBackBtn());

    // A page the player can't close himself stays.
    page = Open<TestPage>();
    // ClosesOnBackKey depends on the close button, so taking away the pointer turns this page into
    // one the back key must leave open.
    page->btn_Close = nullptr;
    EXPECT_FALSE(UISystem::ClosesOnBackKey(*page));
    EXPECT_FALSE(ui.ClosePopupBackBtn());
    EXPECT_TRUE(page->IsOpen());
}

TEST_F(UISystemTest, SpeechBubblesDrawOverThePanelsTheyStandWith) {
    eng::GameObject* world = ui.WorldCanvas()->gameObject();
    eng::GameObject* bubbles = eng::GameObject::Create("Bubbles", world->transform());
    // The holder is registered under TestPage's type, which serves merely as a key here. It goes
    // in before the panels load, so its last place below must come from its depth and not from its
    // arrival.
    ui.RegisterFloatingParent(std::type_index(typeid(TestPage)), "Bubbles",
                              static_cast<int>(ConfigEnums::FloatingUIDepth::SpeechBubble), bubbles);
    ui.LoadFloatingUI<TestFloatUpgrade>();
    ui.LoadFloatingUI<TestFloatFacility>();
    Frames();
    ui.UpdateFloatingUIDepth();
    // Later siblings draw over earlier ones, so the last child of the world canvas is the one in
    // front.
    EXPECT_EQ(world->GetChild(world->ChildCount() - 1), bubbles);
    EXPECT_GT(bubbles->transform()->GetSiblingIndex(),
              ui.GetFloatingHolder<TestFloatUpgrade>()->transform()->GetSiblingIndex());
}

TEST_F(UISystemTest, OnCloseRunsExactlyOncePerClose) {
    int closed = 0;
    auto* a = Open<TestPopupA>([&] { ++closed; });
    ASSERT_NE(a, nullptr);
    a->btn_Close->Press(); // the close button hides the screen
    EXPECT_EQ(ui.GetOpenPopupCount(), 0);
    // The screen is closed already but its object is still there, since no frame has run. Neither
    // this call nor ClosePopupAll may run the callback again.
    a->Hide();
    ui.ClosePopupAll();
    EXPECT_EQ(closed, 1);

    auto* b = Open<TestPopupB>([&] { ++closed; });
    // Both openers' callbacks are kept for the same close, so the count goes from 1 to 3 in one
    // go.
    ui.OpenUI<TestPopupB>({}, [&] { ++closed; }); // a second opener of the open screen
    ui.CloseUI<TestPopupB>();
    EXPECT_EQ(closed, 3);
    // Callbacks belong to one opening: the two from before must not run again at this close. The
    // pointer b is still good because this type is cached, so the reopened screen is the same
    // object.
    Open<TestPopupB>(); // reopened without a callback
    b->Hide();
    EXPECT_EQ(closed, 3);
}

TEST_F(UISystemTest, CachedScreensAreReusedAndOthersRebuilt) {
    auto* b = Open<TestPopupB>();
    b->Hide();
    Frames();
    EXPECT_EQ(ui.GetUI<TestPopupB>(), b); // kept, inactive
    EXPECT_FALSE(b->gameObject()->activeSelf());
    TestPopupB* again = nullptr;
    ui.OpenUI<TestPopupB>([&](TestPopupB* s) { again = s; });
    EXPECT_EQ(again, b); // shown again at once, nothing loaded
    EXPECT_FALSE(ui.IsLoading());

    // The Ref reads null once its object is released, so it can be compared after the frames below
    // where a plain pointer would dangle.
    eng::Ref<TestPopupA> a(Open<TestPopupA>());
    a->Hide();
    // An uncached screen is forgotten as soon as it is hidden, before the object itself goes. A
    // new request can therefore not get the dying one.
    EXPECT_EQ(ui.GetUI<TestPopupA>(), nullptr);
    Frames();
    EXPECT_EQ(a, nullptr); // released
    EXPECT_NE(Open<TestPopupA>(), nullptr);
    EXPECT_EQ(CountObjects("TestPopupA"), 1);

    // With cacheMode every screen is kept.
    ui.cacheMode = true;
    auto* kept = ui.GetUI<TestPopupA>();
    kept->Hide();
    Frames();
    EXPECT_EQ(ui.GetUI<TestPopupA>(), kept);
}

// A preloaded screen arrives closed and opens at once when asked; one asked for while it is still on its way opens
// as it arrives, and a second preload loads nothing more.
TEST_F(UISystemTest, APreloadedScreenArrivesClosedAndOpensAtOnce) {
    const struct {
        const char* when;
        int framesBeforeOpen;
    } cases[] = {{"after it arrived", 2}, {"while on its way", 0}};
    // With 2 frames the screen has arrived, closed and inactive, and opens in the same call. With
    // 0 frames it is still loading, so the callback may come later, after the frames below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        ui.PreloadUI<TestPopupA>();
        ui.PreloadUI<TestPopupA>();
        Frames(c.framesBeforeOpen);
        if (c.framesBeforeOpen > 0) {
            ASSERT_NE(ui.GetUI<TestPopupA>(), nullptr);
            EXPECT_FALSE(ui.isOpenUI<TestPopupA>());
            EXPECT_FALSE(ui.GetUI<TestPopupA>()->gameObject()->activeSelf());
            EXPECT_EQ(ui.GetOpenPopupCount(), 0);
        }
        TestPopupA* opened = nullptr;
        ui.OpenUI<TestPopupA>([&](TestPopupA* s) { opened = s; });
        if (c.framesBeforeOpen > 0) {
            EXPECT_NE(opened, nullptr) << "shown in the frame it was asked for";
        }
        Frames();
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(ui.isOpenUI<TestPopupA>());
        EXPECT_TRUE(opened->gameObject()->activeSelf());
        // Two preloads and one open must add up to a single object. The hide at the end releases
        // it, so the second case starts from nothing.
        EXPECT_EQ(CountObjects("TestPopupA"), 1);
        opened->Hide();
        Frames();
        EXPECT_EQ(CountObjects("TestPopupA"), 0);
    }
}

// A preload given back goes the way a closed screen goes, at once or as it arrives; one opened before or after it
// was given back stays open, and a cached one stays loaded.
TEST_F(UISystemTest, APreloadGivenBackGoesUnlessItIsOpenedOrCached) {
    // The flags say whether the screen is opened before or after the preload is given back. The
    // screen stays exactly in the cases where it was opened at either moment, whether or not it
    // had arrived by then.
    const struct {
        const char* what;
        int framesBeforeGivingBack;
        bool openFirst;
        bool openAfter;
        bool stays;
    } cases[] = {
        {"given back after it arrived", 2, false, false, false},
        {"given back on its way", 0, false, false, false},
        {"opened on its way after it was given back", 0, false, true, true},
        {"opened before it was given back", 2, true, false, true},
        {"opened on its way before it was given back", 0, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.PreloadUI<TestPopupA>();
        Frames(c.framesBeforeGivingBack);
        if (c.openFirst) {
            ui.OpenUI<TestPopupA>();
        }
        // In the case opened afterwards, the load under way has been given up and is then wanted
        // again, so the decision to drop it must be taken when the screen arrives and not here.
        ui.ReleasePreloadUI<TestPopupA>();
        if (c.openAfter) {
            ui.OpenUI<TestPopupA>();
        }
        Frames();
        EXPECT_EQ(CountObjects("TestPopupA"), c.stays ? 1 : 0);
        EXPECT_EQ(ui.GetUI<TestPopupA>() != nullptr, c.stays);
        EXPECT_EQ(ui.isOpenUI<TestPopupA>(), c.stays);
        // A preload given back on its way must also end its load, or the system would report
        // loading for ever.
        EXPECT_FALSE(ui.IsLoading());
        if (TestPopupA* open = ui.GetUI<TestPopupA>()) {
            open->Hide();
            Frames();
        }
        ASSERT_EQ(CountObjects("TestPopupA"), 0);
    }

    // The cached type keeps its object although it was never opened, and giving it back must not
    // open it either.
    ui.PreloadUI<TestPopupB>();
    Frames();
    TestPopupB* cached = ui.GetUI<TestPopupB>();
    ASSERT_NE(cached, nullptr);
    ui.ReleasePreloadUI<TestPopupB>();
    Frames();
    EXPECT_EQ(ui.GetUI<TestPopupB>(), cached);
    EXPECT_EQ(CountObjects("TestPopupB"), 1);
    EXPECT_FALSE(ui.isOpenUI<TestPopupB>());
}

TEST_F(UISystemTest, GetUIWaitersRunWhenTheScreenArrives) {
    int first = 0;
    int second = 0;
    // The screen isn't there yet, so the call answers null and keeps the callback. Both waiters
    // must run at the one arrival, so a later waiter may not replace an earlier one.
    EXPECT_EQ(ui.GetUI<TestPopupC>([&](TestPopupC*) { ++first; }), nullptr);
    ui.GetUI<TestPopupC>([&](TestPopupC*) { ++second; });
    Open<TestPopupC>();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(UISystemTest, BadScreensAreRefusedWithALogLine) {
    eng::ScopedLogCapture log;
    ui.OpenUI<TestNoPath>();
    Frames();
    EXPECT_EQ(log.Count("has no UIPath"), 1);
    // The refusal must not leave a load pending: nothing would ever arrive to clear it.
    EXPECT_FALSE(ui.IsLoading());
    EXPECT_EQ(UISystem::GetUIPath<TestNoPath>(), "");
    EXPECT_EQ(UISystem::GetUIPath<TestPopupA>(), "UI/Popup/TestPopupA");
}

TEST_F(UISystemTest, QueuedPopupsRunInInsertionOrderAsPopupsClose) {
    std::vector<std::string> ran;
    // An open popup is what makes the actions below wait; with nothing open they would run at
    // once, as the end of this test shows.
    auto* a = Open<TestPopupA>();
    ui.OpenUIReady("first", [&] {
        ran.push_back("first");
        ui.OpenUI<TestPopupB>();
    });
    ui.OpenUIReady("second", [&] {
        ran.push_back("second");
        ui.OpenUI<TestPopupC>();
    });
    ui.OpenUIReady("first", [&] { // replaces the first action, keeps its place
        ran.push_back("first again");
        ui.OpenUI<TestPopupB>();
    });
    EXPECT_EQ(ui.pendingUIActions.Keys(), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(ran.empty());

    // Closing A runs the replaced "first" action, which asks for popup B. The queue then stops,
    // although B is still loading, so "second" can't put its own popup up at the same time.
    a->Hide();
    EXPECT_EQ(ran, (std::vector<std::string>{"first again"}));
    Frames();
    EXPECT_TRUE(ui.isOpenUI<TestPopupB>());
    EXPECT_TRUE(ui.pendingUIActions.ContainsKey("second"));

    // Closing B lets the next action run. Each queued popup thus waits for the one before it to
    // close.
    ui.CloseUI<TestPopupB>();
    Frames();
    EXPECT_EQ(ran, (std::vector<std::string>{"first again", "second"}));
    EXPECT_TRUE(ui.isOpenUI<TestPopupC>());
    EXPECT_TRUE(ui.pendingUIActions.Empty());

    // With nothing open the action runs at once.
    ui.CloseUI<TestPopupC>();
    bool now = false;
    ui.OpenUIReady("now", [&] { now = true; });
    EXPECT_TRUE(now);
}

TEST_F(UISystemTest, AQueuedActionThatOpensNothingDoesNotStallTheRest) {
    auto* a = Open<TestPopupA>();
    int ran = 0;
    ui.OpenUIReady("quiet", [&] { ++ran; });
    ui.OpenUIReady("next", [&] { ++ran; });
    // The first action opens no screen, so no later close would wake the queue. The check has to
    // go on by itself, and one Hide() runs both actions.
    a->Hide();
    EXPECT_EQ(ran, 2);
}

TEST_F(UISystemTest, AnActionThatQueuesItselfAgainWaitsForTheNextCheck) {
    auto* a = Open<TestPopupA>();
    int ran = 0;
    // Declared before it is assigned, since the lambda captures the variable by reference in order
    // to queue itself again.
    std::function<void()> notYet;
    notYet = [&] {
        ++ran;
        // Uses Set on the queue and not OpenUIReady, which runs an action at once when nothing is
        // open and would call this one again from inside itself.
        ui.pendingUIActions.Set("notYet", notYet);
    };
    ui.OpenUIReady("notYet", notYet);
    ui.OpenUIReady("after", [&] { ran += 10; });
    a->Hide(); // the check runs both once and returns
    // 1 from notYet and 10 from after. A check that also took actions added while it runs would
    // not end, so the re-queued one stays until the explicit check below, which makes it 12.
    EXPECT_EQ(ran, 11);
    EXPECT_EQ(ui.pendingUIActions.Keys(), (std::vector<std::string>{"notYet"}));
    ui.CheckQueueOpenPopup();
    EXPECT_EQ(ran, 12);
}
TEST_F(UISystemTest, HideWaitsForTheHideAnimation) {
    int closed = 0;
    // Held in a Ref because the screen is released during the last steps of this test and is
    // compared with null afterwards.
    eng::Ref<TestPopupAnimated> screen(Open<TestPopupAnimated>([&] { ++closed; }));
    ASSERT_NE(screen, nullptr);
    engine.StepSeconds(0.5); // the show animation ends
    EXPECT_TRUE(screen->btn_Close->interactable());
    screen->Hide();
    EXPECT_EQ(closed, 1); // OnUIHide runs when the hide starts
    EXPECT_TRUE(screen->IsHiding());
    // The popup still counts as open during the animation even though its close callback has run.
    // The callback must not run a second time when the animation ends.
    EXPECT_EQ(ui.GetOpenPopupCount(), 1); // still open while the animation plays
    engine.StepSeconds(0.7);
    EXPECT_EQ(ui.GetOpenPopupCount(), 0);
    EXPECT_EQ(screen, nullptr); // not cached: released once hidden
    EXPECT_EQ(closed, 1);
}

TEST_F(UISystemTest, FloatingHoldersAreOrderedByDepthAndCachingReusesTheFirstChild) {
    eng::GameObject* world = ui.WorldCanvas()->gameObject();
    // A child that isn't a floating holder; the ordering must leave it in first place behind the
    // holders.
    eng::GameObject::Create("Background", world->transform(), std::make_unique<eng::RectTransform>());
    // Loaded in an order unlike the expected one, so the sibling order checked below can come just
    // from the depths.
    ui.LoadFloatingUI<TestFloatUpgrade>();
    ui.LoadFloatingUI<TestFloatFacility>({}, false, 0.55f);
    ui.LoadFloatingUI<TestFloatBuild>();
    ui.LoadFloatingUI<TestFloatGuide>();
    Frames();
    std::vector<std::string> order;
    for (int i = 0; i < world->ChildCount(); ++i) {
        order.push_back(world->GetChild(i)->Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Background", "TestFloatFacility", "TestFloatGuide", "TestFloatBuild",
                                               "TestFloatUpgrade"}));
    eng::GameObject* holder = ui.GetFloatingHolder<TestFloatFacility>();
    ASSERT_NE(holder, nullptr);
    // The scale given to the load ends up on the holder, so it applies to the widgets under it.
    EXPECT_FLOAT_EQ(holder->transform()->LocalScale().x, 0.55f);

    // Cached: the first child comes back at once; uncached: a new widget.
    TestFloatFacility* reused = nullptr;
    ui.LoadFloatingUI<TestFloatFacility>([&](TestFloatFacility* w) { reused = w; }, true);
    EXPECT_EQ(reused, holder->GetChild(0)->GetComponent<TestFloatFacility>());
    // Reusing a widget also moves its holder to the last place, in front of holders with a greater
    // depth, until the holders are sorted again.
    EXPECT_EQ(world->GetChild(world->ChildCount() - 1), holder);
    TestFloatFacility* fresh = nullptr;
    ui.LoadFloatingUI<TestFloatFacility>([&](TestFloatFacility* w) { fresh = w; });
    Frames();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, reused);
    // The load without the cache flag added a widget beside the first one, so the holder now has
    // two.
    EXPECT_EQ(holder->ChildCount(), 2);

    // An effect holder joins the ordering once; depth 4 sits below the facility widgets.
    eng::GameObject* effects = eng::GameObject::Create("Effects", world->transform());
    ui.RegisterEffectFloatingParent<TestFloatEffect>(effects);
    // A second registration for the same type is ignored: the holder stays the first object and
    // isn't replaced by world.
    ui.RegisterEffectFloatingParent<TestFloatEffect>(world);
    EXPECT_EQ(ui.GetFloatingHolder<TestFloatEffect>(), effects);
    // Registering sorts the holders again, which also undoes the last place the facility holder
    // got from the reuse above.
    EXPECT_LT(effects->transform()->GetSiblingIndex(), holder->transform()->GetSiblingIndex());
    ui.UnregisterEffectFloatingParent<TestFloatEffect>();
    EXPECT_EQ(ui.GetFloatingHolder<TestFloatEffect>(), nullptr);

    ui.SetFloatingUIActive<TestFloatBuild>(false);
    EXPECT_FALSE(ui.GetFloatingHolder<TestFloatBuild>()->activeSelf());

    ui.UnLoadUIAll(false);
    Frames();
    // After the unload the type has no holder at all, not an empty one.
    EXPECT_EQ(ui.GetFloatingHolder<TestFloatFacility>(), nullptr);
}

TEST_F(UISystemTest, UnloadAllReleasesScreensAndForgetsPendingPopups) {
    Open<TestPopupB>();
    ui.OpenUIReady("later", [] {});
    // No frame runs before the unload, so this screen arrives when nobody wants it any more. It
    // must neither open nor stay as an object under UIRoot.
    ui.OpenUI<TestPopupA>(); // on its way while everything goes
    ui.UnLoadUIAll(true);
    Frames();
    // TestPopupB is cached, yet unloading everything releases it too; the cache just covers
    // ordinary closing.
    EXPECT_EQ(ui.GetUI<TestPopupB>(), nullptr);
    EXPECT_EQ(ui.GetUI<TestPopupA>(), nullptr);
    EXPECT_EQ(ui.GetOpenPopupCount(), 0);
    EXPECT_TRUE(ui.pendingUIActions.Empty());
    EXPECT_EQ(CountObjects("TestPopupA") + CountObjects("TestPopupB"), 0);
}

TEST_F(UISystemTest, LockScreenChangesOnlyWhenAskedForTheOtherState) {
    eng::GameObject* lock = eng::GameObject::Create("Lock");
    lock->SetActive(false);
    ui.LockScreen = lock;
    ui.SetLockScreen(true);
    EXPECT_TRUE(lock->activeSelf());
    // Locking twice and unlocking once leaves the screen unlocked: the lock is a state, not a
    // count, so callers can't nest it.
    ui.SetLockScreen(true);
    ui.SetLockScreen(false);
    EXPECT_FALSE(lock->activeSelf());
}

} // namespace
