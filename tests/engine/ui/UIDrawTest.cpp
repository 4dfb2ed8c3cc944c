/*
 * Builds small canvas trees, steps the engine one frame at a time and compares what reached the
 * renderer with an expected list. The fixture puts a recording renderer in front of the render
 * service, so a frame leaves a command list behind; Frame() turns that list into short strings,
 * and First() gives access to the geometry the strings leave out. Frame() has to run before the
 * list says anything about a change made to the tree. The cases cover draw order, clipping and
 * fading, raycasts through masks and groups, and a canvas seen through a camera.
 */
#include "CanvasFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// Records every frame the render service draws, with textures and text sizes from the null renderer.
class UIDrawTest : public CanvasFixture {
protected:
    // The render service must point at the recorder before the first step, or Frame() would find
    // no commands in it.
    UIDrawTest() : recorder({1080, 1920}, &renderer) { RenderService::Current()->SetRenderer(&recorder); }

    Image* MakeImage(const std::string& name, Transform* parent, float tag, Vector2 size = {100.f, 100.f},
                     Vector2 position = {}) {
        // Anchoring at the parent's centre makes position an offset from there: {400, 0} under a
        // mask centred at x 540 lands at x 940.
        RectTransform* rt = MakeRect(name, parent, size, {0.5f, 0.5f}, position);
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->color = Color(tag, 0.f, 0.f, 1.f); // the red channel names the image in the recording
        return image;
    }

    // One line per draw call: "quad <tag> <alpha>", "text <string> <alpha>", "clip", "unclip", "placeholder <label>".
    std::vector<std::string> Frame() {
        // The step comes first, so edits made since the last call are already in the strings.
        engine.Step(1.0 / 60);
        std::vector<std::string> out;
        for (const DrawCommand& c : recorder.List().commands) {
            switch (c.kind) {
            case DrawCommand::Kind::Quad:
                // Position and size aren't in the string, so a wrongly placed quad has to be
                // caught through First().
                out.push_back("quad " + Fmt(c.quad.color.r) + " " + Fmt(c.quad.color.a));
                break;
            case DrawCommand::Kind::Text:
                out.push_back("text " + c.text + " " + Fmt(c.style.color.a));
                break;
            case DrawCommand::Kind::PushClip:
                out.push_back("clip");
                break;
            case DrawCommand::Kind::PopClip:
                out.push_back("unclip");
                break;
            case DrawCommand::Kind::Placeholder:
                out.push_back("placeholder " + c.text);
                break;
            }
        }
        return out;
    }

    // Two fixed decimals let floats such as 0.3f be compared as text. Tags must therefore differ
    // within two decimals, as 0.40 and 0.45 do.
    static std::string Fmt(float v) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return buf;
    }

    // The pointer goes into the recorder's list, so read it before the next Frame(). It is null
    // when the frame holds no command of that kind.
    const DrawCommand* First(DrawCommand::Kind kind) const {
        for (const DrawCommand& c : recorder.List().commands) {
            if (c.kind == kind) {
                return &c;
            }
        }
        return nullptr;
    }

    RecordingRenderer recorder;
};

TEST_F(UIDrawTest, CanvasesDrawBySortingOrderThenCreationInHierarchyOrderWithGroupsAndMasks) {
    Canvas* main = MakeCanvas("Main");
    Image* back = MakeImage("Back", main->transform(), 0.2f, {1080.f, 1920.f});
    RectTransform* panel = MakeRect("Panel", main->transform(), {500.f, 500.f});
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* inside = MakeImage("Inside", panel, 0.3f);
    auto* label = MakeRect("Label", panel, {200.f, 40.f})->gameObject()->AddComponent<Text>();
    label->SetText("Hi");
    Image* maskImage = MakeImage("Mask", main->transform(), 0.7f, {200.f, 200.f});
    maskImage->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Image* clipped = MakeImage("Clipped", maskImage->transform(), 0.4f);
    // Spans x 915 to 965, while the mask ends at 640: it is culled, which is why no 0.45 quad is
    // expected below.
    Image* outside = MakeImage("Outside", maskImage->transform(), 0.45f, {50.f, 50.f}, {400.f, 0.f});
    Canvas* top = MakeCanvas("Top", panel); // nested, sorted on its own above everything
    top->overrideSorting = true;
    top->sortingOrder = 5;
    Image* topImage = MakeImage("TopImage", top->transform(), 0.6f);

    Canvas* under = MakeCanvas("Under");
    under->sortingOrder = -1;
    Image* underImage = MakeImage("UnderImage", under->transform(), 0.1f);
    Canvas* sameOrder = MakeCanvas("SameOrder"); // ties with Main, created later: drawn after it
    Sprite icon("coin_icon", "", Rect(0.f, 0.f, 64.f, 64.f));
    Image* iconImage = MakeImage("Icon", sameOrder->transform(), 0.5f);
    iconImage->SetSprite(&icon);

    const std::vector<std::string> expected = {
        "quad 0.10 1.00", // Under (order -1)
        "quad 0.20 1.00",
        "quad 0.30 0.50",
        "text Hi 0.50", // Main: children over parents
        "clip",
        "quad 0.40 1.00",
        "unclip",                // the mask hides its own graphic
        "placeholder coin_icon", // SameOrder: no image for the sprite
        "quad 0.60 0.50",        // Top: its own pass, still faded
    };
    EXPECT_EQ(Frame(), expected);
    // The 200 x 200 mask is centred on the 1080 x 1920 screen: 540 - 100 = 440 and 960 - 100 =
    // 860.
    const DrawCommand* clip = First(DrawCommand::Kind::PushClip);
    ASSERT_NE(clip, nullptr);
    ExpectRectNear(clip->rect, {440.f, 860.f, 200.f, 200.f}, "mask clip");

    // The global draw order matches what was drawn; the culled and the hidden mask graphic still count
    // (they take raycasts).
    const std::vector<Graphic*> order = {underImage, back,    inside,    label,   maskImage,
                                         clipped,    outside, iconImage, topImage};
    // Strictly increasing values also rule out two graphics sharing one draw order.
    for (size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(order[i - 1]->DrawOrder(), order[i]->DrawOrder()) << order[i]->Name();
    }
    EXPECT_EQ(main->GraphicsInOrder(), (std::vector<Graphic*>{back, inside, label, maskImage, clipped, outside}));
    EXPECT_EQ(top->GraphicsInOrder(), std::vector<Graphic*>{topImage});
    // Depth counts from 0 within the canvas: back 0, inside 1, label 2, mask image 3, clipped 4.
    // The hidden mask graphic takes a number too.
    EXPECT_EQ(clipped->depth(), 4);
    // The sorting orders are -1, 0, 0 and 5; the tie at 0 goes to the canvas created first.
    EXPECT_EQ(Canvas::SortedCanvases(), (std::vector<Canvas*>{under, main, sameOrder, top}));

    // Sorting changes and fades apply in the next frame.
    under->sortingOrder = 10;
    panel->gameObject()->GetComponent<CanvasGroup>()->alpha = 0.f;
    // Order 10 now beats Top's 5, so the quad that opened the first frame closes this one.
    const std::vector<std::string> next = Frame();
    EXPECT_EQ(next.front(), "quad 0.20 1.00");
    EXPECT_EQ(next.back(), "quad 0.10 1.00");
    // An image drawn fully transparent would show up as this string, so a count of zero means no
    // command was issued for it.
    EXPECT_EQ(std::count(next.begin(), next.end(), "quad 0.30 0.00"), 0); // faded out: nothing drawn
    EXPECT_GT(underImage->DrawOrder(), topImage->DrawOrder());
}

TEST_F(UIDrawTest, RectMask2DClipsAndRaycastsFollowMasksAndGroups) {
    Canvas* canvas = MakeCanvas();
    RectTransform* view = MakeRect("View", canvas->transform(), {200.f, 100.f});
    view->gameObject()->AddComponent<RectMask2D>()->padding = {10.f, 0.f, 10.f, 0.f};
    // Spans x 340 to 740 and y 935 to 985, wider than the view's 440 to 640, so a point can be
    // inside the item yet outside the mask.
    Image* item = MakeImage("Item", view, 0.4f, {400.f, 50.f});
    const auto frame = Frame();
    EXPECT_EQ(frame, (std::vector<std::string>{"clip", "quad 0.40 1.00", "unclip"}));
    // The view's 440 to 640 loses 10 on both sides: x 450, width 180. The zero paddings leave the
    // height at 100.
    ExpectRectNear(First(DrawCommand::Kind::PushClip)->rect, {450.f, 910.f, 180.f, 100.f}, "rect mask clip");

    EXPECT_TRUE(item->Raycast({500.f, 960.f}));
    EXPECT_FALSE(item->Raycast({445.f, 960.f})) << "inside the item, in the mask's padding";
    EXPECT_FALSE(item->Raycast({350.f, 960.f})) << "inside the item, outside the mask";
    auto* group = view->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_FALSE(item->Raycast({500.f, 960.f}));
    group->blocksRaycasts = true;
    // A group faded to 0.25 still takes raycasts; it was blocksRaycasts that turned them off
    // above.
    group->alpha = 0.25f;
    EXPECT_TRUE(item->Raycast({500.f, 960.f}));
    EXPECT_FLOAT_EQ(item->EffectiveAlpha(), 0.25f);
}

TEST_F(UIDrawTest, WorldSpaceCanvasIsDrawnThroughTheMainCamera) {
    GameObject* cam = GameObject::Create("Camera");
    cam->AddComponent<Camera>(); // orthographic size 5: 192 pixels per unit on a 1920-high screen
    cam->transform()->SetPosition({0.f, 0.f, -10.f});
    Canvas* canvas = MakeCanvas("World");
    // In this mode the size and position below are world units, not pixels: the canvas covers x 0
    // to 2 and y -0.5 to 0.5.
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->rectTransform()->SetSizeDelta({2.f, 1.f});
    canvas->rectTransform()->SetPosition({1.f, 0.f, 0.f});
    canvas->gameObject()->AddComponent<Image>()->color = Color(0.9f, 0.f, 0.f, 1.f);
    ASSERT_EQ(Frame(), std::vector<std::string>{"quad 0.90 1.00"});
    // The assert above guarantees a quad, so q isn't null. Corner 0 is bottom left and corner 2
    // top right: world x 0 maps to 540, x 2 to 540 + 2 * 192 = 924, and y 0.5 to 960 + 96.
    const DrawCommand* q = First(DrawCommand::Kind::Quad);
    EXPECT_NEAR(q->quad.corners[0].x, 540.f, 0.1f);
    EXPECT_NEAR(q->quad.corners[0].y, 960.f - 96.f, 0.1f);
    EXPECT_NEAR(q->quad.corners[2].x, 540.f + 384.f, 0.1f);
    EXPECT_NEAR(q->quad.corners[2].y, 960.f + 96.f, 0.1f);

    // Destroyed at once, so the next Frame() already runs without a camera.
    Object::DestroyImmediate(cam);
    EXPECT_TRUE(Frame().empty()) << "nothing to see a world canvas through";
}

} // namespace
