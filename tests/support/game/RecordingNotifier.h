/*
 * Stands in for a notifier by storing each request in call order instead of showing anything. A
 * push id scheduled twice is kept twice, and OfPush returns copies of both.
 */
#pragma once

#include "sdk/Notifier.h"

#include <string>
#include <vector>

namespace gametest {

// A notifier that keeps the notifications scheduled since the last cancel.
class RecordingNotifier final : public sdk::Notifier {
public:
    struct Scheduled {
        int pushId = 0;
        double delaySeconds = 0;
        std::string title;
        std::string text;
    };

    void Init() override { ++inits; }
    void Schedule(int pushId, double delaySeconds, const std::string& title, const std::string& text) override {
        scheduled.push_back({pushId, delaySeconds, title, text});
    }
    // Only the pending list is emptied; the counters run on, so a test can still tell how often a
    // cancel came.
    void CancelAll() override {
        ++cancels;
        scheduled.clear();
    }

    std::vector<Scheduled> OfPush(int pushId) const {
        std::vector<Scheduled> out;
        for (const Scheduled& s : scheduled) {
            if (s.pushId == pushId) {
                out.push_back(s);
            }
        }
        return out;
    }

    int inits = 0;
    int cancels = 0;
    std::vector<Scheduled> scheduled;
};

} // namespace gametest
