#pragma once

#include "engine/base/Vector.h"
#include "engine/tween/Tweener.h"

#include <functional>

namespace eng {

// Moves a position to an end point in hops: a straight line from start to end plus numJumps arcs up
// of jumpPower along y. Linear by default; an ease shapes the whole move's time.
class JumpTweener final : public Tweener {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    JumpTweener(TweenManager& manager, Getter getter, Setter setter, Vector3 endValue, float jumpPower, int numJumps,
                float duration);

protected:
    void Startup() override;
    void ApplyAt(double time, float eased, int loopOffset) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 start_{};
    Vector3 end_;
    float jumpPower_;
    int numJumps_;
};

} // namespace eng
