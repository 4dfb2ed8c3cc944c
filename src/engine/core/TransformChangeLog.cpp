#include "engine/core/TransformChangeLog.h"

#include "engine/core/Transform.h"

#include <utility>

namespace eng {

TransformChangeLog::TransformChangeLog() : takenAt_(Transform::StampClock()) {}

bool TransformChangeLog::Take(std::vector<Ref<Transform>>& out, size_t limit) {
    const bool complete = !overflowed_;
    out.swap(changed_);
    changed_.clear();
    takenAt_ = Transform::StampClock();
    limit_ = limit;
    overflowed_ = false;
    return complete;
}

} // namespace eng
