/*
 * Sends events through the analytics sink and the desktop attribution writer into temporary data
 * folders, then reads the files back line by line. Expected analytics lines come from Line(n),
 * which must match what the sink writes for Event(n), so the two change together. A file is read
 * only after a Flush or after the writer has gone out of scope, since those are the points at
 * which queued lines must be on disk. The data folder override is shared by the whole process, so
 * a test that sets it by hand clears it again.
 */
#include "sdk/Attribution.h"
#include "sdk/JsonLinesAnalyticsSink.h"

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A file that can't be opened gives an empty vector, so a missing file shows up as a mismatch in
// the caller's comparison.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

sdk::AnalyticsEvent Event(int n) {
    sdk::AnalyticsEvent e;
    e.name = "e";
    e.parameters = {{"n", static_cast<int64_t>(n)}};
    e.utc = eng::DateTime(2026, 12, 30, 8, 0, 0);
    return e;
}

std::string Line(int n) {
    // Compared as a whole line, so key order, spacing and time format are checked too. Line(7)
    // ends in "params":[["n",7]]}.
    return R"({"utc":"2026-12-30 08:00:00","event":"e","type":0,"params":[["n",)" + std::to_string(n) + "]]}";
}

// Events sent in a burst reach the file in order, all of them, whether the sink flushes or simply ends (the
// quit).
TEST(DataFileWriterTest, EveryEventSentReachesTheFileInOrderAtAFlushAndAtTheEnd) {
    constexpr int kEvents = 3000;
    std::vector<std::string> expected;
    for (int i = 0; i < kEvents; ++i) {
        expected.push_back(Line(i));
    }
    for (const bool flush : {true, false}) {
        SCOPED_TRACE(flush ? "flushed" : "ended");
        eng::ScopedDataFolder folder;
        {
            sdk::JsonLinesAnalyticsSink sink;
            for (int i = 0; i < kEvents; ++i) {
                sink.Send(Event(i));
            }
            if (flush) {
                sink.Flush();
                EXPECT_EQ(Lines(folder.Path() / "analytics.jsonl"), expected);
                // Shows that the sink still takes events after a flush. This one has only the
                // sink's end to bring it to the file, so the flushed pass expects 3001 lines and
                // the other 3000.
                sink.Send(Event(kEvents));
            }
        }
        std::vector<std::string> all = expected;
        if (flush) {
            all.push_back(Line(kEvents));
        }
        EXPECT_EQ(Lines(folder.Path() / "analytics.jsonl"), all);
    }
}

// The data folder moving between events (a test's folder, a new player's) sends each to its own file.
TEST(DataFileWriterTest, EachEventGoesToTheDataFolderOfTheMomentItWasSent) {
    eng::TempDir first;
    eng::TempDir second;
    {
        sdk::JsonLinesAnalyticsSink sink;
        for (int i = 0; i < 6; ++i) {
            // Nothing is flushed between the switches, so a sink that looked up the folder when
            // writing, not when sending, could put a line in the wrong file. Even numbers go to
            // the first folder, odd ones to the second.
            eng::DataFolder::SetOverride(i % 2 == 0 ? first.Path() : second.Path());
            sink.Send(Event(i));
        }
        // Cleared while the sink is alive and may still hold queued events; these must keep the
        // folder they were sent under.
        eng::DataFolder::SetOverride({});
    }
    EXPECT_EQ(Lines(first.Path() / "analytics.jsonl"), (std::vector<std::string>{Line(0), Line(2), Line(4)}));
    EXPECT_EQ(Lines(second.Path() / "analytics.jsonl"), (std::vector<std::string>{Line(1), Line(3), Line(5)}));
}

// The folder is found once, so one removed between events (the player clearing it) must be made again by the
// writer rather than lose what follows.
TEST(DataFileWriterTest, AFolderRemovedBetweenEventsIsMadeAgainAndKeepsEveryLine) {
    eng::TempDir root;
    const std::filesystem::path folder = root.Path() / "data";
    eng::DataFolder::SetOverride(folder);
    eng::ScopedLogCapture log;
    {
        sdk::JsonLinesAnalyticsSink sink;
        sdk::DesktopAttribution attribution;
        for (int i = 0; i < 4; ++i) {
            sink.Send(Event(i));
            attribution.SendEvent("e", std::nullopt);
            sink.Flush();
            attribution.Flush();
            // Exactly one line each round: the earlier ones went with the folder, so a second line
            // would mean that something was written twice.
            EXPECT_EQ(Lines(folder / "analytics.jsonl"), (std::vector<std::string>{Line(i)})) << i;
            EXPECT_EQ(Lines(folder / sdk::DesktopAttribution::kEventsFile).size(), 1u) << i;
            // Comes after both flushes, so that no pending write races with the removal.
            std::filesystem::remove_all(folder);
        }
    }
    EXPECT_EQ(log.Count("[Analytics]"), 0);
    EXPECT_EQ(log.Count("[Attribution]"), 0);
    eng::DataFolder::SetOverride({});
}

TEST(DataFileWriterTest, AFileThatCantBeWrittenLosesItsLinesWithOneWarningAndNothingElse) {
    eng::ScopedDataFolder folder;
    // A folder where each log should be: nothing can append to it.
    std::filesystem::create_directory(folder.Path() / "analytics.jsonl");
    std::filesystem::create_directory(folder.Path() / sdk::DesktopAttribution::kEventsFile);
    eng::ScopedLogCapture log;
    {
        sdk::JsonLinesAnalyticsSink sink;
        sdk::DesktopAttribution attribution;
        for (int i = 0; i < 5; ++i) {
            sink.Send(Event(i));
            attribution.SendEvent("e", sdk::AttributionValues{{"n", std::to_string(i)}});
            sink.Flush();
            attribution.Flush();
        }
    }
    // Five events fail in each writer, but the warning is given once per writer, not once per
    // event or flush.
    EXPECT_EQ(log.Count("[Analytics]"), 1);
    EXPECT_EQ(log.Count("[Attribution]"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "analytics.jsonl"));
}

TEST(DataFileWriterTest, AttributionEventsKeepTheirOrderAndValuesOffTheFrame) {
    eng::ScopedDataFolder folder;
    {
        sdk::DesktopAttribution attribution;
        attribution.SendEvent("install", std::nullopt);
        attribution.SendEvent("buy", sdk::AttributionValues{{"af_revenue", "0.99"}, {"af_currency", "USD"}});
    }
    const std::vector<std::string> lines = Lines(folder.Path() / sdk::DesktopAttribution::kEventsFile);
    // Stops the test here if a line is missing, because the checks below index into the vector.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("event":"install","values":null)"), std::string::npos) << lines[0];
    // The values keep the order they were given in: af_revenue stands before af_currency, which a
    // container sorted by key would turn round.
    EXPECT_NE(lines[1].find(R"("event":"buy","values":{"af_revenue":"0.99","af_currency":"USD"})"), std::string::npos)
        << lines[1];
}

} // namespace
