#pragma once

#include "engine/base/Vector.h"
#include "engine/tween/Tweener.h"

#include <functional>
#include <vector>

namespace eng {

// Moves a Vector3 property through offsets from its start, one segment after another, each segment
// eased on its own: the engine of punches and shakes. The last offset is zero, so the property ends
// where it began.
class WaypointTweener final : public Tweener {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    struct Path {
        std::vector<Vector3> offsets;
        std::vector<float> durations; // one per offset, summing to the tween's duration
    };

    // A spring-like punch: out to punch, back past the start (scaled by elasticity in [0, 1]), and so
    // on, vibrato times a second, shrinking to rest.
    static Path Punch(Vector3 punch, float duration, int vibrato, float elasticity);
    // A shake: vibrato random jolts a second, each roughly opposite the last (randomness in degrees,
    // 0 to 180, turns it away from exactly opposite), each axis reaching at most its strength. fadeOut
    // shrinks the jolts and slows them towards the end. Draws from eng::Random.
    static Path Shake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);

    WaypointTweener(TweenManager& manager, Getter getter, Setter setter, Path path);

protected:
    void Startup() override;
    void ApplyAt(double time, float eased, int loopOffset) override;

private:
    Getter getter_;
    Setter setter_;
    Path path_;
    Vector3 start_{};
};

} // namespace eng
