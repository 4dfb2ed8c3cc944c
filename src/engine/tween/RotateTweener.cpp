/*
 * Computes a rotation tween from a start and a turn in Euler angles. Startup, ApplyFrom and
 * ApplyFromValue each settle where the turn starts and hand that to Prepare, which fills the state
 * ApplyAt reads. The Fast modes add angles and rebuild the rotation; the axis modes multiply the
 * start rotation by the turn.
 */
#include "engine/tween/RotateTweener.h"

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"

namespace eng {

RotateTweener::RotateTweener(TweenManager& manager, Getter getter, Setter setter, Vector3 endEuler, float duration,
                             RotateMode mode)
    : Tweener(manager, duration), getter_(std::move(getter)), setter_(std::move(setter)), mode_(mode),
      endEuler_(endEuler) {
    const int number = static_cast<int>(mode);
    // The switches in Prepare and ApplyAt have no default, so an unknown mode would get no turn
    // and never reach the setter.
    if (number < 0 || number > static_cast<int>(RotateMode::LocalAxisAdd)) {
        Log::Warning("DORotate: unknown rotate mode " + std::to_string(number) + "; using Fast");
        mode_ = RotateMode::Fast;
    }
}

void RotateTweener::Prepare(Quaternion start, Vector3 startEuler) {
    startRotation_ = start;
    startEuler_ = startEuler;
    switch (mode_) {
    case RotateMode::Fast:
        if (relative_) {
            change_ = endEuler_;
        } else {
            // Each angle the short way, never more than half a turn.
            change_ = {Mathf::DeltaAngle(startEuler.x, endEuler_.x), Mathf::DeltaAngle(startEuler.y, endEuler_.y),
                       Mathf::DeltaAngle(startEuler.z, endEuler_.z)};
        }
        break;
    case RotateMode::FastBeyond360:
        // The plain difference keeps whole turns: 0 to 720 stays 720, where Fast would make it 0.
        change_ = relative_ ? endEuler_ : endEuler_ - startEuler;
        break;
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
        change_ = endEuler_;
        break;
    }
}

void RotateTweener::Startup() {
    const Quaternion start = getter_();
    Prepare(start, start.EulerAngles());
}

void RotateTweener::ApplyFrom(bool relative) {
    if (!CanConfigure("From")) {
        return;
    }
    const Vector3 current = getter_().EulerAngles();
    const Vector3 from = relative ? current + endEuler_ : endEuler_;
    // The rotation found now becomes the end. Prepare reads endEuler_ and relative_, so both are
    // set before it runs.
    endEuler_ = current;
    relative_ = false;
    Prepare(Quaternion::Euler(from), from);
    startupDone_ = true;
    ApplyAt(0.0, 0.0f, 0);
}

void RotateTweener::ApplyFromValue(const std::type_info& type, const void* value, bool relative) {
    if (!CanConfigure("From")) {
        return;
    }
    if (type != typeid(Vector3)) {
        Log::Warning("From: a rotation tween starts from Euler angles (a Vector3); the tween starts from the "
                     "current rotation");
        return;
    }
    const Vector3 current = getter_().EulerAngles();
    Vector3 from = *static_cast<const Vector3*>(value);
    if (relative) {
        from = current + from;
    }
    // An offset end is fixed against the current rotation before the from value replaces it as the
    // start: at 30, with an offset of 90 and from 0, the end is 120, not 90.
    if (relative_ && (mode_ == RotateMode::Fast || mode_ == RotateMode::FastBeyond360)) {
        endEuler_ = current + endEuler_;
        relative_ = false;
    }
    Prepare(Quaternion::Euler(from), from);
    startupDone_ = true;
    ApplyAt(0.0, 0.0f, 0);
}

void RotateTweener::ApplyAt(double /*time*/, float eased, int loopOffset) {
    const Vector3 turned = change_ * (eased + static_cast<float>(loopOffset));
    switch (mode_) {
    case RotateMode::Fast:
    case RotateMode::FastBeyond360:
        setter_(Quaternion::Euler(startEuler_ + turned));
        break;
    case RotateMode::WorldAxisAdd:
        // Quaternion products depend on order: the turn left or right of the start is what
        // separates the two axis modes.
        setter_(Quaternion::Euler(turned) * startRotation_);
        break;
    case RotateMode::LocalAxisAdd:
        setter_(startRotation_ * Quaternion::Euler(turned));
        break;
    }
}

} // namespace eng
