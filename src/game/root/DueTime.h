#pragma once

#include "engine/base/DateTime.h"

// The timers that run on the game clock keep absolute due times in the save. A clock that moved back, or a save
// written under a clock far ahead, would stretch a wait past its own length; this puts such a due time back.
class DueTime {
public:
    // due at most periodSeconds after TimeSystem::GetCurTime(). True when it had to move; the empty date and a
    // negative or NaN period leave it alone.
    static bool Bound(eng::DateTime& due, double periodSeconds);
};
