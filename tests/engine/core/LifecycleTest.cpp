/*
 * Pins down the order of life-cycle calls on behaviours. Recorder writes each call it receives to
 * the log that the global journal points at, and its hooks let a test create, destroy or switch
 * objects from inside Start or Update. The parameterised test runs each case in an engine of its
 * own and compares the whole log, teardown included, with the expected list. Entries beginning
 * with "--" are written by the cases themselves, to show between which steps a call fell. Two
 * plain tests cover Start running only once and handles reading null after destruction.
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

// Points at a log local to the running test. Note() dereferences it unchecked, so it must be set
// before the first Recorder wakes and stay set until the last one is destroyed, because OnDisable
// and OnDestroy write too.
std::vector<std::string>* journal = nullptr;

// Writes every life-cycle call as "<object>:<call>", and runs optional hooks inside them.
class Recorder : public eng::Behaviour {
public:
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    int updates = 0;

protected:
    void Note(const char* what) { journal->push_back(Name() + ":" + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) {
            onStart(*this);
        }
    }
    void Update() override {
        // Counted before the hook is called, so a hook reads 1 during the first update.
        ++updates;
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct LifecycleCase {
    // Becomes part of the test's name, so it must be unique and made of characters gtest accepts
    // there, such as letters and digits.
    const char* name;
    std::function<void(Engine&)> run;
    std::vector<std::string> expected;
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, MatchesTheFrameRules) {
    std::vector<std::string> log;
    journal = &log;
    {
        // The inner block ends the engine before the log is compared. Its teardown writes the
        // OnDisable and OnDestroy entries that the cases expect after "--end".
        Engine engine;
        GetParam().run(engine);
    }
    journal = nullptr;
    EXPECT_EQ(log, GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"CreatedActive",
     [](Engine& e) {
         // Awake and OnEnable run inside AddComponent, ahead of the first "--step"; Start waits
         // for the frame and comes just before the first Update.
         GameObject::Create("A")->AddComponent<Recorder>();
         journal->push_back("--step");
         e.Step(1.0 / 60);
         journal->push_back("--step");
         e.Step(1.0 / 60);
         journal->push_back("--end");
     },
     {"A:Awake", "A:OnEnable", "--step", "A:Start", "A:Update", "--step", "A:Update", "--end", "A:OnDisable",
      "A:OnDestroy"}},
    {"CreatedInactiveThenActivated",
     [](Engine& e) {
         auto* go = GameObject::Create("A");
         // On an inactive object AddComponent logs nothing, and neither does the first Step. Awake
         // comes from SetActive(true), so "--activate" is the first entry.
         go->SetActive(false);
         go->AddComponent<Recorder>();
         e.Step(1.0 / 60);
         journal->push_back("--activate");
         go->SetActive(true);
         e.Step(1.0 / 60);
         journal->push_back("--end");
     },
     {"--activate", "A:Awake", "A:OnEnable", "A:Start", "A:Update", "--end", "A:OnDisable", "A:OnDestroy"}},
    {"ParentDisabled",
     [](Engine& e) {
         auto* parent = GameObject::Create("P");
         parent->SetActive(false);
         // C itself is never switched off; its inactive parent is enough to hold back Awake. When
         // P is deactivated again C gets OnDisable at once, so teardown adds only OnDestroy for
         // it.
         GameObject::Create("C", parent->transform())->AddComponent<Recorder>();
         e.Step(1.0 / 60);
         journal->push_back("--activate");
         parent->SetActive(true);
         e.Step(1.0 / 60);
         journal->push_back("--deactivate");
         parent->SetActive(false);
         e.Step(1.0 / 60);
         journal->push_back("--end");
     },
     {"--activate", "C:Awake", "C:OnEnable", "C:Start", "C:Update", "--deactivate", "C:OnDisable", "--end",
      "C:OnDestroy"}},
    {"SiblingDestroyedDuringUpdate",
     [](Engine& e) {
         auto* a = GameObject::Create("A")->AddComponent<Recorder>();
         auto* b = GameObject::Create("B")->AddComponent<Recorder>();
         // A handle rather than a raw pointer, since the hook runs again in the second step, when
         // B no longer exists. It then tests false and nothing is destroyed twice.
         eng::Ref<Recorder> bRef = b;
         a->onUpdate = [bRef](Recorder&) {
             if (bRef) {
                 eng::Object::Destroy(bRef->gameObject());
             }
         };
         // Drops the Awake and OnEnable entries, so the expected list begins with the first Start.
         journal->clear();
         e.Step(1.0 / 60);
         journal->push_back("--step");
         e.Step(1.0 / 60);
         journal->push_back(bRef == nullptr ? "--B gone" : "--B alive");
         a->onUpdate = nullptr;
         journal->push_back("--end");
     },
     // Destroy waits for the end of the frame, so B still updates once.
     {"A:Start", "B:Start", "A:Update", "B:Update", "B:OnDisable", "B:OnDestroy", "--step", "A:Update", "--B gone",
      "--end", "A:OnDisable", "A:OnDestroy"}},
    {"ComponentAddedDuringStart",
     [](Engine& e) {
         auto* a = GameObject::Create("A")->AddComponent<Recorder>();
         // C is made while starts are already running, yet it still starts in this frame and
         // before A's Update. As C is A's child, teardown treats them as one tree: both are
         // disabled first, then both destroyed, parent before child.
         a->onStart = [](Recorder& self) { GameObject::Create("C", self.transform())->AddComponent<Recorder>(); };
         journal->clear();
         e.Step(1.0 / 60);
         journal->push_back("--step");
         e.Step(1.0 / 60);
         journal->push_back("--end");
     },
     {"A:Start", "C:Awake", "C:OnEnable", "C:Start", "A:Update", "C:Update", "--step", "A:Update", "C:Update", "--end",
      "A:OnDisable", "C:OnDisable", "A:OnDestroy", "C:OnDestroy"}},
    {"DisabledBehaviourStartsWhenEnabled",
     [](Engine& e) {
         auto* r = GameObject::Create("A")->AddComponent<Recorder>();
         // Awake and OnEnable have already run in AddComponent, so this logs OnDisable. Start is
         // held back over the whole step and follows the second OnEnable; Awake is not repeated.
         r->SetEnabled(false);
         e.Step(1.0 / 60);
         journal->push_back("--enable");
         r->SetEnabled(true);
         e.Step(1.0 / 60);
         journal->push_back("--end");
     },
     {"A:Awake", "A:OnEnable", "A:OnDisable", "--enable", "A:OnEnable", "A:Start", "A:Update", "--end", "A:OnDisable",
      "A:OnDestroy"}},
    // Recycled rows: the newest goes at once (B), an older one goes behind a newer (A); only C and D live on.
    {"MadeAndDestroyedBeforeTheFirstFrame",
     [](Engine& e) {
         GameObject* a = GameObject::Create("A");
         a->AddComponent<Recorder>();
         GameObject* b = GameObject::Create("B");
         b->AddComponent<Recorder>();
         eng::Object::DestroyImmediate(b);
         GameObject::Create("C")->AddComponent<Recorder>();
         eng::Object::DestroyImmediate(a);
         // C and D are separate roots, and at teardown the newer goes first: D is disabled and
         // destroyed before C is touched.
         GameObject::Create("D")->AddComponent<Recorder>();
         journal->push_back("--step");
         e.Step(1.0 / 60);
         journal->push_back("--step");
         e.Step(1.0 / 60);
         journal->push_back("--end");
     },
     {"A:Awake",     "A:OnEnable",  "B:Awake",     "B:OnEnable", "B:OnDisable", "B:OnDestroy", "C:Awake",
      "C:OnEnable",  "A:OnDisable", "A:OnDestroy", "D:Awake",    "D:OnEnable",  "--step",      "C:Start",
      "D:Start",     "C:Update",    "D:Update",    "--step",     "C:Update",    "D:Update",    "--end",
      "D:OnDisable", "D:OnDestroy", "C:OnDisable", "C:OnDestroy"}},
    // Made by an Update and destroyed in the same frame, later or at once, alone or under a parent: never
    // started, never updated.
    {"MadeAndDestroyedWithinOneFrame",
     [](Engine& e) {
         auto* a = GameObject::Create("A")->AddComponent<Recorder>();
         a->onUpdate = [](Recorder& self) {
             // Without this guard the second step would make B, C, P and Q anew, while only
             // "A:Update" is expected there.
             if (self.updates != 1) {
                 return;
             }
             GameObject* b = GameObject::Create("B");
             b->AddComponent<Recorder>();
             // Deferred, so B's OnDisable and OnDestroy appear only after P and Q have woken. C,
             // destroyed immediately below, logs both before Q exists.
             eng::Object::Destroy(b);
             GameObject* c = GameObject::Create("C");
             c->AddComponent<Recorder>();
             eng::Object::DestroyImmediate(c);
             GameObject* p = GameObject::Create("P");
             // Q gets its Recorder before P does, so Q wakes first. The calls on the way out still
             // go parent first: P is disabled before Q, and destroyed before Q.
             GameObject::Create("Q", p->transform())->AddComponent<Recorder>();
             p->AddComponent<Recorder>();
             eng::Object::Destroy(p);
         };
         journal->clear();
         e.Step(1.0 / 60);
         journal->push_back("--step");
         e.Step(1.0 / 60);
         journal->push_back("--end");
     },
     {"A:Start",     "A:Update",    "B:Awake", "B:OnEnable", "C:Awake",     "C:OnEnable",  "C:OnDisable", "C:OnDestroy",
      "Q:Awake",     "Q:OnEnable",  "P:Awake", "P:OnEnable", "B:OnDisable", "B:OnDestroy", "P:OnDisable", "Q:OnDisable",
      "P:OnDestroy", "Q:OnDestroy", "--step",  "A:Update",   "--end",       "A:OnDisable", "A:OnDestroy"}},
    // Started later than a newer one, it still updates in the order the behaviours were made.
    {"StartedLateUpdatesInTheOrderItWasMade",
     [](Engine& e) {
         auto* a = GameObject::Create("A")->AddComponent<Recorder>();
         // Keeps A from starting in the first step, where only B starts and updates. In the second
         // step A starts and then updates ahead of B, although B has been running longer.
         a->SetEnabled(false);
         GameObject::Create("B")->AddComponent<Recorder>();
         journal->push_back("--step");
         e.Step(1.0 / 60);
         journal->push_back("--enable");
         a->SetEnabled(true);
         e.Step(1.0 / 60);
         journal->push_back("--end");
     },
     {"A:Awake", "A:OnEnable", "A:OnDisable", "B:Awake", "B:OnEnable", "--step", "B:Start", "B:Update", "--enable",
      "A:OnEnable", "A:Start", "A:Update", "B:Update", "--end", "B:OnDisable", "B:OnDestroy", "A:OnDisable",
      "A:OnDestroy"}},
};

INSTANTIATE_TEST_SUITE_P(Core, LifecycleOrder, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Lifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    std::vector<std::string> log;
    journal = &log;
    {
        Engine engine;
        auto* r = GameObject::Create("A")->AddComponent<Recorder>();
        for (int i = 0; i < 3; ++i) {
            // In the first round this happens before Start has run, so being enabled twice must
            // not lead to two starts; in the later rounds it must not bring a further one. The
            // object is active again at each Step, hence three updates.
            r->gameObject()->SetActive(false);
            r->gameObject()->SetActive(true);
            engine.Step(1.0 / 60);
        }
        EXPECT_EQ(std::count(log.begin(), log.end(), "A:Start"), 1);
        EXPECT_EQ(r->updates, 3);
    }
    journal = nullptr;
}

TEST(Refs, ReadNullOnceTheirTargetIsDestroyed) {
    std::vector<std::string> log;
    journal = &log;
    Engine engine;
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    eng::Ref<GameObject> parentRef = parent;
    eng::Ref<GameObject> childRef = child;
    // The handles cover the object, its child, a component and a transform, as destroying the
    // parent has to clear all four kinds.
    eng::Ref<Recorder> compRef = child->AddComponent<Recorder>();
    eng::Ref<eng::Transform> transformRef = child->transform();

    eng::Object::Destroy(parent);
    EXPECT_TRUE(parentRef && childRef && compRef) << "destroy waits for the end of the frame";
    engine.Step(1.0 / 60);
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_EQ(childRef, nullptr);
    EXPECT_EQ(compRef, nullptr);
    EXPECT_EQ(transformRef, nullptr);
    EXPECT_EQ(compRef.Get(), nullptr);

    // A new object reusing the freed slot is not reachable through the old handle.
    auto* again = GameObject::Create("Again");
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(parentRef, nullptr);

    auto* lone = GameObject::Create("Lone")->AddComponent<Recorder>();
    eng::Ref<Recorder> loneRef = lone;
    // Destroys the component alone, not the object it sits on. Being immediate, it clears the
    // handle without a Step.
    eng::Object::DestroyImmediate(lone);
    EXPECT_EQ(loneRef, nullptr);
    // The engine outlives this line, but both Recorders are already destroyed, so its teardown has
    // none left that would write through the null pointer.
    journal = nullptr;
}

} // namespace
