#pragma once

#include <vector>

namespace eng {

// One control point: value at time, with the slopes (value per unit time) arriving and leaving.
// An infinite tangent makes the segment it touches a step that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

// Cubic Hermite curve through keys, clamped to the first and last key's values outside their times.
// Drives tween eases and values authored in templates.
class AnimationCurve {
public:
    // Kept sorted by time: AddKey and the factories maintain that; after assigning keys directly
    // call SortKeys(). An empty curve evaluates to 0.
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keyframes);

    float Evaluate(float time) const;

    // Inserts in time order and returns the index, or -1 (nothing added) when a key already sits at
    // that time. The (time, value) form uses flat tangents.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Out-of-range indices are ignored with a log line.
    void RemoveKey(int index);
    int Length() const { return static_cast<int>(keys.size()); }
    void SortKeys();

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, s-shaped in between.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};

} // namespace eng
