/*
 * Blows up a barrel when it is shot and carries the blast on to its neighbours. A shot draws a new
 * chain number, and each barrel set off by the blast gets the same number, which lets an enemy
 * tell blasts of one chain from those of another. isExplode lets a barrel go off once, however
 * many neighbours reach it. Each blast ends by reporting to the stage and switching the barrel
 * off.
 */
#include "game/sniper/stage/SniperBomb.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "game/framework/SoundPlayer.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/stage/InGameSniperEnemy.h"
#include "game/sniper/stage/InGameSniperHostage.h"
#include "game/sniper/stage/InGameSniperStage.h"
#include "game/ui_common/BattleEffectKey.h"
#include "game/ui_common/EffectSystem.h"

#include <array>

namespace {

// Ignores z, so depth differences between objects don't shorten the reach.
float PlaneDistance(eng::Vector3 a, eng::Vector3 b) {
    return (eng::Vector2{a.x, a.y} - eng::Vector2{b.x, b.y}).Magnitude();
}

} // namespace

void SniperBomb::Serialize(eng::Fields& f) {
    f.Field("sp_Bomb", sp_Bomb);
    f.Field("explodeRange", explodeRange);
}

void SniperBomb::Awake() {
    for (InGameSniperEnemyHitBox* box : GetComponentsInChildren<InGameSniperEnemyHitBox>(true)) {
        box->OnHit = eng::BindToLife(*this, [this](E_HIT_PART part) { OnHitPart(part); });
    }
}

void SniperBomb::OnHitPart(E_HIT_PART /*part*/) {
    if (!isExplode) {
        Explode();
    }
}

void SniperBomb::Explode() {
    // Counting up first makes the first chain 1, which can't match the -1 an enemy's bombChainId
    // starts with.
    GameRoot& root = Root();
    // The chain number lives in the run's sniper state, so a new engine (or a test) starts from 0.
    const int chainId = ++root.SniperSystem().BombChainSeq;
    Explode(chainId);
}

void SniperBomb::Explode(int chainId) {
    // Two barrels may both have scheduled this one; the later call ends here.
    if (isExplode) {
        return;
    }
    isExplode = true;
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("sniper_tnt_explosion");
    }
    const eng::Vector3 p = transform()->Position();
    GameRoot& root = Root();
    // The effect is centred on the sprite, while the distances below are measured from the
    // barrel's own position.
    const eng::Vector3 at = sp_Bomb.Get() != nullptr ? sp_Bomb->bounds().center : p;
    root.EffectSystem().ShowBattleStaticEffect(BattleEffectKey::SniperBomb, at, 1.5f);
    InGameSniperStage* owner = stage.Get();
    if (owner != nullptr) {
        for (const auto& ref : owner->GetEnemies()) {
            InGameSniperEnemy* enemy = ref.Get();
            if (enemy == nullptr || !enemy->IsAlive() || !enemy->gameObject()->activeInHierarchy()) {
                continue;
            }
            // Measured to the enemy's body collider, so a large body is reached sooner than its
            // centre would be.
            const float distance = enemy->GetBodyDistance(p);
            if (distance <= explodeRange) {
                enemy->SetBombDamage(GetDamageRate(distance, enemy->IsBoss()), chainId);
            }
        }
        for (const auto& ref : owner->GetHostages()) {
            InGameSniperHostage* hostage = ref.Get();
            if (hostage != nullptr && hostage->IsAlive() && hostage->gameObject()->activeInHierarchy() &&
                hostage->GetBodyDistance(p) <= explodeRange) {
                hostage->SetDie();
            }
        }
        for (const auto& ref : owner->GetBombs()) {
            SniperBomb* other = ref.Get();
            if (other == nullptr || other == this || other->IsExplode() ||
                PlaneDistance(other->transform()->Position(), p) > explodeRange) {
                continue;
            }
            // The neighbour goes off after a delay, so a row of barrels explodes one after
            // another. The call is tied to the neighbour and not to this barrel, which is switched
            // off at the end of this method.
            eng::DOTween::DelayedCall(ChainDelay,
                                      eng::BindToLife(*other, [other, chainId] { other->Explode(chainId); }), false)
                .SetLink(other->gameObject());
        }
    }
    // Comes after the damage, so the counts read by the callback include this blast's dead enemies
    // and hostages.
    if (owner != nullptr) {
        owner->NotifyChangedCount();
    }
    gameObject()->SetActive(false);
}

// Turns the distance into a share of the maximum hit points, falling in steps. With a range of 2
// and a distance of 1.3 the ratio is 0.65, which falls in the step up to 0.7: 0.7 for a gunman,
// 0.14 for a boss. A range of 0 counts as a direct hit.
float SniperBomb::GetDamageRate(float distance, bool isBoss) const {
    static constexpr std::array<float, 5> kSteps{0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    static constexpr std::array<float, 6> kEnemy{1.0f, 0.85f, 0.7f, 0.55f, 0.4f, 0.25f};
    static constexpr std::array<float, 6> kBoss{0.3f, 0.22f, 0.14f, 0.06f, 0.05f, 0.05f};
    const float r = explodeRange > 0.f ? distance / explodeRange : 0.f;
    // Ratios above 0.9 match no step and keep this index, the last entry of the damage tables,
    // which are one longer than kSteps.
    size_t band = kSteps.size();
    for (size_t i = 0; i < kSteps.size(); ++i) {
        if (r <= kSteps[i]) {
            band = i;
            break;
        }
    }
    return isBoss ? kBoss[band] : kEnemy[band];
}

bool SniperBomb::IsInRange(eng::Vector3 point) const {
    return PlaneDistance(point, transform()->Position()) <= explodeRange;
}
