/*
 * Checks what the template checker reports for tutorial scenarios given as JSON. Scenario wraps
 * one step in a minimal template, CheckTemplate adds its findings to a list, and the loop expects
 * either none or exactly one whose message contains a given fragment. A new case should therefore
 * break a single rule.
 */
#include "game/tutorial/rules/TutorialTableChecks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// A scenario root with one step component on one child.
nlohmann::json Scenario(const nlohmann::json& step, bool withMap = true) {
    nlohmann::json root = {{"name", "Tutorial_Test"}, {"components", nlohmann::json::array()}};
    if (withMap) {
        root["components"].push_back({{"type", "TutorialMap"}});
    }
    nlohmann::json child = {{"name", "01_Step"}, {"components", nlohmann::json::array()}};
    // A null step leaves the child without components, which is how the "no step" case is made.
    if (!step.is_null()) {
        child["components"].push_back(step);
    }
    // The array is spelled out because braces around a single JSON value can yield that value
    // itself instead of a list of one.
    root["children"] = nlohmann::json::array({child});
    return root;
}

TEST(TutorialTableChecksTest, EachBrokenScenarioIsReportedWithWhatIsWrong) {
    struct Case {
        const char* name;
        nlohmann::json doc;
        std::string finding; // empty: sound
    };
    // Several cases sit on either side of a rule. A tap with neither clickobj nor isIgnoreClick is
    // reported, while adding either one makes it sound. A focusSize of 0 is reported for a camera
    // focus, while -1 passes for a facility focus. One 0 in the padding pair {0, 1} is enough for
    // a finding.
    const std::vector<Case> cases = {
        {"a sound tap step", Scenario({{"type", "TutorialEntityClickWait"}, {"clickobj", "Click"}}), ""},
        {"a tap that would press the target twice", Scenario({{"type", "TutorialEntityClickWait"}}), "twice"},
        {"a tap without a click object that does not press",
         Scenario({{"type", "TutorialEntityClickWait"}, {"isIgnoreClick", true}}), ""},
        {"no runner", Scenario({{"type", "TutorialEntityWaitTime"}}, false), "no TutorialMap"},
        {"no step", Scenario(nullptr), "no step"},
        {"an action the game does not know", Scenario({{"type", "TutorialEntityFunc"}, {"Func", 77}}), "77"},
        {"a known merge action", Scenario({{"type", "TutorialEntityFunc"}, {"Func", 1004}}), ""},
        {"a zoom to nothing", Scenario({{"type", "TutorialEntityFunc"}, {"Func", 3}, {"targetIdx", 0}}), "above 0"},
        {"a screen wait naming no screen", Scenario({{"type", "TutorialEntityWaitUIBase"}}), "neither"},
        {"a screen wait with a type", Scenario({{"type", "TutorialEntityWaitUIBase"}, {"uiBaseType", 3}}), ""},
        {"a camera focus of size 0", Scenario({{"type", "TutorialEntityCameraFocus"}, {"focusSize", 0}}), "above 0"},
        {"a facility focus keeping the zoom", Scenario({{"type", "TutorialEntityFacilityFocus"}, {"focusSize", -1}}),
         ""},
        {"a negative wait", Scenario({{"type", "TutorialEntityWaitTime"}, {"waitTime", -1}}), "negative"},
        {"a tap with a padding of 0",
         Scenario({{"type", "TutorialEntityClickWait"}, {"clickobj", "Click"}, {"paddingValue", {0, 1}}}), "padding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TableChecker::Finding> out;
        TutorialTableChecks::CheckTemplate(c.doc, "Tutorial_Test.json", out);
        if (c.finding.empty()) {
            EXPECT_TRUE(out.empty()) << (out.empty() ? "" : out.front().message);
            continue;
        }
        // Exactly one finding means that one fault must not set off a second message. The
        // assertion also protects front(), which must not be called on an empty list.
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out.front().file, "Tutorial_Test.json");
        EXPECT_NE(out.front().message.find(c.finding), std::string::npos) << out.front().message;
    }
}

} // namespace
