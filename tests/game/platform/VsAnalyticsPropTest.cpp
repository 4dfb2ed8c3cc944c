#include "game/platform/VsAnalyticsProp.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformTestSupport.h"
#include "sdk/PlatformServices.h"
#include "support/game/FakeWallClock.h"
#include "support/game/RecordingAnalyticsSink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

TEST(VsAnalyticsPropTest, EventsReachTheBackEndsInOrderAndAreAppendedAsJsonLinesToTheDataFolder) {
    eng::ScopedDataFolder folder;
    gametest::FakeWallClock clock(eng::DateTime(2026, 12, 26, 10, 42, 38));
    gametest::RecordingAnalyticsSink sink;
    {
        eng::Engine engine;
        sdk::PlatformServices& platform = engine.Service<sdk::PlatformServices>();
        platform.SetWallClock(&clock);
        platform.AddAnalyticsSink(&sink);

        VsAnalyticsProp::AllEvent("launch", {{"chapter", 3}, {"ratio", 0.5}, {"who", "a \"b\""}});
        VsAnalyticsProp::AllEvent(IngameEventType::None, "heart_beat", {{"count", std::string("1")}, {"count", 2}});
        eng::ScopedLogCapture log;
        VsAnalyticsProp::AllEvent("", {});
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);

        const std::vector<gametest::SentEvent> events = sink.Events();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(sink.Names(), (std::vector<std::string>{"launch", "heart_beat"}));
        EXPECT_EQ(events[1].parameters, (std::vector<VsParameter>{{"count", "1"}, {"count", 2}}));
    }
    EXPECT_EQ(
        Lines(folder.Path() / "analytics.jsonl"),
        (std::vector<std::string>{
            R"({"utc":"2026-12-26 10:42:38","event":"launch","type":0,"params":[["chapter",3],["ratio",0.5],["who","a \"b\""]]})",
            R"({"utc":"2026-12-26 10:42:38","event":"heart_beat","type":0,"params":[["count","1"],["count",2]]})"}));
}

TEST(VsAnalyticsPropTest, WithoutAnEngineAnEventIsDroppedWithALogLine) {
    eng::ScopedLogCapture log;
    VsAnalyticsProp::AllEvent("launch");
    EXPECT_EQ(VsAnalyticsProp::Current(), nullptr);
    EXPECT_EQ(log.Count("dropped"), 1);
}

} // namespace
