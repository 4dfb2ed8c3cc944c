#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Transform;

// The transforms whose local values or parent changed since their reader last took the list, each listed
// once, for a cache of many objects' world poses that refreshes only what moved (the objects in the subtrees
// of the transforms it is handed) instead of climbing every object's parent chain. A transform made after
// the last take is never listed: nothing can have kept its pose, and whatever was kept below it got there by
// a change of its own. Past the reader's limit the list gives up, and the reader refreshes everything.
// One reader: the service that created the log.
class TransformChangeLog : public EngineService {
public:
    TransformChangeLog();
    ~TransformChangeLog() override;
    TransformChangeLog(const TransformChangeLog&) = delete;
    TransformChangeLog& operator=(const TransformChangeLog&) = delete;

    // Whether a transform with this change stamp may be wanted by some engine's log: not when no engine keeps
    // one, nor when it changed since every log's last take (listed already, or made after). Transforms ask
    // before looking for their engine's log, so a change costs a compare where nothing is wanted.
    static bool MayNote(uint64_t stamp) { return live_ > 0 && stamp <= latestTake_; }
    // A transform about to change, with the change stamp it has until then, to the current engine's log when
    // one may want it; a compare where none does.
    static void NoteChange(Transform& transform, uint64_t stampBefore) {
        if (MayNote(stampBefore)) {
            NoteInCurrentEngine(transform, stampBefore);
        }
    }

    // A transform about to change, with the change stamp it has until then.
    void Note(Transform& transform, uint64_t stampBefore) {
        if (stampBefore > takenAt_ || overflowed_) {
            return; // listed since the last take, or given up
        }
        if (changed_.size() >= limit_) {
            overflowed_ = true;
            changed_.clear();
            return;
        }
        changed_.emplace_back(&transform);
    }

    // Hands the list over (swapped into out, which should come empty) and starts a new one that holds at most
    // limit entries. False when the list gave up: everything may have moved.
    bool Take(std::vector<Ref<Transform>>& out, size_t limit);

private:
    static void NoteInCurrentEngine(Transform& transform, uint64_t stampBefore);

    // Over every engine's log (main thread only), like the transforms' change clock.
    static inline int live_ = 0;
    static inline uint64_t latestTake_ = 0;

    std::vector<Ref<Transform>> changed_;
    uint64_t takenAt_ = 0;
    size_t limit_ = 1024;
    bool overflowed_ = false;
};

} // namespace eng
