/*
 * Lays four dim panels around a hole and checks the rectangles they take on the screen. The set-up
 * builds a full-screen mask with the hole and the panels as its children; the test moves the hole
 * by its anchors, calls Follow, and reads the panels back in pixels. Together the panels and the
 * gap between them must make up the screen's area, and without an active hole the panels must be
 * off.
 */
#include "game/tutorial/screens/TutorialMaskDim.h"
#include "engine/base/Rect.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderService.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/UISystem.h"
#include "game/tutorial/rules/TutorialSteps.h"
#include "support/game/TutorialFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class TutorialMaskDimTest : public gametest::TutorialFixture {
public:
    void SetUp() override {
        // The base set-up comes first, as the lines below build under its game's UI root.
        TutorialFixture::SetUp();
        maskObj = Make("Mask", game->Root().UISystem().UIRootT());
        dim = maskObj->AddComponent<TutorialMaskDim>();
        hole = Rect(Make("Hole", maskObj->transform()));
        dim->hole = hole;
        dim->top = Rect(Make("Top", maskObj->transform()));
        dim->bottom = Rect(Make("Bottom", maskObj->transform()));
        dim->left = Rect(Make("Left", maskObj->transform()));
        dim->right = Rect(Make("Right", maskObj->transform()));
    }
    static eng::GameObject* Make(const std::string& name, eng::Transform* parent) {
        // The RectTransform is handed over at creation, which is what makes the cast in Rect
        // valid.
        eng::GameObject* obj = eng::GameObject::Create(name, parent, std::make_unique<eng::RectTransform>());
        auto* rect = Rect(obj);
        // Anchors from 0 to 1 with zero offsets fill the parent, so the hole's anchors are
        // fractions of the mask.
        rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rect->SetOffsetMin({0.f, 0.f});
        rect->SetOffsetMax({0.f, 0.f});
        return obj;
    }
    // An unchecked cast: pass only objects created with a RectTransform.
    static eng::RectTransform* Rect(eng::GameObject* obj) { return static_cast<eng::RectTransform*>(obj->transform()); }
    eng::Rect OnScreen(const eng::Ref<eng::RectTransform>& panel) {
        eng::Rect r;
        EXPECT_TRUE(tutorialsteps::ScreenRectOf(panel.Get(), r)) << panel->gameObject()->Name();
        return r;
    }

    eng::GameObject* maskObj = nullptr;
    TutorialMaskDim* dim = nullptr;
    eng::RectTransform* hole = nullptr;
};

// Allows for float error on either side of a whole number: 249.995 passes, 250.13 does not.
bool Whole(float v) {
    return std::fabs(v - std::round(v)) < 0.01f;
}

TEST_F(TutorialMaskDimTest, ThePanelsMeetOnWholePixelsAndCoverAllButTheHole) {
    struct Case {
        const char* name;
        eng::Vector2 min;
        eng::Vector2 max;
    };
    const std::vector<Case> cases = {
        {"a hole between pixels", {0.25013f, 0.30037f}, {0.61091f, 0.49987f}},
        {"a hole past the screen's corner is kept on it", {-0.1f, 0.9f}, {0.3117f, 1.2f}},
        {"a hole of no size", {0.5003f, 0.5003f}, {0.5003f, 0.5003f}},
    };
    const eng::Vector2 screen = tutorialsteps::ScreenSize();
    ASSERT_GT(screen.x, 0.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hole->gameObject()->SetActive(true);
        // The offsets are still zero, so the anchors alone place the hole. On a screen 1000 pixels
        // wide, 0.25013 falls at 250.13, between two pixels.
        hole->SetAnchors(c.min, c.max);
        dim->Follow();
        const eng::Rect top = OnScreen(dim->top);
        const eng::Rect bottom = OnScreen(dim->bottom);
        const eng::Rect left = OnScreen(dim->left);
        const eng::Rect right = OnScreen(dim->right);
        for (const eng::Rect& r : {top, bottom, left, right}) {
            EXPECT_TRUE(Whole(r.x) && Whole(r.y) && Whole(r.XMax()) && Whole(r.YMax()))
                << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
        // The side panels sit exactly between the bottom and top ones, and the four leave only the hole.
        EXPECT_NEAR(left.y, bottom.YMax(), 0.01f);
        EXPECT_NEAR(right.y, bottom.YMax(), 0.01f);
        EXPECT_NEAR(left.YMax(), top.y, 0.01f);
        EXPECT_NEAR(right.YMax(), top.y, 0.01f);
        // Taken from the gap the panels leave, so rounding and clamping are included. On 1000 x
        // 500 with a gap from 250 to 610 across and 150 to 250 up, the hole is 360 x 100 = 36000
        // and full-width top and bottom panels plus the sides give 464000, together 500000.
        const float holeArea = (right.x - left.XMax()) * (top.y - bottom.YMax());
        const float covered = top.width * top.height + bottom.width * bottom.height + left.width * left.height +
                              right.width * right.height;
        EXPECT_NEAR(covered + holeArea, screen.x * screen.y, 1.f);
        // Needed beside the sum: side panels that overlap make holeArea negative by as much as
        // they add to covered, and the total would still match.
        EXPECT_GE(right.x, left.XMax());
    }

    hole->gameObject()->SetActive(false);
    dim->Follow();
    for (const eng::Ref<eng::RectTransform>& panel : {dim->top, dim->bottom, dim->left, dim->right}) {
        EXPECT_FALSE(panel->gameObject()->activeSelf()) << "no dim without a hole";
    }
}

} // namespace
