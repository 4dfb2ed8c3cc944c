/*
 * Declares a rotation tween that keeps its start and its turn and writes a full rotation through
 * the setter at each step.
 */
#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/Tweener.h"

#include <functional>

namespace eng {

// Turns a rotation towards Euler angles (degrees) in one of the RotateModes.
class RotateTweener final : public Tweener {
public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(Quaternion)>;

    RotateTweener(TweenManager& manager, Getter getter, Setter setter, Vector3 endEuler, float duration,
                  RotateMode mode);

    // From values are Euler angles too.
    void ApplyFrom(bool relative) override;
    void ApplyFromValue(const std::type_info& type, const void* value, bool relative) override;

protected:
    void Startup() override;
    void ApplyAt(double time, float eased, int loopOffset) override;

private:
    void Prepare(Quaternion start, Vector3 startEuler);

    Getter getter_;
    Setter setter_;
    RotateMode mode_;
    // In the Fast modes an end point, or an offset while relative_ is set; in the axis modes the
    // turn to add.
    Vector3 endEuler_;
    Vector3 startEuler_{};
    // The turn of one loop, which Prepare sets and ApplyAt scales.
    Vector3 change_{};
    Quaternion startRotation_ = Quaternion::Identity();
};

} // namespace eng
