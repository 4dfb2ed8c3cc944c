/*
 * Feeds JSON to AnimatorController and checks what comes out, in three steps: a full document read
 * field by field, a table of faulty documents, and files that are absent or cut short. Faults are
 * expected to show up in the log, captured for each case, and either to yield null or to leave a
 * controller whose indexes and lengths can still be used.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace eng {
namespace {

using nlohmann::json;

// The document leaves out some fields and lists others out of order, so defaults, sorting and name
// lookup are checked along with plain reading.
TEST(AnimatorControllerTest, ReadsLayersStatesParametersAndTransitions) {
    const json doc = json::parse(R"({
      "parameters": [ {"name": "Go", "type": "Trigger"}, {"name": "Open", "type": "bool", "default": true},
                      {"name": "Grade", "type": "Int", "default": 3}, {"name": "Blend", "type": "Float", "default": 0.5} ],
      "layers": [ { "name": "Base", "defaultState": "Idle",
        "states": [ {"name": "Show", "length": 0.25},
                    {"name": "Idle", "loop": true, "speed": 2,
                     "events": [ {"time": 0.8, "functionName": "B"},
                                 {"time": 0.1, "functionName": "A", "stringParameter": "s", "intParameter": 4,
                                  "floatParameter": 1.5} ] } ],
        "transitions": [ {"from": "Show", "to": "Idle", "exitTime": 0.9, "duration": 0.1},
                         {"from": "Any State", "to": "Show",
                          "conditions": [ {"parameter": "Go"}, {"parameter": "Grade", "mode": "Less", "value": 2} ]} ] } ] })");
    const auto c = AnimatorController::Parse(doc, "Test");
    // The ASSERT lines stop the test before a null pointer or a short list is used below.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Name(), "Test");
    ASSERT_EQ(c->Parameters().size(), 4u);
    // Open declares its type as "bool" in lower case while the others are capitalised, so this
    // also shows that the spelling is accepted.
    EXPECT_TRUE(c->Parameters()[1].defaultBool);
    EXPECT_EQ(c->Parameters()[2].defaultInt, 3);
    EXPECT_FLOAT_EQ(c->Parameters()[3].defaultFloat, 0.5f);

    ASSERT_EQ(c->LayerCount(), 1);
    const AnimatorLayer& layer = c->Layers()[0];
    // States are referred to by index. Idle is listed second, so 1 proves the name was looked up,
    // where 0 could be a mere fallback.
    EXPECT_EQ(layer.defaultState, 1);
    const AnimatorState& idle = layer.states[1];
    EXPECT_FLOAT_EQ(idle.clip.length, 1.0f); // default
    EXPECT_TRUE(idle.clip.loop);
    EXPECT_FLOAT_EQ(idle.speed, 2.0f);
    ASSERT_EQ(idle.clip.events.size(), 2u);
    EXPECT_EQ(idle.clip.events[0].functionName, "A"); // sorted by time
    EXPECT_EQ(idle.clip.events[0].stringParameter, "s");
    EXPECT_EQ(idle.clip.events[0].intParameter, 4);
    EXPECT_FLOAT_EQ(idle.clip.events[0].floatParameter, 1.5f);

    ASSERT_EQ(layer.transitions.size(), 2u);
    // A state keeps indexes into the layer's transition list, not the transitions themselves.
    // Using at() makes an empty list throw and fail the test instead of reading out of bounds.
    const AnimatorTransition& exit = layer.transitions[layer.states[0].transitions.at(0)];
    EXPECT_TRUE(exit.hasExitTime); // implied by exitTime
    EXPECT_FLOAT_EQ(exit.exitTime, 0.9f);
    EXPECT_FLOAT_EQ(exit.duration, 0.1f);
    // Transitions from "Any State" belong to no single state, so they are reached through a list
    // of the layer's own.
    const AnimatorTransition& any = layer.transitions[layer.anyStateTransitions.at(0)];
    EXPECT_EQ(any.from, AnimatorTransition::kAnyState);
    EXPECT_FALSE(any.hasExitTime);
    ASSERT_EQ(any.conditions.size(), 2u);
    EXPECT_EQ(any.conditions[1].mode, AnimatorConditionMode::Less);
    EXPECT_EQ(any.conditions[1].threshold, 2.0);
}

// Two outcomes are told apart: a document with nothing to play gives null, while a fault in one
// part is logged and the rest is kept.
TEST(AnimatorControllerTest, BadDataLogsAndFallsBack) {
    const std::string states = R"("states": [{"name": "A"}, {"name": "B"}])";
    const std::string params = R"("parameters": [{"name": "F", "type": "Float"}, {"name": "T", "type": "Trigger"}])";
    // Wraps one transition in an otherwise valid document with states A and B and parameters F and
    // T, so that the transition is the only thing to complain about.
    auto withTransition = [&](const std::string& t) {
        return "{" + params + R"(, "layers": [{)" + states + R"(, "transitions": [)" + t + "]}]}";
    };
    struct Case {
        std::string text;
        bool usable;     // a controller comes back
        std::string log; // a line containing this is written
    };
    // The first three cases give null; the other nine lose or correct only the faulty part.
    const std::vector<Case> cases = {
        {R"([1, 2])", false, "must be a JSON object"},
        {R"({"layers": {}})", false, "must be an array"},
        {R"({"layers": [{"states": []}]})", false, "no usable state"},
        {R"({"layers": [{"states": [{"name": 5}, {"name": "A", "length": -1}]}]})", true, "out of range"},
        {R"({"layers": [{"states": [{"name": "A", "loop": "yes"}], "defaultState": "Z"}]})", true, "true or false"},
        {R"({"layers": [{"states": [{"name": "A", "events": [{"time": 3, "functionName": "E"}]}]}]})", true,
         "outside 0..1"},
        {R"({"parameters": [{"name": "P", "type": "Vector"}], "layers": [{"states": [{"name": "A"}]}]})", true,
         "unknown type"},
        {withTransition(R"({"from": "A", "to": "Nowhere", "exitTime": 1})"), true, "does not have"},
        {withTransition(R"({"from": "A", "to": "B"})"), true, "neither an exit time nor a condition"},
        {withTransition(
             R"({"from": "A", "to": "B", "conditions": [{"parameter": "F", "mode": "Equals", "value": 1}]})"),
         true, "does not fit"},
        {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "Missing"}]})"), true,
         "unknown parameter"},
        {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "F", "mode": "Less"}]})"), true,
         "needs a numeric"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so a message from an earlier one cannot satisfy this one.
        ScopedLogCapture log;
        const auto controller = AnimatorController::Parse(json::parse(c.text), "Bad");
        EXPECT_EQ(controller != nullptr, c.usable) << c.text;
        // Only one expected message is looked for; a case with two faults, such as the bad loop
        // value and the unknown default state "Z", may log more.
        EXPECT_TRUE(log.Contains(c.log)) << c.text;
        if (controller != nullptr) {
            // What survives is still playable: sane lengths, a valid default state, no dropped transition left.
            for (const AnimatorLayer& l : controller->Layers()) {
                // Covers the default state "Z", which no state matches: the index must still point
                // into the list.
                EXPECT_GE(l.defaultState, 0) << c.text;
                EXPECT_LT(l.defaultState, static_cast<int>(l.states.size())) << c.text;
                // Holds for every case, since each one has either no transition or a single faulty
                // one.
                EXPECT_TRUE(l.transitions.empty()) << c.text;
                for (const AnimatorState& s : l.states) {
                    // The length of -1 must have been replaced by something above zero.
                    EXPECT_GT(s.clip.length, 0.f) << c.text;
                    for (const AnimationEvent& e : s.clip.events) {
                        // The event at time 3 passes whether it was dropped or brought into range;
                        // only a time left above 1 fails.
                        EXPECT_LE(e.time, 1.f) << c.text;
                    }
                }
            }
        }
    }
}

// Both failures return null, so the log text is what tells an absent file from a malformed one.
TEST(AnimatorControllerTest, FromFileReportsMissingAndBrokenFiles) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string broken = (dir / "pellorin_anim_broken.json").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before FromFile opens it.
    std::ofstream(broken) << R"({"layers": [ {"states": [)";
    struct Case {
        std::string path;
        std::string log;
    };
    for (const Case& c :
         std::vector<Case>{{(dir / "pellorin_anim_missing.json").string(), "can't open"}, {broken, "not valid JSON"}}) {
        ScopedLogCapture log;
        EXPECT_EQ(AnimatorController::FromFile(c.path), nullptr);
        // Exactly one error for each file, so a failure to open must not be followed by a parse
        // error as well.
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.path;
        EXPECT_TRUE(log.Contains(c.log)) << c.path;
    }
    // Reached even when a check above fails, because EXPECT carries on where ASSERT would return.
    std::remove(broken.c_str());
}

} // namespace
} // namespace eng
