/*
 * Passes a changed transform to the current engine's log, if it keeps one, and hands the collected
 * list to its reader. Each take moves the starting point to the clock's present value, so a
 * transform can be listed again at its next change.
 */
#include "engine/core/TransformChangeLog.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>

namespace eng {

TransformChangeLog::TransformChangeLog() : takenAt_(Transform::StampClock()) {
    ++live_;
    latestTake_ = std::max(latestTake_, takenAt_);
}

TransformChangeLog::~TransformChangeLog() {
    --live_;
}

void TransformChangeLog::NoteInCurrentEngine(Transform& transform, uint64_t stampBefore) {
    if (Engine* engine = Engine::Current()) {
        if (auto* log = engine->FindService<TransformChangeLog>()) {
            log->Note(transform, stampBefore);
        }
    }
}

bool TransformChangeLog::Take(std::vector<Ref<Transform>>& out, size_t limit) {
    const bool complete = !overflowed_;
    // The caller's old storage comes back for the next list, so its capacity is reused.
    out.swap(changed_);
    changed_.clear();
    takenAt_ = Transform::StampClock();
    // Raised with each take, or MayNote would turn away changes this log now wants.
    latestTake_ = std::max(latestTake_, takenAt_);
    limit_ = limit;
    overflowed_ = false;
    return complete;
}

} // namespace eng
