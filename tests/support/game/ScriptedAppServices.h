#pragma once

#include "sdk/AppServices.h"

#include <functional>
#include <utility>

namespace gametest {

// An app-services check that answers when the test says (Answer), or at once when answerAtOnce is set.
class ScriptedAppServices final : public sdk::AppServices {
public:
    bool answerAtOnce = true;
    Status status = Status::Available;

    void CheckDependencies(std::function<void(Status)> done) override {
        pending_ = std::move(done);
        if (answerAtOnce) {
            Answer();
        }
    }
    void Answer() {
        if (auto done = std::move(pending_)) {
            pending_ = nullptr;
            done(status);
        }
    }

private:
    std::function<void(Status)> pending_;
};

} // namespace gametest
