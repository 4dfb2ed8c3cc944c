/*
 * Flies icon images across the screen and checks when they land, what they call back and how the
 * images are reused. An image moves between two lists, flying and free: GetImageObj puts it in the
 * first and SetImagePool moves it to the second, and the flights end by giving their images back.
 * Flying and FreeImages count the two lists, and the tests compare the counts as time is stepped.
 * The last tests cover curved flights, which depend on the camera, and taps made while icons are
 * in the air.
 */
#include "EffectTestSupport.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/Fx_GoodsHit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

class EffectSystemIconsTest : public fxtest::EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // A fixed seed, so each test starts from the same random sequence and the timings and
        // positions checked below repeat from run to run.
        eng::Random::InitState(20260310);
    }
    int Flying() const { return static_cast<int>(root->EffectSystem().FlyingImages().size()); }
    int FreeImages() const { return static_cast<int>(root->EffectSystem().FreeImages().size()); }

    eng::Sprite coin{"Coin", "", eng::Rect(0.f, 0.f, 64.f, 64.f)};
};

TEST_F(EffectSystemIconsTest, ABurstOfIconsCompletesOnceWhenTheFirstArrives) {
    struct Case {
        int count;
        int completions;
    };
    // The second case has no icons: nothing flies, so nothing arrives and the callback must not
    // run.
    for (const Case c : {Case{5, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.count);
        int completions = 0;
        Effects().StartMoveCustomIcon(&coin, {100.f, 100.f, 5.f}, {900.f, 1800.f, 5.f}, c.count, 1.5f, true,
                                      [&] { ++completions; });
        EXPECT_EQ(Flying(), c.count);
        // Just short of 1.1 s; the next step goes to 1.15 s, when the first icon has landed.
        engine.StepSeconds(1.05);
        EXPECT_EQ(completions, 0);
        engine.StepSeconds(0.1);
        EXPECT_EQ(completions, c.completions) << "icon 0 lands 1.1 s after the call";
        // At 1.55 s all five are down and the count is still one: the later arrivals do not call
        // back.
        engine.StepSeconds(0.4);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(Flying(), 0);
    }
    // These are the five from the first case; the empty second case took none of them.
    EXPECT_EQ(FreeImages(), 5) << "the images wait for the next flight";
    eng::Transform* holder = Effects().GetImageParent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Parent(), mainCanvas->transform());
    EXPECT_EQ(holder->gameObject()->GetComponent<eng::Canvas>()->sortingOrder, 30000);
    // A second burst flies the same images.
    Effects().StartMoveCustomIcon(&coin, {}, {10.f, 10.f, 0.f}, 3, 1.f, false);
    // Three of the five free images are taken, and the holder still has five children, so no new
    // image was made.
    EXPECT_EQ(FreeImages(), 2);
    EXPECT_EQ(holder->ChildCount(), 5);
}

TEST_F(EffectSystemIconsTest, ReturnedImagesLeaveTheFlightInAnyOrder) {
    // The last case returns two of five, so that the list is also checked with images left in
    // flight.
    struct Case {
        const char* name;
        std::vector<int> returns; // indexes into the images taken, in the order they come back
    };
    const Case cases[] = {
        {"first taken first", {0, 1, 2, 3, 4}},
        {"last taken first", {4, 3, 2, 1, 0}},
        {"from the middle out", {2, 0, 4, 1, 3}},
        {"some stay in flight", {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<eng::Image*> taken;
        for (int i = 0; i < 5; ++i) {
            taken.push_back(Effects().GetImageObj());
            // Activated by hand, so that the check for an inactive image after its return means
            // something.
            taken.back()->gameObject()->SetActive(true);
        }
        // What the list of flying images should hold, kept beside it and reduced with each return.
        std::set<eng::Image*> flying(taken.begin(), taken.end());
        for (const int i : c.returns) {
            Effects().SetImagePool(taken[static_cast<size_t>(i)]);
            flying.erase(taken[static_cast<size_t>(i)]);
            std::set<eng::Image*> listed;
            for (const eng::Ref<eng::Image>& ref : Effects().FlyingImages()) {
                listed.insert(ref.Get());
            }
            EXPECT_EQ(listed, flying);
            // The sets above would hide an image listed twice, so the length is compared as well.
            EXPECT_EQ(Flying(), static_cast<int>(flying.size())) << "each image is listed once";
            EXPECT_FALSE(taken[static_cast<size_t>(i)]->gameObject()->activeSelf());
        }
        // Brings the rest back, so the next case starts with nothing in flight. Five free images
        // at the end of each case show that the same five go round.
        for (eng::Image* image : flying) {
            Effects().SetImagePool(image);
        }
        EXPECT_EQ(Flying(), 0);
        EXPECT_EQ(FreeImages(), 5);
    }
}

TEST_F(EffectSystemIconsTest, AnImageReturnedTwiceFliesInOneFlightOnly) {
    eng::Image* image = Effects().GetImageObj();
    Effects().SetImagePool(image);
    Effects().SetImagePool(image);
    // The second return is ignored. Were the image listed twice, the two takes below would both
    // get it and two flights would move one image.
    EXPECT_EQ(FreeImages(), 1);
    eng::Image* first = Effects().GetImageObj();
    eng::Image* second = Effects().GetImageObj();
    EXPECT_EQ(first, image);
    EXPECT_NE(second, first);
    EXPECT_EQ(Flying(), 2);
}

TEST_F(EffectSystemIconsTest, AContentOpenIconLandsWithAGoodsHit) {
    int landed = 0;
    const eng::Vector3 end{500.f, 1500.f, 0.f};
    Effects().StartMoveContentOpenIcon(&coin, {100.f, 200.f, 0.f}, end, 2.f, [&] { ++landed; });
    ASSERT_EQ(Flying(), 1);
    // Fetched while it flies, because the image leaves this list when it lands.
    eng::Image* icon = Effects().FlyingImages()[0].Get();
    engine.StepSeconds(0.25);
    // From its starting scale of 2 the icon grows to about 2.3 before it lands, which is a
    // swelling of 15 percent.
    EXPECT_NEAR(icon->transform()->LocalScale().x, 2.3f, 0.02f) << "swollen first";
    EXPECT_EQ(landed, 0);
    engine.StepSeconds(0.52);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    // The goods hit is requested on landing and needs a frame to appear.
    Frames(1);
    ASSERT_EQ(Effects().GoodsHits().size(), 1u);
    Fx_GoodsHit* hit = Effects().GoodsHits()[0].Get();
    EXPECT_EQ(hit->transform()->Position(), end);
    // The hit is shown at scale 1, not at the icon's scale of 2.
    EXPECT_EQ(hit->transform()->LocalScale().x, 1.f);
    EXPECT_TRUE(hit->gameObject()->activeSelf());

    // A second hit while the first still plays makes another; one after it ended reuses it.
    Effects().ShowGoodsHitEffect({10.f, 10.f}, 1.f);
    Frames(1);
    EXPECT_EQ(Effects().GoodsHits().size(), 2u);
    // Lets the bursts end, so the next call finds the first hit free and the count stays at two.
    engine.StepSeconds(1.0);
    EXPECT_FALSE(hit->gameObject()->activeSelf()) << "its burst ended";
    Effects().ShowGoodsHitEffect({20.f, 20.f}, 1.f);
    Frames(1);
    EXPECT_EQ(Effects().GoodsHits().size(), 2u);
    EXPECT_TRUE(hit->gameObject()->activeSelf());
}

TEST_F(EffectSystemIconsTest, CurveIconsBendToAlternateSidesAndReturnWhenTheCameraGoes) {
    // From the world's origin (the screen centre) to a point to the right of it.
    const eng::Vector3 from{0.f, 0.f, 0.f};
    const eng::Vector3 to{2.f, 0.f, 0.f};
    Effects().StartMoveCurveIcon(&coin, from, to, 2, 1.f, 1.f, 0.f);
    ASSERT_EQ(Flying(), 2);
    // Both are fetched before they land, in launch order, since the side an icon bends to depends
    // on its place in the burst.
    eng::Image* first = Effects().FlyingImages()[0].Get();
    eng::Image* second = Effects().FlyingImages()[1].Get();
    // Curve icons fly under a holder of their own with sorting order 50, far below the 30000 of
    // the other icons' canvas. They move to the usual image holder when they return.
    eng::Transform* back = first->transform()->Parent();
    EXPECT_EQ(back->gameObject()->Name(), "EffectBack");
    EXPECT_EQ(back->gameObject()->GetComponent<eng::Canvas>()->sortingOrder, 50);
    EXPECT_EQ(first->transform()->LocalScale().x, 0.f);

    engine.StepSeconds(0.3);
    // The world's origin is seen at the middle of the screen, at a height of 960. Start and end
    // share that height, so whatever departs from it comes from the bend.
    const float midY = 960.f;
    // The path runs to the right; the bends push the icons to opposite sides of it.
    EXPECT_GT(first->transform()->Position().y, midY + 1.f);
    EXPECT_LT(second->transform()->Position().y, midY - 1.f);
    EXPECT_LE(first->transform()->LocalScale().x, 0.5f + 1e-4f);
    // 0.95 s in, just before the landing at 1 s; the step after it goes past the landing.
    engine.StepSeconds(0.65);
    EXPECT_NEAR(first->transform()->LocalScale().x, 0.2f, 0.02f) << "nearly landed: a fifth of its scale";
    engine.StepSeconds(0.1);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(first->transform()->Parent(), Effects().GetImageParent());

    Effects().StartMoveCurveIcon(&coin, from, to, 1, 1.f, 1.f, 0.f);
    engine.StepSeconds(0.3);
    // The flight still has most of its way to go, so an empty flying list one frame later can only
    // come from the camera's loss.
    eng::Object::DestroyImmediate(camera->gameObject());
    Frames(1);
    EXPECT_EQ(Flying(), 0) << "without a camera the icon goes back";
}

TEST_F(EffectSystemIconsTest, ATapDuringAFlightReachesTheButtonUnderIt) {
    root->gameObject()->AddComponent<eng::EventSystem>();
    mainCanvas->gameObject()->AddComponent<eng::GraphicRaycaster>();
    eng::GameObject* buttonObject = eng::RectTransform::CreateObject("Button", mainUI);
    auto* rect = dynamic_cast<eng::RectTransform*>(buttonObject->transform());
    // Anchored to the middle of its parent, so the button's centre is at (540, 960), where the
    // icons start and the tap lands.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({300.f, 300.f});
    buttonObject->AddComponent<eng::Image>();
    auto* button = buttonObject->AddComponent<eng::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frames(1);

    // Icons fly across the button's centre while the player taps it.
    Effects().StartMoveCustomIcon(&coin, {540.f, 960.f, 0.f}, {540.f, 1900.f, 0.f}, 3, 3.f, false);
    engine.StepSeconds(0.2);
    engine.Service<eng::InputSystem>().Tap({540.f, 960.f});
    // A few frames let the tap be processed as a full press and release.
    Frames(3);
    // The icons are images on a canvas above the button, yet the click gets through: a flight must
    // not block the player's input.
    EXPECT_EQ(clicks, 1);
}

} // namespace
