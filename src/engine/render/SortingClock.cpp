#include "engine/render/SortingClock.h"

namespace eng {
namespace {
// Only ever counts up; nothing but whether it moved matters, so one clock serves every engine.
uint64_t sortingChanges = 0;
} // namespace

uint64_t SortingChangeCount() {
    return sortingChanges;
}

void NoteSortingChange() {
    ++sortingChanges;
}

} // namespace eng
