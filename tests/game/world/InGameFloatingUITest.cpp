#include "game/world/stage/InGameFloatingUI.h"
#include "../root/UtilityTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetService.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/UISystem.h"
#include "game/ui_common/FloatingUIStateMachine.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/ChapterUI.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/Ingame_GuideClick.h"
#include "game/world/stage/UpgradeUI.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The idle world's camera (orthographic, size 5 unless a case says otherwise), a world canvas and a panel on
// it at scale 2 with an anchor at (3, 4, 7).
class InGameFloatingUITest : public utiltest::UtilityFixture {
protected:
    void SetUp() override {
        UtilityFixture::SetUp();
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<eng::Camera>();
        world = eng::GameObject::Create("InGameBase")->AddComponent<InGameBase>();
        root->InGameSystem().RegisteInGame(world);
        eng::GameObject* canvasObject =
            eng::GameObject::Create("WorldCanvas", nullptr, std::make_unique<eng::RectTransform>());
        canvasObject->AddComponent<eng::Canvas>()->renderMode = eng::RenderMode::WorldSpace;
        eng::GameObject* panelObject =
            eng::GameObject::Create("Panel", canvasObject->transform(), std::make_unique<eng::RectTransform>());
        panelObject->transform()->SetLocalScale({2.f, 2.f, 2.f});
        panelObject->transform()->SetPosition({-1.f, -1.f, -2.f});
        panel = panelObject->AddComponent<InGameFloatingUI>();
        anchor = eng::GameObject::Create("Anchor")->transform();
        anchor->SetPosition({3.f, 4.f, 7.f});
    }
    void Frame() { engine.Step(1.0 / 60); }
    // An animator with "Show" and "Hide" and the floating panels' state hook.
    eng::Animator* Animate() {
        controller = engine.Service<eng::AssetService>().LoadAsset<eng::AnimatorController>("FloatingUI");
        eng::Animator* animator = panel->gameObject()->AddComponent<eng::Animator>();
        animator->SetController(controller);
        panel->gameObject()->AddComponent<FloatingUIStateMachine>();
        panel->Ani = animator;
        return animator;
    }

    eng::Camera* camera = nullptr;
    InGameBase* world = nullptr;
    InGameFloatingUI* panel = nullptr;
    eng::Transform* anchor = nullptr;
    eng::AnimatorController* controller = nullptr;
};

// One Init, its placement and the scale after a frame at another zoom.
struct InitCase {
    std::string name;
    bool withAnchor = true;
    bool fixScale = true;
    bool ignoreZ = false;
    eng::Vector3 trackingOffset;
    float sizeAtInit = 5.f;
    float sizeAfter = 10.f;
    // Before the Init (a value <= 0: none) and after it.
    float defaultScaleBefore = 0.f;
    float defaultScaleAfter = 0.f;
    eng::Vector3 placedAt;
    float scaleAfterInit = 2.f;
    float scaleAfterFrame = 4.f;
};

// Shown by its name in test listings.
void PrintTo(const InitCase& c, std::ostream* os) {
    *os << c.name;
}

class InGameFloatingUIInitTest : public InGameFloatingUITest, public ::testing::WithParamInterface<InitCase> {};

TEST_P(InGameFloatingUIInitTest, PlacesOnceAndKeepsItsSizeOnScreen) {
    const InitCase& c = GetParam();
    panel->TrackingOffset = c.trackingOffset;
    camera->orthographicSize = c.sizeAtInit;
    if (c.defaultScaleBefore > 0.f) {
        panel->SetChangeDefaultScale(c.defaultScaleBefore);
    }
    panel->Init(c.withAnchor ? anchor : nullptr, c.fixScale, c.ignoreZ);
    EXPECT_TRUE(panel->isWorld);
    EXPECT_EQ(panel->transform()->Position(), c.placedAt);
    EXPECT_FLOAT_EQ(panel->transform()->LocalScale().x, c.scaleAfterInit);
    if (c.defaultScaleAfter > 0.f) {
        panel->SetChangeDefaultScale(c.defaultScaleAfter);
    }
    camera->orthographicSize = c.sizeAfter;
    // An anchor that moves is not followed: the panel was placed once.
    anchor->SetPosition({30.f, 40.f, 70.f});
    Frame();
    EXPECT_EQ(panel->transform()->Position(), c.placedAt);
    EXPECT_FLOAT_EQ(panel->transform()->LocalScale().x, c.scaleAfterFrame);
    EXPECT_FLOAT_EQ(panel->transform()->LocalScale().y, c.scaleAfterFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InGameFloatingUIInitTest,
    ::testing::Values(
        // The zoom doubles: so does the world size, and the size on screen stays.
        InitCase{"AtTheAnchor", true, true, false, {}, 5.f, 10.f, 0.f, 0.f, {3.f, 4.f, 7.f}, 2.f, 4.f},
        // No anchor: the flags and the size rule hold, nothing is placed.
        InitCase{"NullParent", false, true, false, {}, 5.f, 10.f, 0.f, 0.f, {-1.f, -1.f, -2.f}, 2.f, 4.f},
        // A camera not sized yet: the scale stays until a frame finds a size, which becomes the reference.
        InitCase{"ZeroOrthographicSize", true, true, false, {}, 0.f, 8.f, 0.f, 0.f, {3.f, 4.f, 7.f}, 2.f, 2.f},
        InitCase{"WithoutFixedScale", true, false, false, {}, 5.f, 10.f, 0.f, 0.f, {3.f, 4.f, 7.f}, 2.f, 2.f},
        // On a world canvas the offset never applies.
        InitCase{
            "NoOffsetInWorldMode", true, true, false, {5.f, 5.f, 5.f}, 5.f, 10.f, 0.f, 0.f, {3.f, 4.f, 7.f}, 2.f, 4.f},
        InitCase{
            "IgnoreZKeepsItsOwnZ", true, true, true, {5.f, 5.f, 5.f}, 5.f, 10.f, 0.f, 0.f, {3.f, 4.f, -2.f}, 2.f, 4.f},
        // Before the first Init there is no default scale to replace.
        InitCase{
            "DefaultScaleBeforeInitIsIgnored", true, true, false, {}, 5.f, 10.f, 3.f, 0.f, {3.f, 4.f, 7.f}, 2.f, 4.f},
        // After it, the new default shows at the next late frame, times the zoom.
        InitCase{"DefaultScaleAfterInit", true, true, false, {}, 5.f, 10.f, 0.f, 3.f, {3.f, 4.f, 7.f}, 2.f, 6.f}),
    [](const ::testing::TestParamInfo<InitCase>& param) { return param.param.name; });

TEST_F(InGameFloatingUITest, TrackingFollowsTheAnchorEveryFrame) {
    panel->Init(anchor, false, false);
    panel->SetTrackingPos(true);
    anchor->SetPosition({-6.f, 2.f, 0.f});
    Frame();
    EXPECT_EQ(panel->transform()->Position(), (eng::Vector3{-6.f, 2.f, 0.f}));
    // Without an anchor the per-frame update does nothing.
    panel->FollowTrans = nullptr;
    anchor->SetPosition({9.f, 9.f, 9.f});
    Frame();
    EXPECT_EQ(panel->transform()->Position(), (eng::Vector3{-6.f, 2.f, 0.f}));
}

TEST_F(InGameFloatingUITest, HideTwicePlaysTheHideOnceAndAnInactivePanelGoesAtOnce) {
    eng::Animator* animator = Animate();
    panel->Show();
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    panel->Hide();
    EXPECT_TRUE(panel->isHide);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
    Frame();
    const float played = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(played, 0.f);
    // The second Hide does not start the animation over.
    panel->Hide();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, played);
    // Its end switches the panel off.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // Show clears the flag; a Hide on an inactive panel switches it off without playing.
    panel->Show();
    EXPECT_FALSE(panel->isHide);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    panel->gameObject()->SetActive(false);
    panel->Hide();
    EXPECT_TRUE(panel->isHide);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(InGameFloatingUITest, APanelWithoutAnAnimatorHidesAtOnce) {
    panel->Show();
    panel->Hide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(InGameFloatingUITest, TheHoldersAreOrderedByDepthHighestOnTop) {
    // A world canvas for the holders.
    eng::GameObject* canvasObject = eng::GameObject::Create("Holders", nullptr, std::make_unique<eng::RectTransform>());
    eng::Canvas* canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::WorldSpace;
    UISystem& ui = root->UISystem();
    ui.SetWorldCanvas(canvas);
    // Loaded in a scrambled order.
    ui.LoadFloatingUI<UpgradeUI>();
    ui.LoadFloatingUI<Ingame_GuideClick>();
    ui.LoadFloatingUI<FacilityUI>();
    ui.LoadFloatingUI<BuildUI>();
    ui.LoadFloatingUI<ChapterUI>();
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    // The world's own panels (speech bubbles, the camp) may share the canvas; only the loaded ones count here.
    const std::vector<std::string> loaded = {"FacilityUI", "ChapterUI", "Ingame_GuideClick", "BuildUI", "UpgradeUI"};
    std::vector<std::string> order;
    for (int i = 0; i < canvasObject->transform()->ChildCount(); ++i) {
        const std::string& name = canvasObject->transform()->GetChild(i)->gameObject()->Name();
        if (std::find(loaded.begin(), loaded.end(), name) != loaded.end()) {
            order.push_back(name);
        }
    }
    // Facility panels and the chapter bubble share depth 5 and keep their load order among themselves.
    EXPECT_EQ(order,
              (std::vector<std::string>{"FacilityUI", "ChapterUI", "Ingame_GuideClick", "BuildUI", "UpgradeUI"}));
}

} // namespace

namespace {

// A panel tracking its anchor on a screen canvas keeps the canvas, its parent and the camera's view between
// frames; after each change it must stand where a panel placed afresh stands.
TEST_F(InGameFloatingUITest, OnAScreenCanvasTheTrackedPlaceFollowsTheCameraTheAnchorAndANewParent) {
    eng::GameObject* screen = eng::GameObject::Create("ScreenCanvas", nullptr, std::make_unique<eng::RectTransform>());
    screen->AddComponent<eng::Canvas>()->renderMode = eng::RenderMode::ScreenSpaceOverlay;
    auto holder = [&](const char* name, eng::Vector3 at, float scale) {
        eng::GameObject* go =
            eng::GameObject::Create(name, screen->transform(), std::make_unique<eng::RectTransform>());
        go->transform()->SetLocalPosition(at);
        go->transform()->SetLocalScale({scale, scale, 1.f});
        return go->transform();
    };
    eng::Transform* first = holder("First", {0.f, 0.f, 0.f}, 1.f);
    eng::Transform* second = holder("Second", {100.f, -50.f, 0.f}, 2.f);
    auto place = [&](eng::Transform* parent) {
        eng::GameObject* go = eng::GameObject::Create("Tracker", parent, std::make_unique<eng::RectTransform>());
        auto* p = go->AddComponent<InGameFloatingUI>();
        p->TrackingOffset = {10.f, 20.f, 0.f};
        p->Init(anchor, false, false);
        return p;
    };
    InGameFloatingUI* tracker = place(first);
    tracker->SetTrackingPos(true);
    anchor->SetPosition({1.f, 1.f, 0.f});
    Frame();

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"the anchor moves",
         [&] {
             anchor->SetPosition({-2.f, 3.f, 0.f});
         }},
        {"the camera moves",
         [&] {
             camera->transform()->SetPosition({4.f, -1.f, -10.f});
         }},
        {"the camera zooms", [&] { camera->orthographicSize = 9.f; }},
        {"the panel moves to another parent", [&] { tracker->transform()->SetParent(second, false); }},
        {"the parent moves",
         [&] {
             second->SetLocalPosition({-30.f, 60.f, 0.f});
         }},
        {"something else moves the panel",
         [&] {
             tracker->transform()->SetPosition({500.f, 500.f, 0.f});
         }},
        {"the offset changes",
         [&] {
             tracker->TrackingOffset = {-40.f, 15.f, 0.f};
         }},
        {"the anchor moves again",
         [&] {
             anchor->SetPosition({6.f, -2.f, 0.f});
         }},
    };
    for (const Step& s : steps) {
        s.change();
        Frame();
        InGameFloatingUI* fresh = place(tracker->transform()->Parent());
        fresh->TrackingOffset = tracker->TrackingOffset;
        fresh->Init(anchor, false, false);
        const eng::Vector3 want = fresh->transform()->Position();
        const eng::Vector3 got = tracker->transform()->Position();
        EXPECT_NEAR(got.x, want.x, 1e-3f) << s.what;
        EXPECT_NEAR(got.y, want.y, 1e-3f) << s.what;
        eng::Object::DestroyImmediate(fresh->gameObject());
    }
}

} // namespace

namespace {

// A panel tracking its anchor on the world canvas stands on the anchor after each change, whatever moved.
TEST_F(InGameFloatingUITest, OnTheWorldCanvasTheTrackedPlaceFollowsEveryMove) {
    eng::GameObject* carrier = eng::GameObject::Create("Carrier");
    anchor->SetParent(carrier->transform(), true);
    panel->Init(anchor, false, false);
    panel->SetTrackingPos(true);
    Frame();
    eng::Transform* canvas = panel->transform()->Parent();
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"nothing changes", [] {}},
        {"the anchor moves",
         [&] {
             anchor->SetPosition({-6.f, 2.f, 1.f});
         }},
        {"the anchor's parent moves",
         [&] {
             carrier->transform()->SetPosition({10.f, -3.f, 0.f});
         }},
        {"something else moves the panel",
         [&] {
             panel->transform()->SetPosition({90.f, 90.f, 90.f});
         }},
        {"the canvas moves",
         [&] {
             canvas->SetPosition({4.f, 4.f, 0.f});
         }},
        {"the panel keeps its own z", [&] { panel->IsIgnoreZ = true; }},
        {"the panel is moved again",
         [&] {
             panel->transform()->SetPosition({-50.f, 0.f, 3.f});
         }},
    };
    for (const Step& s : steps) {
        s.change();
        const float z = panel->transform()->Position().z;
        Frame();
        const eng::Vector3 at = anchor->Position();
        const eng::Vector3 got = panel->transform()->Position();
        EXPECT_NEAR(got.x, at.x, 1e-4f) << s.what;
        EXPECT_NEAR(got.y, at.y, 1e-4f) << s.what;
        EXPECT_NEAR(got.z, panel->IsIgnoreZ ? z : at.z, 1e-4f) << s.what;
    }
}

} // namespace
