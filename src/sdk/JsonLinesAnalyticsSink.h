#pragma once

#include "sdk/AnalyticsSink.h"
#include "sdk/DataFileWriter.h"

#include <string>

namespace sdk {

// The desktop analytics back end: appends every event as one JSON line to a file in the data folder,
//   {"utc":"2026-12-26 10:42:38","event":"launch","type":0,"params":[["chapter",1],["gem",0]]}
// Parameters are pairs in the order sent (keys may repeat). Send only queues the event: a writer thread
// formats and appends it, in the order sent, so the frame never waits for the disk. Flush, and the end of
// the sink, wait until every event sent is in the file. A file that can't be written loses the line and says
// so once.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    static constexpr const char* kDefaultFileName = "analytics.jsonl";

    explicit JsonLinesAnalyticsSink(std::string fileName = kDefaultFileName);

    void Send(const AnalyticsEvent& event) override;
    // Returns once every event sent so far is appended (or failed).
    void Flush() { writer_.Flush(); }

    // The line Send appends for an event (without the newline).
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    std::string fileName_;
    DataFileWriter<AnalyticsEvent> writer_;
};

} // namespace sdk
