/*
 * Steps a real Engine by hand and watches which behaviours it calls, and in what order. Small
 * behaviours record their callbacks in a shared list or a counter, and the tests switch, destroy
 * or create objects between steps or inside an Update. PhaseMembers then shows how many behaviours
 * a phase still holds, which the calls alone can't tell.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using eng::Engine;
using eng::GameObject;
using Phase = eng::Engine::Phase;

constexpr double kDt = 1.0 / 60.0;

class Ticker : public eng::Behaviour {
public:
    // Must be set before the first Step, since both callbacks write through it without a null
    // check. The list belongs to the test and has to outlive the stepping.
    std::vector<std::string>* calls = nullptr;

protected:
    void Update() override { calls->push_back(Name() + ".U"); }
    void LateUpdate() override { calls->push_back(Name() + ".L"); }
};

class UpdateOnly : public eng::Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Overrides no callback, so it should drop out of the phases and not be counted in them.
class Idle : public eng::Behaviour {};

Ticker* MakeTicker(const std::string& name, std::vector<std::string>& calls, eng::Transform* parent = nullptr) {
    auto* t = GameObject::Create(name, parent)->AddComponent<Ticker>();
    t->calls = &calls;
    return t;
}

// Whatever is switched off and on again, the frame calls the live behaviours in the order they were made.
TEST(BehaviourLists, LiveBehavioursRunInTheOrderTheyWereMadeAcrossDisableAndReenable) {
    Engine engine;
    std::vector<std::string> calls;
    Ticker* a = MakeTicker("a", calls);
    Ticker* b = MakeTicker("b", calls);
    GameObject* screen = GameObject::Create("screen");
    Ticker* c = MakeTicker("c", calls, screen->transform());
    MakeTicker("d", calls);
    // Gets the first frame out of the way, so the rows compare settled frames; its calls are
    // cleared before the first comparison.
    engine.Step(kDt);

    struct Row {
        const char* label;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // The rows build on one another: each change starts from the state the previous row left, so
    // reordering them would alter the expected lists. For example, the fourth row leaves a
    // disabled, and the last one enables it again.
    const Row rows[] = {
        {"all live", [] {}, {"a.U", "b.U", "c.U", "d.U", "a.L", "b.L", "c.L", "d.L"}},
        {"b disabled, the screen hidden",
         [&] {
             b->SetEnabled(false);
             screen->SetActive(false);
         },
         {"a.U", "d.U", "a.L", "d.L"}},
        {"both back: in their old places",
         [&] {
             screen->SetActive(true);
             b->SetEnabled(true);
         },
         {"a.U", "b.U", "c.U", "d.U", "a.L", "b.L", "c.L", "d.L"}},
        {"off and on within one frame",
         [&] {
             c->SetEnabled(false);
             c->SetEnabled(true);
             a->SetEnabled(false);
         },
         {"b.U", "c.U", "d.U", "b.L", "c.L", "d.L"}},
        {"one destroyed",
         [&] {
             a->SetEnabled(true);
             eng::Object::DestroyImmediate(b->gameObject());
         },
         {"a.U", "c.U", "d.U", "a.L", "c.L", "d.L"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        row.change();
        // Cleared after the change, so that only calls from the coming Step are compared.
        calls.clear();
        engine.Step(kDt);
        EXPECT_EQ(calls, row.expected);
    }
}

// Behaviours without a callback for a phase leave it after their first frame; hidden ones aren't in it.
TEST(BehaviourLists, APhaseHoldsOnlyBehavioursThatAreLiveAndHaveItsCallback) {
    Engine engine;
    GameObject* hidden = GameObject::Create("hidden");
    for (int i = 0; i < 10; ++i) {
        GameObject::Create("idle")->AddComponent<Idle>();
        GameObject::Create("parked", hidden->transform())->AddComponent<UpdateOnly>();
    }
    hidden->SetActive(false);
    auto* live = GameObject::Create("live")->AddComponent<UpdateOnly>();
    engine.Step(kDt);
    engine.Step(kDt);
    EXPECT_EQ(engine.PhaseMembers(Phase::Update), 1u);
    EXPECT_EQ(engine.PhaseMembers(Phase::LateUpdate), 0u);
    EXPECT_EQ(live->updates, 2);

    hidden->SetActive(true);
    engine.Step(kDt);
    // The ten parked behaviours join the live one, which makes 11; the idle ones don't come back.
    EXPECT_EQ(engine.PhaseMembers(Phase::Update), 11u);
    for (auto* parked : hidden->GetComponentsInChildren<UpdateOnly>()) {
        // One update each: the two frames spent hidden are not made up for.
        EXPECT_EQ(parked->updates, 1);
    }
}

// A behaviour made or destroyed by another's Update: the new one waits for its Start, the gone one is
// never called.
TEST(BehaviourLists, BehavioursMadeOrDestroyedDuringThePassAreSafe) {
    Engine engine;
    std::vector<std::string> calls;
    class Maker : public eng::Behaviour {
    public:
        std::vector<std::string>* calls = nullptr;
        // A Ref is used because the victim is destroyed in the first Update; Get then yields null,
        // so later frames create no second "late".
        eng::Ref<GameObject> victim;

    protected:
        void Update() override {
            calls->push_back("maker");
            if (GameObject* v = victim.Get()) {
                eng::Object::DestroyImmediate(v);
                MakeTicker("late", *calls);
            }
        }
    };
    auto* maker = GameObject::Create("maker")->AddComponent<Maker>();
    maker->calls = &calls;
    maker->victim = MakeTicker("victim", calls)->gameObject();
    engine.Step(kDt);
    // The victim was still due in this pass when the maker destroyed it, and "late" gets neither
    // callback in the frame that created it.
    EXPECT_EQ(calls, (std::vector<std::string>{"maker"}));
    calls.clear();
    engine.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"maker", "late.U", "late.L"}));
}

} // namespace
