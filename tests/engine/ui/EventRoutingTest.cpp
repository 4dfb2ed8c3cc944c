/*
 * Drives mouse, touch and scroll input through the event system and checks which object receives
 * it. Most tests build a small UI tree, inject a gesture and then compare button names in clicks
 * or EventProbe entries in log; others ask the event system directly through RaycastAll and
 * IsPointerOverGameObject. Click routing is a table run for both mouse and finger, while drags,
 * hover, selection, colliders and transformed hit areas have tests of their own. Positions are
 * screen pixels with the origin at the bottom left, and children are placed from their parent's
 * bottom-left corner.
 */
#include "EventProbe.h"
#include "WidgetFixture.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Physics2DRaycaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace eng;

namespace {

using Names = std::vector<std::string>;
// The middle of a 1080 x 1920 screen, where most of the objects are stacked so that they compete
// for the same pointer.
constexpr Vector2 kCenter{540.f, 960.f};

// An orthographic camera that sees the z = 0 plane one world unit per screen pixel, like the screen.
Camera* MakePixelCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({540.f, 960.f, -10.f});
    auto* cam = go->AddComponent<Camera>();
    // The size is half the visible height, so 960 shows 1920 units on 1920 pixels. With the camera
    // above (540, 960), world (0, 0) falls on the bottom-left pixel and world (300, 300) on pixel
    // (300, 300).
    cam->orthographicSize = 960.f;
    return cam;
}

// A world-space canvas covering the same pixels as the screen, seen through that camera.
Canvas* MakeWorldCanvas(WidgetFixture& f, Camera* cam) {
    Canvas* canvas = f.MakeCanvas("World");
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->worldCamera = cam;
    WidgetFixture::Rt(canvas)->SetSizeDelta({1080.f, 1920.f});
    // Centred here, the 1080 x 1920 rect spans x 0 to 1080 and y 0 to 1920, so a button placed at
    // a screen position is also seen there.
    WidgetFixture::Rt(canvas)->SetPosition({540.f, 960.f, 0.f});
    return canvas;
}

struct RoutingCase {
    const char* name;
    std::function<void(WidgetFixture&)> build;
    // Names of the buttons expected to click, in order; empty when the tap must click nothing.
    Names clicks;
};

const RoutingCase kRoutingCases[] = {
    {"HigherSortingOrderWins",
     [](WidgetFixture& f) {
         // The front canvas is made first, so its button wins by sorting order 5 over 0 and not by
         // being the newest.
         f.MakeButton("front", f.MakeCanvas("Front", 5)->transform(), kCenter);
         f.MakeButton("back", f.MakeCanvas("Back", 0)->transform(), kCenter);
     },
     {"front"}},
    {"LaterSiblingIsOnTop",
     [](WidgetFixture& f) {
         Transform* c = f.MakeCanvas("Canvas")->transform();
         f.MakeButton("under", c, kCenter);
         f.MakeButton("over", c, kCenter);
     },
     {"over"}},
    {"NonRaycastImageLetsTheClickThrough",
     [](WidgetFixture& f) {
         Transform* c = f.MakeCanvas("Canvas")->transform();
         f.MakeButton("button", c, kCenter);
         // The cover is the later sibling and lies over the whole button, so the tap reaches the
         // button only if the raycast skips the cover.
         f.MakeImage("cover", c, kCenter, {600.f, 600.f})->raycastTarget = false;
     },
     {"button"}},
    {"CanvasGroupThatBlocksNothing",
     [](WidgetFixture& f) {
         Transform* c = f.MakeCanvas("Canvas")->transform();
         f.MakeButton("button", c, kCenter);
         Image* panel = f.MakeImage("panel", c, kCenter, {600.f, 600.f});
         // The flag also covers the group's children. The ghost sits at (300, 300) in a 600 x 600
         // panel, which is the tap point, yet neither it nor the panel may stop the tap.
         panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         f.MakeButton("ghost", panel->transform(), {300.f, 300.f});
     },
     {"button"}},
    {"InactiveButtonIsNotThere",
     [](WidgetFixture& f) {
         Transform* c = f.MakeCanvas("Canvas")->transform();
         f.MakeButton("below", c, kCenter);
         // An inactive object is no raycast target, unlike the disabled button in the next case.
         f.MakeButton("hidden", c, kCenter)->gameObject()->SetActive(false);
     },
     {"below"}},
    {"DisabledButtonTakesTheTapButDoesNotClick",
     [](WidgetFixture& f) {
         Transform* c = f.MakeCanvas("Canvas")->transform();
         f.MakeButton("below", c, kCenter);
         // The disabled button is still hit, so it swallows the tap and the button below must not
         // click in its place.
         f.MakeButton("disabled", c, kCenter)->SetInteractable(false);
     },
     {}},
    {"NonInteractableGroupDisablesItsButtons",
     [](WidgetFixture& f) {
         Transform* c = f.MakeCanvas("Canvas")->transform();
         Image* panel = f.MakeImage("panel", c, kCenter, {600.f, 600.f});
         // Set on the panel, not on the button: the button has to take its state from the group
         // above it.
         panel->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
         f.MakeButton("inside", panel->transform(), {300.f, 300.f});
     },
     {}},
    {"WorldCanvasBehindScreenCanvasLoses",
     [](WidgetFixture& f) {
         f.MakeButton("world", MakeWorldCanvas(f, MakePixelCamera())->transform(), kCenter);
         // Even at sorting order -10 a screen canvas comes before a world canvas.
         f.MakeButton("screen", f.MakeCanvas("Screen", -10)->transform(), kCenter);
     },
     {"screen"}},
    {"WorldCanvasAloneTakesTheClick",
     [](WidgetFixture& f) {
         f.MakeButton("world", MakeWorldCanvas(f, MakePixelCamera())->transform(), kCenter);
         // This button is away from the tap. A screen canvas takes the pointer only where one of
         // its graphics is hit, so the world button behind gets the click.
         f.MakeButton("screen", f.MakeCanvas("Screen")->transform(), {100.f, 100.f});
     },
     {"world"}},
    {"DisabledEventSystemRoutesNothing",
     [](WidgetFixture& f) {
         f.MakeButton("button", f.MakeCanvas("Canvas")->transform(), kCenter);
         f.eventSystem->SetEnabled(false);
     },
     {}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RoutingCase. Failures then print the case name instead of raw bytes.
void PrintTo(const RoutingCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case once with the mouse and once with a finger.
class ClickRoutingTest : public WidgetFixture, public ::testing::WithParamInterface<std::tuple<RoutingCase, int>> {};

// The second parameter is the pointer: -1 taps with the mouse, 0 with finger 0. Both must give the
// same clicks.
TEST_P(ClickRoutingTest, TapClicksTheExpectedButton) {
    const auto& [c, finger] = GetParam();
    c.build(*this);
    Tap(kCenter, finger);
    EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickRoutingTest,
                         ::testing::Combine(::testing::ValuesIn(kRoutingCases), ::testing::Values(-1, 0)),
                         [](const ::testing::TestParamInfo<std::tuple<RoutingCase, int>>& p) {
                             // Test names must be unique within the suite, and the suffix keeps
                             // the two runs of a case apart, as in LaterSiblingIsOnTop_Mouse and
                             // LaterSiblingIsOnTop_Finger.
                             return std::string(std::get<0>(p.param).name) +
                                    (std::get<1>(p.param) < 0 ? "_Mouse" : "_Finger");
                         });

class EventRoutingTest : public WidgetFixture {
public:
    // The image gives the probe an area for the raycast to hit. All probes of a test write to the
    // same log, so entries from different objects keep their order.
    EventProbe* MakeProbe(const std::string& name, Transform* parent, Vector2 center, Vector2 size) {
        auto* probe = MakeImage(name, parent, center, size)->gameObject()->AddComponent<EventProbe>();
        probe->log = &log;
        return probe;
    }
    Names log;
};

TEST_F(EventRoutingTest, DragDeliversBeginDragEndInOrderAndNoClick) {
    MakeProbe("pad", MakeCanvas("Canvas")->transform(), kCenter, {800.f, 800.f});
    for (const int finger : {-1, 0}) {
        log.clear();
        Drag(kCenter, kCenter + Vector2{120.f, 0.f}, 3, finger);
        // The 120 pixels are covered in three moves, each giving one drag. The first already
        // passes the threshold, so begin and the first drag come from the same move. The release
        // sends up before end, and no click.
        const Names expected = {"pad:down", "pad:init", "pad:begin", "pad:drag",
                                "pad:drag", "pad:drag", "pad:up",    "pad:end"};
        Names pressAndDrag(log.begin(), log.end());
        // Hover entries are dropped so that one list holds for mouse and finger alike.
        std::erase_if(pressAndDrag, [](const std::string& e) { return e == "pad:enter" || e == "pad:exit"; });
        EXPECT_EQ(pressAndDrag, expected) << "finger " << finger;
    }
}

TEST_F(EventRoutingTest, MovingPastTheSlopCancelsTheClick) {
    // Below the threshold the press is still a tap; at or past it, it is not, drag handler or not.
    struct Move {
        float pixels;
        bool clicks;
    };
    Transform* canvas = MakeCanvas("Canvas")->transform();
    // The button reaches 200 pixels to each side of the press, so even the 60 pixel move is
    // released over it and distance alone decides.
    MakeButton("button", canvas, kCenter, {400.f, 400.f});
    for (const Move m : {Move{4.f, true}, Move{9.f, true}, Move{10.f, false}, Move{60.f, false}}) {
        clicks.clear();
        Drag(kCenter, kCenter + Vector2{m.pixels, 0.f}, 2, 0);
        EXPECT_EQ(clicks.size(), m.clicks ? 1u : 0u) << m.pixels << " px";
    }
}

TEST_F(EventRoutingTest, ReleaseOverAnotherObjectDoesNotClick) {
    Transform* canvas = MakeCanvas("Canvas")->transform();
    MakeButton("a", canvas, {300.f, 960.f});
    MakeButton("b", canvas, {800.f, 960.f});
    // The pointer travels 500 pixels. At a lower threshold the move itself would cancel the click,
    // and the change of object would not be tested.
    eventSystem->pixelDragThreshold = 1000; // keep it a press, not a drag
    Drag({300.f, 960.f}, {800.f, 960.f}, 2, 0);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventRoutingTest, HoverEntersAndLeavesAsTheMouseMoves) {
    Transform* canvas = MakeCanvas("Canvas")->transform();
    EventProbe* panel = MakeProbe("panel", canvas, kCenter, {800.f, 400.f});
    MakeProbe("left", panel->transform(), {200.f, 200.f}, {100.f, 100.f});
    MakeProbe("right", panel->transform(), {600.f, 200.f}, {100.f, 100.f});
    Step();
    // Panel space: its bottom-left corner is at (140, 760) on the screen.
    for (const Vector2 at : {Vector2{340.f, 960.f}, Vector2{740.f, 960.f}, Vector2{540.f, 1500.f}}) {
        input().InjectMouseMove(at);
        Step();
    }
    // Entering and leaving both run from the child up to its parent. Going from left to right
    // gives the panel no entry, since the pointer stays inside it through its children.
    const Names expected = {"left:enter", "panel:enter", "left:exit", "right:enter", "right:exit", "panel:exit"};
    EXPECT_EQ(log, expected);
}

TEST_F(EventRoutingTest, RaycastAllAndPointerOverAnswerPerPointer) {
    Transform* back = MakeCanvas("Back", 0)->transform();
    Transform* front = MakeCanvas("Front", 1)->transform();
    MakeImage("bottom", back, kCenter, {300.f, 300.f});
    MakeImage("middle", back, kCenter, {300.f, 300.f});
    MakeImage("top", front, kCenter, {300.f, 300.f});
    MakeImage("elsewhere", front, {100.f, 100.f}, {50.f, 50.f});
    Step();

    std::vector<RaycastResult> hits;
    eventSystem->RaycastAll(kCenter, hits);
    Names order;
    for (const RaycastResult& h : hits) {
        order.push_back(h.gameObject->Name());
    }
    // The higher canvas comes first, then the later sibling within a canvas. The image at (100,
    // 100) is not under the point and must not be listed.
    EXPECT_EQ(order, (Names{"top", "middle", "bottom"}));

    // A finger held on the images and the mouse resting on nothing.
    input().InjectMouseMove({1000.f, 100.f});
    input().InjectTouch(3, TouchPhase::Began, kCenter);
    Step();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(3));
    // Without an argument the question is about the mouse, so the finger on the images must not
    // count. Id 4 belongs to no touch at all.
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(4));
    input().InjectTouch(3, TouchPhase::Ended, kCenter);
    Step();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(3)) << "still over UI on the frame it lifts";
    Step();
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(3));
}

// Event systems and raycasters belong to their engine: one made while another runs starts with none of
// them, and once it has gone the first routes as before.
TEST_F(EventRoutingTest, AnotherEngineRoutesWithNothingOfThisOne) {
    MakeButton("button", MakeCanvas("Canvas")->transform(), kCenter);
    Step();
    ASSERT_EQ(EventSystem::current(), eventSystem);
    // The count is one because there is a single canvas; a second canvas here would change it.
    ASSERT_EQ(BaseRaycaster::All().size(), 1u);
    {
        // Becomes the current engine until the end of this block, so the static lookups and
        // GameObject::Create below work on it.
        Engine other;
        EXPECT_EQ(EventSystem::current(), nullptr);
        EXPECT_TRUE(BaseRaycaster::All().empty());
        auto* second = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        EXPECT_EQ(EventSystem::current(), second);
        std::vector<RaycastResult> hits;
        // Aims at the very point where the first engine's button lies, so a shared raycaster list
        // would show up as a hit.
        second->RaycastAll(kCenter, hits);
        EXPECT_TRUE(hits.empty()) << "the other engine's button is not under this one's pointer";
    }
    EXPECT_EQ(EventSystem::current(), eventSystem);
    Tap(kCenter);
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(EventRoutingTest, PressSelectsAndPressingNothingDeselects) {
    Button* button = MakeButton("button", MakeCanvas("Canvas")->transform(), kCenter);
    Tap(kCenter);
    // Read after the release, so the selection outlasts the press that made it.
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->gameObject());
    Tap({50.f, 50.f});
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(EventRoutingTest, WorldObjectsWithCollidersGetEventsBelowTheUI) {
    Camera* cam = MakePixelCamera();
    cam->gameObject()->AddComponent<Physics2DRaycaster>();
    // Both boxes are 200 x 200. The crate stands clear of the UI, while the floor lies right
    // behind the button.
    for (const auto& [name, at] : {std::pair{"crate", Vector2{300.f, 300.f}}, std::pair{"floor", kCenter}}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0.f});
        go->AddComponent<BoxCollider2D>()->size = {200.f, 200.f};
        go->AddComponent<EventProbe>()->log = &log;
    }
    MakeButton("button", MakeCanvas("Canvas")->transform(), kCenter);

    Tap({300.f, 300.f});
    Tap(kCenter);
    std::erase_if(log, [](const std::string& e) { return e.ends_with("enter") || e.ends_with("exit"); });
    // No floor entry may appear: the second tap goes to the button and does not pass through to
    // the collider behind it.
    EXPECT_EQ(log, (Names{"crate:down", "crate:init", "crate:up", "crate:click"}));
    EXPECT_EQ(clicks, (Names{"button"}));
}

TEST_F(EventRoutingTest, HitsFollowTheRectsTurnScaleAndPadding) {
    Transform* canvas = MakeCanvas("Canvas")->transform();
    // A 400 x 40 bar turned a quarter turn stands upright at the centre.
    MakeImage("upright", canvas, kCenter, {400.f, 40.f})->transform()->SetLocalEulerAngles({0.f, 0.f, 90.f});
    // A 100 x 100 square under a parent scaled by 2 covers 200 x 200 on the screen.
    RectTransform* scaled = MakeRect("scaled", canvas, {200.f, 300.f}, {10.f, 10.f});
    // The square's centre (5, 5) is the middle of its 10 x 10 parent, so scaling leaves it at
    // (200, 300) and it spans x 100 to 300 and y 200 to 400.
    scaled->SetLocalScale({2.f, 2.f, 1.f});
    MakeImage("square", scaled, {5.f, 5.f}, {100.f, 100.f});
    // A 50 x 50 image whose hit area is padded out by 25 on every side (negative padding grows it).
    MakeImage("padded", canvas, {900.f, 300.f}, {50.f, 50.f})->SetRaycastPadding({-25.f, -25.f, -25.f, -25.f});
    // A card turned away from the viewer.
    MakeImage("back", canvas, {900.f, 1500.f}, {200.f, 200.f})->transform()->SetLocalEulerAngles({0.f, 180.f, 0.f});
    Step();
    struct Probe {
        Vector2 at;
        const char* hit; // "" for nothing
    };
    // Points are chosen so that ignoring the transform gives the wrong answer. Unturned, the bar
    // would miss (540, 1140) and be hit at (720, 960). Unscaled, the square would end at x 250 and
    // miss (290, 390). Unpadded, the small image would end at y 325; padded it ends at 350,
    // between the probes at 340 and 360. The last point is the centre of the turned card, which
    // must not be hit from behind.
    const Probe probes[] = {
        {{540.f, 1140.f}, "upright"}, {{720.f, 960.f}, ""},       {{290.f, 390.f}, "square"}, {{320.f, 300.f}, ""},
        {{900.f, 360.f}, ""},         {{900.f, 340.f}, "padded"}, {{900.f, 1500.f}, ""},
    };
    for (const Probe& p : probes) {
        std::vector<RaycastResult> hits;
        eventSystem->RaycastAll(p.at, hits);
        // Hits come front to back, so the first one is the object that would get the event.
        const std::string top = hits.empty() ? "" : hits.front().gameObject->Name();
        EXPECT_EQ(top, p.hit) << p.at.x << "," << p.at.y;
    }
}

TEST_F(EventRoutingTest, ScrollWheelGoesToTheHandlerUnderTheMouse) {
    Transform* canvas = MakeCanvas("Canvas")->transform();
    EventProbe* list = MakeProbe("list", canvas, kCenter, {600.f, 600.f});
    // The row covers the centre of the list and has no scroll handler, so the event has to climb
    // from the row to its parent.
    MakeImage("row", list->transform(), {300.f, 300.f}, {100.f, 100.f});
    Step();
    input().InjectMouseMove(kCenter);
    input().InjectScroll({0.f, 1.f});
    Step();
    // One injected scroll must arrive once, not again for each object on the way up.
    EXPECT_EQ(std::count(log.begin(), log.end(), "list:scroll"), 1);
}

} // namespace
