/*
 * Builds, edits and samples keyframe curves. Evaluate clamps times outside the keys, then picks
 * the segment around the time and passes it to EvaluateSegment for the cubic blend. Sampling and
 * inserting both expect keys in ascending time, which the constructor's sort and AddKey's ordered
 * insert keep up.
 */
#include "engine/base/AnimationCurve.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace eng {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    const float dt = k1.time - k0.time;
    // Negating dt > 0 also catches a NaN length. An infinite tangent must leave here too, since
    // multiplying it by a zero weight would give NaN.
    if (!(dt > 0.0f) || !std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    // s runs from 0 to 1 across the segment. With flat keys (0, 0) and (2, 10), time 0.5 gives s =
    // 0.25, h01 = 0.15625 and a result of 1.5625.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit time, so they scale with the segment's length.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
    SortKeys();
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    // NaN fails every comparison, so without this test it would fall through to the last key's
    // value.
    if (std::isnan(time) || time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // Curves hold a handful of keys; a linear walk also stays well defined if keys were left unsorted.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // The strict test puts a time equal to a key in the segment that starts there, so a step
        // changes value exactly at its key.
        if (time < keys[i + 1].time) {
            return EvaluateSegment(keys[i], keys[i + 1], time);
        }
    }
    return keys.back().value;
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) {
        Log::Warning("AnimationCurve.AddKey: key time must be a finite number");
        return -1;
    }
    // With keys at 0, 1 and 3, time 2 is inserted at index 2, while time 1 finds its equal and is
    // refused.
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierThan);
    if (at != keys.end() && at->time == key.time) {
        return -1;
    }
    // Take begin() only after the insert: it may reallocate.
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) {
        Log::Warning("AnimationCurve.RemoveKey: index " + std::to_string(index) + " is out of range (" +
                     std::to_string(Length()) + " keys)");
        return;
    }
    keys.erase(keys.begin() + index);
}

void AnimationCurve::SortKeys() {
    // Stability matters because duplicate times are kept here: between other keys, (1, 5) then (1,
    // 8) jumps to 8 at time 1, and swapping them would reverse the jump.
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope below divide by zero.
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart}});
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart}});
    }
    return AnimationCurve({Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, value}});
    }
    return AnimationCurve({Keyframe{timeStart, value}, Keyframe{timeEnd, value}});
}

} // namespace eng
