// The engine side of a signature skill's effect: loading it once per skill, playing it on the caster and
// letting its impacts deal the skill's damage.
#include "engine/assets/AssetService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/stage/BattleManager.h"
#include "game/battle/stage/SignatureSkillFx.h"
#include "game/framework/TableRowsManager.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"

#include <algorithm>

namespace {

using Target = ConfigEnums::E_SKILL_TARGET_TYPE;

// Table rows hold target types as plain ints, so the enum values are cast for the comparison.
bool AtEnemies(int targetType) {
    return targetType == static_cast<int>(Target::NEAREST_ENEMY) || targetType == static_cast<int>(Target::ALL_ENEMY);
}

} // namespace

// Picks the one target type that the effect is aimed at, while the skill itself may still act on
// both. ALL_ALLY followed by NEAREST_ENEMY gives NEAREST_ENEMY; NEAREST_ENEMY followed by
// DEAD_ALLY stays NEAREST_ENEMY, because a first target type at enemies wins.
int BattleManager::GetSignatureFxTargetType(const Manager_Skill_InfoData* row) {
    if (row == nullptr) {
        return static_cast<int>(Target::NONE);
    }
    // A skill that buffs its own side first and strikes second is drawn at whom it strikes.
    const bool secondIsVisible =
        AtEnemies(row->_target_type_2) || row->_target_type_2 == static_cast<int>(Target::DEAD_ALLY);
    return secondIsVisible && !AtEnemies(row->_target_type) ? row->_target_type_2 : row->_target_type;
}

// Returns null when the skill has no usable effect, and the caller then applies the skill
// directly. The object stays owned by the scene under this manager's transform; the dictionary
// only keeps a reference for reuse.
SignatureSkillFx* BattleManager::LoadSignatureFx(int skillIdx) {
    if (auto it = dict_SignatureFx.find(skillIdx); it != dict_SignatureFx.end()) {
        return it->second.Get();
    }
    SignatureSkillFx* fx = nullptr;
    const std::string address = eng::Format("Effect/Signature_{0}", skillIdx);
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    // Asked of the catalogue first: a skill without an effect is normal and needs no log line.
    if (assets != nullptr && assets->Catalogue().FindAddress(address) != nullptr) {
        if (eng::GameObject* made = assets->Instantiate(address, transform())) {
            fx = made->GetComponent<SignatureSkillFx>();
            if (fx == nullptr) {
                eng::Log::Warning("BattleManager: '" + address +
                                  "' has no SignatureSkillFx; the skill applies at once");
                eng::Object::Destroy(made);
            } else {
                made->transform()->SetLocalPosition({0.f, 2.f, 0.f});
                made->SetActive(false);
            }
        }
    }
    // A null result is stored too, so a skill without an effect costs one catalogue lookup and a
    // broken one warns once.
    dict_SignatureFx[skillIdx] = fx;
    return fx;
}

// The cast is taken by value and the effect held in a Ref, because this routine is suspended while
// the effect plays and must not depend on the caller's objects still being there.
eng::Routine BattleManager::PlaySignatureFx(SignatureSkillFx* effect, BattleSkillCast cast) {
    const eng::Ref<SignatureSkillFx> fx(effect);
    // Started from a skill wave after its waits, which may resume once the root is gone at shutdown.
    ManagerSystem* managers = GameRoot::Instance() != nullptr ? &GameRoot::Instance()->ManagerSystem() : nullptr;
    const Manager_Skill_InfoData* row = managers != nullptr ? managers->GetSkillInfo(cast.SkillIdx) : nullptr;
    InGameBattleChar* caster = cast.Caster.Get();
    // The cut-in has been waited for since the cast was collected, so readiness is tested again
    // before anything is shown.
    if (fx.Get() == nullptr || !IsSignatureCastReady(caster, row, cast.Level)) {
        co_return;
    }
    const int level = cast.Level;
    // One aura stands for both effects, so it takes the longer of their durations: 2 and 3 turns
    // give 3.
    const int auraTurn =
        std::max(ManagerSystem::GetSkillApplyTurn(row, level), ManagerSystem::GetSkillApplyTurn2(row, level));
    caster->ShowSignatureAura(fx->CasterAura(), fx->CasterAuraOffset(), auraTurn);

    std::vector<eng::Ref<InGameBattleChar>> targets;
    std::vector<eng::Vector3> positions;
    // Targets and positions are filled in step, so an impact index reported for a position finds
    // its fighter in targets. Skipping a null in only one of them would shift the damage to the
    // wrong fighter.
    for (InGameBattleChar* t : ResolveSkillTargets(caster, GetSignatureFxTargetType(row))) {
        if (t != nullptr) {
            targets.emplace_back(t);
            positions.push_back(t->transform()->Position());
        }
    }
    const eng::Ref<InGameBattleChar> casterRef(caster);
    std::function<void()> attackAni;
    if (!targets.empty()) {
        attackAni = [casterRef, first = targets.front()] {
            if (InGameBattleChar* c = casterRef.Get()) {
                c->StartSignatureFireAni(first.Get());
            }
        };
    }
    auto onHit = eng::BindToLife(*this, [this, casterRef, row, level, fx, skillIdx = cast.SkillIdx] {
        InGameBattleChar* c = casterRef.Get();
        if (c == nullptr || fx.Get() == nullptr) {
            return;
        }
        // The skill counts as used from the moment of the hit, not from the start of the effect.
        c->SetUsedSignatureSkill(skillIdx);
        list_SignatureExecuteTarget.clear();
        castCaster = casterRef;
        castSkill = skillIdx;
        // Set only around the call below, where it makes ApplySkillEffect hold back HP loss and
        // executions until the impacts land. Left on, it would hold back the damage of later
        // skills as well.
        isDeferSkillDamage = fx->HasTargetHit();
        std::vector<DamageHitResult> hits;
        ApplySignatureSkillEffects(c, row, level, hits, !isDeferSkillDamage);
        const bool deferred = isDeferSkillDamage;
        isDeferSkillDamage = false;
        castCaster = nullptr;
        castSkill = 0;
        if (deferred) {
            SetSignaturePendingDamage(hits, fx->HitCountPerTarget());
        }
    });
    // Keeps its own copy of the targets, since the impacts arrive while the effect is playing; an
    // index outside the list is ignored.
    auto onShotHit = eng::BindToLife(*this, [this, targets](int index) {
        if (index >= 0 && index < static_cast<int>(targets.size())) {
            ApplySignaturePendingHit(targets[static_cast<size_t>(index)].Get());
        }
    });
    auto onVisible = [casterRef](bool visible) {
        if (InGameBattleChar* c = casterRef.Get()) {
            c->SetSignatureHidden(!visible);
        }
    };
    eng::Routine play =
        fx->Play(caster->transform()->Position(), caster->GetMuzzle(), positions, row->_sound, attackAni, onHit,
                 onShotHit, onVisible, caster->GetCharacterModel(),
                 [](float duration, float strength) { ProjectUtility::CameraShake(duration, strength); });
    co_await play;
    // Deals whatever the impacts did not, for example when the effect ended before all of them
    // landed, so the full damage is always paid before the battle goes on.
    FlushSignaturePendingDamage();
    if (InGameBattleChar* c = casterRef.Get()) {
        // Shows the caster again even if the effect ended while it was hidden.
        c->SetSignatureHidden(false);
        // An aura with a turn count is left on for those turns; without one it lasts only as long
        // as the effect.
        if (auraTurn <= 0) {
            c->HideSignatureAura();
        }
    }
}

void BattleManager::StopSignatureEffects() {
    // Skills without an effect have null entries here, hence the test.
    for (const auto& [skill, fx] : dict_SignatureFx) {
        if (SignatureSkillFx* effect = fx.Get()) {
            effect->Stop();
        }
    }
}
