/*
 * Turns the game root's progress into a state that leaves Running at most once. After that, Check
 * returns the stored answer.
 */
#include "app/StartUpWatch.h"

#include "app/ProblemLog.h"
#include "game/root/GameRoot.h"

#include <algorithm>
#include <utility>
#include <vector>

StartUpWatch::State StartUpWatch::Check(double now) {
    if (state_ != State::Running) {
        return state_;
    }
    // Completion is tested before the limit, so a start-up found complete at 121 s still counts as
    // complete.
    if (GameRoot::LoadComplete()) {
        state_ = State::Complete;
        seconds_ = now - start_;
    } else if (const GameRoot* root = GameRoot::Instance(); root != nullptr && root->VersionGateHolds()) {
        // The hold is logged in the frame that finds it, which is the one just run.
        Stop("the version check holds it: " + problems_.Last());
    } else if (now - start_ > kLimitSeconds) {
        const std::vector<std::string>& trace = GameRoot::BootTrace();
        const std::string problem = problems_.Last();
        // The last boot step and the last logged problem together show where it hung.
        Stop("still not done after " + std::to_string(static_cast<int>(kLimitSeconds)) + " s, at \"" +
             (trace.empty() ? std::string("before the game root") : trace.back()) + "\"" +
             (problem.empty() ? std::string() : "; last problem: " + problem));
    }
    return state_;
}

void StartUpWatch::Stop(std::string reason) {
    // Logged text may hold line breaks, and the reason must stay on one line.
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    state_ = State::Stopped;
    reason_ = std::move(reason);
}
