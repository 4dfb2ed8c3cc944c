/*
 * Checks which UI targets a point hits, and in what order, by building small widget trees and
 * asking the event system. The first two tests run tables: a case gets a canvas of its own, a
 * frame settles it, the point is probed, and the canvas is destroyed so that it can't answer for
 * the next case. The third compares the event system with a plain walk over the canvas's graphics.
 * The second and third build their rows with MakeList and keep its content rect in list, from
 * which the path lookups start.
 */
#include "WidgetFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

using Names = std::vector<std::string>;

class GraphicRaycasterTest : public WidgetFixture {
public:
    // Keeps the order RaycastAll delivers, without sorting or dropping repeats, so comparing the
    // result with a list of names checks the order of the hits as well as the set.
    Names HitsAt(Vector2 at) {
        std::vector<RaycastResult> hits;
        eventSystem->RaycastAll(at, hits);
        Names names;
        for (const RaycastResult& hit : hits) {
            names.push_back(hit.gameObject->Name());
        }
        return names;
    }
    // A list of `rows` rows under a full-screen content rect: row i is 1080 x 116 centred at y = 100 + 120 i,
    // with a 160 x 100 button at its right end.
    RectTransform* MakeList(Transform* parent, int rows) {
        // Positions count from the parent's lower left corner. Row 3 is centred at y = 460 and
        // spans 402 to 518, with 4 units of gap to row 4; its button spans x 900 to 1060 and y 410
        // to 510.
        RectTransform* content = MakeRect("Content", parent, {540.f, 960.f}, {1080.f, 1920.f});
        for (int i = 0; i < rows; ++i) {
            const std::string n = std::to_string(i);
            Image* row = MakeImage("Row" + n, content, {540.f, 100.f + 120.f * static_cast<float>(i)}, {1080.f, 116.f});
            MakeImage("Button" + n, row->transform(), {980.f, 58.f}, {160.f, 100.f});
        }
        return content;
    }
    // A test has to assign list before it looks anything up, and reaches a button through its row,
    // as in Row3/Button3.
    Transform* Find(const std::string& path) { return list->Find(path); }
    RectTransform* RectAt(const std::string& path) { return Rt(Find(path)->gameObject()); }

    RectTransform* list = nullptr;
};

// Overlapping targets come topmost first: later siblings over earlier ones, children over their parents, a
// canvas that sorts above over the hierarchy.
TEST_F(GraphicRaycasterTest, OverlappingTargetsComeInTheOrderTheyAreDrawn) {
    struct Case {
        const char* name;
        std::function<void(GraphicRaycasterTest&, Transform*)> build;
        Names expected;
    };
    const Vector2 at{500.f, 500.f};
    const std::vector<Case> cases = {
        {"siblings: the last drawn first",
         [at](GraphicRaycasterTest& f, Transform* c) {
             for (const char* n : {"a", "b", "c"}) {
                 f.MakeImage(n, c, at, {100.f, 100.f});
             }
         },
         {"c", "b", "a"}},
        {"a later row's cell over an earlier row and its cell",
         [at](GraphicRaycasterTest& f, Transform* c) {
             for (const char* n : {"rowA", "rowB"}) {
                 Image* row = f.MakeImage(n, c, at, {300.f, 100.f});
                 // Counted from the row's lower left corner, {150, 50} is the middle of a 300 x
                 // 100 row, so the cell lies on the probed point too.
                 f.MakeImage(std::string(n) + "cell", row->transform(), {150.f, 50.f}, {50.f, 50.f});
             }
         },
         {"rowBcell", "rowB", "rowAcell", "rowA"}},
        {"rows that overlap by half in a long list",
         [](GraphicRaycasterTest& f, Transform* c) {
             RectTransform* content = f.MakeRect("Content", c, {540.f, 960.f}, {1080.f, 1920.f});
             for (int i = 0; i < 300; ++i) {
                 // Row i spans 100 i - 70 to 100 i + 130, so y = 500 lies in row 4 (330 to 530)
                 // and row 5 (430 to 630), while row 3 ends at 430 and row 6 begins at 530.
                 f.MakeImage("Row" + std::to_string(i), content, {500.f, 100.f * static_cast<float>(i) + 30.f},
                             {200.f, 200.f});
             }
         },
         {"Row5", "Row4"}},
        {"a nested canvas that sorts above wins over a later sibling",
         [at](GraphicRaycasterTest& f, Transform* c) {
             Image* panel = f.MakeImage("panel", c, at, {200.f, 200.f});
             panel->gameObject()->AddComponent<Canvas>()->overrideSorting = true;
             panel->gameObject()->GetComponent<Canvas>()->sortingOrder = 5;
             panel->gameObject()->AddComponent<GraphicRaycaster>();
             f.MakeImage("inner", panel->transform(), {100.f, 100.f}, {50.f, 50.f});
             f.MakeImage("later", c, at, {200.f, 200.f});
         },
         {"inner", "panel", "later"}},
        {"a mask that refuses the point hides its rows, not what lies beside them",
         [at](GraphicRaycasterTest& f, Transform* c) {
             f.MakeImage("back", c, at, {400.f, 400.f});
             Image* viewport = f.MakeImage("viewport", c, {540.f, 1500.f}, {1080.f, 400.f});
             viewport->gameObject()->AddComponent<RectMask2D>();
             // The viewport spans y 1300 to 1700, so -800 from its lower edge centres the row at y
             // = 500. The row's own rect contains the point; the mask is what keeps it out of the
             // hits.
             f.MakeImage("row", viewport->transform(), {500.f, -800.f}, {400.f, 100.f});
             f.MakeImage("front", c, at, {100.f, 100.f});
         },
         {"front", "back"}},
    };
    for (const Case& c : cases) {
        Canvas* canvas = MakeCanvas(c.name);
        c.build(*this, canvas->transform());
        Step();
        EXPECT_EQ(HitsAt(at), c.expected) << c.name;
        Object::DestroyImmediate(canvas->gameObject());
    }
}

// The raycaster keeps how far each part of the tree reaches between taps; whatever changes in between, the
// next tap sees the tree as it is now (no frame runs between the change and the tap).
TEST_F(GraphicRaycasterTest, ATapSeesTheTreeAsItIsNowAfterAnyChange) {
    struct Case {
        const char* name;
        std::function<void(GraphicRaycasterTest&)> change;
        Vector2 at;
        Names expected;
    };
    // The centre of Button3, which lies in Row3 as well, so the untouched list gives both.
    const Vector2 onRow3{980.f, 460.f};
    const std::vector<Case> cases = {
        {"nothing changed", [](GraphicRaycasterTest&) {}, onRow3, {"Button3", "Row3"}},
        {"the content scrolls a row up",
         [](GraphicRaycasterTest& f) {
             // Up by 120, the distance between rows: row 2 goes from y = 340 to 460.
             f.list->SetAnchoredPosition({540.f, 1080.f});
         },
         onRow3,
         {"Button2", "Row2"}},
        {"a row moves under the point",
         [](GraphicRaycasterTest& f) {
             f.RectAt("Row10")->SetAnchoredPosition({540.f, 460.f});
         },
         onRow3, Names{"Button10", "Row10", "Button3", "Row3"}},
        {"a row grows over the point",
         [](GraphicRaycasterTest& f) {
             // Growing about its centre at y = 580, the row now spans 380 to 780. The button keeps
             // its distance from the row's lower left corner, so it drops to 388 to 488 and covers
             // y = 460 as well.
             f.RectAt("Row4")->SetSizeDelta({1080.f, 400.f});
         },
         onRow3, Names{"Button4", "Row4", "Button3", "Row3"}},
        {"padding grows a button over the point",
         [](GraphicRaycasterTest& f) {
             // Negative padding widens the target: the left edge moves from x = 900 to 600, so x =
             // 700 hits a button whose rect doesn't reach that far.
             f.Find("Row3/Button3")->gameObject()->GetComponent<Image>()->SetRaycastPadding({-300.f, 0.f, 0.f, 0.f});
         },
         {700.f, 460.f},
         Names{"Button3", "Row3"}},
        {"a row turns a quarter",
         [](GraphicRaycasterTest& f) {
             // Turned about {540, 460}, the row stands upright from y = -80 to 1000, with its
             // button near the top at 820 to 980. Row 7 still lies across it at 882 to 998 and
             // comes first as the later sibling.
             f.RectAt("Row3")->SetLocalEulerAngles({0.f, 0.f, 90.f});
         },
         {540.f, 900.f},
         Names{"Row7", "Button3", "Row3"}},
        {"the content is scaled twice",
         [](GraphicRaycasterTest& f) {
             // Scaling about {540, 960} takes the point back to {540 + 440 / 2, 960 - 500 / 2} =
             // {760, 710} in the unscaled list: inside row 5 (642 to 758), but left of its button.
             f.list->SetLocalScale({2.f, 2.f, 1.f});
         },
         onRow3, Names{"Row5"}},
        {"a button moves to another row",
         [](GraphicRaycasterTest& f) { f.Find("Row3/Button3")->SetParent(f.Find("Row8"), false); },
         {980.f, 1020.f},
         Names{"Button3", "Button8", "Row8"}},
        {"a row is hidden", [](GraphicRaycasterTest& f) { f.Find("Row3")->gameObject()->SetActive(false); }, onRow3,
         Names{}},
        {"a button stops taking rays",
         [](GraphicRaycasterTest& f) {
             f.Find("Row3/Button3")->gameObject()->GetComponent<Image>()->raycastTarget = false;
         },
         onRow3, Names{"Row3"}},
    };
    for (const Case& c : cases) {
        Canvas* canvas = MakeCanvas(c.name);
        list = MakeList(canvas->transform(), 16);
        Step();
        // Both probes once before the change, so everything the tap relies on has been kept.
        ASSERT_EQ(HitsAt(onRow3), (Names{"Button3", "Row3"})) << c.name;
        HitsAt(c.at);
        c.change(*this);
        EXPECT_EQ(HitsAt(c.at), c.expected) << c.name;
        Object::DestroyImmediate(canvas->gameObject());
    }
}

// Through a perspective camera the rays slant: on a list seen that way, every probe of a grid hits what each
// graphic's own screen test says, topmost first.
TEST_F(GraphicRaycasterTest, ThroughAPerspectiveCameraEveryProbeHitsWhatTheGraphicsThemselvesSay) {
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0.f, 0.f, -1000.f});
    auto* cam = eye->AddComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = 60.f;
    Canvas* canvas = MakeCanvas("Tilted");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 500.f;
    list = MakeList(canvas->transform(), 16);
    RectAt("Row6")->SetLocalEulerAngles({40.f, 0.f, 0.f}); // tipped back: its far edge is smaller on screen
    RectAt("Row9")->SetLocalEulerAngles({0.f, 30.f, 10.f});
    Step();
    int hitsSeen = 0;
    for (float x = 13.7f; x < 1080.f; x += 61.3f) {
        for (float y = 9.1f; y < 1920.f; y += 23.9f) {
            Names expected;
            const std::vector<Graphic*>& graphics = canvas->GraphicsInOrder();
            // The reference answer goes through the draw order from the back and asks each graphic
            // itself, skipping none, so a branch the raycaster passes over by mistake shows up as
            // a missing name.
            for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
                if ((*it)->Raycast({x, y})) {
                    expected.push_back((*it)->gameObject()->Name());
                }
            }
            // Two empty lists compare equal, so the loop would pass without a single hit; this
            // counts the probes that prove something.
            hitsSeen += expected.empty() ? 0 : 1;
            EXPECT_EQ(HitsAt({x, y}), expected) << x << "," << y;
        }
    }
    EXPECT_GT(hitsSeen, 100); // the list is really on the screen
}

} // namespace
