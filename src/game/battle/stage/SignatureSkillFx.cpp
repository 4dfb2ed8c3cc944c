/*
 * Shows one signature skill on screen: shots or strikes travel from a caster position to a list of
 * target positions, and callbacks report the first hit, each shot's hit, the shake and the
 * caster's visibility. Play stores the targets and callbacks in members, picks one delivery
 * routine, waits for it, makes sure the hit was reported, then waits the end delay and starts the
 * fade. The deliveries read those members, so they run only from inside a play. Each play has its
 * own serial, and a routine that wakes from a wait with an outdated serial leaves without touching
 * the newer play. Impact is the common point where hit effect, shake, sound and callbacks meet.
 */
#include "game/battle/stage/SignatureSkillFx.h"

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/SoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;
// Upper limit for the fade at the end of a play, so particles with a long life cannot keep the
// effect active.
constexpr float kFadeLimitSeconds = 3.f;

// Drops the depth, so shots that start from the caster or the muzzle begin at z 0.
eng::Vector3 Flat(eng::Vector3 v) {
    return {v.x, v.y, 0.f};
}

// Unit vector in the screen plane: 0 degrees points along +x, 90 along +y, and larger angles turn
// counterclockwise.
eng::Vector3 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad), 0.f};
}

} // namespace

// Copies the settings only. Callbacks, target positions, effect lists and the running flags are
// left out on purpose of the list, so a copy starts idle and shares no play with its source. A new
// setting has to be added here as well, or copies silently keep its default.
SignatureSkillFx::SignatureSkillFx(const SignatureSkillFx& other)
    : eng::Behaviour(other), pf_Projectile(other.pf_Projectile), projectileDelay(other.projectileDelay),
      projectileDuration(other.projectileDuration), projectileScale(other.projectileScale),
      projectileAngleOffset(other.projectileAngleOffset), shotCount(other.shotCount), shotInterval(other.shotInterval),
      shotOffsetY(other.shotOffsetY), isRotateToTarget(other.isRotateToTarget),
      projectileArcHeight(other.projectileArcHeight), targetSpreadRadius(other.targetSpreadRadius),
      isSequentialTarget(other.isSequentialTarget), isFan(other.isFan), fanVolleyCount(other.fanVolleyCount),
      fanVolleyInterval(other.fanVolleyInterval), fanCountMin(other.fanCountMin), fanCountMax(other.fanCountMax),
      fanHalfAngle(other.fanHalfAngle), fanAngleJitter(other.fanAngleJitter), fanDistance(other.fanDistance),
      fanAimX(other.fanAimX), isSpawnAroundCaster(other.isSpawnAroundCaster), spawnRadius(other.spawnRadius),
      isPlayCasterAttackAni(other.isPlayCasterAttackAni), isFireFromMuzzle(other.isFireFromMuzzle),
      casterOffset(other.casterOffset), targetOffset(other.targetOffset), pf_Strike(other.pf_Strike),
      strikeDelay(other.strikeDelay), strikeCount(other.strikeCount), strikeIntervalMin(other.strikeIntervalMin),
      strikeIntervalMax(other.strikeIntervalMax), strikeOffset(other.strikeOffset), strikeRadius(other.strikeRadius),
      strikeScale(other.strikeScale), strikeHitDelay(other.strikeHitDelay),
      isStrikeSequential(other.isStrikeSequential), isStrikeRandomRotate(other.isStrikeRandomRotate),
      strikeLineCenter(other.strikeLineCenter), isShowAfterimage(other.isShowAfterimage),
      afterimageDistance(other.afterimageDistance), afterimageBodyHeight(other.afterimageBodyHeight),
      afterimageTiltMax(other.afterimageTiltMax), afterimageAlpha(other.afterimageAlpha),
      afterimageFadeTime(other.afterimageFadeTime), isAfterimageTint(other.isAfterimageTint),
      afterimageTint(other.afterimageTint), isHideCaster(other.isHideCaster), casterHideDelay(other.casterHideDelay),
      pf_CasterFx(other.pf_CasterFx), casterFxOffset(other.casterFxOffset), casterFxScale(other.casterFxScale),
      pf_CasterAura(other.pf_CasterAura), casterAuraOffset(other.casterAuraOffset), pf_Hit(other.pf_Hit),
      hitScale(other.hitScale), isShakeOnHit(other.isShakeOnHit), shakeDuration(other.shakeDuration),
      shakeStrength(other.shakeStrength), hitTime(other.hitTime), endDelay(other.endDelay), sfxTiming(other.sfxTiming) {
}

// Covers the same settings as the copy constructor and none of the play state. The string is the
// key of the value, so renaming a member must leave its key alone.
void SignatureSkillFx::Serialize(eng::Fields& f) {
    f.Field("pf_Projectile", pf_Projectile);
    f.Field("projectileDelay", projectileDelay);
    f.Field("projectileDuration", projectileDuration);
    f.Field("projectileScale", projectileScale);
    f.Field("projectileAngleOffset", projectileAngleOffset);
    f.Field("shotCount", shotCount);
    f.Field("shotInterval", shotInterval);
    f.Field("shotOffsetY", shotOffsetY);
    f.Field("isRotateToTarget", isRotateToTarget);
    f.Field("projectileArcHeight", projectileArcHeight);
    f.Field("targetSpreadRadius", targetSpreadRadius);
    f.Field("isSequentialTarget", isSequentialTarget);
    f.Field("isFan", isFan);
    f.Field("fanVolleyCount", fanVolleyCount);
    f.Field("fanVolleyInterval", fanVolleyInterval);
    f.Field("fanCountMin", fanCountMin);
    f.Field("fanCountMax", fanCountMax);
    f.Field("fanHalfAngle", fanHalfAngle);
    f.Field("fanAngleJitter", fanAngleJitter);
    f.Field("fanDistance", fanDistance);
    f.Field("fanAimX", fanAimX);
    f.Field("isSpawnAroundCaster", isSpawnAroundCaster);
    f.Field("spawnRadius", spawnRadius);
    f.Field("isPlayCasterAttackAni", isPlayCasterAttackAni);
    f.Field("isFireFromMuzzle", isFireFromMuzzle);
    f.Field("casterOffset", casterOffset);
    f.Field("targetOffset", targetOffset);
    f.Field("pf_Strike", pf_Strike);
    f.Field("strikeDelay", strikeDelay);
    f.Field("strikeCount", strikeCount);
    f.Field("strikeIntervalMin", strikeIntervalMin);
    f.Field("strikeIntervalMax", strikeIntervalMax);
    f.Field("strikeOffset", strikeOffset);
    f.Field("strikeRadius", strikeRadius);
    f.Field("strikeScale", strikeScale);
    f.Field("strikeHitDelay", strikeHitDelay);
    f.Field("isStrikeSequential", isStrikeSequential);
    f.Field("isStrikeRandomRotate", isStrikeRandomRotate);
    f.Field("strikeLineCenter", strikeLineCenter);
    f.Field("isShowAfterimage", isShowAfterimage);
    f.Field("afterimageDistance", afterimageDistance);
    f.Field("afterimageBodyHeight", afterimageBodyHeight);
    f.Field("afterimageTiltMax", afterimageTiltMax);
    f.Field("afterimageAlpha", afterimageAlpha);
    f.Field("afterimageFadeTime", afterimageFadeTime);
    f.Field("isAfterimageTint", isAfterimageTint);
    f.Field("afterimageTint", afterimageTint);
    f.Field("isHideCaster", isHideCaster);
    f.Field("casterHideDelay", casterHideDelay);
    f.Field("pf_CasterFx", pf_CasterFx);
    f.Field("casterFxOffset", casterFxOffset);
    f.Field("casterFxScale", casterFxScale);
    f.Field("pf_CasterAura", pf_CasterAura);
    f.Field("casterAuraOffset", casterAuraOffset);
    f.Field("pf_Hit", pf_Hit);
    f.Field("hitScale", hitScale);
    f.Field("isShakeOnHit", isShakeOnHit);
    f.Field("shakeDuration", shakeDuration);
    f.Field("shakeStrength", shakeStrength);
    f.Field("hitTime", hitTime);
    f.Field("endDelay", endDelay);
    f.Field("sfxTiming", sfxTiming);
}

// Tests the projectile before the strike, the same precedence Play uses. With both prefabs set,
// shotCount 3 and strikeCount 5, the answer is 3, because Play then never strikes. An effect with
// neither counts as a single hit.
int SignatureSkillFx::HitCountPerTarget() const {
    if (pf_Projectile.Get() != nullptr) {
        return shotCount;
    }
    if (pf_Strike.Get() != nullptr) {
        return strikeCount;
    }
    return 1;
}

// ---- the play

eng::Routine SignatureSkillFx::Play(eng::Vector3 casterPos, eng::Transform* tr_Muzzle,
                                    std::vector<eng::Vector3> list_TargetPos, std::string _sfxKey,
                                    std::function<void()> cb_AttackAni, std::function<void()> _cb_Hit,
                                    std::function<void(int)> _cb_ShotHit, std::function<void(bool)> cb_CasterVisible,
                                    eng::Transform* tr_CasterModel, std::function<void(float, float)> _cb_Shake) {
    // The effect may go with its battle area while the caller still waits: every step after a wait checks.
    const eng::Ref<SignatureSkillFx> self(this);
    // The old play is stopped before any member is overwritten, and the raised serial then marks
    // routines of that play that are still waiting as outdated.
    Stop();
    const int serial = ++playSerial;
    // The reference is tested first, because Current is a member call and must not run on a
    // destroyed effect. Capturing self by reference works since both live in the same coroutine
    // frame.
    auto gone = [&self, serial] { return self.Get() == nullptr || !self->Current(serial); };

    gameObject()->SetActive(true);
    isPlaying = true;
    // Arms InvokeHit again; without this reset a second play would never report its hit.
    isHitInvoked = false;
    cb_Hit = std::move(_cb_Hit);
    cb_ShotHit = std::move(_cb_ShotHit);
    cb_Shake = std::move(_cb_Shake);
    sfxKey = std::move(_sfxKey);
    isFireSfxPlayed = false;
    tr_CurMuzzle = tr_Muzzle;
    // Positions are fixed for the whole play, so targets that move later are not followed. The
    // index into this list is also what the shot callback receives.
    list_CurTargetPos = std::move(list_TargetPos);

    RestartParticles(gameObject());
    if (pf_CasterFx.Get() != nullptr) {
        ShowPooledFx(list_CasterFx, pf_CasterFx.Get(), casterPos + casterFxOffset, casterFxScale);
    }
    PlaySfxAt(E_SFX_TIMING::START);
    eng::RoutineHandle hideRoutine;
    if (isHideCaster) {
        // Runs beside the delivery, so the caster can vanish while shots are still being fired.
        // The handle is kept to cancel it after the hit.
        hideRoutine = StartCoroutine(HideCasterRoutine(serial, cb_CasterVisible));
    }
    // The delivery routines take the caster position from the member, so it must be set before one
    // of them is created.
    curCasterPos = casterPos;
    tr_CurCasterModel = tr_CasterModel;

    eng::Routine delivery;
    // The order decides when several flags are set: around the caster beats fan, fan beats
    // sequential, and a projectile without any flag fires at all targets together. The strike
    // prefab counts only when there is no projectile.
    if (pf_Projectile.Get() != nullptr && isSpawnAroundCaster) {
        delivery = AroundCasterRoutine(serial, cb_AttackAni);
    } else if (pf_Projectile.Get() != nullptr && isFan) {
        delivery = FanRoutine(serial, cb_AttackAni);
    } else if (pf_Projectile.Get() != nullptr && isSequentialTarget) {
        delivery = SequentialRoutine(serial, cb_AttackAni);
    } else if (pf_Projectile.Get() != nullptr) {
        delivery = PerTargetRoutine(serial, cb_AttackAni);
    } else if (pf_Strike.Get() != nullptr) {
        delivery = StrikeDelivery(serial, cb_AttackAni);
    }
    if (delivery.Valid()) {
        co_await delivery;
    } else {
        // With neither prefab nothing flies or strikes, so hitTime alone decides when the hit is
        // reported.
        if (isPlayCasterAttackAni && cb_AttackAni) {
            cb_AttackAni();
        }
        PlayFireSfx();
        co_await eng::WaitForSeconds(hitTime);
    }
    if (gone()) {
        co_return;
    }

    // Does nothing if an impact already reported the hit. It matters when the delivery had no
    // impact, for instance with an empty target list, since the caller still gets its one hit
    // callback.
    InvokeHit();
    // The hit callback may itself have stopped or restarted the effect, so the serial is checked
    // again although no wait lies between.
    if (gone()) {
        co_return;
    }
    if (isHideCaster) {
        // A delivery shorter than the hide delay must not hide the caster after it came back.
        StopCoroutine(hideRoutine);
        if (cb_CasterVisible) {
            cb_CasterVisible(true);
        }
    }
    co_await eng::WaitForSeconds(endDelay);
    if (gone()) {
        co_return;
    }
    // The fade runs as a separate coroutine, so the caller's wait ends here and the effect no
    // longer counts as playing while its last particles die out.
    isPlaying = false;
    StartCoroutine(FadeOutAndStop(serial));
}

eng::Routine SignatureSkillFx::HideCasterRoutine(int serial, std::function<void(bool)> cb_CasterVisible) {
    co_await eng::WaitForSeconds(casterHideDelay);
    if (Current(serial) && cb_CasterVisible) {
        cb_CasterVisible(false);
    }
}

// Places every shot of every target on a circle around the caster at once, lets them hang there,
// then launches them in waves of one shot per target.
eng::Routine SignatureSkillFx::AroundCasterRoutine(int serial, std::function<void()> cb_AttackAni) {
    const eng::Ref<SignatureSkillFx> self(this);
    auto gone = [&self, serial] { return self.Get() == nullptr || !self->Current(serial); };
    const int targets = static_cast<int>(list_CurTargetPos.size());
    // A negative count would turn into a huge size for the vector below. With zero shots or
    // targets the loops are skipped, so the division by total is never reached.
    const int shots = std::max(shotCount, 0);
    const int total = targets * shots;
    std::vector<eng::Ref<eng::GameObject>> spawned(static_cast<size_t>(total));
    const eng::Vector3 start = ShotStart(false);
    // Time until the last wave leaves: with a delay of 0.5, an interval of 0.1 and 3 shots it is
    // 0.5 + 0.1 * 2 = 0.7 seconds.
    const float hold = projectileDelay + shotInterval * static_cast<float>(shots - 1);
    for (int i = 0; i < targets; ++i) {
        for (int s = 0; s < shots; ++s) {
            const int k = s + i * shots;
            // Spreads the shots evenly, starting at the top. Two targets with 3 shots give steps
            // of 60 degrees: k 0 stands at 90, k 1 at 150 and k 5 at 390, which is 30. The shots
            // of one target are neighbours on the circle.
            const float a = static_cast<float>(k) * 360.f / static_cast<float>(total) + 90.f;
            const eng::Vector3 at = start + Direction(a) * spawnRadius;
            // Aims at the plain target point; the random spread is drawn only at launch, by
            // ShotEnd.
            spawned[static_cast<size_t>(k)] = SpawnProjectile(at, list_CurTargetPos[i] + targetOffset, hold);
        }
    }
    co_await eng::WaitForSeconds(projectileDelay);
    if (gone()) {
        co_return;
    }
    if (isPlayCasterAttackAni && cb_AttackAni) {
        cb_AttackAni();
    }
    for (int s = 0; s < shots; ++s) {
        PlayFireSfx();
        for (int i = 0; i < targets; ++i) {
            // Uses the same index formula as the spawn loop. A shot that could not be spawned, or
            // vanished while it hung there, is skipped.
            if (eng::GameObject* p = spawned[static_cast<size_t>(s + i * shots)].Get()) {
                LaunchProjectile(p, ShotEnd(i), i);
            }
        }
        if (s < shots - 1) {
            co_await eng::WaitForSeconds(shotInterval);
            if (gone()) {
                co_return;
            }
        }
    }
    // Gives the last wave its flight time before Play goes on to the hit and the end delay.
    co_await eng::WaitForSeconds(projectileDuration);
}

// Fires volleys spread around one direction instead of at single targets. The shots carry index
// -1, for which Impact leaves out the per target callback.
eng::Routine SignatureSkillFx::FanRoutine(int serial, std::function<void()> cb_AttackAni) {
    const eng::Ref<SignatureSkillFx> self(this);
    auto gone = [&self, serial] { return self.Get() == nullptr || !self->Current(serial); };
    co_await eng::WaitForSeconds(projectileDelay);
    if (gone()) {
        co_return;
    }
    if (isPlayCasterAttackAni && cb_AttackAni) {
        cb_AttackAni();
    }
    const eng::Vector3 start = Flat(curCasterPos + casterOffset);
    const eng::Vector3 own = transform()->Position();
    // Aims past the effect's own position, away from the caster. With fanAimX 3 and the caster at
    // x 0, an effect at x 2 aims at x 5 and one at x -2 aims at x -5; equal x counts as the right
    // side.
    const float aimX = own.x >= curCasterPos.x ? own.x + fanAimX : own.x - fanAimX;
    const float aim = std::atan2(own.y - start.y, aimX - start.x) / kDegToRad;
    // Sorting the two limits lets them be entered in either order.
    const int lo = std::min(fanCountMin, fanCountMax);
    const int hi = std::max(fanCountMin, fanCountMax);
    for (int v = 0; v < fanVolleyCount; ++v) {
        PlayFireSfx();
        // The integer range excludes its upper end, hence the + 1: limits 3 and 5 give 3, 4 or 5
        // shots, drawn anew for each volley.
        const int n = eng::Random::Range(lo, hi + 1);
        for (int j = 0; j < n; ++j) {
            // A lone shot takes the middle, which also avoids dividing by zero. With aim 0, half
            // angle 30 and 3 shots, t is 0, 0.5 and 1, so the angles are -30, 0 and 30 before
            // jitter.
            const float t = n == 1 ? 0.5f : static_cast<float>(j) / static_cast<float>(n - 1);
            const float angle =
                aim - fanHalfAngle + 2.f * fanHalfAngle * t + eng::Random::Range(-fanAngleJitter, fanAngleJitter);
            const eng::Vector3 end = start + Direction(angle) * fanDistance;
            if (eng::GameObject* p = SpawnProjectile(start, end, 0.f)) {
                LaunchProjectile(p, end, -1);
            }
        }
        if (v < fanVolleyCount - 1) {
            co_await eng::WaitForSeconds(fanVolleyInterval);
            if (gone()) {
                co_return;
            }
        }
    }
    co_await eng::WaitForSeconds(projectileDuration);
}

// Fires one shot at a time and finishes all shots at one target before the next, from the highest
// target to the lowest.
eng::Routine SignatureSkillFx::SequentialRoutine(int serial, std::function<void()> cb_AttackAni) {
    const eng::Ref<SignatureSkillFx> self(this);
    auto gone = [&self, serial] { return self.Get() == nullptr || !self->Current(serial); };
    co_await eng::WaitForSeconds(projectileDelay);
    if (gone()) {
        co_return;
    }
    if (isPlayCasterAttackAni && cb_AttackAni) {
        cb_AttackAni();
    }
    const std::vector<int> order = TargetsByHeight();
    const int shots = std::max(shotCount, 0);
    const int total = static_cast<int>(order.size()) * shots;
    for (int n = 0; n < total; ++n) {
        // With 2 shots per target, n 0 and 1 go to the first in order, n 2 and 3 to the second.
        // Zero shots make total 0, so neither this division nor the remainder below runs.
        const int target = order[static_cast<size_t>(n / shots)];
        PlayFireSfx();
        if (n % shots == 0) {
            PlaySfxAt(E_SFX_TIMING::EACH_TARGET);
        }
        // Kept in a variable because ShotEnd draws a new random point at each call, and the spawn
        // and the launch must agree on one.
        const eng::Vector3 end = ShotEnd(target);
        if (eng::GameObject* p = SpawnProjectile(ShotStart(true), end, 0.f)) {
            LaunchProjectile(p, end, target);
        }
        if (n < total - 1) {
            co_await eng::WaitForSeconds(shotInterval);
            if (gone()) {
                co_return;
            }
        }
    }
    co_await eng::WaitForSeconds(projectileDuration);
}

// Fires in waves: each wave sends one shot to every target at the same moment.
eng::Routine SignatureSkillFx::PerTargetRoutine(int serial, std::function<void()> cb_AttackAni) {
    const eng::Ref<SignatureSkillFx> self(this);
    auto gone = [&self, serial] { return self.Get() == nullptr || !self->Current(serial); };
    co_await eng::WaitForSeconds(projectileDelay);
    if (gone()) {
        co_return;
    }
    if (isPlayCasterAttackAni && cb_AttackAni) {
        cb_AttackAni();
    }
    const int targets = static_cast<int>(list_CurTargetPos.size());
    for (int s = 0; s < shotCount; ++s) {
        PlayFireSfx();
        // Waves alternate above and below the line: with an offset of 0.2 they are shifted by 0.2,
        // -0.2, 0.2. Start and end get the same shift, so the path is moved but not tilted.
        const eng::Vector3 raise{0.f, s % 2 == 0 ? shotOffsetY : -shotOffsetY, 0.f};
        for (int i = 0; i < targets; ++i) {
            const eng::Vector3 end = ShotEnd(i) + raise;
            if (eng::GameObject* p = SpawnProjectile(ShotStart(true) + raise, end, 0.f)) {
                LaunchProjectile(p, end, i);
            }
        }
        if (s < shotCount - 1) {
            co_await eng::WaitForSeconds(shotInterval);
            if (gone()) {
                co_return;
            }
        }
    }
    co_await eng::WaitForSeconds(projectileDuration);
}

eng::Routine SignatureSkillFx::StrikeDelivery(int serial, std::function<void()> cb_AttackAni) {
    const eng::Ref<SignatureSkillFx> self(this);
    auto gone = [&self, serial] { return self.Get() == nullptr || !self->Current(serial); };
    co_await eng::WaitForSeconds(strikeDelay);
    if (gone()) {
        co_return;
    }
    if (isPlayCasterAttackAni && cb_AttackAni) {
        cb_AttackAni();
    }
    // Set before any strike routine starts, since each one lowers it when it finishes. Only the
    // parallel branch waits on it.
    strikeRunningCount = static_cast<int>(list_CurTargetPos.size());
    if (isStrikeSequential) {
        for (int target : TargetsByHeight()) {
            // The next target begins only when this one has finished all its strikes, so the
            // random start delay is not wanted here.
            eng::Routine strikes = StrikeRoutine(serial, target, false);
            co_await strikes;
            if (gone()) {
                co_return;
            }
        }
        co_return;
    }
    for (int i = 0; i < static_cast<int>(list_CurTargetPos.size()); ++i) {
        StartCoroutine(StrikeRoutine(serial, i, true));
    }
    // A routine that leaves early does not lower the counter, so the condition also ends on an
    // outdated serial or a destroyed effect. With no targets the counter is 0 and the wait is over
    // at once.
    auto done = eng::WaitUntil([self, serial] {
        const SignatureSkillFx* fx = self.Get();
        return fx == nullptr || !fx->Current(serial) || fx->strikeRunningCount <= 0;
    });
    co_await done;
}

eng::Routine SignatureSkillFx::StrikeRoutine(int serial, int targetIndex, bool withJitter) {
    const eng::Ref<SignatureSkillFx> self(this);
    auto gone = [&self, serial] { return self.Get() == nullptr || !self->Current(serial); };
    if (withJitter) {
        // Staggers the targets when they are struck in parallel, so that their strikes do not all
        // fall in step.
        co_await eng::WaitForSeconds(eng::Random::Range(0.f, strikeIntervalMin));
        if (gone()) {
            co_return;
        }
    }
    const eng::Vector3 target = list_CurTargetPos[static_cast<size_t>(targetIndex)] + strikeOffset;
    // Strikes without a direction get an afterimage at a random angle. Rotated strikes show theirs
    // later, along the first strike's line.
    if (isShowAfterimage && !isStrikeRandomRotate) {
        ShowAfterimageToward(target, Direction(eng::Random::Range(0.f, 360.f)));
    }
    float angle = eng::Random::Range(0.f, 360.f);
    PlaySfxAt(E_SFX_TIMING::EACH_TARGET);
    for (int k = 0; k < strikeCount; ++k) {
        PlayFireSfx();
        // With several targets struck in parallel, only the first one in the list makes this
        // sound, so it is not stacked once per target.
        if (targetIndex == 0) {
            PlaySfxAt(E_SFX_TIMING::EACH_STRIKE_ONE_TARGET);
        }
        eng::Vector3 point;
        if (!isStrikeRandomRotate) {
            const eng::Vector2 c = eng::Random::InsideUnitCircle();
            point = target + eng::Vector3{c.x, c.y, 0.f} * strikeRadius;
            ShowPooledFx(list_StrikeFx, pf_Strike.Get(), point, strikeScale);
        } else {
            if (k > 0) {
                // A line looks the same after half a turn, so a step between 40 and 140 degrees
                // keeps each slash at least 40 degrees away from the one before it.
                angle += eng::Random::Range(40.f, 140.f);
            }
            const eng::Vector3 dir = Direction(angle);
            const float shift = eng::Random::Range(-strikeRadius, strikeRadius);
            // Moves the slash sideways, along the normal of its direction. For angle 0 the
            // direction is (1, 0), so a shift of 0.5 raises the point by 0.5 and leaves x alone.
            point = {target.x - dir.y * shift, target.y + dir.x * shift, target.z};
            // The effect is set back along its line so that its middle, not its origin, lies on
            // the point: a line centre of 2 at scale 1.5 moves it back by 3.
            eng::GameObject* fx = ShowPooledFx(list_StrikeFx, pf_Strike.Get(),
                                               point - dir * (strikeLineCenter * strikeScale), strikeScale);
            if (fx != nullptr && pf_Strike.Get() != nullptr) {
                // The turn is set from the prefab's own rotation each time, so a reused effect
                // does not add up the angles of earlier strikes.
                fx->transform()->SetRotation(eng::Quaternion::AngleAxis(angle, eng::Vector3::Forward()) *
                                             pf_Strike->transform()->LocalRotation());
                // Our particle rotations are in degrees, against the line's turn.
                for (eng::ParticleSystem* ps : fx->GetComponentsInChildren<eng::ParticleSystem>(true)) {
                    ps->main.startRotation = -angle;
                }
                // Start rotation applies to particles as they are born, so the systems must
                // restart after it has changed.
                RestartParticles(fx);
            }
            if (k == 0 && isShowAfterimage) {
                ShowAfterimageToward(target, dir);
            }
        }
        if (strikeHitDelay > 0.f) {
            co_await eng::WaitForSeconds(strikeHitDelay);
            if (gone()) {
                co_return;
            }
        }
        Impact(point, targetIndex);
        // Impact runs the caller's callbacks, which may stop the effect, so the loop checks even
        // though it has not waited.
        if (gone()) {
            co_return;
        }
        if (k < strikeCount - 1) {
            co_await eng::WaitForSeconds(eng::Random::Range(strikeIntervalMin, strikeIntervalMax));
            if (gone()) {
                co_return;
            }
        }
    }
    // The last strike also gets its interval before the target counts as finished; in sequential
    // order this is the pause before the next target.
    co_await eng::WaitForSeconds(strikeIntervalMax);
    if (gone()) {
        co_return;
    }
    --strikeRunningCount;
}

// Stops emission but lets living particles finish, up to the limit, and only then stops the whole
// effect.
eng::Routine SignatureSkillFx::FadeOutAndStop(int serial) {
    std::vector<eng::Ref<eng::ParticleSystem>> systems;
    for (eng::ParticleSystem* ps : GetComponentsInChildren<eng::ParticleSystem>(false)) {
        // Children are not included in the call because the loop already visits each active system
        // itself.
        ps->Stop(false, eng::ParticleSystemStopBehavior::StopEmitting);
        systems.emplace_back(ps);
    }
    // Systems may be destroyed or switched off during the fade; neither kind may hold up the end.
    auto anyAlive = [&systems] {
        return std::any_of(systems.begin(), systems.end(), [](const eng::Ref<eng::ParticleSystem>& ps) {
            return ps.Get() != nullptr && ps->gameObject()->activeInHierarchy() && ps->IsAlive(false);
        });
    };
    float waited = 0.f;
    while (anyAlive() && waited < kFadeLimitSeconds) {
        co_await eng::NextFrame();
        // A new play has taken over, and the Stop at the end would cut it off.
        if (!Current(serial)) {
            co_return;
        }
        waited += eng::Time::DeltaTime();
    }
    Stop();
}

// ---- points, impacts and sounds

std::vector<int> SignatureSkillFx::TargetsByHeight() const {
    std::vector<int> order(list_CurTargetPos.size());
    std::iota(order.begin(), order.end(), 0);
    // Gives indices, highest target first, and leaves the positions untouched. Heights 1, 3, 3
    // give the order 1, 2, 0: the stable sort keeps equal heights in list order.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return list_CurTargetPos[a].y > list_CurTargetPos[b].y; });
    return order;
}

eng::Vector3 SignatureSkillFx::ShotStart(bool allowMuzzle) const {
    // The muzzle is read at each shot, so the start follows a moving weapon, while the caster
    // position stays as it was when the play began.
    if (allowMuzzle && isFireFromMuzzle && tr_CurMuzzle.Get() != nullptr) {
        return Flat(tr_CurMuzzle->Position());
    }
    return Flat(curCasterPos + casterOffset);
}

eng::Vector3 SignatureSkillFx::ShotEnd(int targetIndex) const {
    // The index must be a valid one; it is not checked here, and the -1 of a fan shot must not
    // reach this method.
    eng::Vector3 end = list_CurTargetPos[static_cast<size_t>(targetIndex)] + targetOffset;
    if (targetSpreadRadius > 0.f) {
        const eng::Vector2 c = eng::Random::InsideUnitCircle();
        end += eng::Vector3{c.x, c.y, 0.f} * targetSpreadRadius;
    }
    return end;
}

void SignatureSkillFx::Impact(eng::Vector3 point, int targetIndex) {
    if (pf_Hit.Get() != nullptr) {
        ShowPooledFx(list_HitFx, pf_Hit.Get(), point, hitScale);
    }
    if (isShakeOnHit && cb_Shake) {
        const auto shake = cb_Shake;
        shake(shakeDuration, shakeStrength);
    }
    PlaySfxAt(E_SFX_TIMING::EACH_HIT);
    // Reported before the shot callback, so the caller has heard of the skill's hit before the
    // first single shot is counted.
    InvokeHit();
    if (targetIndex >= 0 && cb_ShotHit) {
        // A copy: the caller may stop the effect from inside.
        const auto shotHit = cb_ShotHit;
        shotHit(targetIndex);
    }
}

void SignatureSkillFx::InvokeHit() {
    if (isHitInvoked) {
        return;
    }
    // Set before the callback runs, so an impact caused from inside it cannot report the hit a
    // second time.
    isHitInvoked = true;
    if (cb_Hit) {
        // Runs from a copy, because a callback that starts another play replaces cb_Hit while it
        // is still executing.
        const auto hit = cb_Hit;
        hit();
    }
}

// Stays silent without a key or without a sound player, so callers need no checks of their own.
void SignatureSkillFx::PlaySfx() const {
    if (sfxKey.empty()) {
        return;
    }
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(sfxKey);
    }
}

// Handles the two fire timings. FIRST_FIRE sounds once per play, however many shots or strikes
// follow, since only Play clears the flag.
void SignatureSkillFx::PlayFireSfx() {
    if (sfxTiming == E_SFX_TIMING::EACH_FIRE || (sfxTiming == E_SFX_TIMING::FIRST_FIRE && !isFireSfxPlayed)) {
        isFireSfxPlayed = true;
        PlaySfx();
    }
}

// For timings that need no memory: callers name the moment they have reached, and it sounds only
// if the setting asks for exactly that one.
void SignatureSkillFx::PlaySfxAt(E_SFX_TIMING timing) const {
    if (sfxTiming == timing) {
        PlaySfx();
    }
}
