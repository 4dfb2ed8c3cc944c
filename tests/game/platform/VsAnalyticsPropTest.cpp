/*
 * Sends events through VsAnalyticsProp::AllEvent and compares what reaches the analytics sink,
 * which keeps the kind of each value, with what reaches the attribution back end, which gets
 * texts. The plain tests mostly build an engine of their own, some with fakes registered on
 * PlatformServices. The AnalyticsStartTest fixture adds the start-up sequence, in which events
 * wait until each service is up. The later tests cover the base parameters, which are read from
 * the save and stand in front of an event's own ones, including the summaries kept between events
 * and the build shared by a batch.
 */
#include "game/platform/rules/VsAnalyticsProp.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/FacilityData.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/platform/PlatformTestSupport.h"
#include "game/world/rules/FacilitySystem.h"
#include "sdk/PlatformServices.h"
#include "support/game/FakeAttribution.h"
#include "support/game/FakeWallClock.h"
#include "support/game/RecordingAnalyticsSink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// The line break is not part of an entry, and a break at the end of the file adds no empty entry.
// A file that cannot be opened gives an empty list, so a missing log shows up as a failed
// comparison.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

TEST(VsAnalyticsPropTest, EveryKindKeepsItsKindWhateverItsSignInBothBackEndsAndAsText) {
    // The double -1.0 is the telling case: its text is "-1", just like that of the integer -1, so
    // only the comparison in the sink can show that it stayed a double.
    const std::vector<std::pair<VsParameter, std::string>> cases = {
        {{"i5", 5}, "5"},    {{"i0", 0}, "0"},      {{"im1", -1}, "-1"},   {{"im7", -7}, "-7"},
        {{"d", 2.5}, "2.5"}, {{"dm1", -1.0}, "-1"}, {{"s", "abc"}, "abc"}, {{"noads_time", -1}, "-1"},
    };
    eng::ScopedDataFolder folder;
    // The sink and the attribution are declared before the engine that is handed their addresses,
    // so they are destroyed after it.
    gametest::RecordingAnalyticsSink sink;
    gametest::FakeAttribution attribution;
    eng::Engine engine;
    sdk::PlatformServices& platform = engine.Service<sdk::PlatformServices>();
    platform.AddAnalyticsSink(&sink);
    platform.SetAttribution(&attribution);
    std::vector<VsParameter> params;
    for (const auto& [param, text] : cases) {
        params.push_back(param);
    }
    VsAnalyticsProp::AllEvent("kinds", params);

    ASSERT_EQ(sink.Events().size(), 1u);
    EXPECT_EQ(sink.Events()[0].parameters, params); // kind and value as sent
    ASSERT_EQ(attribution.events.size(), 1u);
    ASSERT_TRUE(attribution.events[0].values.has_value());
    // The loop below indexes the values by the position of the case, so the sizes have to match
    // before it runs.
    ASSERT_EQ(attribution.events[0].values->size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first.key);
        EXPECT_EQ(cases[i].first.GetValueString(), cases[i].second);
        EXPECT_EQ((*attribution.events[0].values)[i], std::make_pair(cases[i].first.key, cases[i].second));
    }
    // Without parameters the attribution event carries none at all.
    VsAnalyticsProp::AllEvent("install");
    EXPECT_FALSE(attribution.events.back().values.has_value());
}

TEST(VsAnalyticsPropTest, EventsReachTheBackEndsInOrderAndAreAppendedAsJsonLinesToTheDataFolder) {
    eng::ScopedDataFolder folder;
    // A fixed clock makes the "utc" field predictable, so whole lines can be compared below.
    gametest::FakeWallClock clock(eng::DateTime(2026, 12, 26, 10, 42, 38));
    gametest::RecordingAnalyticsSink sink;
    {
        // The engine lives only inside this block. It is gone before the files are read, so the
        // comparison does not depend on when the lines are written out.
        eng::Engine engine;
        sdk::PlatformServices& platform = engine.Service<sdk::PlatformServices>();
        platform.SetWallClock(&clock);
        platform.AddAnalyticsSink(&sink);

        VsAnalyticsProp::AllEvent("launch", {{"chapter", 3}, {"ratio", 0.5}, {"who", "a \"b\""}});
        // "count" is given twice on purpose, first as a text and then as a number. The JSON line
        // lists parameters as pairs, so it can hold both, whereas the attribution log keeps one
        // value per key.
        VsAnalyticsProp::AllEvent(IngameEventType::None, "heart_beat", {{"count", std::string("1")}, {"count", 2}});
        // The capture starts here so that the one warning counted comes from the event without a
        // name. That event must not reach the sink, which still lists two names.
        eng::ScopedLogCapture log;
        VsAnalyticsProp::AllEvent("", {});
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
        EXPECT_EQ(sink.Names(), (std::vector<std::string>{"launch", "heart_beat"}));
    }
    EXPECT_EQ(
        Lines(folder.Path() / "analytics.jsonl"),
        (std::vector<std::string>{
            R"({"utc":"2026-12-26 10:42:38","event":"launch","type":0,"params":[["chapter",3],["ratio",0.5],["who","a \"b\""]]})",
            R"({"utc":"2026-12-26 10:42:38","event":"heart_beat","type":0,"params":[["count","1"],["count",2]]})"}));
    // The desktop attribution keeps its own log beside it; a key given twice keeps its last value there.
    const std::vector<std::string> attribution = Lines(folder.Path() / "attribution.jsonl");
    // Entry 1 is read next, so a shorter log has to stop the test here.
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_NE(attribution[1].find(R"("event":"heart_beat","values":{"count":"2"})"), std::string::npos)
        << attribution[1];
}

// The attribution back end says which event it sent, by its whole name, however long.
TEST(VsAnalyticsPropTest, EachAttributionEventSentIsLoggedByItsWholeName) {
    eng::ScopedDataFolder folder;
    eng::Engine engine;
    for (const std::string& name :
         {std::string("launch"), std::string(84, 'a'), std::string(85, 'b'), std::string(300, 'c')}) {
        SCOPED_TRACE(name.size());
        eng::ScopedLogCapture log;
        VsAnalyticsProp::AllEvent(name, {{"n", 1}});
        int exact = 0;
        for (const eng::LogEntry& entry : log.Entries()) {
            // The whole message is compared: a shortened name would count 0 and a line logged
            // twice would count 2, and both fail the check for exactly 1.
            exact += entry.level == eng::LogLevel::Info && entry.message == "sendEvent = " + name ? 1 : 0;
        }
        EXPECT_EQ(exact, 1);
    }
}

TEST(VsAnalyticsPropTest, AttributionTextsKeepTheOrderAndALaterValueOfAKey) {
    using Values = sdk::AttributionValues;
    struct Case {
        const char* what;
        std::vector<VsParameter> parameters;
        Values values;
    };
    const Case cases[] = {
        {"kinds as texts, in order",
         {{"chapter", 3}, {"ratio", 2.5}, {"who", "x"}, {"lv", -1}},
         Values{{"chapter", "3"}, {"ratio", "2.5"}, {"who", "x"}, {"lv", "-1"}}},
        {"a key given again keeps its first place", {{"a", 1}, {"b", 2}, {"a", 3}}, Values{{"a", "3"}, {"b", "2"}}},
        // Same length and ends: told apart by what lies between.
        {"look-alike keys stay apart",
         {{"merge_mission", 1}, {"merge_spawner", "2"}, {"merge_mission", 4}},
         Values{{"merge_mission", "4"}, {"merge_spawner", "2"}}},
        {"look-alikes of one length and ends",
         {{"axb", 1}, {"ayb", 2}, {"azb", 3}, {"ayb", 5}},
         Values{{"axb", "1"}, {"ayb", "5"}, {"azb", "3"}}},
        {"an empty key is a key", {{"", 1}, {"", 2}}, Values{{"", "2"}}},
        {"nothing", {}, Values{}},
    };
    // In the case a=1, b=2, a=3 the last value overwrites the first in its place instead of going
    // behind b, which gives a=3, b=2. The values are an ordered list, so a wrong order fails the
    // comparison just as a wrong text does.
    for (const Case& c : cases) {
        EXPECT_EQ(VsAppsflyerProp::ToValues(c.parameters), c.values) << c.what;
    }
}

TEST(VsAnalyticsPropTest, WithoutAnEngineAnEventIsDroppedWithALogLine) {
    eng::ScopedLogCapture log;
    VsAnalyticsProp::AllEvent("launch");
    // The event above had to get by without the state that Current() gives, because that is null
    // when no engine is alive. The log line is what remains of the event.
    EXPECT_EQ(VsAnalyticsProp::Current(), nullptr);
    EXPECT_EQ(log.Count("dropped"), 1);
}

// Gives the start-up tests a suite of their own on the shared fixture, whose fake app check and
// attribution let a test decide when those services answer.
class AnalyticsStartTest : public platformtest::PlatformFixture {};

TEST_F(AnalyticsStartTest, EventsRaisedBeforeEachServiceIsUpArriveOnceInOrder) {
    // With the receiver present, the attribution service counts as started only after a successful
    // response. Without it the service takes events at once, and there would be no waiting to
    // test.
    AddConversionReceiver();
    Plugin().Init();
    VsAnalyticsProp::AllEvent("first", {{"n", 1}});
    VsAnalyticsProp::AllEvent("second");
    Drain(); // the ad start finishes, the attribution start waits for its answer
    VsAnalyticsProp::AllEvent("third");
    EXPECT_TRUE(analytics.Names().empty());
    EXPECT_TRUE(attribution.events.empty());

    // The two back ends open separately: this answer releases the analytics events after the next
    // Drain, while the attribution events go on waiting for their own response.
    appCheck.Answer();
    EXPECT_TRUE(analytics.Names().empty()); // the answer is handled on the main thread
    Drain();
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(attribution.events.empty());

    // A 500 leaves the three events waiting and a 200 opens the way. The second 200, given after
    // the fourth event, checks that a repeated success does not send anything twice.
    attribution.Respond(500);
    EXPECT_TRUE(attribution.events.empty());
    attribution.Respond(200);
    VsAnalyticsProp::AllEvent("fourth");
    attribution.Respond(200);
    Drain();
    EXPECT_EQ(attribution.Names(), (std::vector<std::string>{"first", "second", "third", "fourth"}));
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"first", "second", "third", "fourth"}));
    EXPECT_EQ(attribution.Value("first", "n"), "1");
}

TEST_F(AnalyticsStartTest, AFailedAppCheckKeepsItsEventsWaiting) {
    // Set before Answer() is called, since this is the status the answer is meant to report.
    appCheck.status = sdk::AppServices::Status::UnavailableOther;
    Plugin().Init();
    VsAnalyticsProp::AllEvent("first");
    eng::ScopedLogCapture log;
    appCheck.Answer();
    Drain();
    EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableOther"), 1);
    EXPECT_FALSE(Plugin().IsInitFirebase());
    EXPECT_TRUE(analytics.Names().empty());
    // The event is neither sent nor dropped: it still sits in the queue of the sink after the
    // failure.
    EXPECT_EQ(VsAnalyticsProp::Current()->FirebaseSink().QueuedCount(), 1u);
}

// An action given while the network starts is kept and runs once it is up, in order; one given after runs at
// once.
TEST_F(AnalyticsStartTest, AnActionGivenDuringTheStartRunsOnceItIsUpAndOneGivenAfterAtOnce) {
    int during = 0;
    int first = 0;
    int after = 0;
    Plugin().InitAdx([&first] { ++first; });
    // Records the order as well as the run: 0 means not run yet, 1 means run after the first
    // action had run exactly once, and -1 means run at any other moment.
    Plugin().InitAdx([&during, &first] { during = first == 1 ? 1 : -1; });
    EXPECT_FALSE(Plugin().IsAdxReady());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(during, 0);
    Drain();
    EXPECT_TRUE(Plugin().IsAdxReady());
    // Two calls were made before the network was up, yet it is started once; the second call only
    // adds its action.
    EXPECT_EQ(ads.starts, 1);
    // No Drain stands between this call and its check, so the action has to run inside the call.
    // The Drain after it shows that none of the three actions runs a second time.
    Plugin().InitAdx([&after] { ++after; });
    EXPECT_EQ(after, 1);
    Drain();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(during, 1) << "runs once the network is up, after the action given before it";
    EXPECT_EQ(after, 1);
    EXPECT_EQ(attribution.starts, 1);
    // Without the receiver object the attribution service takes events at once.
    EXPECT_TRUE(Plugin().IsInitAppsflyer);
    EXPECT_EQ(attribution.started.devKey, "Qk7rTmZp2XwLc9NvHd4sYa");
    EXPECT_EQ(attribution.started.inviteTemplateId, "Xq7b");
}

// Keeps order and repeats, so a comparison with kBaseKeys pins the order of the parameters and not
// just their presence.
std::vector<std::string> Keys(const std::vector<VsParameter>& params) {
    std::vector<std::string> out;
    for (const VsParameter& p : params) {
        out.push_back(p.key);
    }
    return out;
}

// The order matters: the next test reads parameters by position, with chapter at 0, main_bld_lv at
// 2, gem at 3 and can at 4.
const std::vector<std::string> kBaseKeys = {"chapter",    "main_bld",      "main_bld_lv",   "gem",
                                            "can",        "manager_stage", "merge_mission", "merge_spawner",
                                            "noads_time", "battle_time",   "sniper_stage"};

TEST_F(AnalyticsStartTest, TheElevenBaseKeysLateInTheGame) {
    Data().Cash.SetValue(4321);
    // This amount has 21 digits and an int64_t holds at most 19, so "can" has to travel as text to
    // arrive without loss, unlike "gem", which stays a number.
    Data()
        .CurMode->StageData.CurrencySlot(ConfigEnums::CurrencyID::Meat)
        .SetValue(eng::BigInteger::Parse("123456789012345678901"));
    const std::vector<VsParameter> base = VsAnalyticsProp::GetBaseParam(false);
    EXPECT_EQ(Keys(base), kBaseKeys);
    EXPECT_EQ(base[3], VsParameter("gem", 4321));
    EXPECT_EQ(base[4], VsParameter("can", "123456789012345678901"));
    EXPECT_TRUE(std::holds_alternative<int64_t>(base[0].value));
    EXPECT_TRUE(std::holds_alternative<std::string>(base[2].value));
    // With the flag set the list is empty even though the save is loaded.
    EXPECT_TRUE(VsAnalyticsProp::GetBaseParam(true).empty());
}

// Meant for keys whose value is a text: std::get throws if the key is found with a number. The
// marker for an absent key cannot be mistaken for a summary.
std::string Text(const std::vector<VsParameter>& params, const std::string& key) {
    for (const VsParameter& p : params) {
        if (p.key == key) {
            return std::get<std::string>(p.value);
        }
    }
    return "(missing)";
}

// The figure at position i of a summary joined with ",".
std::string FigureAt(const std::string& summary, std::size_t i) {
    // Each round moves start just past the next comma. For "1,4,2,1" and i = 2 it goes from 0 to 2
    // to 4, and the result is "2".
    std::size_t start = 0;
    for (std::size_t n = 0; n < i; ++n) {
        start = summary.find(',', start);
        if (start == std::string::npos) {
            return "(missing)";
        }
        ++start;
    }
    // Behind the last figure there is no comma, so find gives npos. The length is then larger than
    // what is left, and substr stops at the end of the text.
    return summary.substr(start, summary.find(',', start) - start);
}

// The save summaries are kept between events, so each change to what they read must show in the next event.
TEST_F(AnalyticsStartTest, TheSaveSummariesOfAnEventFollowEveryChangeSinceTheLastOne) {
    MergeData& merge = Data().CurMode->StageData.Mergedata;
    // Hands out a reference, so setFacility writes into the data the summaries are built from and
    // not into a copy.
    auto facility = [this](int idx) -> FacilityData& { return *root->FacilitySystem().GetFacilityData(idx); };
    auto setFacility = [&facility](int idx, int rank, int level) {
        facility(idx).Rank = rank;
        facility(idx).Level = level;
    };
    // Facilities are summarised in table order (idx 1, 2, ...), rank then level.
    const auto facilityTwo = [](const std::string& text) { return FigureAt(text, 2) + "," + FigureAt(text, 3); };
    // Each facility takes two figures, so number n has its rank at 2 * (n - 1) and its level one
    // further on. For facility 2 that is 2 and 3, the pair facilityTwo joins.
    const auto creaturesLevel = [](const std::string& text) {
        return FigureAt(text, 2 * (static_cast<int>(FacilitySystem::FacilityType::Creatures) - 1) + 1);
    };
    const auto whole = [](const std::string& text) { return text; };
    // One change to the save: before sets the starting state, change alters it, and read cuts the
    // figure of interest out of the text found under key. before runs a second time to undo the
    // change, so it has to set everything that change touches.
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> change;
        std::string key;
        std::function<std::string(const std::string&)> read;
        std::string expected; // empty: only different from before
    };
    const std::vector<Case> cases = {
        {"a facility levels up", [&] { setFacility(2, 1, 3); }, [&] { setFacility(2, 1, 4); }, "main_bld_lv",
         facilityTwo, "1,4"},
        {"a facility ranks up", [&] { setFacility(2, 1, 5); }, [&] { setFacility(2, 2, 1); }, "main_bld_lv",
         facilityTwo, "2,1"},
        {"the merge level the Creatures report", [&] { merge.Level.SetValue(3); }, [&] { merge.Level.SetValue(7); },
         "main_bld_lv", creaturesLevel, "7"},
        {"a spawner merged up on the board", [&] { merge.Tiledatas.GetOrAdd(0).Itemidx = 20; },
         [&] { merge.Tiledatas.GetOrAdd(0).Itemidx = 21; }, "merge_spawner", whole, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        // This call builds the summary that may be kept. If the change below went unnoticed, the
        // next call would return this same text.
        const std::string first = c.read(Text(VsAnalyticsProp::GetBaseParam(false), c.key));
        c.change();
        const std::string next = c.read(Text(VsAnalyticsProp::GetBaseParam(false), c.key));
        EXPECT_NE(next, first);
        if (!c.expected.empty()) {
            EXPECT_EQ(next, c.expected);
        }
        // And back: the first text again, not whatever was kept last.
        c.before();
        EXPECT_EQ(c.read(Text(VsAnalyticsProp::GetBaseParam(false), c.key)), first);
    }
}

// The events of a batch share one build of the base parameters, yet each shows what changed since the one
// before, and the last list, in both back ends, is the one a build from scratch gives: extra parameters after
// it, a key given again replacing its base text in the attribution back end.
TEST_F(AnalyticsStartTest, EachEventOfABatchShowsTheBaseValuesChangedSinceTheOneBefore) {
    StageData& stage = Data().CurMode->StageData;
    // Brings both kinds of value to text, so that numbers such as "gem" and texts such as "can"
    // can share one expected column.
    const auto figure = [](const VsParameter::Value& v) {
        return std::holds_alternative<int64_t>(v) ? std::to_string(std::get<int64_t>(v)) : std::get<std::string>(v);
    };
    const auto creaturesLevel = [](const VsParameter::Value& v) {
        return FigureAt(std::get<std::string>(v),
                        2 * (static_cast<int>(FacilitySystem::FacilityType::Creatures) - 1) + 1);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string key;
        std::function<std::string(const VsParameter::Value&)> read;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"gems", [&] { Data().Cash.SetValue(987); }, "gem", figure, "987"},
        {"Meat",
         [&] {
             stage.CurrencySlot(ConfigEnums::CurrencyID::Meat).SetValue(eng::BigInteger::Parse("55555555555555555555"));
         },
         "can", figure, "55555555555555555555"},
        {"the chapter", [&] { stage.Missiondata.Chapter.SetValue(4); }, "chapter", figure, "4"},
        {"the merge mission", [&] { stage.Mergedata.Mergemissiondata.Missionidx.SetValue(12); }, "merge_mission",
         figure, "12"},
        {"the battle stage", [&] { stage.Battledata.Stage = 9; }, "manager_stage", figure, "9"},
        {"the sniper stage", [&] { Data().Sniperdata.Stage = 6; }, "sniper_stage", figure, "6"},
        {"the merge level the Creatures report", [&] { stage.Mergedata.Level.SetValue(7); }, "main_bld_lv",
         creaturesLevel, "7"},
    };
    // The save is not reset between cases, so gem is still 987 when the chapter changes. This
    // works because each case changes a key of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the analytics events are cleared. The attribution events pile up over the cases,
        // which is why their last entry is the one checked below.
        analytics.ClearEvents();
        // "merge_spawner" is a base key as well. The analytics sink therefore gets it twice, while
        // the attribution gets it once, with "x" in the place of the base text.
        const std::vector<VsParameter> extra = {{"idx", 1}, {"merge_spawner", "x"}};
        {
            // The batch lasts as long as this object. The block ends it before the list to compare
            // with is built, so that list does not come from the shared build.
            const VsAnalyticsProp::BaseParamBatch batch;
            VsAnalyticsProp::AllEvent("before", VsAnalyticsProp::GetBaseParam());
            c.change();
            VsAnalyticsProp::AllEventWithBase("after", extra);
        }
        const std::vector<gametest::SentEvent> sent = analytics.Events();
        ASSERT_EQ(sent.size(), 2u);
        // Takes the first match, which is the base value, because the extra parameters stand
        // behind the base ones.
        const auto value = [&c](const gametest::SentEvent& e) {
            for (const VsParameter& p : e.parameters) {
                if (p.key == c.key) {
                    return p.value;
                }
            }
            return VsParameter::Value(std::string("(missing)"));
        };
        // The value must differ before the change; otherwise a stale list would pass the check
        // that follows.
        EXPECT_NE(c.read(value(sent[0])), c.expected);
        EXPECT_EQ(c.read(value(sent[1])), c.expected);
        std::vector<VsParameter> whole = VsAnalyticsProp::GetBaseParam();
        whole.insert(whole.end(), extra.begin(), extra.end());
        // Compares the complete list, so a change that disturbed some other base value within the
        // batch would be noticed too.
        EXPECT_EQ(sent[1].parameters, whole);
        ASSERT_FALSE(attribution.events.empty());
        EXPECT_EQ(attribution.events.back().name, "after");
        EXPECT_EQ(attribution.events.back().values, VsAppsflyerProp::ToValues(whole));
    }
}

TEST(VsAnalyticsBaseTest, BeforeTheSaveLoadsEveryBaseKeyReadsZeroOrEmptyText) {
    eng::ScopedDataFolder folder;
    eng::Engine engine;
    Tables::CreateNow();
    GameRoot* root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    // The root exists but no frame has been run. The test needs this state without a current mode,
    // so it stops here if one is already set.
    ASSERT_EQ(root->UserData().CurMode, nullptr);
    const std::vector<VsParameter> base = VsAnalyticsProp::GetBaseParam(false);
    EXPECT_EQ(Keys(base), kBaseKeys);
    for (const VsParameter& p : base) {
        SCOPED_TRACE(p.key);
        // Comparing variants compares the kind first: the number 0 and the empty text pass, while
        // the text "0" would fail.
        EXPECT_TRUE(p.value == VsParameter::Value(int64_t{0}) || p.value == VsParameter::Value(std::string()));
    }
}

} // namespace
