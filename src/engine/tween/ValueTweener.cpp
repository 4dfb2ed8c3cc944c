/*
 * Moves one value from a start to an end through a getter and a setter. Startup reads the start
 * and derives the change; a From call sets the same fields early through StartFrom and marks
 * startup as done. ApplyAt works out every point from these stored values, never from the
 * property's current one, so rounding doesn't build up from update to update. What differs between
 * value types sits in ValueOps.
 */
#include "engine/tween/ValueTweener.h"

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"

#include <cmath>
#include <limits>

namespace eng {
namespace {

// Half to even, like Mathf::Round, in double so large ints stay exact; saturates at the int range.
int RoundToInt(double v) {
    // Every comparison below is false for NaN, so it would reach the cast, which is undefined for
    // it.
    if (std::isnan(v)) {
        return 0;
    }
    const double lower = std::floor(v);
    const double diff = v - lower;
    double r = lower;
    // 2.5 stays at 2 and 3.5 goes to 4. For -2.5 the lower value is -3 and fmod gives -1, which is
    // why the test is against 0 and not 1; the result is -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0)) {
        r = lower + 1.0;
    }
    // Casting a double outside the int range is undefined, so both limits are handled before the
    // cast.
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(r);
}

// Per type: what "relative" adds, the change from start to end, a point in between, and snapping.
template <class T>
struct ValueOps;

template <>
struct ValueOps<float> {
    static float Relative(float base, float delta) { return base + delta; }
    static float Change(float start, float end) { return end - start; }
    // The offset adds whole changes for incremental loops: start 10, change 4, t 0.5 in loop 2
    // gives 10 + 4 * 2.5 = 20. t isn't clamped, so an ease that overshoots goes past the end.
    static float At(float start, float, float change, float t, int offset) { return start + change * (t + offset); }
    static float Snap(float v) { return Mathf::Round(v); }
};

template <>
struct ValueOps<double> {
    static double Relative(double base, double delta) { return base + delta; }
    static double Change(double start, double end) { return end - start; }
    static double At(double start, double, double change, float t, int offset) {
        return start + change * (static_cast<double>(t) + offset);
    }
    static double Snap(double v) { return std::nearbyint(v); }
};

template <>
struct ValueOps<int> {
    // Added as doubles, because the sum of two ints can overflow before RoundToInt gets to limit
    // it.
    static int Relative(int base, int delta) { return RoundToInt(static_cast<double>(base) + delta); }
    static int Change(int start, int end) { return RoundToInt(static_cast<double>(end) - start); }
    static int At(int start, int, int change, float t, int offset) {
        return RoundToInt(start + static_cast<double>(change) * (static_cast<double>(t) + offset));
    }
    static int Snap(int v) { return v; }
};

template <>
struct ValueOps<Vector2> {
    static Vector2 Relative(Vector2 base, Vector2 delta) { return base + delta; }
    static Vector2 Change(Vector2 start, Vector2 end) { return end - start; }
    static Vector2 At(Vector2 start, Vector2, Vector2 change, float t, int offset) {
        return start + change * (t + static_cast<float>(offset));
    }
    static Vector2 Snap(Vector2 v) { return {Mathf::Round(v.x), Mathf::Round(v.y)}; }
};

template <>
struct ValueOps<Vector3> {
    static Vector3 Relative(Vector3 base, Vector3 delta) { return base + delta; }
    static Vector3 Change(Vector3 start, Vector3 end) { return end - start; }
    static Vector3 At(Vector3 start, Vector3, Vector3 change, float t, int offset) {
        return start + change * (t + static_cast<float>(offset));
    }
    static Vector3 Snap(Vector3 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }
};

template <>
struct ValueOps<Color> {
    static Color Relative(Color base, Color delta) { return base + delta; }
    static Color Change(Color start, Color end) { return end - start; }
    static Color At(Color start, Color, Color change, float t, int offset) {
        return start + change * (t + static_cast<float>(offset));
    }
    static Color Snap(Color v) { return v; }
};

template <>
struct ValueOps<Quaternion> {
    // Relative turns by the given rotation on top of the start.
    static Quaternion Relative(Quaternion base, Quaternion delta) { return base * delta; }
    // Only keeps the interface uniform: At slerps from start to end and ignores the change.
    static Quaternion Change(Quaternion, Quaternion end) { return end; }
    // Incremental loops are not meaningful for rotations given as quaternions: every loop restarts.
    static Quaternion At(Quaternion start, Quaternion end, Quaternion, float t, int) {
        return Quaternion::SlerpUnclamped(start, end, t);
    }
    static Quaternion Snap(Quaternion v) { return v; }
};

// Copies the value behind the pointer into out when its type fits, else returns false and leaves
// out alone. The casts aren't checked, so type must name exactly what value points to.
template <class T>
bool ReadValue(const std::type_info& type, const void* value, T& out) {
    if (type == typeid(T)) {
        out = *static_cast<const T*>(value);
        return true;
    }
    // Vectors, colors and quaternions must match exactly; the conversions below wouldn't compile
    // for them. Going to int cuts the fraction off: 2.7 becomes 2.
    if constexpr (std::is_arithmetic_v<T>) {
        // Numbers convert, so From(0) works on a float tween.
        if (type == typeid(int)) {
            out = static_cast<T>(*static_cast<const int*>(value));
            return true;
        }
        if (type == typeid(float)) {
            out = static_cast<T>(*static_cast<const float*>(value));
            return true;
        }
        if (type == typeid(double)) {
            out = static_cast<T>(*static_cast<const double*>(value));
            return true;
        }
    }
    return false;
}

} // namespace

template <TweenableValue T>
ValueTweener<T>::ValueTweener(TweenManager& manager, Getter getter, Setter setter, T endValue, float duration)
    : Tweener(manager, duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

// Turns a relative end into an absolute one: start 3 and end 2 become end 5, change 2. It must run
// once per tween, as a second run would add the start again.
template <TweenableValue T>
void ValueTweener<T>::Startup() {
    start_ = getter_();
    if (relative_) {
        end_ = ValueOps<T>::Relative(start_, end_);
    }
    change_ = ValueOps<T>::Change(start_, end_);
}

// Writes the start to the property at once, without waiting for the first update. The change is
// derived here, so end_ must already be final when this is called.
template <TweenableValue T>
void ValueTweener<T>::StartFrom(T start) {
    start_ = start;
    change_ = ValueOps<T>::Change(start_, end_);
    startupDone_ = true;
    setter_(snapping_ ? ValueOps<T>::Snap(start_) : start_);
}

// Swaps the ends: the given value becomes the start and the current one the end. With the property
// at 5 and an end of 2 it runs from 2 to 5, or from 7 to 5 when relative.
template <TweenableValue T>
void ValueTweener<T>::ApplyFrom(bool relative) {
    if (!CanConfigure("From")) {
        return;
    }
    // StartFrom has already written to the property, so a second From would take that start for
    // the current value.
    if (startupDone_) {
        Log::Warning("From: this tween already starts from a given value");
        return;
    }
    const T current = getter_();
    const T from = relative ? ValueOps<T>::Relative(current, end_) : end_;
    end_ = current;
    StartFrom(from);
}

// Takes an explicit start and keeps the end. A type that doesn't fit is logged and changes
// nothing.
template <TweenableValue T>
void ValueTweener<T>::ApplyFromValue(const std::type_info& type, const void* value, bool relative) {
    if (!CanConfigure("From")) {
        return;
    }
    T from{};
    if (!ReadValue(type, value, from)) {
        Log::Warning(std::string("From: the start value's type (") + type.name() +
                     ") does not match the tweened value's; the tween starts from the current value");
        return;
    }
    const T current = getter_();
    if (relative) {
        from = ValueOps<T>::Relative(current, from);
    }
    // A relative end counts from the property's current value, not from the given start: at 10
    // with an end of +5, From(0) runs from 0 to 15.
    if (relative_) {
        end_ = ValueOps<T>::Relative(current, end_);
    }
    StartFrom(from);
}

template <TweenableValue T>
void ValueTweener<T>::ApplyAt(double /*time*/, float eased, int loopOffset) {
    T v = ValueOps<T>::At(start_, end_, change_, eased, loopOffset);
    // Only the written value is rounded; start_ and change_ stay exact, so small steps still add
    // up.
    if (snapping_) {
        v = ValueOps<T>::Snap(v);
    }
    setter_(v);
}

// The member bodies are only visible here, so each type the concept allows needs a line here, an
// extern line in the header and a ValueOps.
template class ValueTweener<float>;
template class ValueTweener<double>;
template class ValueTweener<int>;
template class ValueTweener<Vector2>;
template class ValueTweener<Vector3>;
template class ValueTweener<Color>;
template class ValueTweener<Quaternion>;

} // namespace eng
