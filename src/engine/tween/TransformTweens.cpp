/*
 * Builds the tweens that move, turn, scale, punch, shake and hop a Transform. Plain values go
 * through Property to DOTween::ToProperty; rotations with a mode, waypoint paths and jumps have
 * tweener classes of their own, so they take a getter and setter from Accessors and are created by
 * Make. A null transform gives a logged warning and an empty handle, while Make without a current
 * TweenManager gives an empty handle and logs nothing. The public functions choose the space, axis
 * or channel and leave the work to these helpers.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/JumpTweener.h"
#include "engine/tween/RotateTweener.h"
#include "engine/tween/WaypointTweener.h"

#include <string>

namespace eng {
namespace {

// what is the name of the public function, so the warning points to the call that passed null.
bool Check(const Transform* transform, const char* what) {
    if (transform == nullptr) {
        Log::Warning(std::string(what) + ": no transform given; nothing tweened");
        return false;
    }
    return true;
}

// Getter and setter of one transform property for the tweens To can't make, guarded like
// DOTween::ToProperty.
template <class T, class Get, class Set>
auto Accessors(Transform* transform, Get get, Set set) {
    // The lambdas outlive this call inside the tweener, so they hold a Ref and look the transform
    // up at each use instead of keeping the raw pointer. Once the lookup gives null, the getter
    // returns T{} and the setter does nothing.
    Ref<Transform> ref(transform);
    auto getter = [ref, get]() -> T {
        const Transform* t = ref.Get();
        return t != nullptr ? get(*t) : T{};
    };
    auto setter = [ref, set](T v) {
        if (Transform* t = ref.Get()) {
            set(*t, v);
        }
    };
    return std::make_pair(std::move(getter), std::move(setter));
}

// Checks the transform before ToProperty is reached, so null creates no tween.
template <class T, class Get, class Set>
TweenHandle Property(const char* what, Transform* transform, T endValue, float duration, Get get, Set set) {
    if (!Check(transform, what)) {
        return {};
    }
    return DOTween::ToProperty<T>(transform, get, set, endValue, duration);
}

// Creates a Tw in the current manager and makes the transform its target. args are the
// constructor's arguments after the manager; forwarding lets getters, setters and paths that the
// caller moved reach Create as rvalues.
template <class Tw, class... Args>
TweenHandle Make(Transform* transform, Args&&... args) {
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr) {
        return {};
    }
    return TweenHandle(manager->Create<Tw>(std::forward<Args>(args)...)).SetTarget(transform);
}

// Works on its own copy, so the caller has to store the vector it gets back. An axis other than 0
// or 1 means z, here and in Axis.
Vector3 WithAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Tweens one component as a float; getter and setter both follow local, so the value is read and
// written in the same space.
TweenHandle MoveAxis(const char* what, Transform* transform, int axis, bool local, float endValue, float duration,
                     bool snapping) {
    return Property<float>(
               what, transform, endValue, duration,
               [axis, local](const Transform& t) { return Axis(local ? t.LocalPosition() : t.Position(), axis); },
               [axis, local](Transform& t, float v) {
                   // Reads the position again at each step and replaces one component, so separate
                   // tweens can drive x, y and z at the same time. At (1, 2, 3), axis 1 and v = 5
                   // write (1, 5, 3).
                   if (local) {
                       t.SetLocalPosition(WithAxis(t.LocalPosition(), axis, v));
                   } else {
                       t.SetPosition(WithAxis(t.Position(), axis, v));
                   }
               })
        .SetSnapping(snapping);
}

// Works like MoveAxis, with the same fresh read at each step, but has no space to choose and no
// snapping.
TweenHandle ScaleAxis(const char* what, Transform* transform, int axis, float endValue, float duration) {
    return Property<float>(
        what, transform, endValue, duration, [axis](const Transform& t) { return Axis(t.LocalScale(), axis); },
        [axis](Transform& t, float v) { t.SetLocalScale(WithAxis(t.LocalScale(), axis, v)); });
}

// Uses RotateTweener because endValue is in Euler angles and mode decides how they are read. Both
// lambdas test local; if they disagreed, the tween would start in one space and write in the
// other.
TweenHandle Rotate(const char* what, Transform* transform, bool local, Vector3 endValue, float duration,
                   RotateMode mode) {
    if (!Check(transform, what)) {
        return {};
    }
    auto [getter, setter] = Accessors<Quaternion>(
        transform, [local](const Transform& t) { return local ? t.LocalRotation() : t.Rotation(); },
        [local](Transform& t, Quaternion q) {
            if (local) {
                t.SetLocalRotation(q);
            } else {
                t.SetRotation(q);
            }
        });
    return Make<RotateTweener>(transform, std::move(getter), std::move(setter), endValue, duration, mode);
}

// The property a waypoint path drives. Waypoints switches on it in the getter and again in the
// setter, so a new channel needs a case in both.
enum class Channel { Position, Rotation, Scale };

// Punches and shakes move the local values; rotation through Euler angles.
TweenHandle Waypoints(const char* what, Transform* transform, Channel channel, WaypointTweener::Path path) {
    if (!Check(transform, what)) {
        return {};
    }
    auto [getter, setter] = Accessors<Vector3>(
        transform,
        [channel](const Transform& t) {
            switch (channel) {
            case Channel::Position:
                return t.LocalPosition();
            case Channel::Rotation:
                return t.LocalEulerAngles();
            // Scale leaves the switch and uses the return below it, so the lambda returns a value
            // on every path.
            case Channel::Scale:
                break;
            }
            return t.LocalScale();
        },
        [channel](Transform& t, Vector3 v) {
            switch (channel) {
            case Channel::Position:
                t.SetLocalPosition(v);
                return;
            case Channel::Rotation:
                t.SetLocalEulerAngles(v);
                return;
            case Channel::Scale:
                t.SetLocalScale(v);
                return;
            }
        });
    // No duration is passed: the callers gave it to Punch or Shake when they made the path.
    return Make<WaypointTweener>(transform, std::move(getter), std::move(setter), std::move(path));
}

// The end point and the arcs share the chosen space: with local set, the hops rise along the
// parent's y axis rather than the world's.
TweenHandle Jump(const char* what, Transform* transform, bool local, Vector3 endValue, float jumpPower, int numJumps,
                 float duration, bool snapping) {
    if (!Check(transform, what)) {
        return {};
    }
    auto [getter, setter] = Accessors<Vector3>(
        transform, [local](const Transform& t) { return local ? t.LocalPosition() : t.Position(); },
        [local](Transform& t, Vector3 v) {
            if (local) {
                t.SetLocalPosition(v);
            } else {
                t.SetPosition(v);
            }
        });
    return Make<JumpTweener>(transform, std::move(getter), std::move(setter), endValue, jumpPower, numJumps, duration)
        .SetSnapping(snapping);
}

} // namespace

// Writes the whole position at each step, so unlike the single-axis moves it overwrites what
// another tween does to x, y or z. SetSnapping also runs on the empty handle that a null transform
// gives.
TweenHandle DOMove(Transform* transform, Vector3 endValue, float duration, bool snapping) {
    return Property<Vector3>(
               "DOMove", transform, endValue, duration, [](const Transform& t) { return t.Position(); },
               [](Transform& t, Vector3 v) { t.SetPosition(v); })
        .SetSnapping(snapping);
}
// World x, as axis 0 with local false. The other single-axis moves differ from this one in axis,
// space and logged name.
TweenHandle DOMoveX(Transform* transform, float endValue, float duration, bool snapping) {
    return MoveAxis("DOMoveX", transform, 0, false, endValue, duration, snapping);
}
TweenHandle DOMoveY(Transform* transform, float endValue, float duration, bool snapping) {
    return MoveAxis("DOMoveY", transform, 1, false, endValue, duration, snapping);
}
TweenHandle DOMoveZ(Transform* transform, float endValue, float duration, bool snapping) {
    return MoveAxis("DOMoveZ", transform, 2, false, endValue, duration, snapping);
}

// endValue is relative to the parent, as both lambdas use the local position.
TweenHandle DOLocalMove(Transform* transform, Vector3 endValue, float duration, bool snapping) {
    return Property<Vector3>(
               "DOLocalMove", transform, endValue, duration, [](const Transform& t) { return t.LocalPosition(); },
               [](Transform& t, Vector3 v) { t.SetLocalPosition(v); })
        .SetSnapping(snapping);
}
TweenHandle DOLocalMoveX(Transform* transform, float endValue, float duration, bool snapping) {
    return MoveAxis("DOLocalMoveX", transform, 0, true, endValue, duration, snapping);
}
TweenHandle DOLocalMoveY(Transform* transform, float endValue, float duration, bool snapping) {
    return MoveAxis("DOLocalMoveY", transform, 1, true, endValue, duration, snapping);
}
TweenHandle DOLocalMoveZ(Transform* transform, float endValue, float duration, bool snapping) {
    return MoveAxis("DOLocalMoveZ", transform, 2, true, endValue, duration, snapping);
}

TweenHandle DOScale(Transform* transform, Vector3 endValue, float duration) {
    return Property<Vector3>(
        "DOScale", transform, endValue, duration, [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}
// One factor for all three axes: 1.2 becomes (1.2, 1.2, 1.2). z is included here, while the shakes
// that take a single strength pass 0 for z in position and scale.
TweenHandle DOScale(Transform* transform, float endValue, float duration) {
    return DOScale(transform, Vector3{endValue, endValue, endValue}, duration);
}
// Leaves y and z as they are at each step, so it can run beside DOScaleY and DOScaleZ but not
// beside DOScale, which writes all three.
TweenHandle DOScaleX(Transform* transform, float endValue, float duration) {
    return ScaleAxis("DOScaleX", transform, 0, endValue, duration);
}
TweenHandle DOScaleY(Transform* transform, float endValue, float duration) {
    return ScaleAxis("DOScaleY", transform, 1, endValue, duration);
}
TweenHandle DOScaleZ(Transform* transform, float endValue, float duration) {
    return ScaleAxis("DOScaleZ", transform, 2, endValue, duration);
}

// endValue holds Euler angles in world space, or the turn to add in the axis modes.
TweenHandle DORotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode) {
    return Rotate("DORotate", transform, false, endValue, duration, mode);
}
TweenHandle DOLocalRotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode) {
    return Rotate("DOLocalRotate", transform, true, endValue, duration, mode);
}
// Goes through Property instead of RotateTweener, so neither Euler angles nor a RotateMode come
// into it; the blend between the two quaternions is left to ToProperty.
TweenHandle DORotateQuaternion(Transform* transform, Quaternion endValue, float duration) {
    return Property<Quaternion>(
        "DORotateQuaternion", transform, endValue, duration, [](const Transform& t) { return t.Rotation(); },
        [](Transform& t, Quaternion q) { t.SetRotation(q); });
}
TweenHandle DOLocalRotateQuaternion(Transform* transform, Quaternion endValue, float duration) {
    return Property<Quaternion>(
        "DOLocalRotateQuaternion", transform, endValue, duration, [](const Transform& t) { return t.LocalRotation(); },
        [](Transform& t, Quaternion q) { t.SetLocalRotation(q); });
}

// Punch is evaluated as an argument, before Waypoints checks the transform; for a null transform
// the finished path is dropped.
TweenHandle DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity,
                            bool snapping) {
    return Waypoints("DOPunchPosition", transform, Channel::Position,
                     WaypointTweener::Punch(punch, duration, vibrato, elasticity))
        .SetSnapping(snapping);
}
TweenHandle DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Waypoints("DOPunchScale", transform, Channel::Scale,
                     WaypointTweener::Punch(punch, duration, vibrato, elasticity));
}
// Runs through LocalEulerAngles, so punch is given in Euler angles per axis.
TweenHandle DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Waypoints("DOPunchRotation", transform, Channel::Rotation,
                     WaypointTweener::Punch(punch, duration, vibrato, elasticity));
}

// One strength serves x and y, with 0 for z: 5 becomes (5, 5, 0). The Vector3 argument selects the
// overload below, so this doesn't call itself.
TweenHandle DOShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return DOShakePosition(transform, duration, Vector3{strength, strength, 0.0f}, vibrato, randomness, snapping,
                           fadeOut);
}
TweenHandle DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    // Checked here although Waypoints checks too, because Shake is an argument of that call and
    // would otherwise run first. Returning here also keeps it to one warning.
    if (!Check(transform, "DOShakePosition")) {
        return {};
    }
    return Waypoints("DOShakePosition", transform, Channel::Position,
                     WaypointTweener::Shake(duration, strength, vibrato, randomness, fadeOut))
        .SetSnapping(snapping);
}
// A single strength goes to z alone: 5 becomes (0, 0, 5), which tilts an object seen along the z
// axis.
TweenHandle DOShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return DOShakeRotation(transform, duration, Vector3{0.0f, 0.0f, strength}, vibrato, randomness, fadeOut);
}
TweenHandle DOShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    // As in DOShakePosition, this comes before Shake builds a path.
    if (!Check(transform, "DOShakeRotation")) {
        return {};
    }
    return Waypoints("DOShakeRotation", transform, Channel::Rotation,
                     WaypointTweener::Shake(duration, strength, vibrato, randomness, fadeOut));
}
// Passes 0 for z, as the single-strength position shake does; a shake of the z scale needs the
// Vector3 overload.
TweenHandle DOShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return DOShakeScale(transform, duration, Vector3{strength, strength, 0.0f}, vibrato, randomness, fadeOut);
}
TweenHandle DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    if (!Check(transform, "DOShakeScale")) {
        return {};
    }
    return Waypoints("DOShakeScale", transform, Channel::Scale,
                     WaypointTweener::Shake(duration, strength, vibrato, randomness, fadeOut));
}

// endValue is a world position. A numJumps below 1 is raised to 1 in JumpTweener, with a warning
// that says DOJump for DOLocalJump as well.
TweenHandle DOJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                   bool snapping) {
    return Jump("DOJump", transform, false, endValue, jumpPower, numJumps, duration, snapping);
}
TweenHandle DOLocalJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                        bool snapping) {
    return Jump("DOLocalJump", transform, true, endValue, jumpPower, numJumps, duration, snapping);
}

} // namespace eng
