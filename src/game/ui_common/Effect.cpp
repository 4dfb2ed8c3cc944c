#include "game/ui_common/Effect.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/root/GameRoot.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/TweenScriptComponent.h"

Effect::Effect(const Effect& other)
    : eng::Behaviour(other), particles(other.particles), autoRemove(other.autoRemove), targetTime(other.targetTime) {}

void Effect::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("particles", particles);
    f.Field("autoRemove", autoRemove);
    f.Field("targetTime", targetTime);
}

void Effect::Play(eng::Vector3 worldPos, eng::Transform* followTrans) {
    eng::Transform* t = transform();
    t->SetPosition(worldPos);
    const eng::Vector3 local = t->LocalPosition();
    t->SetLocalPosition({local.x, local.y, 0.f});
    for (const eng::Ref<eng::ParticleSystem>& ref : particles) {
        if (eng::ParticleSystem* system = ref.Get()) {
            system->Clear();
            system->Play();
        }
    }
    // Only scripts on active objects: a reused instance is still off here, and its scripts start through
    // their own enable handling instead.
    const std::vector<TweenScriptComponent*> scripts = GetComponentsInChildren<TweenScriptComponent>(false);
    for (TweenScriptComponent* script : scripts) {
        script->Play();
    }
    if (!scripts.empty()) {
        eng::Ref<Effect> self(this);
        scripts.back()->AddCallback([self] {
            if (Effect* effect = self.Get()) {
                effect->OnForceCollect();
                effect->deltaTime = 0.f;
            }
        });
    }
    FollowTrans = followTrans;
}

void Effect::Play() {
    for (const eng::Ref<eng::ParticleSystem>& ref : particles) {
        if (eng::ParticleSystem* system = ref.Get()) {
            system->Play();
        }
    }
}

void Effect::Stop() {
    for (const eng::Ref<eng::ParticleSystem>& ref : particles) {
        if (eng::ParticleSystem* system = ref.Get()) {
            system->Stop();
        }
    }
}

void Effect::SetAutoRemove(bool value, float time) {
    autoRemove = value;
    targetTime = time;
}

void Effect::Update() {
    if (eng::Transform* target = FollowTrans.Get()) {
        transform()->SetPosition(target->Position());
    }
    if (!autoRemove) {
        return;
    }
    // Tested before this frame's time is added: the effect ends in the first frame that finds its life
    // used up by the earlier ones.
    if (deltaTime >= targetTime) {
        OnForceCollect();
        deltaTime = 0.f;
    } else {
        deltaTime += eng::Time::DeltaTime();
    }
}

void Effect::OnForceCollect() {
    if (gameObject() == nullptr || gameObject()->IsPendingDestroy()) {
        return;
    }
    if (action_endCB) {
        action_endCB();
        return;
    }
    if (systemAnchor_.Get() != nullptr) {
        system_->ReturnMultiEffect(this);
    } else if (GameRoot* root = GameRoot::Instance()) {
        // Not handed out by a pool: back to the root's, when the effect lives under one (not one made alone).
        root->EffectSystem().ReturnMultiEffect(this);
    }
}
