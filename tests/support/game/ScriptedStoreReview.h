#pragma once

#include "sdk/StoreReview.h"

#include <functional>

namespace gametest {

// A store review that answers as a test says: whether a ticket comes, and whether the flow fails. Counts what
// was asked.
class ScriptedStoreReview final : public sdk::StoreReview {
public:
    void RequestReviewFlow(std::function<void(bool ok)> done) override {
        ++requests;
        if (done) {
            done(hasFlow);
        }
    }
    void LaunchReviewFlow(std::function<void(bool ok)> done) override {
        ++launches;
        if (done) {
            done(!flowFails);
        }
    }
    bool hasFlow = true;
    bool flowFails = false;
    int requests = 0;
    int launches = 0;
};

} // namespace gametest
