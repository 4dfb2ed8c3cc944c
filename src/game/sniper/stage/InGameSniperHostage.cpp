/*
 * Carries a hostage from setup to death. Awake ties the animator's events and the hit boxes to it,
 * and InitSniperEnemy gives it hit points and opens it to shots. A shot then runs through
 * OnHitPart, DamageOf and SetDamage to SetDie, while a blast calls SetDie directly. battleState is
 * shared by both ways in, so the death plays once whichever comes first. The death effect waits
 * for the animator's event instead of starting in SetDie.
 */
#include "game/sniper/stage/InGameSniperHostage.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "game/battle/stage/CharacterParts.h"
#include "game/root/ProjectUtility.h"
#include "game/sniper/stage/InGameSniperEnemy.h"
#include "game/ui_common/AnimatorListener.h"

#include <algorithm>

void InGameSniperHostage::Serialize(eng::Fields& f) {
    InGameCharacter::Serialize(f);
    f.Field("obj_DeathEffect", obj_DeathEffect);
    f.Field("aniName_Scared", aniName_Scared);
}

void InGameSniperHostage::Awake() {
    InGameCharacter::Awake();
    // An animator set beforehand wins; the search through the children is the fallback.
    if (charAnim.Get() == nullptr) {
        charAnim = GetComponentInChildren<eng::Animator>(true);
    }
    if (eng::Animator* animator = charAnim.Get()) {
        characterParts = animator->GetComponent<CharacterParts>();
        animatorListener = animator->GetComponent<AnimatorListener>();
        if (animatorListener.Get() == nullptr) {
            animatorListener = animator->gameObject()->AddComponent<AnimatorListener>();
        }
        animatorListener->aniEvent = eng::BindToLife(*this, [this](const std::string& key) { OnAnimatorEvent(key); });
    }
    for (InGameSniperEnemyHitBox* box : GetComponentsInChildren<InGameSniperEnemyHitBox>(true)) {
        box->OnHit = eng::BindToLife(*this, [this](E_HIT_PART part) { OnHitPart(part); });
        // The first Body box that has a collider supplies coll_Body. If none does it stays null,
        // and GetBodyDistance measures from the hostage's own position.
        if (coll_Body.Get() == nullptr && box->Part() == E_HIT_PART::Body) {
            coll_Body = box->GetComponent<eng::Collider2D>();
        }
    }
}

void InGameSniperHostage::InitSniperEnemy(int hp) {
    enemyHP = enemyMaxHP = std::max(hp, 0);
    battleState = E_BATTLE_STATE::ALIVE;
    IsInit = true;
    if (eng::Animator* animator = charAnim.Get()) {
        // A random start keeps a row of hostages from trembling in step.
        animator->Play(aniName_Scared, 0, eng::Random::Value());
        animator->speed = 1.f;
    }
}

// At the stage's 100 hit points a head or body shot kills at once. A tail shot leaves 100 - 80 =
// 20, so the second one kills.
int InGameSniperHostage::DamageOf(E_HIT_PART part) {
    switch (part) {
    case E_HIT_PART::Head:
    case E_HIT_PART::Body:
        return 100;
    case E_HIT_PART::Tail:
        return 80;
    default:
        return 0;
    }
}

void InGameSniperHostage::OnHitPart(E_HIT_PART part) {
    if (!IsInit || !IsAlive()) {
        return;
    }
    SetDamage(DamageOf(part));
}

void InGameSniperHostage::SetDamage(int damage) {
    if (!IsAlive()) {
        return;
    }
    // Negative damage counts as 0, so it can't heal, and the hit points stop at 0.
    enemyHP = std::max(0, enemyHP - std::max(damage, 0));
    if (enemyHP <= 0) {
        SetDie();
    }
    // The number shown is the damage dealt, not the hit points lost: a second tail shot still
    // shows 80 though 20 were left. It also appears for the killing shot, as SetDie has already
    // run by now.
    const eng::Vector3 world = GetUIRoot() != nullptr ? GetUIRoot()->Position() : transform()->Position();
    ProjectUtility::ShowBattleDamageText(std::to_string(std::max(damage, 0)), eng::Color(1.f, 0.f, 0.f, 1.f),
                                         ProjectUtility::worldToUISpace(world), 0.5f, 0.f, true);
}

void InGameSniperHostage::SetDie() {
    if (!IsAlive()) {
        return;
    }
    // The state changes before the animation starts, and from here on both damage and a second
    // death are turned away.
    battleState = E_BATTLE_STATE::DIE;
    const E_CHARACTER_DIR side = eng::Random::Value() < 0.5f ? E_CHARACTER_DIR::Right : E_CHARACTER_DIR::Left;
    InGameCharacter::SetAni(E_CHARACTER_STATE::Death, side);
}

float InGameSniperHostage::GetBodyDistance(eng::Vector3 point) const {
    return InGameSniperEnemy::BodyDistance(coll_Body.Get(), transform()->Position(), point);
}

// Either key marks the death moment. The effect object is switched off, moved to the front body
// part and switched on again, so it becomes active at its new place; without the effect or that
// part nothing is shown.
void InGameSniperHostage::OnAnimatorEvent(const std::string& key) {
    if (key != "death" && key != "CHARACTER_DEATH") {
        return;
    }
    eng::GameObject* effect = obj_DeathEffect.Get();
    CharacterParts* parts = characterParts.Get();
    if (effect != nullptr && parts != nullptr && parts->tr_Body_Front.Get() != nullptr) {
        effect->SetActive(false);
        effect->transform()->SetPosition(parts->tr_Body_Front->Position());
        effect->SetActive(true);
    }
}
