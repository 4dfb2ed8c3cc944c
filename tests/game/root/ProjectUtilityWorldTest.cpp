/*
 * Drives the idle world's camera and its floating effects frame by frame and checks the helpers
 * that move, test or decorate them. Each test starts from the fixture's camera, controller and
 * registered stage, calls a helper, then steps the engine by a counted number of 1/60 s frames
 * before it looks at the result. Those counts are tied to durations: they land inside or just past
 * a glide, shake or hop, so a change of timing means a change of count. Which mode is currently
 * registered also matters, since camera focus and fly-in rewards behave differently with another
 * mode or with none.
 */
#include "UtilityTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/root/ProjectUtility.h"
#include "game/root/UtilityInGame.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/IconTextEffect.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/TextEffectUI_Battle.h"
#include "game/ui_common/TextEffectUI_Currency.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameBase.h"

#include <string>

namespace {

using PU = ProjectUtility;
using CID = ConfigEnums::CurrencyID;

// An empty marker, so CreateItems has a component type of its own to look for that nothing else
// here carries.
class Item : public eng::Component {};

// The idle world running with its camera (orthographic size 5 at the origin, 1080 x 1920 screen) and its
// camera controller.
class ProjectUtilityWorldTest : public utiltest::UtilityFixture {
protected:
    // The base fixture goes first because the last line needs root. The half-second focus time
    // equals 30 frames of Frames(), which is what the waits in the focus test are built on.
    void SetUp() override {
        UtilityFixture::SetUp();
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
        camera = cameraObject->AddComponent<eng::Camera>();
        controller = cameraObject->AddComponent<PanAndZoom>();
        controller->focusMoveDuration = 0.5f;
        world = eng::GameObject::Create("InGameBase")->AddComponent<InGameBase>();
        root->InGameSystem().RegisteInGame(world);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60);
        }
    }
    // Registers a second mode over the idle one; the idle stage object is not destroyed, so world
    // stays a usable pointer.
    void SwitchToSeasonal() {
        root->InGameSystem().RegisteInGame(eng::GameObject::Create("SeasonalScene")->AddComponent<InGameSeasonal>());
    }

    eng::Camera* camera = nullptr;
    PanAndZoom* controller = nullptr;
    InGameBase* world = nullptr;
};

TEST_F(ProjectUtilityWorldTest, CameraFocusOnlyInTheIdleWorld) {
    int ended = 0;
    PU::SetCameraFocus({3.f, 4.f, 0.f}, 8.f, [&] { ++ended; });
    Frames(10);
    EXPECT_EQ(ended, 0);
    // 10 frames are about 0.17 s of the 0.5 s glide, so the callback must still be waiting; with
    // these 30 the total is 40 frames, about 0.67 s, and it must have fired exactly once.
    Frames(30);
    EXPECT_EQ(ended, 1);
    // The glide eases out: it ends within a hair of the point.
    EXPECT_NEAR(camera->transform()->Position().x, 3.f, 1e-3f);
    EXPECT_NEAR(camera->transform()->Position().y, 4.f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8.f);
    // -1 keeps the zoom; the zoom before the focus is kept for the way back.
    PU::SetCameraFocus({0.f, 0.f, 0.f}, -1.f, [&] { ++ended; });
    Frames(40);
    EXPECT_EQ(ended, 2);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8.f);
    // The camera began at 5, but the first focus left it at 8, so 8 is what the second focus
    // records.
    EXPECT_FLOAT_EQ(controller->backupCamSize, 8.f);

    // A facility the stage does not have: the focus reports its end at once.
    PU::SetFacilityFocus(77, 8.f, [&] { ++ended; });
    // No frame is stepped since the call, so the callback has to run inside SetFacilityFocus
    // itself.
    EXPECT_EQ(ended, 3);

    SwitchToSeasonal();
    PU::SetCameraFocus({9.f, 9.f, 0.f}, 8.f, [&] { ++ended; });
    Frames(60);
    // Outside the idle world the request is dropped whole: a full second passes and the callback
    // is not called, not even as an immediate end.
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(controller->IsFocusing());
}

TEST_F(ProjectUtilityWorldTest, CameraViewAndScreenTests) {
    // Half height 5, half width 5 * 1080 / 1920 = 2.8125.
    struct Case {
        eng::Vector3 pos;
        float margin;
        bool inView;
    };
    // The margin shrinks the view on every side. With margin 1 the upper limit is 5 - 1 = 4, so y
    // = 4.5 is out; with margin 3 the half width becomes 2.8125 - 3 = -0.1875, so even the centre
    // fails.
    const Case cases[] = {
        {{0.f, 0.f, 0.f}, 0.f, true},    {{2.8125f, 5.f, 3.f}, 0.f, true}, // the edges count, z doesn't
        {{2.82f, 0.f, 0.f}, 0.f, false}, {{0.f, 4.5f, 0.f}, 1.f, false},
        {{0.f, 0.f, 0.f}, 3.f, false}, // a margin wider than half the view leaves nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PU::IsWorldPosInCameraView(c.pos, c.margin), c.inView) << c.pos.x << "," << c.pos.y;
    }
    EXPECT_TRUE(PU::IsInMainCameraScreen({0.f, 0.f, 0.f}));
    EXPECT_FALSE(PU::IsInMainCameraScreen({50.f, 0.f, 0.f}));
    // The centre of the screen lies over the camera's position, at the depth asked for.
    const eng::Vector3 under = PU::uiToWorldSpace({540.f, 960.f, 0.f}, nullptr, 2.f);
    EXPECT_NEAR(under.x, 0.f, 1e-4f);
    EXPECT_NEAR(under.y, 0.f, 1e-4f);
    EXPECT_EQ(under.z, 2.f);
    // The origin passed above with the same margin, so only the projection makes it fail now. This
    // stays last because it alters the camera the earlier checks rely on.
    camera->orthographic = false;
    EXPECT_FALSE(PU::IsWorldPosInCameraView({0.f, 0.f, 0.f}, 0.f));
}

TEST_F(ProjectUtilityWorldTest, CameraShakeEndsWhereItStarted) {
    camera->transform()->SetPosition({1.f, 2.f, -10.f});
    PU::CameraShake(0.5f, 1.f);
    Frames(10);
    EXPECT_NE(camera->transform()->Position(), (eng::Vector3{1.f, 2.f, -10.f}));
    Frames(40);
    // After 50 frames, about 0.83 s, the shake is over. The comparison is exact, so the camera has
    // to return to its starting position without leftover rounding, and the start lies off the
    // origin so that a reset to zero would show.
    EXPECT_EQ(camera->transform()->Position(), (eng::Vector3{1.f, 2.f, -10.f}));
}

TEST_F(ProjectUtilityWorldTest, FloatingValuesAndTheirTexts) {
    struct Case {
        CID currency;
        eng::BigInteger value;
        bool withSign;
        const char* text;
    };
    // Zero counts as positive and gets a plus, a negative value brings its own minus, and Cohesion
    // is written as a percentage.
    const Case cases[] = {
        {CID::Gun, 0, true, "+0"},         {CID::Gun, -1500, true, "-1.5k"},  {CID::Gun, 1500, false, "1.5k"},
        {CID::Cohesion, 50, true, "+50%"}, {CID::Cohesion, 50, false, "50%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PU::MoneyEffectText(c.currency, c.value, c.withSign), c.text);
    }

    EffectSystem& effects = root->EffectSystem();
    PU::ShowMoneyEffectUI(CID::Gun, -1500, {0.f, 0.f, 0.f}, nullptr, true, 2.f, true);
    PU::ShowMoneyEffectUI(CID::Gun, 10, {50.f, 0.f, 0.f}); // off screen: nothing
    // The UI currency texts play wherever they are asked to.
    PU::ShowCurrencyEffectUIAni(CID::Cohesion, 20, {500.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, 1.f, 0.f, true);
    PU::ShowBattleDamageText("123", eng::Color(1.f, 0.f, 0.f, 1.f), {0.f, 0.f, 0.f}, 1.f, 0.f, false);
    Frames(1);
    // Four effects were requested, but the one at x = 50 is far outside the 2.8125 half width and
    // is never played. That also leaves a single IconTextEffect for the lookup below to find.
    ASSERT_EQ(effects.InUse().size(), 3u);

    auto* money = root->gameObject()->GetComponentInChildren<IconTextEffect>();
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->text->text(), "-1.5k");
    EXPECT_FLOAT_EQ(money->transform()->LocalScale().x, 2.f);
    EXPECT_TRUE(money->obj_Particle->activeSelf());
    EXPECT_TRUE(money->text_Buff->gameObject()->activeSelf()) << "a buffed income shows the buff label";
    EXPECT_FALSE(money->text->gameObject()->activeSelf());

    auto* currency = root->gameObject()->GetComponentInChildren<TextEffectUI_Currency>();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->text->text(), "+20%");
    // The hop to the end point takes 0.7 s of its 1.5 s.
    Frames(45);
    // 46 frames have passed, about 0.77 s: beyond the 0.7 s hop, yet well before the 1.5 s end, so
    // the text is still there to be measured.
    EXPECT_NEAR(currency->transform()->Position().x, 1.f, 1e-3f);
    auto* damage = root->gameObject()->GetComponentInChildren<TextEffectUI_Battle>();
    ASSERT_NE(damage, nullptr);
    ASSERT_NE(damage->text.Get(), nullptr);
    EXPECT_EQ(damage->text->text(), "123");
}

TEST_F(ProjectUtilityWorldTest, CreateItemsLeavesEveryItemOff) {
    eng::GameObject* prefab = eng::GameObject::Create("ItemPrefab");
    prefab->AddComponent<Item>();
    struct Case {
        int existing;
        int count;
        int total;
    };
    // The total is the larger of the two numbers: 2 existing for 4 wanted creates two more, while
    // 5 for 3 keeps all five, since surplus items are neither destroyed nor left out of the
    // returned list.
    const Case cases[] = {{5, 3, 5}, {2, 4, 4}, {0, 2, 2}, {3, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.existing) + " for " + std::to_string(c.count));
        eng::GameObject* parent = eng::GameObject::Create("List");
        for (int i = 0; i < c.existing; ++i) {
            eng::GameObject* child = eng::GameObject::Create("Existing", parent->transform());
            child->AddComponent<Item>();
            child->SetActive(i % 2 == 0); // inactive items are found too
        }
        const auto items = PU::CreateItems<Item>(parent->transform(), prefab, c.count);
        EXPECT_EQ(static_cast<int>(items.size()), c.total);
        EXPECT_EQ(parent->ChildCount(), c.total);
        for (int i = 0; i < parent->ChildCount(); ++i) {
            // Reused and new items alike end up inactive, so a caller has to switch on the ones it
            // wants to show.
            EXPECT_FALSE(parent->GetChild(i)->activeSelf());
        }
        eng::Object::DestroyImmediate(parent);
    }
}

TEST_F(ProjectUtilityWorldTest, AFlyInGrantsItsRewardEvenWithoutAnythingToShow) {
    // No running mode: only the grant.
    root->InGameSystem().CurInGame = nullptr;
    UtilityInGame::PlayGoodsEffect({}, 1, static_cast<int>(CID::Meat), 40, false, {}, 0.f, "", false, true);
    // Read without stepping a frame, so the grant happens within the call. The amount goes to the
    // saved stage data, which exists even while no mode is running.
    EXPECT_EQ(Data().CurMode->StageData.GetCurrency(CID::Meat), 40);
    // With a mode: granted first, before the fly-in has even loaded.
    root->InGameSystem().RegisteInGame(world);
    bool ended = false;
    UtilityInGame::PlayGoodsEffect(
        {}, 1, static_cast<int>(CID::Meat), 2, true, [&] { ended = true; }, 0.f, "", false, true);
    EXPECT_EQ(Data().CurMode->StageData.GetCurrency(CID::Meat), 42);
    Frames(5);
    // The end callback belongs to the fly-in, not to the grant: the balance is already 42 while
    // this is still pending after 5 frames.
    EXPECT_FALSE(ended);
    // Without reward set nothing is granted.
    UtilityInGame::PlayGoodsEffect({}, 1, static_cast<int>(CID::Meat), 5);
    EXPECT_EQ(Data().CurMode->StageData.GetCurrency(CID::Meat), 42);
}

} // namespace
