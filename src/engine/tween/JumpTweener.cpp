/*
 * Moves a position along a straight line and adds parabolic hops on y. Startup reads the start,
 * after which ApplyAt works out every position afresh from start_ and end_, not from the last one
 * written.
 */
#include "engine/tween/JumpTweener.h"

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"

#include <cmath>

namespace eng {

JumpTweener::JumpTweener(TweenManager& manager, Getter getter, Setter setter, Vector3 endValue, float jumpPower,
                         int numJumps, float duration)
    : Tweener(manager, duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue),
      jumpPower_(std::isfinite(jumpPower) ? jumpPower : 0.0f), numJumps_(numJumps) {
    if (numJumps_ < 1) {
        Log::Warning("DOJump: at least one jump is needed; using 1");
        numJumps_ = 1;
    }
    SetEase(Ease::Linear, EaseManager::kDefaultOvershoot, EaseManager::kDefaultPeriod);
}

void JumpTweener::Startup() {
    start_ = getter_();
    if (relative_) {
        // Turns the offset into an end point; a second run would add the start again.
        end_ = start_ + end_;
    }
}

void JumpTweener::ApplyAt(double /*time*/, float eased, int loopOffset) {
    const Vector3 change = end_ - start_;
    const float t = eased + static_cast<float>(loopOffset);
    // Each hop rises and falls as out-quad up, in-quad down: together one parabola, 4u(1 - u).
    const float hops = eased * static_cast<float>(numJumps_);
    // With 2 jumps, eased 0.25 gives u = 0.5 and the full jumpPower; eased 1 gives u = 0, the
    // landing.
    const float u = hops - std::floor(hops);
    Vector3 v = start_ + change * t;
    v.y += jumpPower_ * 4.0f * u * (1.0f - u);
    if (snapping_) {
        v = {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
    }
    setter_(v);
}

} // namespace eng
