/*
 * Plays a list of offsets on top of the value the property had at startup. Punch and Shake build
 * the list up front, random draws included, so replaying a tween repeats the same motion. The
 * constructor takes the tween's duration from the sum of the segments, and ApplyAt finds the
 * segment for a time and eases inside it.
 */
#include "engine/tween/WaypointTweener.h"

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {
namespace {

float PathDuration(const WaypointTweener::Path& path) {
    return std::accumulate(path.durations.begin(), path.durations.end(), 0.0f);
}

// Segment lengths that sum to duration: even, or growing towards the end (a settling motion).
std::vector<float> SegmentDurations(int count, float duration, bool growing) {
    std::vector<float> durations(count);
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Four growing segments over 1 s weigh 0.25, 0.5, 0.75 and 1, which sum to 2.5, and so
        // last 0.1, 0.2, 0.3 and 0.4 s.
        durations[i] = growing ? static_cast<float>(i + 1) / static_cast<float>(count) : 1.0f;
        sum += durations[i];
    }
    for (float& d : durations) {
        d = d * duration / sum;
    }
    return durations;
}

// At least one segment out and one back; the callers divide by the count and write to the last
// offset. The fraction is dropped: vibrato 10 over 0.35 s gives 3.
int SegmentCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Corrects the duration in place, so callers may ignore the result, but must call it before
// SegmentCount casts the duration to int.
bool ValidDuration(float& duration, const char* what) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        Log::Warning(std::string(what) + ": the duration must be a finite number of seconds >= 0; using 0");
        duration = 0.0f;
        return false;
    }
    return true;
}

} // namespace

WaypointTweener::Path WaypointTweener::Punch(Vector3 punch, float duration, int vibrato, float elasticity) {
    ValidDuration(duration, "Punch");
    elasticity = std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
    const int count = SegmentCount(vibrato, duration);
    Path path;
    path.durations = SegmentDurations(count, duration, true);
    path.offsets.resize(count);
    float magnitude = punch.Magnitude();
    const float decay = magnitude / static_cast<float>(count);
    // A punch of length 1 with 4 segments and elasticity 0.5 goes to 1, -0.375, 0.5 and then 0:
    // the length drops by 0.25 a step, and elasticity scales only the backward swings.
    for (int i = 0; i < count - 1; ++i) {
        if (i == 0) {
            path.offsets[i] = punch;
        } else if (i % 2 != 0) {
            path.offsets[i] = -Vector3::ClampMagnitude(punch, magnitude * elasticity);
        } else {
            path.offsets[i] = Vector3::ClampMagnitude(punch, magnitude);
        }
        magnitude -= decay;
    }
    path.offsets[count - 1] = Vector3::Zero();
    return path;
}

WaypointTweener::Path WaypointTweener::Shake(float duration, Vector3 strength, int vibrato, float randomness,
                                             bool fadeOut) {
    ValidDuration(duration, "Shake");
    randomness = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 90.0f;
    const int count = SegmentCount(vibrato, duration);
    Path path;
    path.durations = SegmentDurations(count, duration, fadeOut);
    path.offsets.resize(count);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            // Half a turn points the jolt the other way, and the random part bends it from there.
            // With randomness 0 the jolts swing along one line.
            angle = angle - 180.0f + Random::Range(-randomness, randomness);
        }
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        const float rad = angle * Mathf::Deg2Rad;
        const float c = std::cos(rad), s = std::sin(rad);
        // x and z share the cosine and y takes the sine, so no axis exceeds its strength.
        path.offsets[i] = Vector3{strength.x * c, strength.y * s, strength.z * c} * fade;
    }
    path.offsets[count - 1] = Vector3::Zero();
    return path;
}

WaypointTweener::WaypointTweener(TweenManager& manager, Getter getter, Setter setter, Path path)
    : Tweener(manager, PathDuration(path)), getter_(std::move(getter)), setter_(std::move(setter)),
      path_(std::move(path)) {}

// Read once: reading it at every update would pile each offset on top of the one before.
void WaypointTweener::Startup() {
    start_ = getter_();
}

// The tween's overall ease is ignored, because every segment runs the ease over its own length.
void WaypointTweener::ApplyAt(double time, float /*eased*/, int /*loopOffset*/) {
    const std::size_t n = path_.offsets.size();
    Vector3 offset = Vector3::Zero();
    double segmentStart = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double length = path_.durations[i];
        const bool last = i + 1 == n;
        // The last segment also takes a time equal to the full duration, or just past the sum
        // through rounding; the clamp below then holds it at the segment's end.
        if (time < segmentStart + length || last) {
            const Vector3 from = i == 0 ? Vector3::Zero() : path_.offsets[i - 1];
            const float eased = EaseAt(std::clamp(time - segmentStart, 0.0, length), length);
            offset = Vector3::LerpUnclamped(from, path_.offsets[i], eased);
            break;
        }
        segmentStart += length;
    }
    Vector3 v = start_ + offset;
    if (snapping_) {
        v = {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
    }
    setter_(v);
}

} // namespace eng
