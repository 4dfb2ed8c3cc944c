#pragma once

#include "engine/tween/SequenceHandle.h"

#include <functional>
#include <vector>

class Effect;
class TweenScriptComponent;

namespace eng {
class CanvasGroup;
class Graphic;
class Transform;
} // namespace eng

// What the battle's floating texts and skill icons share: their life, the delayed show and the hops, in the UI
// canvas's units.
namespace battlefloat {

constexpr float kLifeSeconds = 1.5f;

// Lives 1.5 s once shown; the template's own animation runs only when the float does not hop; full alpha; shown
// now or after delay (scaled seconds), then hops when animated. delayCall holds the pending show, killed by
// the next Begin so a reused instance is never switched on by its earlier use.
void Begin(Effect& effect, TweenScriptComponent* ani, eng::CanvasGroup* group, float delay, bool isAni,
           std::function<void()> hop, eng::SequenceHandle& delayCall);

// One hop to a random point near by (x ±100, y ∓20, power 80, 0.7 s); the faders show at once and fade out
// from 0.3 s to 0.7 s.
void DamageHop(eng::Transform* t, const std::vector<eng::Graphic*>& faders);

// The general hop (x ±150, y down 70 to 130, power 130, 0.7 s) without a fade.
void GeneralHop(eng::Transform* t);

} // namespace battlefloat
