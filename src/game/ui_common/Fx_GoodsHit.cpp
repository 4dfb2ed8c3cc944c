/*
 * Runs a burst as one cycle of its object's active flag: ShowFx switches it on, and the callback
 * set by InitEndCB switches it off when the particles end.
 */
#include "game/ui_common/Fx_GoodsHit.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/framework/SoundPlayer.h"
#include "game/ui_common/ParticleCallback.h"

void Fx_GoodsHit::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("particleCallback", particleCallback);
}

void Fx_GoodsHit::InitEndCB() {
    if (ParticleCallback* callback = particleCallback.Get()) {
        // A Ref, because the callback may be called after this component is gone.
        eng::Ref<Fx_GoodsHit> self(this);
        callback->endCB = [self] {
            if (Fx_GoodsHit* fx = self.Get()) {
                fx->ParticleEnd();
            }
        };
    }
}

void Fx_GoodsHit::ShowFx() {
    // Without this, switching on an active object would change nothing and the burst would not
    // restart.
    if (gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
    }
    gameObject()->SetActive(true);
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("effect_get_reward");
    }
}

void Fx_GoodsHit::HideFx() {
    gameObject()->SetActive(false);
}

void Fx_GoodsHit::ParticleEnd() {
    gameObject()->SetActive(false);
}
