#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace eng {

class Transform;

// Tweens of a transform, named as game code knows them. Each makes the transform the tween's target,
// so DOKill(transform) stops them and a destroyed transform is never written to. Position tweens
// move the world position (DOMove...) or the local one (DOLocalMove...); punches and shakes work on
// the local values and end where they began. A null transform logs and returns an empty handle.

TweenHandle DOMove(Transform* transform, Vector3 endValue, float duration, bool snapping = false);
TweenHandle DOMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
TweenHandle DOMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
TweenHandle DOMoveZ(Transform* transform, float endValue, float duration, bool snapping = false);
TweenHandle DOLocalMove(Transform* transform, Vector3 endValue, float duration, bool snapping = false);
TweenHandle DOLocalMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
TweenHandle DOLocalMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
TweenHandle DOLocalMoveZ(Transform* transform, float endValue, float duration, bool snapping = false);

// Local scale.
TweenHandle DOScale(Transform* transform, Vector3 endValue, float duration);
TweenHandle DOScale(Transform* transform, float endValue, float duration);
TweenHandle DOScaleX(Transform* transform, float endValue, float duration);
TweenHandle DOScaleY(Transform* transform, float endValue, float duration);
TweenHandle DOScaleZ(Transform* transform, float endValue, float duration);

// Euler angles in degrees; see RotateMode.
TweenHandle DORotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DORotateQuaternion(Transform* transform, Quaternion endValue, float duration);
TweenHandle DOLocalRotateQuaternion(Transform* transform, Quaternion endValue, float duration);

// Punches: out by punch and back, vibrato times a second, elasticity (0 to 1) setting how far each
// swing passes the start.
TweenHandle DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f, bool snapping = false);
TweenHandle DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
// punch in Euler degrees.
TweenHandle DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);

// Shakes: vibrato jolts a second up to strength, randomness in degrees (0 to 180) off the opposite
// direction each time, fadeOut calming them towards the end. Random draws come from eng::Random, so
// a seeded source replays the same shake. A single-number strength shakes position and scale in the
// x-y plane and rotation around z, which is what a 2D scene wants; a Vector3 strength gives each
// axis its own.
TweenHandle DOShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                            float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
TweenHandle DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
TweenHandle DOShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);
TweenHandle DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);

// Hops to endValue (world or local position): numJumps arcs of jumpPower high on the way.
TweenHandle DOJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                   bool snapping = false);
TweenHandle DOLocalJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                        bool snapping = false);

} // namespace eng
