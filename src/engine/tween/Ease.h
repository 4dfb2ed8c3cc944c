#pragma once

namespace eng {

class AnimationCurve;

// The named eases. The numbers are stored in templates and data, so they never change.
enum class Ease : int {
    Unset = 0, // evaluates as OutQuad
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    // Flashes: overshootOrAmplitude is the number of flashes (whole steps), period in [-1, 1] weights
    // them (0 even, > 0 fading towards the end, < 0 growing towards the end).
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};

// Ease curves over a tween's time: 0 at the start, 1 at the end (back and elastic overshoot in
// between).
class EaseManager {
public:
    // Overshoot of the back eases and amplitude of the elastic ones when nobody sets them.
    static constexpr float kDefaultOvershoot = 1.70158f;
    // 0 lets the elastic eases pick 0.3 of the duration.
    static constexpr float kDefaultPeriod = 0.0f;

    // time in [0, duration] seconds; a duration of 0 or less reads as finished (1).
    static float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
                          float period = kDefaultPeriod);
    // The curve is read over its own length (the last key's time) as time runs over duration; an empty
    // curve is linear.
    static float Evaluate(const AnimationCurve& curve, float time, float duration);

    // The ease stored as a number in data; an unknown number logs once and gives Unset.
    static Ease FromNumber(int number);
    static bool IsFlash(Ease ease) { return ease >= Ease::Flash && ease <= Ease::InOutFlash; }
};

} // namespace eng
