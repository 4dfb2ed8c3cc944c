/*
 * Turns a tween's time into an eased fraction, by formula for a named ease or by reading an
 * AnimationCurve. Evaluate first sorts out a duration that isn't positive and clamps time, so the
 * bounce, elastic and flash helpers count on a positive duration and a time inside it. No state is
 * kept here between calls. FromNumber leads from a stored number to an Ease, and a number out of
 * range becomes Unset, which evaluates like OutQuad.
 */
#include "engine/tween/Ease.h"

#include "engine/base/AnimationCurve.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of the same steepness; 7.5625 is 2.75 squared, so the first reaches 1 at 1/2.75.
// The later ones touch 1 at both ends, which keeps the curve unbroken: at 2/2.75 the second gives
// 0.25 + 0.75 = 1. The constants depend on each other and have to change together.
float BounceOut(float time, float duration) {
    if ((time /= duration) < (1.0f / 2.75f)) {
        return 7.5625f * time * time;
    }
    if (time < (2.0f / 2.75f)) {
        time -= 1.5f / 2.75f;
        return 7.5625f * time * time + 0.75f;
    }
    if (time < (2.5f / 2.75f)) {
        time -= 2.25f / 2.75f;
        return 7.5625f * time * time + 0.9375f;
    }
    time -= 2.625f / 2.75f;
    return 7.5625f * time * time + 0.984375f;
}

// BounceOut run backwards and upside down: time 0 gives 1 - BounceOut(duration) = 0.
float BounceIn(float time, float duration) {
    return 1.0f - BounceOut(duration - time, duration);
}

// Each half is a whole bounce at double speed and half height. With duration 2, time 0.5 gives
// BounceIn(1, 2) * 0.5 and time 1.5 gives BounceOut(1, 2) * 0.5 + 0.5; the halves meet at 0.5.
float BounceInOut(float time, float duration) {
    if (time < duration * 0.5f) {
        return BounceIn(time * 2.0f, duration) * 0.5f;
    }
    return BounceOut(time * 2.0f - duration, duration) * 0.5f + 0.5f;
}

// The phase offset of an elastic wave; amplitudes below 1 would not reach the end value.
float ElasticShift(float& amplitude, float period) {
    // The raised amplitude goes back to the caller, which multiplies the wave by it. A quarter
    // period is what the formula below gives for amplitude 1. The shift makes amplitude *
    // sin(shift * 2pi / period) equal 1, so the wave meets 0 or 1 where it is at full strength.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

// Weights the flashes: period > 0 fades them towards the end, < 0 towards the start.
float WeightFlash(float steps, float period, int stepIndex, float dir, float res) {
    // Gives stepIndex the parity of the step count, so with an even count the rise and fall of one
    // flash share a weight. With 4 steps, 1 and 2 count as 2, and 3 and 4 as 4; period 1 then
    // scales the flashes by 0.5 and 0.
    const int whole = static_cast<int>(steps);
    if (dir > 0.0f && whole % 2 == 0) {
        ++stepIndex;
    } else if (dir < 0.0f && whole % 2 != 0) {
        ++stepIndex;
    }
    float weighted = 0.0f;
    if (period > 0.0f) {
        weighted = res * (steps - static_cast<float>(stepIndex)) / steps;
    } else if (period < 0.0f) {
        period = -period;
        weighted = res * static_cast<float>(stepIndex) / steps;
    }
    // Blends towards the weighted value by the size of period, its sign being gone by now: res 1,
    // weighted 0.5 and period 0.5 give 0.75. Period 0 leaves res as it was.
    res += (weighted - res) * period;
    return std::min(res, 1.0f);
}

// Flashes go 0 -> 1 on odd steps and 1 -> 0 on even ones; shape picks the ease inside each step.
float FlashEase(Ease shape, float time, float duration, float steps, float period) {
    // At least one whole step, which also keeps the divisions by steps valid. The default
    // overshoot of 1.70158 becomes a single step.
    steps = std::max(1.0f, std::trunc(steps));
    period = std::clamp(period, -1.0f, 1.0f);
    // Steps count from 1, and a boundary belongs to the step it ends. Time 0 gives step 0, which
    // is handled as the end of a falling step and so yields 0.
    const int stepIndex = static_cast<int>(std::ceil(time / duration * steps));
    const float stepDuration = duration / steps;
    time -= stepDuration * static_cast<float>(stepIndex - 1);
    const float dir = stepIndex % 2 != 0 ? 1.0f : -1.0f;
    // On a falling step u runs from 1 down to 0. With duration 1, 4 steps and time 0.375, step 2
    // leaves 0.125 - 0.25 = -0.125, and dir turns that into u = 0.5.
    if (dir < 0.0f) {
        time -= stepDuration;
    }
    const float u = time * dir / stepDuration;
    float res = u;
    switch (shape) {
    case Ease::InFlash:
        res = u * u;
        break;
    case Ease::OutFlash:
        res = -u * (u - 2.0f);
        break;
    case Ease::InOutFlash: {
        float h = u * 2.0f;
        if (h < 1.0f) {
            res = 0.5f * h * h;
        } else {
            h -= 1.0f;
            res = -0.5f * (h * (h - 2.0f) - 1.0f);
        }
        break;
    }
    default:
        break;
    }
    return WeightFlash(steps, period, stepIndex, dir, res);
}

} // namespace

float EaseManager::Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
    // The negated test also catches a NaN duration.
    if (!(duration > 0.0f)) {
        return 1.0f;
    }
    // The circ eases need this range for the root of 1 - time * time, and the expo and elastic
    // ones compare with the exact ends.
    time = std::clamp(time, 0.0f, duration);
    const float s = overshootOrAmplitude;
    switch (ease) {
    case Ease::Linear:
        return time / duration;
    case Ease::InSine:
        return -std::cos(time / duration * kHalfPi) + 1.0f;
    case Ease::OutSine:
        return std::sin(time / duration * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * time / duration) - 1.0f);
    case Ease::InQuad:
        time /= duration;
        return time * time;
    case Ease::InOutQuad:
        // The in-out eases divide by half the duration, so time runs from 0 to 2 and the halves
        // meet at 1 with the value 0.5.
        time /= duration * 0.5f;
        if (time < 1.0f) {
            return 0.5f * time * time;
        }
        time -= 1.0f;
        return -0.5f * (time * (time - 2.0f) - 1.0f);
    case Ease::InCubic:
        time /= duration;
        return time * time * time;
    case Ease::OutCubic:
        time = time / duration - 1.0f;
        return time * time * time + 1.0f;
    case Ease::InOutCubic:
        time /= duration * 0.5f;
        if (time < 1.0f) {
            return 0.5f * time * time * time;
        }
        time -= 2.0f;
        return 0.5f * (time * time * time + 2.0f);
    case Ease::InQuart:
        time /= duration;
        return time * time * time * time;
    case Ease::OutQuart:
        time = time / duration - 1.0f;
        return -(time * time * time * time - 1.0f);
    case Ease::InOutQuart:
        time /= duration * 0.5f;
        if (time < 1.0f) {
            return 0.5f * time * time * time * time;
        }
        time -= 2.0f;
        return -0.5f * (time * time * time * time - 2.0f);
    case Ease::InQuint:
        time /= duration;
        return time * time * time * time * time;
    case Ease::OutQuint:
        time = time / duration - 1.0f;
        return time * time * time * time * time + 1.0f;
    case Ease::InOutQuint:
        time /= duration * 0.5f;
        if (time < 1.0f) {
            return 0.5f * time * time * time * time * time;
        }
        time -= 2.0f;
        return 0.5f * (time * time * time * time * time + 2.0f);
    case Ease::InExpo:
        // The formula gives 2^-10, about 0.001, at time 0, so the start is returned outright;
        // OutExpo does the same for its end.
        return time == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (time / duration - 1.0f));
    case Ease::OutExpo:
        return time == duration ? 1.0f : -std::pow(2.0f, -10.0f * time / duration) + 1.0f;
    case Ease::InOutExpo:
        if (time == 0.0f) {
            return 0.0f;
        }
        if (time == duration) {
            return 1.0f;
        }
        time /= duration * 0.5f;
        if (time < 1.0f) {
            return 0.5f * std::pow(2.0f, 10.0f * (time - 1.0f));
        }
        time -= 1.0f;
        return 0.5f * (-std::pow(2.0f, -10.0f * time) + 2.0f);
    case Ease::InCirc:
        time /= duration;
        return -(std::sqrt(1.0f - time * time) - 1.0f);
    case Ease::OutCirc:
        time = time / duration - 1.0f;
        return std::sqrt(1.0f - time * time);
    case Ease::InOutCirc:
        time /= duration * 0.5f;
        if (time < 1.0f) {
            return -0.5f * (std::sqrt(1.0f - time * time) - 1.0f);
        }
        time -= 2.0f;
        return 0.5f * (std::sqrt(1.0f - time * time) + 1.0f);
    case Ease::InElastic: {
        if (time == 0.0f) {
            return 0.0f;
        }
        time /= duration;
        if (time == 1.0f) {
            return 1.0f;
        }
        if (period == 0.0f) {
            // The period is in the same unit as duration, because the sine below takes time *
            // duration.
            period = duration * 0.3f;
        }
        float a = s;
        const float shift = ElasticShift(a, period);
        time -= 1.0f;
        return -(a * std::pow(2.0f, 10.0f * time) * std::sin((time * duration - shift) * kTwoPi / period));
    }
    case Ease::OutElastic: {
        if (time == 0.0f) {
            return 0.0f;
        }
        time /= duration;
        if (time == 1.0f) {
            return 1.0f;
        }
        if (period == 0.0f) {
            period = duration * 0.3f;
        }
        float a = s;
        const float shift = ElasticShift(a, period);
        return a * std::pow(2.0f, -10.0f * time) * std::sin((time * duration - shift) * kTwoPi / period) + 1.0f;
    }
    case Ease::InOutElastic: {
        if (time == 0.0f) {
            return 0.0f;
        }
        time /= duration * 0.5f;
        if (time == 2.0f) {
            return 1.0f;
        }
        if (period == 0.0f) {
            // A longer default than the other two elastic eases have: 0.45 of the duration.
            period = duration * (0.3f * 1.5f);
        }
        float a = s;
        const float shift = ElasticShift(a, period);
        if (time < 1.0f) {
            time -= 1.0f;
            return -0.5f * (a * std::pow(2.0f, 10.0f * time) * std::sin((time * duration - shift) * kTwoPi / period));
        }
        time -= 1.0f;
        return a * std::pow(2.0f, -10.0f * time) * std::sin((time * duration - shift) * kTwoPi / period) * 0.5f + 1.0f;
    }
    case Ease::InBack:
        time /= duration;
        // Below 0 while time is under s / (s + 1), about 0.63 for the default overshoot, with a
        // low point near -0.1.
        return time * time * ((s + 1.0f) * time - s);
    case Ease::OutBack:
        time = time / duration - 1.0f;
        return time * time * ((s + 1.0f) * time + s) + 1.0f;
    case Ease::InOutBack: {
        // Halving the height would halve the overshoot too, so it is raised first: 1.70158 becomes
        // about 2.59 and the dip stays near -0.1.
        const float s2 = s * 1.525f;
        time /= duration * 0.5f;
        if (time < 1.0f) {
            return 0.5f * (time * time * ((s2 + 1.0f) * time - s2));
        }
        time -= 2.0f;
        return 0.5f * (time * time * ((s2 + 1.0f) * time + s2) + 2.0f);
    }
    case Ease::InBounce:
        return BounceIn(time, duration);
    case Ease::OutBounce:
        return BounceOut(time, duration);
    case Ease::InOutBounce:
        return BounceInOut(time, duration);
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return FlashEase(ease, time, duration, s, period);
    case Ease::Unset:
    case Ease::OutQuad:
    default:
        // Time at half the duration gives -0.5 * -1.5 = 0.75. A value without a case of its own
        // ends here too.
        time /= duration;
        return -time * (time - 2.0f);
    }
}

float EaseManager::Evaluate(const AnimationCurve& curve, float time, float duration) {
    // A finished tween takes the curve's last value, which need not be 1.
    if (!(duration > 0.0f)) {
        return curve.keys.empty() ? 1.0f : curve.keys.back().value;
    }
    const float fraction = std::clamp(time / duration, 0.0f, 1.0f);
    if (curve.keys.empty()) {
        return fraction;
    }
    // With the last key at 2, half the duration reads the curve at 1.
    return curve.Evaluate(fraction * curve.keys.back().time);
}

Ease EaseManager::FromNumber(int number) {
    // Relies on the eases being numbered without gaps from Unset to InOutFlash: 35 passes, 36
    // falls back. An ease added after InOutFlash has to move the upper bound.
    if (number < static_cast<int>(Ease::Unset) || number > static_cast<int>(Ease::InOutFlash)) {
        Log::Warning("Unknown ease number " + std::to_string(number) + "; using the default ease");
        return Ease::Unset;
    }
    return static_cast<Ease>(number);
}

} // namespace eng
