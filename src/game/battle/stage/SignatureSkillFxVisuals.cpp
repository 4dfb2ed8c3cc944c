// The effect player's pools, particle restarts and after-images.
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/stage/SignatureSkillFx.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// atan2 gives radians while the rotations here take degrees.
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

// A pool entry that can be handed out again: switched off, or on with every particle gone.
template <class Pred>
eng::GameObject* FirstFree(std::vector<eng::Ref<eng::GameObject>>& pool, Pred free) {
    // Destroyed entries go first, so the predicate can dereference what it gets. A null result
    // means nothing is free and the caller instantiates a new entry.
    std::erase_if(pool, [](const eng::Ref<eng::GameObject>& p) { return p.Get() == nullptr; });
    for (const eng::Ref<eng::GameObject>& p : pool) {
        if (free(p.Get())) {
            return p.Get();
        }
    }
    return nullptr;
}

void SwitchOffChildrenNamed(eng::GameObject* root, std::string_view name) {
    for (int i = 0; i < root->ChildCount(); ++i) {
        eng::GameObject* child = root->GetChild(i);
        if (child->Name() == name) {
            child->SetActive(false);
        }
        SwitchOffChildrenNamed(child, name);
    }
}

// A divisor within 1e-6 of zero leaves a as it is, so a flattened parent axis cannot give an
// infinite scale.
float SafeDivide(float a, float b) {
    return std::abs(b) > 1e-6f ? a / b : a;
}

} // namespace

eng::GameObject* SignatureSkillFx::SpawnProjectile(eng::Vector3 start, eng::Vector3 end, float holdTime) {
    eng::GameObject* prefab = pf_Projectile.Get();
    if (prefab == nullptr) {
        return nullptr;
    }
    // Only a switched-off projectile is free: one in flight may have no live particle and still
    // owe its impact, so ShowPooledFx's looser test would take it too early.
    eng::GameObject* instance = FirstFree(list_Projectile, [](eng::GameObject* p) { return !p->activeSelf(); });
    if (instance == nullptr) {
        instance = eng::GameObject::Instantiate(prefab, transform());
        list_Projectile.emplace_back(instance);
    }
    eng::Transform* t = instance->transform();
    eng::DOKill(t);
    t->SetPosition(start);
    t->SetLocalScale({projectileScale, projectileScale, projectileScale});
    if (isRotateToTarget) {
        // The angle is measured from the x axis, so at offset 0 the art should point right; a shot
        // from (0,0) to (1,1) turns it 45 degrees.
        const float angle = std::atan2(end.y - start.y, end.x - start.x) * kRadToDeg + projectileAngleOffset;
        t->SetRotation(eng::Quaternion::Euler(0.f, 0.f, angle));
    } else {
        t->SetLocalRotation(prefab->transform()->LocalRotation());
    }
    // Switched on before RestartParticles, whose search skips inactive objects.
    instance->SetActive(true);
    // Only a system on the root gets this lifetime; a 0.25 s flight with a 0.5 s hold makes it
    // 0.85 s.
    if (eng::ParticleSystem* ps = instance->GetComponent<eng::ParticleSystem>()) {
        // The trail lives exactly as long as the flight and its hold.
        ps->main.startLifetime = projectileDuration + holdTime + 0.1f;
    }
    RestartParticles(instance);
    return instance;
}

// The impact is raised when the tween completes, with the end point and target index fixed at
// launch. Killing the tween, as Stop does, skips completion, so no impact is reported.
void SignatureSkillFx::LaunchProjectile(eng::GameObject* instance, eng::Vector3 end, int targetIndex) {
    eng::Transform* t = instance->transform();
    eng::DOKill(t);
    eng::TweenHandle move = projectileArcHeight > 0.f ? eng::DOJump(t, end, projectileArcHeight, 1, projectileDuration)
                                                      : eng::DOMove(t, end, projectileDuration);
    move.SetEase(eng::Ease::Linear)
        .SetLink(instance)
        .OnComplete(eng::BindToLife(*this, [this, projectile = eng::Ref<eng::GameObject>(instance), end, targetIndex] {
            if (eng::GameObject* p = projectile.Get()) {
                FadeProjectile(p);
            }
            Impact(end, targetIndex);
        }));
}

void SignatureSkillFx::FadeProjectile(eng::GameObject* instance) {
    for (eng::ParticleSystem* ps : instance->GetComponentsInChildren<eng::ParticleSystem>(false)) {
        // Local-space particles would hang on the stopped projectile, so they are cleared at once;
        // the others stay where they were emitted and die out by themselves.
        ps->Stop(false, ps->main.simulationSpace == eng::ParticleSystemSimulationSpace::Local
                            ? eng::ParticleSystemStopBehavior::StopEmittingAndClear
                            : eng::ParticleSystemStopBehavior::StopEmitting);
    }
    if (!IsParticleAlive(instance)) {
        instance->SetActive(false);
        return;
    }
    // The projectile stays on while its trail fades, which keeps SpawnProjectile from reusing it
    // until ReturnToPool switches it off.
    StartCoroutine(ReturnToPool(eng::Ref<eng::GameObject>(instance)));
}

eng::Routine SignatureSkillFx::ReturnToPool(eng::Ref<eng::GameObject> instance) {
    auto faded = eng::WaitUntil([instance] { return instance.Get() == nullptr || !IsParticleAlive(instance.Get()); });
    co_await faded;
    if (eng::GameObject* p = instance.Get()) {
        p->SetActive(false);
    }
}

eng::GameObject* SignatureSkillFx::ShowPooledFx(std::vector<eng::Ref<eng::GameObject>>& pool, eng::GameObject* prefab,
                                                eng::Vector3 position, float scale) {
    if (prefab == nullptr) {
        return nullptr;
    }
    // An active effect with no live particle counts as free, so effects need no return step of
    // their own.
    eng::GameObject* instance =
        FirstFree(pool, [](eng::GameObject* p) { return !p->activeSelf() || !IsParticleAlive(p); });
    if (instance == nullptr) {
        instance = eng::GameObject::Instantiate(prefab, transform());
        pool.emplace_back(instance);
    }
    eng::Transform* t = instance->transform();
    t->SetPosition(position);
    // Undoes any rotation given to the instance during an earlier use.
    t->SetLocalRotation(prefab->transform()->LocalRotation());
    t->SetLocalScale(prefab->transform()->LocalScale() * scale);
    instance->SetActive(true);
    RestartParticles(instance);
    return instance;
}

void SignatureSkillFx::RestartParticles(eng::GameObject* root) {
    if (root == nullptr) {
        return;
    }
    for (eng::ParticleSystem* ps : root->GetComponentsInChildren<eng::ParticleSystem>(false)) {
        const eng::GameObject* parent = ps->gameObject()->Parent();
        // Clear and Play carry on to child systems, so a system directly under another one is
        // skipped and not restarted twice. The root is taken whatever its own parent holds.
        if (ps->gameObject() == root || parent == nullptr || parent->GetComponent<eng::ParticleSystem>() == nullptr) {
            ps->Clear(true);
            ps->Play(true);
        }
    }
}

bool SignatureSkillFx::IsParticleAlive(const eng::GameObject* instance) {
    if (instance == nullptr) {
        return false;
    }
    // Each system is asked about itself alone, since the loop already reaches its children.
    for (eng::ParticleSystem* ps : instance->GetComponentsInChildren<eng::ParticleSystem>(false)) {
        if (ps->enabled() && ps->IsAlive(false)) {
            return true;
        }
    }
    return false;
}

// ---- after-images

void SignatureSkillFx::ShowAfterimageToward(eng::Vector3 point, eng::Vector3 direction) {
    const bool faceRight = direction.x >= 0.f;
    const float tilt =
        std::clamp(std::atan2(direction.y, std::abs(direction.x)) * kRadToDeg, -afterimageTiltMax, afterimageTiltMax);
    // The body goes behind point, and afterimageDistance is the real gap only when direction has
    // length 1. Point (3,1), direction (1,0) and distance 1 put the body at (2,1).
    ShowAfterimage(point - direction * afterimageDistance, faceRight, tilt);
}

void SignatureSkillFx::ShowAfterimage(eng::Vector3 body, bool faceRight, float tilt) {
    eng::Transform* model = tr_CurCasterModel.Get();
    if (model == nullptr) {
        return;
    }
    if (tr_AfterimageHolder.Get() == nullptr) {
        eng::GameObject* holder = eng::GameObject::Create("AfterimageHolder", transform());
        holder->SetActive(false);
        tr_AfterimageHolder = holder->transform();
    }
    // Cloned into a switched-off holder so none of the model's scripts wake before they are removed.
    eng::GameObject* clone = eng::GameObject::Instantiate(model->gameObject(), tr_AfterimageHolder.Get());
    clone->SetName("Afterimage");
    const eng::ComponentRegistry engineTypes;
    std::vector<eng::Behaviour*> behaviours = clone->GetComponentsInChildren<eng::Behaviour>(true);
    for (auto it = behaviours.rbegin(); it != behaviours.rend(); ++it) {
        // An empty name marks a type the registry does not know, and those components are removed.
        // DestroyImmediate is needed because a deferred destroy would leave them in place when the
        // clone is switched on below.
        if (engineTypes.NameOf(**it).empty()) {
            eng::Object::DestroyImmediate(*it);
        }
    }
    for (eng::Animator* animator : clone->GetComponentsInChildren<eng::Animator>(true)) {
        animator->SetEnabled(false);
    }
    SwitchOffChildrenNamed(clone, "Shadow");

    const eng::Quaternion r = eng::Quaternion::AngleAxis(tilt, eng::Vector3::Forward());
    eng::Transform* t = clone->transform();
    t->SetParent(transform(), false);
    // body lies afterimageBodyHeight above the feet, so that height is taken off along the tilted
    // up axis, and the model's offset from the caster turns by the same tilt. With body (2,1),
    // height 0.5, no tilt and the model at curCasterPos, the clone lands at (2,0.5).
    t->SetPosition(body - r * eng::Vector3{0.f, afterimageBodyHeight, 0.f} + r * (model->Position() - curCasterPos));
    t->SetRotation(r * model->Rotation());
    const eng::Vector3 modelScale = model->LossyScale();
    const eng::Vector3 ownScale = transform()->LossyScale();
    // The clone now sits under this transform, so dividing by its world scale keeps the model's
    // world size: 2 under a parent of 4 becomes 0.5.
    eng::Vector3 scale{SafeDivide(modelScale.x, ownScale.x), SafeDivide(modelScale.y, ownScale.y),
                       SafeDivide(modelScale.z, ownScale.z)};
    if ((modelScale.x >= 0.f) != faceRight) {
        scale.x = -scale.x;
    }
    t->SetLocalScale(scale);
    clone->SetActive(true);

    // Base colours are stored once and paint multiplies their alpha afresh at each step, so the
    // fade does not compound: a sprite at 0.8 starts at 0.56 with afterimageAlpha 0.7.
    std::vector<std::pair<eng::Ref<eng::SpriteRenderer>, eng::Color>> colours;
    for (eng::SpriteRenderer* sr : clone->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        eng::Color c = sr->color;
        if (isAfterimageTint) {
            c.r *= afterimageTint.r;
            c.g *= afterimageTint.g;
            c.b *= afterimageTint.b;
        }
        colours.emplace_back(sr, c);
    }
    list_Afterimage.emplace_back(clone);
    auto paint = [colours](float alpha) {
        for (const auto& [renderer, colour] : colours) {
            if (eng::SpriteRenderer* sr = renderer.Get()) {
                eng::Color c = colour;
                c.a *= alpha;
                sr->color = c;
            }
        }
    };
    // Painted right away so the copy does not show at full opacity before the tween's first step.
    paint(afterimageAlpha);
    eng::DOTween::To(paint, afterimageAlpha, 0.f, afterimageFadeTime)
        .SetEase(eng::Ease::InQuad)
        .SetLink(clone)
        .OnComplete(eng::BindToLife(*this, [this, copy = eng::Ref<eng::GameObject>(clone)] {
            std::erase_if(list_Afterimage, [&copy](const eng::Ref<eng::GameObject>& a) {
                return a.Get() == nullptr || a.Get() == copy.Get();
            });
            if (eng::GameObject* c = copy.Get()) {
                eng::Object::Destroy(c);
            }
        }));
}

// ---- stop

void SignatureSkillFx::Stop() {
    // Raised first, so a routine of the old play fails its Current check from here on.
    ++playSerial;
    isPlaying = false;
    for (const eng::Ref<eng::GameObject>& p : list_Projectile) {
        if (eng::GameObject* projectile = p.Get()) {
            eng::DOKill(projectile->transform());
            projectile->SetActive(false);
        }
    }
    for (auto* pool : {&list_HitFx, &list_StrikeFx, &list_CasterFx}) {
        for (const eng::Ref<eng::GameObject>& p : *pool) {
            if (eng::GameObject* fx = p.Get()) {
                fx->SetActive(false);
            }
        }
    }
    // This also ends pending ReturnToPool waits; their projectiles were switched off above and so
    // are already free for the next play.
    StopAllCoroutines();
    for (const eng::Ref<eng::GameObject>& a : list_Afterimage) {
        if (eng::GameObject* copy = a.Get()) {
            // Destroy is deferred, so the copy is hidden at once.
            copy->SetActive(false);
            eng::Object::Destroy(copy);
        }
    }
    list_Afterimage.clear();
    strikeRunningCount = 0;
    cb_Hit = nullptr;
    cb_ShotHit = nullptr;
    cb_Shake = nullptr;
    sfxKey.clear();
    if (gameObject() != nullptr) {
        gameObject()->SetActive(false);
    }
}
