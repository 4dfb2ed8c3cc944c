#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/IAnimatorStateListener.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/engine/SourceTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace {

constexpr double kDt = 1.0 / 60.0;

// Idle loops with a mid-cycle event; Go (from any state) plays Attack, which returns to Idle at its end;
// Idle goes to Hide when Level > 3 and Open is off; Hide leaves for Hidden at its end; Fade cross-fades
// into Hidden from its middle over 0.25 s.
constexpr const char* kController = R"({
  "parameters": [ {"name": "Go", "type": "Trigger"}, {"name": "Open", "type": "Bool", "default": true},
                  {"name": "Level", "type": "Int", "default": 1}, {"name": "Blend", "type": "Float"} ],
  "layers": [ { "name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1, "loop": true, "events": [ {"time": 0.5, "functionName": "Tick", "intParameter": 7} ]},
      {"name": "Attack", "length": 0.5, "events": [
          {"time": 0.6, "functionName": "Hit", "intParameter": 2, "floatParameter": 1.5},
          {"time": 0.2, "functionName": "Hit", "stringParameter": "CHARACTER_HIT"} ]},
      {"name": "Hide", "length": 0.2, "events": [ {"time": 1.0, "functionName": "HideEnd"} ]},
      {"name": "Hidden", "length": 1, "loop": true},
      {"name": "Fade", "length": 0.5} ],
    "transitions": [
      {"from": "Any State", "to": "Attack", "conditions": [ {"parameter": "Go"} ]},
      {"from": "Attack", "to": "Idle", "exitTime": 1},
      {"from": "Idle", "to": "Hide", "conditions": [ {"parameter": "Open", "mode": "IfNot"},
                                                      {"parameter": "Level", "mode": "Greater", "value": 3} ]},
      {"from": "Hide", "to": "Hidden", "exitTime": 1},
      {"from": "Fade", "to": "Hidden", "exitTime": 0.5, "duration": 0.25} ] } ] })";

// A file of the shipped assets: $PELLORIN_ASSETS, else the repository's assets/.
std::string AssetPath(const std::string& relative) {
    const char* root = std::getenv("PELLORIN_ASSETS");
    const std::filesystem::path assets =
        root != nullptr && *root != '\0' ? std::filesystem::path(root) : eng::test::SourceTree() / "assets";
    return (assets / relative).lexically_normal().string();
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { Use(AnimatorController::Parse(nlohmann::json::parse(kController), "Test")); }

    void Use(std::unique_ptr<AnimatorController> c) {
        ASSERT_NE(c, nullptr);
        if (object == nullptr) {
            object = GameObject::Create("Actor");
            animator = object->AddComponent<Animator>();
        }
        animator->SetController(c.get());
        controller = std::move(c);
    }

    // Records hooks and named events as "<frame> <what> <name>" so a test can compare whole sequences.
    void Record(std::vector<std::string> eventNames) {
        const auto hook = [this](const char* what) {
            return [this, what](const AnimatorStateInfo& s, int) { Log(std::string(what) + " " + s.name); };
        };
        animator->OnStateEnter("", hook("enter"));
        animator->OnStateExit("", hook("exit"));
        animator->OnStateComplete("", hook("complete"));
        for (const std::string& name : eventNames) {
            animator->RegisterEvent(name, [this](const AnimationEvent& e) { Log("event " + e.functionName); });
        }
    }
    void Log(const std::string& line) { seen.push_back(std::to_string(engine.FrameCount()) + " " + line); }

    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    Engine engine;
    std::unique_ptr<AnimatorController> controller;
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> seen;
};

TEST_F(AnimatorTest, ShippedPopupShowsIdlesAndHidesOnTheRightFrames) {
    Use(AnimatorController::FromFile(AssetPath("anim/UIPopup.json")));
    Record({"OnHideEnd"});
    engine.StepSeconds(1.0, kDt); // Show is 0.25 s: 15 frames, then Idle by exit time
    const int hideFrame = engine.FrameCount() + 1;
    ASSERT_TRUE(animator->Play("Hide"));
    for (int i = 0; i < 40; ++i) {
        engine.Step(kDt);
    }
    // Hide (0.2 s) stays at its end: complete, but never left until something else plays.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Hide"));
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    animator->Play("Show");
    engine.Step(kDt);
    const std::string h = std::to_string(hideFrame);
    const std::string end = std::to_string(hideFrame + 11);
    const std::string again = std::to_string(hideFrame + 40);
    EXPECT_EQ(seen, (std::vector<std::string>{"1 enter Show", "15 complete Show", "15 exit Show",
                                              "15 enter Idle",                                  // exit-time leave
                                              h + " exit Idle", h + " enter Hide",              // Play
                                              end + " event OnHideEnd", end + " complete Hide", // 12th frame of Hide
                                              again + " exit Hide", again + " enter Show"}));
}

TEST_F(AnimatorTest, ExitTimeTransitionLeavesHideOnceAtItsEnd) {
    Record({"HideEnd"});
    animator->Play("Hide");
    for (int i = 0; i < 30; ++i) {
        engine.Step(kDt);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1 enter Hide", "12 event HideEnd", "12 complete Hide", "12 exit Hide",
                                              "12 enter Hidden"}));
    EXPECT_EQ(State(), "Hidden");

    // A cross-fade enters its target when it starts and leaves its source when it ends; both run meanwhile.
    seen.clear();
    animator->Play("Fade");
    for (int i = 0; i < 30; ++i) {
        engine.Step(kDt);
        if (i == 20) {
            EXPECT_TRUE(animator->IsInTransition(0));
            EXPECT_EQ(State(), "Fade");
            EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Hidden");
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"31 exit Hidden", "31 enter Fade", "45 enter Hidden", "60 complete Fade",
                                              "60 exit Fade"}));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
    // The trigger plays Attack from any state and is spent; Attack returns to Idle at its end.
    engine.Step(kDt);
    animator->SetTrigger("Go");
    engine.Step(kDt);
    EXPECT_EQ(State(), "Attack");
    EXPECT_FALSE(animator->GetBool("Go"));
    engine.StepSeconds(0.5, kDt);
    EXPECT_EQ(State(), "Idle");

    struct Case {
        bool open;
        int level;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{{true, 5, "Idle"}, {false, 3, "Idle"}, {false, 4, "Hide"}}) {
        animator->Rebind();
        animator->SetBool("Open", c.open);
        animator->SetInteger("Level", c.level);
        engine.Step(kDt);
        EXPECT_EQ(State(), c.expected) << c.open << " " << c.level;
    }
    // Rebind restores the declared defaults.
    animator->Rebind();
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_EQ(animator->GetInteger("Level"), 1);

    ScopedLogCapture log;
    for (int i = 0; i < 3; ++i) {
        animator->SetFloat("Missing", 1.f);
        animator->SetInteger("Open", 1); // wrong type
        EXPECT_FALSE(animator->Play("Nowhere"));
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 3); // once per name, not per call
}

TEST_F(AnimatorTest, SpeedZeroAndTimeScaleFreezeNormalizedTime) {
    struct Case {
        float speed;
        float timeScale;
        AnimatorUpdateMode mode;
        float expected; // normalised time of Idle after 30 frames from 0.25
    };
    const std::vector<Case> cases = {
        {1.f, 1.f, AnimatorUpdateMode::Normal, 0.75f},       {0.f, 1.f, AnimatorUpdateMode::Normal, 0.25f},
        {2.f, 1.f, AnimatorUpdateMode::Normal, 1.25f},       {1.f, 0.f, AnimatorUpdateMode::Normal, 0.25f},
        {1.f, 0.f, AnimatorUpdateMode::UnscaledTime, 0.75f}, {0.f, 0.f, AnimatorUpdateMode::UnscaledTime, 0.25f},
    };
    for (const Case& c : cases) {
        animator->speed = c.speed;
        animator->updateMode = c.mode;
        engine.SetTimeScale(c.timeScale);
        animator->Play("Idle", 0, 0.25f);
        for (int i = 0; i < 30; ++i) {
            engine.Step(kDt);
        }
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, c.expected, 1e-4f)
            << c.speed << " " << c.timeScale;
    }
    // Without a time, Play leaves a state that is already playing alone; with one it restarts.
    animator->speed = 1;
    engine.SetTimeScale(1);
    animator->Play("Idle");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    animator->Play("Idle", 0, 0.f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
}

struct ReceiverLog : Component, IAnimationEventReceiver {
    std::vector<std::string> names;
    bool OnAnimationEvent(const AnimationEvent& e) override {
        names.push_back(e.functionName);
        return e.functionName == "Hit";
    }
};

TEST_F(AnimatorTest, EventsReachHandlersWithArgumentsOncePerPass) {
    auto* receiver = object->AddComponent<ReceiverLog>();
    std::vector<AnimationEvent> hits;
    const int hitHandler = animator->RegisterEvent("Hit", [&](const AnimationEvent& e) { hits.push_back(e); });
    int ticks = 0;
    animator->RegisterEvent("Tick", [&](const AnimationEvent& e) { ticks += e.intParameter; });

    // One step over the whole of Attack raises both events in time order, each once.
    animator->Play("Attack");
    engine.Step(0.5);
    engine.Step(0.5);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].stringParameter, "CHARACTER_HIT");
    EXPECT_EQ(hits[1].intParameter, 2);
    EXPECT_FLOAT_EQ(hits[1].floatParameter, 1.5f);
    EXPECT_EQ(receiver->names, (std::vector<std::string>{"Hit", "Hit", "Tick"}));

    // A looping state raises its event every cycle, also when one step spans several cycles.
    animator->Play("Idle", 0, 0.f);
    ticks = 0;
    engine.Step(3.0);
    for (int i = 0; i < 60; ++i) {
        engine.Step(kDt);
    }
    EXPECT_EQ(ticks, 4 * 7);

    // An event nobody takes is reported once, however often it comes.
    Object::DestroyImmediate(receiver);
    ScopedLogCapture log;
    animator->Play("Attack", 0, 0.f);
    animator->UnregisterEvent(hitHandler);
    for (int i = 0; i < 3; ++i) {
        animator->Play("Attack", 0, 0.f);
        engine.Step(0.5);
    }
    EXPECT_EQ(log.Count("'Hit' has no handler"), 1);
}

struct Listener : Component, IAnimatorStateListener {
    int* exits = nullptr;
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        if (s.IsName("Hide")) {
            ++*exits;
            gameObject()->SetActive(false); // a screen ends its hide
        }
    }
};

TEST_F(AnimatorTest, HooksMayDeactivateOrDestroyTheAnimator) {
    int exits = 0;
    object->AddComponent<Listener>()->exits = &exits;
    animator->Play("Hide");
    engine.StepSeconds(0.5, kDt);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(object->activeSelf());
    // Disabling reset it to its default state, silently.
    EXPECT_EQ(State(), "Idle");
    object->SetActive(true);
    engine.StepSeconds(0.5, kDt);
    EXPECT_EQ(exits, 1);

    int after = 0;
    animator->RegisterEvent("Hit", [&](const AnimationEvent&) { Object::DestroyImmediate(object); });
    animator->OnStateComplete("", [&](const AnimatorStateInfo&, int) { ++after; });
    animator->Play("Attack");
    engine.Step(0.5);
    EXPECT_EQ(after, 0);
}

TEST_F(AnimatorTest, KeepStateOnDisableIsOptional) {
    for (bool keep : {false, true}) {
        animator->keepAnimatorStateOnDisable = keep;
        animator->SetBool("Open", false);
        animator->Play("Attack");
        engine.Step(kDt);
        animator->SetEnabled(false);
        animator->SetEnabled(true);
        EXPECT_EQ(State(), keep ? "Attack" : "Idle") << keep;
        EXPECT_EQ(animator->GetBool("Open"), !keep) << keep;
    }
}

} // namespace
} // namespace eng
