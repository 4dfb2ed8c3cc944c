// The skill-effect preview scene exists in developer builds only; these tests open it there, headless.
#ifdef PELLORIN_DEV_TOOLS

#include "game/devtools/BattleSkillTester.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/root/GameEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Target = BattleSkillTester::E_SKILL_TARGET_TYPE;

// The shipped preview scene in an engine of its own, with no game root.
class BattleSkillTesterTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, which is why the tests use tester
    // without checking it for null.
    void SetUp() override {
        engine = MakeGameEngine();
        ASSERT_NE(engine->Service<eng::AssetService>().LoadScene("Dev/SkillPreview"), nullptr);
        eng::GameObject* object = eng::GameObject::Find("BattleSkillTester");
        ASSERT_NE(object, nullptr);
        tester = object->GetComponent<BattleSkillTester>();
        ASSERT_NE(tester, nullptr);
        // Lets the scene run before a test reads the caster and the enemies.
        Step(2);
    }
    // Engine time only, with no sleeping: 60 frames are one second for the scene, however fast
    // they run.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Step(1.0 / 60);
        }
    }
    // Keeps the order of the list, which is the order the characters were added in, so comparing
    // with {2, 1, 3} checks the order of filling too.
    static std::vector<int> Slots(const std::vector<BattleSkillTester::TestChar>& list) {
        std::vector<int> slots;
        for (const auto& c : list) {
            slots.push_back(c.slot);
        }
        return slots;
    }
    eng::Vector3 SlotPos(bool enemy, int slot) const {
        return (enemy ? tester->EnemySlots() : tester->ManagerSlots())[static_cast<size_t>(slot)]->Position();
    }
    // Counts through two trees, the battle root's and the caster's, each including its top object.
    // An object found in both would count twice, so a result of 1 means a single copy in a single
    // place.
    int CountNamed(const std::string& name) const {
        int n = 0;
        // A lambda can't name itself in its own body, so it is handed itself as self in order to
        // recurse.
        const auto walk = [&](auto&& self, const eng::Transform* t) -> void {
            n += t->gameObject()->Name() == name ? 1 : 0;
            for (int i = 0; i < t->ChildCount(); ++i) {
                self(self, t->GetChild(i));
            }
        };
        walk(walk, tester->BattleRoot());
        walk(walk, tester->Caster()->tr.Get());
        return n;
    }

    std::unique_ptr<eng::Engine> engine;
    // Belongs to its object in the engine's scene; not to be used once the engine is gone.
    BattleSkillTester* tester = nullptr;
};

TEST_F(BattleSkillTesterTest, FreeSlotsFillFromTheMiddleAndTheCasterHoldsItsOwn) {
    ASSERT_NE(tester->Caster(), nullptr);
    EXPECT_EQ(tester->Caster()->slot, 2);
    // The five slots fill outwards from the middle, the lower one first: 2, 1, 3, 0, 4. Three
    // enemies therefore stand on 2, 1 and 3.
    EXPECT_EQ(Slots(tester->Enemies()), (std::vector<int>{2, 1, 3}));
    tester->allyCount = 2;
    // The counts are plain fields that the tester acts on during a frame, so the lists are read
    // only after a step.
    Step();
    EXPECT_EQ(Slots(tester->Allies()), (std::vector<int>{1, 3})) << "the caster's slot counts as taken";
    for (const auto& e : tester->Enemies()) {
        EXPECT_EQ(e.tr->Position(), SlotPos(true, e.slot));
        EXPECT_EQ(e.tr->gameObject()->Name(), "Enemy");
        ASSERT_NE(e.model.Get(), nullptr) << "each enemy stands in the scene's enemy model";
        EXPECT_EQ(e.model->Name(), tester->pf_EnemyModel);
    }
    EXPECT_EQ(tester->Caster()->tr->gameObject()->Name(), "Caster");
    EXPECT_EQ(tester->Allies().front().tr->gameObject()->Name(), "Ally");
}

TEST_F(BattleSkillTesterTest, CountsChangedWhileRunningAddAndRemoveAtOnce) {
    struct Case {
        int enemies;
        int allies;
        std::vector<int> enemySlots;
        std::vector<int> allySlots;
    };
    const Case cases[] = {
        {5, 4, {2, 1, 3, 0, 4}, {1, 3, 0, 4}},
        {2, 1, {2, 1}, {1}},                   // the last added go first
        {-3, -1, {}, {}},                      // a negative count is none
        {9, 9, {2, 1, 3, 0, 4}, {1, 3, 0, 4}}, // above the free slots: each slot tried once
        {3, 0, {2, 1, 3}, {}},
    };
    // The rows share one tester and each starts from the result of the row before, so their order
    // matters: going from five enemies to two takes 4, 0 and 3 away and leaves 2 and 1. Nine of
    // each gives five enemies but four allies, as the caster keeps slot 2.
    for (const Case& c : cases) {
        tester->enemyCount = c.enemies;
        tester->allyCount = c.allies;
        Step();
        EXPECT_EQ(Slots(tester->Enemies()), c.enemySlots) << c.enemies;
        EXPECT_EQ(Slots(tester->Allies()), c.allySlots) << c.allies;
    }
}

TEST_F(BattleSkillTesterTest, ADropOnAnOccupiedSlotSwapsTheTwo) {
    // Held as transforms to show that the objects themselves change places, not just the slot
    // numbers in the list.
    const eng::Transform* moved = tester->Enemies()[0].tr.Get(); // on slot 2
    const eng::Transform* other = tester->Enemies()[1].tr.Get(); // on slot 1
    const eng::Vector3 from = SlotPos(true, 2);
    // Half a unit above the slot still picks its character, and the drop below may be slightly off
    // the slot's centre as well.
    ASSERT_TRUE(tester->PickAt({from.x, from.y + 0.5f, 0.f}));
    const eng::Vector3 to = SlotPos(true, 1);
    tester->DragTo({to.x + 0.1f, to.y + 0.5f, 0.f});
    tester->DropAt({to.x + 0.1f, to.y + 0.5f, 0.f});
    // A swap exchanges slots and leaves the list order alone: the first enemy goes from 2 to 1,
    // and the second from 1 to 2.
    EXPECT_EQ(tester->Enemies()[0].slot, 1);
    EXPECT_EQ(tester->Enemies()[1].slot, 2);
    EXPECT_EQ(moved->Position(), SlotPos(true, 1));
    EXPECT_EQ(other->Position(), SlotPos(true, 2));
    // The caster's side: the caster moves to an empty slot, then back over an ally, who takes its place.
    tester->allyCount = 1;
    Step();
    const eng::Vector3 casterAt = SlotPos(false, 2);
    ASSERT_TRUE(tester->PickAt({casterAt.x, casterAt.y + 0.5f, 0.f}));
    // No DragTo comes before this drop, since the drop position alone decides the slot. The caster
    // goes from 2 to 1 and the ally from 1 to 2.
    tester->DropAt(SlotPos(false, 1)); // the ally's slot
    EXPECT_EQ(tester->Caster()->slot, 1);
    EXPECT_EQ(tester->Allies()[0].slot, 2);
    EXPECT_FALSE(tester->PickAt({100.f, 100.f, 0.f})) << "nothing near the pointer";
}

TEST_F(BattleSkillTesterTest, TargetsFollowTheTargetType) {
    tester->allyCount = 3;
    Step();
    ASSERT_EQ(Slots(tester->Allies()), (std::vector<int>{1, 3, 0}));
    const auto pos = [this](const BattleSkillTester::TestChar& c) { return c.tr->Position(); };
    const auto& enemies = tester->Enemies();
    const auto& allies = tester->Allies();
    struct Case {
        Target type;
        std::vector<eng::Vector3> targets;
    };
    // The positions are copied when the table is built, so it must come after the step that places
    // the allies, and nobody may move until the loop is done. Targets are compared in order, the
    // caster ahead of the allies for ALL_ALLY. SIDE_ALLY leaves out the ally on slot 0, which is
    // two away from the caster on 2.
    const std::vector<Case> cases = {
        {Target::NONE, {}},
        {Target::NEAREST_ENEMY, {pos(enemies[0])}}, // slot 2, the caster's own
        {Target::ALL_ENEMY, {pos(enemies[0]), pos(enemies[1]), pos(enemies[2])}},
        {Target::SELF, {pos(*tester->Caster())}},
        {Target::SIDE_ALLY, {pos(allies[0]), pos(allies[1])}}, // slots 1 and 3
        {Target::ALL_ALLY, {pos(*tester->Caster()), pos(allies[0]), pos(allies[1]), pos(allies[2])}},
        {Target::DEAD_ALLY, {pos(allies[0])}},
    };
    for (const Case& c : cases) {
        tester->targetType = c.type;
        EXPECT_EQ(tester->ResolveTargets(), c.targets) << static_cast<int>(c.type);
    }
    // Nearest on a tie: the lower slot.
    tester->enemyCount = 2;
    // Going down to two removes the enemy on slot 3, the last one added, so the drop below lands
    // on an empty slot instead of swapping.
    Step();
    const eng::Vector3 from = SlotPos(true, 2);
    ASSERT_TRUE(tester->PickAt({from.x, from.y + 0.5f, 0.f}));
    tester->DropAt(SlotPos(true, 3)); // enemies now on 3 and 1: both one away from the caster
    tester->targetType = Target::NEAREST_ENEMY;
    // The enemy on 3 is still first in the list, so this result shows that the slot number breaks
    // the tie and not the list order.
    EXPECT_EQ(tester->ResolveTargets(), (std::vector<eng::Vector3>{SlotPos(true, 1)}));
}

TEST_F(BattleSkillTesterTest, SpaceTwiceLeavesOneEffectAndOneAura) {
    tester->isShowCutIn = false;
    auto& input = engine->Service<eng::InputSystem>();
    // The key is released and frames pass before the next press, so the second counts as a new
    // press. It comes four frames after the first, and its effect must replace the earlier one
    // rather than join it.
    for (int press = 0; press < 2; ++press) {
        input.InjectKey(eng::KeyCode::Space, true);
        Step();
        input.InjectKey(eng::KeyCode::Space, false);
        Step(3);
    }
    ASSERT_NE(tester->CurFx(), nullptr);
    EXPECT_TRUE(tester->IsPlaying());
    EXPECT_EQ(CountNamed(tester->CurFx()->Name()), 1) << "one effect object";
    ASSERT_NE(tester->CurAura(), nullptr) << "Signature 101 has a caster aura";
    EXPECT_EQ(CountNamed(tester->CurAura()->Name()), 1) << "one aura";
    EXPECT_EQ(tester->CurFx()->transform()->LocalPosition(), (eng::Vector3{0.f, 2.f, 0.f}));
    // At most ten seconds of engine time, so a preview that never ended would fail the check below
    // instead of hanging the run.
    for (int i = 0; i < 600 && tester->IsPlaying(); ++i) {
        Step();
    }
    EXPECT_FALSE(tester->IsPlaying()) << "the preview ends";
}

TEST_F(BattleSkillTesterTest, WithoutAnEffectTemplateItWarnsAndPlaysNothing) {
    tester->pf_Fx = "";
    tester->skillIdx = 77;
    const eng::ScopedLogCapture capture;
    tester->Play();
    EXPECT_EQ(tester->CurFx(), nullptr);
    EXPECT_FALSE(tester->IsPlaying());
    // The number in the text and in the address is the skillIdx set above.
    EXPECT_EQ(capture.Count("[BattleSkillTester] 77 스킬 연출 프리팹이 없습니다 (Effect/Signature_77)"), 1);
    tester->pf_Fx = "Effect/Signature_999999";
    tester->Play();
    EXPECT_EQ(tester->CurFx(), nullptr) << "an address with no template is the same";
    // One warning from each Play, as the capture spans both.
    EXPECT_EQ(capture.Count(eng::LogLevel::Warning), 2);
}

TEST_F(BattleSkillTesterTest, OverlappingShakesReturnTheCameraToWhereItStood) {
    eng::Transform* cam = tester->BattleCam()->transform();
    // Read before the first Play, while nothing has moved the camera yet.
    const eng::Vector3 rest = cam->Position();
    tester->enemyCount = 5;
    // Signature effects shake on hit; two previews in quick succession overlap their shakes.
    tester->isShowCutIn = false;
    // Each pass runs only 40 frames, two thirds of a second, before the next preview starts. A
    // shake that took an already displaced camera as its resting place would leave it off centre
    // at the end.
    for (int i = 0; i < 3; ++i) {
        tester->StepEffect(1);
        tester->Play();
        Step(40);
    }
    for (int i = 0; i < 900 && tester->IsPlaying(); ++i) {
        Step();
    }
    // Two more seconds for a shake that outlasts its preview; the comparison after it is exact.
    Step(120);
    EXPECT_EQ(cam->Position(), rest);
}

// The skill number and the template address must change together, and the catalogue must know the
// new address. One step forward and one back has to end on the skill it began with.
TEST_F(BattleSkillTesterTest, TheBracketsStepThroughTheShippedEffects) {
    const int first = tester->SkillIdx();
    tester->StepEffect(1);
    EXPECT_NE(tester->SkillIdx(), first);
    EXPECT_EQ(tester->pf_Fx, "Effect/Signature_" + std::to_string(tester->SkillIdx()));
    EXPECT_NE(engine->Service<eng::AssetService>().Catalogue().Find(eng::AssetKind::Template, tester->pf_Fx), nullptr);
    tester->StepEffect(-1);
    EXPECT_EQ(tester->SkillIdx(), first);
}

} // namespace

#endif
