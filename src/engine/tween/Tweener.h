#pragma once

#include "engine/tween/Tween.h"

namespace eng {

// A tween of one property over one duration (as opposed to a sequence): values, rotations, punches,
// shakes and jumps derive from it and only say how a point in time looks.
class Tweener : public Tween {
public:
    Tweener(TweenManager& manager, float duration);

protected:
    // time: seconds into the loop, already mirrored for the backward half of a yoyo; eased: the ease at
    // that time; loopOffset: how many whole changes an incremental loop has added so far.
    virtual void ApplyAt(double time, float eased, int loopOffset) = 0;

    void Evaluate(double from, double to, Mode mode, bool rewinding) final;
};

} // namespace eng
