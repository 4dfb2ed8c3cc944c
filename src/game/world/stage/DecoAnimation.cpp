/*
 * Enabling only raises a flag; the next Update lowers it and calls Play, which starts the named
 * state and sets the animator's speed.
 */
#include "game/world/stage/DecoAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/Fields.h"

void DecoAnimation::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("anim_Target", anim_Target);
    f.Field("aniName", aniName);
    f.Field("isRandomStart", isRandomStart);
    f.Field("aniSpeed", aniSpeed);
}

void DecoAnimation::Awake() {
    if (!anim_Target) {
        anim_Target = GetComponent<eng::Animator>();
    }
}

void DecoAnimation::OnEnable() {
    isPlayReserved = true;
}

void DecoAnimation::Update() {
    if (!isPlayReserved) {
        return;
    }
    isPlayReserved = false;
    Play();
}

void DecoAnimation::Play() {
    eng::Animator* animator = anim_Target.Get();
    if (animator == nullptr || aniName.empty()) {
        return;
    }
    // The last argument is a point in the cycle, 0 being its start, so the random value can land
    // anywhere in it.
    animator->Play(aniName, 0, isRandomStart ? eng::Random::Range(0.f, 1.f) : 0.f);
    animator->speed = aniSpeed;
}
