#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Transform;
class SpriteRenderer;
} // namespace eng

// A signature skill's effect player, placed on the skill's effect template ("Effect/Signature_{n}"). Play
// shows the caster effect and one delivery (projectiles around the caster, fan volleys, sequential shots,
// per-target shots, strikes, or a plain timed hit) and reports every impact back through callbacks: the
// caller applies the damage. Everything it makes is pooled under the effect and reused by the next play.
class SignatureSkillFx : public eng::Behaviour {
public:
    enum class E_SFX_TIMING : int {
        START = 0,
        FIRST_FIRE = 1,
        EACH_FIRE = 2,
        EACH_HIT = 3,
        EACH_TARGET = 4,
        EACH_STRIKE_ONE_TARGET = 5,
    };

    SignatureSkillFx() = default;
    // A copy keeps the parameters; pools and the current play stay with the original.
    SignatureSkillFx(const SignatureSkillFx& other);

    // ---- projectile
    eng::Ref<eng::GameObject> pf_Projectile;
    float projectileDelay = 0.5f;
    float projectileDuration = 0.25f;
    float projectileScale = 1.f;
    float projectileAngleOffset = 0.f;
    int shotCount = 1;
    float shotInterval = 0.13f;
    float shotOffsetY = 0.f;
    bool isRotateToTarget = true;
    float projectileArcHeight = 0.f;
    float targetSpreadRadius = 0.f;
    bool isSequentialTarget = false;
    // ---- fan
    bool isFan = false;
    int fanVolleyCount = 3;
    float fanVolleyInterval = 0.25f;
    int fanCountMin = 8;
    int fanCountMax = 10;
    float fanHalfAngle = 25.f;
    float fanAngleJitter = 3.f;
    float fanDistance = 5.f;
    float fanAimX = 2.3f;
    // ---- around the caster
    bool isSpawnAroundCaster = false;
    float spawnRadius = 0.8f;
    // ---- caster
    bool isPlayCasterAttackAni = false;
    bool isFireFromMuzzle = false;
    eng::Vector3 casterOffset{0.f, 0.5f, 0.f};
    eng::Vector3 targetOffset{0.f, 0.5f, 0.f};
    // ---- strike
    eng::Ref<eng::GameObject> pf_Strike;
    float strikeDelay = 0.5f;
    int strikeCount = 3;
    float strikeIntervalMin = 0.1f;
    float strikeIntervalMax = 0.2f;
    eng::Vector3 strikeOffset{0.f, 0.6f, 0.f};
    float strikeRadius = 0.4f;
    float strikeScale = 1.f;
    float strikeHitDelay = 0.f;
    bool isStrikeSequential = false;
    bool isStrikeRandomRotate = false;
    float strikeLineCenter = 0.f;
    // ---- after-image
    bool isShowAfterimage = false;
    float afterimageDistance = 1.f;
    float afterimageBodyHeight = 0.5f;
    float afterimageTiltMax = 30.f;
    float afterimageAlpha = 0.7f;
    float afterimageFadeTime = 0.4f;
    bool isAfterimageTint = false;
    eng::Color afterimageTint{0.6f, 0.8f, 1.f, 1.f};
    // ---- caster hiding
    bool isHideCaster = false;
    float casterHideDelay = 0.2f;
    // ---- caster effect and aura
    eng::Ref<eng::GameObject> pf_CasterFx;
    eng::Vector3 casterFxOffset{0.f, 0.5f, 0.f};
    float casterFxScale = 1.f;
    eng::Ref<eng::GameObject> pf_CasterAura;
    eng::Vector3 casterAuraOffset{};
    // ---- hit
    eng::Ref<eng::GameObject> pf_Hit;
    float hitScale = 1.f;
    bool isShakeOnHit = false;
    float shakeDuration = 0.1f;
    float shakeStrength = 0.1f;
    float hitTime = 0.5f;
    float endDelay = 1.f;
    // ---- sound
    E_SFX_TIMING sfxTiming = E_SFX_TIMING::FIRST_FIRE;

    // The routine of one cast; the caller runs it and waits for it. Targets are addressed by their index in
    // list_TargetPos. Any callback may be empty.
    eng::Routine Play(eng::Vector3 casterPos, eng::Transform* tr_Muzzle, std::vector<eng::Vector3> list_TargetPos,
                      std::string _sfxKey, std::function<void()> cb_AttackAni, std::function<void()> _cb_Hit,
                      std::function<void(int)> _cb_ShotHit, std::function<void(bool)> cb_CasterVisible,
                      eng::Transform* tr_CasterModel, std::function<void(float, float)> _cb_Shake);
    // Stops and resets everything at once; nothing of the play reports afterwards.
    void Stop();

    int HitCountPerTarget() const;
    // Impacts come per target (a projectile or a strike is set).
    bool HasTargetHit() const { return pf_Projectile.Get() != nullptr || pf_Strike.Get() != nullptr; }
    eng::GameObject* CasterAura() const { return pf_CasterAura.Get(); }
    eng::Vector3 CasterAuraOffset() const { return casterAuraOffset; }

    // ---- read by the screens and tests
    const std::vector<eng::Ref<eng::GameObject>>& Projectiles() const { return list_Projectile; }
    const std::vector<eng::Ref<eng::GameObject>>& HitFxs() const { return list_HitFx; }
    const std::vector<eng::Ref<eng::GameObject>>& StrikeFxs() const { return list_StrikeFx; }
    const std::vector<eng::Ref<eng::GameObject>>& CasterFxs() const { return list_CasterFx; }
    const std::vector<eng::Ref<eng::GameObject>>& Afterimages() const { return list_Afterimage; }
    bool IsPlaying() const { return isPlaying; }

    void Serialize(eng::Fields& f) override;

private:
    // ---- the play (SignatureSkillFx.cpp)
    bool Current(int serial) const { return serial == playSerial; }
    eng::Routine AroundCasterRoutine(int serial, std::function<void()> cb_AttackAni);
    eng::Routine FanRoutine(int serial, std::function<void()> cb_AttackAni);
    eng::Routine SequentialRoutine(int serial, std::function<void()> cb_AttackAni);
    eng::Routine PerTargetRoutine(int serial, std::function<void()> cb_AttackAni);
    eng::Routine StrikeDelivery(int serial, std::function<void()> cb_AttackAni);
    eng::Routine StrikeRoutine(int serial, int targetIndex, bool withJitter);
    eng::Routine HideCasterRoutine(int serial, std::function<void(bool)> cb_CasterVisible);
    eng::Routine FadeOutAndStop(int serial);
    std::vector<int> TargetsByHeight() const;
    eng::Vector3 ShotStart(bool allowMuzzle) const;
    eng::Vector3 ShotEnd(int targetIndex) const;
    void Impact(eng::Vector3 point, int targetIndex);
    void InvokeHit();
    void PlaySfx() const;
    void PlayFireSfx();
    void PlaySfxAt(E_SFX_TIMING timing) const;

    // ---- pools, particles and after-images (SignatureSkillFxVisuals.cpp)
    eng::GameObject* SpawnProjectile(eng::Vector3 start, eng::Vector3 end, float holdTime);
    void LaunchProjectile(eng::GameObject* instance, eng::Vector3 end, int targetIndex);
    void FadeProjectile(eng::GameObject* instance);
    eng::Routine ReturnToPool(eng::Ref<eng::GameObject> instance);
    eng::GameObject* ShowPooledFx(std::vector<eng::Ref<eng::GameObject>>& pool, eng::GameObject* prefab,
                                  eng::Vector3 position, float scale);
    void ShowAfterimageToward(eng::Vector3 point, eng::Vector3 direction);
    void ShowAfterimage(eng::Vector3 body, bool faceRight, float tilt);
    static void RestartParticles(eng::GameObject* root);
    static bool IsParticleAlive(const eng::GameObject* instance);

public:
    // ---- run-time state
    std::vector<eng::Ref<eng::GameObject>> list_Projectile;
    std::vector<eng::Ref<eng::GameObject>> list_HitFx;
    std::vector<eng::Ref<eng::GameObject>> list_StrikeFx;
    std::vector<eng::Ref<eng::GameObject>> list_CasterFx;
    std::vector<eng::Ref<eng::GameObject>> list_Afterimage;
    eng::Vector3 curCasterPos{};
    eng::Ref<eng::Transform> tr_CurCasterModel;
    eng::Ref<eng::Transform> tr_AfterimageHolder;
    int strikeRunningCount = 0;
    bool isHitInvoked = false;
    std::function<void()> cb_Hit;
    std::function<void(int)> cb_ShotHit;
    std::function<void(float, float)> cb_Shake;
    std::string sfxKey;
    bool isFireSfxPlayed = false;

private:
    // Bumped by every Play and Stop: a routine of an older play stops at its next step.
    int playSerial = 0;
    bool isPlaying = false;
    eng::Ref<eng::Transform> tr_CurMuzzle;
    std::vector<eng::Vector3> list_CurTargetPos;
};
