/*
 * Runs one tutorial action per case, each in its own short scenario. A case prepares the balances
 * or the world, makes the step, and the loop adds a long wait behind it and starts the scenario
 * with key 4. Whether the step is complete as Play returns separates actions that pass at once
 * from those that hold the scenario, and the case's check then looks at the effect. The cases
 * share one game, so balances and facility data carry over from one to the next and a case sets
 * what it depends on.
 */
#include "engine/base/BigInteger.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/tutorial/screens/TutorialEntityFunc.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/stage/InGameBase.h"
#include "support/game/TutorialFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;
using Func = TutorialEntityFunc::FuncType;
// The build costs of these two facilities decide the charge cases: index 2 costs no Cohesion,
// index 3 costs 50.
constexpr int kChapel = 2;
constexpr int kSawmill = 3;

class TutorialActionsTest : public gametest::ScenarioFixture {
public:
    eng::BigInteger Held(CID id) { return game->Data().CurMode->StageData.GetCurrency(id); }
    // Overwrites the balance instead of adding to it, so what an earlier case left behind does not
    // count.
    void Set(CID id, int amount) { game->Data().CurMode->StageData.CurrencySlot(id).SetValue(eng::BigInteger(amount)); }
    eng::Camera* Camera() { return ProjectUtility::GetIngameBase()->MainCamera(); }
};

TEST_F(TutorialActionsTest, GameActionsTopUpWhatIsAskedAndWaitOnlyForWhatComesAfterThem) {
    // before and check may be empty and the loop tests them first; make has to return the step,
    // since the loop reads its state.
    struct Case {
        const char* name;
        std::function<void(TutorialActionsTest&)> before;
        std::function<TutorialEntity*(TutorialActionsTest&)> make;
        bool doneAtOnce;
        // The step goes once it is done and the next one starts: the check holds it by a handle.
        std::function<void(TutorialActionsTest&, const eng::Ref<TutorialEntity>&)> check;
    };
    // Makes a step of the common action type. The index and value keep -1 unless the case gives
    // them.
    auto func = [](TutorialActionsTest& t, Func f, int idx = -1, int value = -1) {
        auto* step = t.Step<TutorialEntityFunc>("func");
        step->Func = f;
        step->targetIdx = idx;
        step->targetValue = value;
        return step;
    };
    const std::vector<Case> cases = {
        {"the Altar's charge from 40 Cohesion fills it to 100 and pays the build",
         [](TutorialActionsTest& t) {
             t.Set(CID::Cohesion, 40);
             // Gun starts at zero, so the 3000 found afterwards is exactly what the step granted
             // for the build.
             t.Set(CID::Gun, 0);
         },
         [](TutorialActionsTest& t) -> TutorialEntity* {
             auto* step = t.Step<TutorialEntityFunc_Altar>("altar");
             step->Func = TutorialEntityFunc_Altar::FuncType::Goods_Charge;
             return step;
         },
         true,
         [](TutorialActionsTest& t, const eng::Ref<TutorialEntity>&) {
             EXPECT_EQ(t.Held(CID::Cohesion), eng::BigInteger(100));
             EXPECT_EQ(t.Held(CID::Gun), eng::BigInteger(3000));
         }},
        {"a build charge with enough grants nothing", [](TutorialActionsTest& t) { t.Set(CID::Cohesion, 80); },
         [func](TutorialActionsTest& t) -> TutorialEntity* {
             return func(t, Func::FacilityBuildGoodsCharge, kSawmill);
         },
         true,
         [](TutorialActionsTest& t, const eng::Ref<TutorialEntity>&) {
             // 80 already covers the cost of 50, so the balance must stay as it was.
             EXPECT_EQ(t.Held(CID::Cohesion), eng::BigInteger(80));
         }},
        {"a build charge with too little grants the difference",
         [](TutorialActionsTest& t) { t.Set(CID::Cohesion, 20); },
         [func](TutorialActionsTest& t) -> TutorialEntity* {
             return func(t, Func::FacilityBuildGoodsCharge, kSawmill);
         },
         true,
         [](TutorialActionsTest& t, const eng::Ref<TutorialEntity>&) {
             // 20 + 30 = 50: only the missing part is granted. Granting the full cost would leave
             // 70.
             EXPECT_EQ(t.Held(CID::Cohesion), eng::BigInteger(50));
         }},
        {"a build that costs nothing grants nothing", [](TutorialActionsTest& t) { t.Set(CID::Cohesion, 0); },
         [func](TutorialActionsTest& t) -> TutorialEntity* { return func(t, Func::FacilityBuildGoodsCharge, kChapel); },
         true,
         [](TutorialActionsTest& t, const eng::Ref<TutorialEntity>&) {
             EXPECT_EQ(t.Held(CID::Cohesion), eng::BigInteger(0));
         }},
        {"Cohesion already at 100: the lord speaks at once and the camera stays",
         [](TutorialActionsTest& t) { t.Set(CID::Cohesion, 100); },
         [func](TutorialActionsTest& t) -> TutorialEntity* {
             auto* step = func(t, Func::WaitCohesion100);
             step->stringParam = "str_tuto_1_4";
             // Taken before Play, so a camera move begun by the step's start would show in the
             // comparison.
             t.cameraBefore = t.Camera()->transform()->Position();
             return step;
         },
         true,
         [](TutorialActionsTest& t, const eng::Ref<TutorialEntity>&) {
             t.game->StepSeconds(1);
             EXPECT_EQ(t.Camera()->transform()->Position(), t.cameraBefore);
         }},
        {"believers assigned before the step do not complete it",
         [](TutorialActionsTest& t) {
             // The count is already 2 when the step starts. It must wait for a rise from there,
             // here to 3, and not for a count above zero.
             t.game->Root().FacilitySystem().GetFacilityData(kChapel)->Believercount.SetValue(2);
         },
         [func](TutorialActionsTest& t) -> TutorialEntity* {
             return func(t, Func::WaitFacilityBelieverAssigned, kChapel);
         },
         false,
         [](TutorialActionsTest& t, const eng::Ref<TutorialEntity>& step) {
             t.game->Step(3);
             EXPECT_FALSE(step->Complete());
             t.game->Root().FacilitySystem().GetFacilityData(kChapel)->Believercount.SetValue(3);
             t.game->Step(2);
             // An empty handle means that the finished step has been removed, so it counts as
             // done.
             EXPECT_TRUE(step.Get() == nullptr || step->Complete());
         }},
        {"a zoom to a size of 0 from data is kept to the camera's limits",
         {},
         [func](TutorialActionsTest& t) -> TutorialEntity* { return func(t, Func::SetCameraZoom, 0); },
         true,
         [](TutorialActionsTest& t, const eng::Ref<TutorialEntity>&) { EXPECT_GT(t.Camera()->orthographicSize, 0.f); }},
        {"an animated zoom completes when its half second ends",
         {},
         [func](TutorialActionsTest& t) -> TutorialEntity* {
             // The size travels in targetIdx, the third argument here; targetValue stays at -1.
             auto* step = func(t, Func::SetCameraZoom, 9);
             // This flag makes the zoom take time; without it, as in the case above, the step is
             // done at once.
             step->isValue = true;
             return step;
         },
         false,
         [](TutorialActionsTest& t, const eng::Ref<TutorialEntity>& step) {
             t.game->StepSeconds(0.3);
             EXPECT_FALSE(step->Complete());
             // 0.3 s is short of the half second, and 0.6 s in all is past it.
             t.game->StepSeconds(0.3);
             EXPECT_TRUE(step.Get() == nullptr || step->Complete());
         }},
        {"the merge guides outside the merge board complete rather than wait",
         {},
         [func](TutorialActionsTest& t) -> TutorialEntity* { return func(t, Func::MergeFeedMerge); },
         true,
         {}},
        {"an action the game does not know is passed",
         {},
         [func](TutorialActionsTest& t) -> TutorialEntity* { return func(t, static_cast<Func>(77)); },
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (root == nullptr) {
            NewRoot();
        }
        if (c.before) {
            c.before(*this);
        }
        TutorialEntity* step = c.make(*this);
        // Keeps the scenario running while the check steps the game. The longest check takes about
        // a second, far less than these 30.
        Wait("after", 30.f);
        ASSERT_TRUE(Play(4));
        EXPECT_EQ(step->Complete(), c.doneAtOnce);
        if (c.check) {
            c.check(*this, eng::Ref<TutorialEntity>(step));
        }
        // The scenario is cleared and the game stepped once before root is forgotten; the null
        // root makes the next pass build a new one.
        Tutorials().ClearTutorialForSceneChange();
        game->Step();
        root = nullptr;
    }
}

} // namespace
