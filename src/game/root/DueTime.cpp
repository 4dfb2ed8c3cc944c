/*
 * Caps a due time at the current game time plus its period; a due time already within that is left
 * unchanged.
 */
#include "game/root/DueTime.h"

#include "game/root/TimeSystem.h"

// The negated comparison also catches NaN, for which every ordering test is false.
bool DueTime::Bound(eng::DateTime& due, double periodSeconds) {
    if (due == eng::DateTime::MinValue() || !(periodSeconds >= 0)) {
        return false;
    }
    const eng::DateTime latest = TimeSystem::GetCurTime().AddSeconds(periodSeconds);
    if (due <= latest) {
        return false;
    }
    due = latest;
    return true;
}
