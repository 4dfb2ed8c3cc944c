/*
 * Ties the shared scheduler state to the engine current at construction, routes two frame phases
 * into it and detaches it on destruction.
 */
#include "engine/reactive/ReactiveScheduler.h"

namespace eng {

ReactiveScheduler::ReactiveScheduler() : state_(std::make_shared<detail::SchedulerState>(Engine::Current())) {}

ReactiveScheduler::~ReactiveScheduler() {
    state_->Detach();
}

void ReactiveScheduler::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        state_->RunPosted();
    } else if (phase == FramePhase::Tweens) {
        state_->RunTicks();
    }
}

} // namespace eng
