/*
 * Shows one of three looks for a seasonal package, chosen from the seasonal data: nothing, a
 * locked object that can be tapped, or an opened one. GetState reads the data without touching the
 * view, while SetState stores a state and applies it, so the shown state can lag behind a purchase
 * until Redraw applies it or PlayOpen stages it with effects. The tap area is measured again on
 * every SetState.
 */
#include "game/seasonal/stage/SeasonalPackageDeco.h"

#include "engine/base/Bounds.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/SeasonalData.h"
#include "game/framework/SoundPlayer.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <cmath>

namespace {

constexpr float kOpenTime = 0.3f;

SeasonalSystem* Seasons() {
    return &Root().SeasonalSystem();
}

} // namespace

void SeasonalPackageDeco::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("shopIdx", shopIdx);
    f.Field("obj_Lock", obj_Lock);
    f.Field("obj_Open", obj_Open);
    f.Field("obj_UI", obj_UI);
    f.Field("obj_FxOpen", obj_FxOpen);
    f.Field("col_Touch", col_Touch);
}

void SeasonalPackageDeco::Awake() {
    if (eng::GameObject* fx = obj_FxOpen.Get()) {
        fx->SetActive(false);
    }
}

// NONE also covers a missing system or package row, so the caller has a state to draw in those
// cases too.
SeasonalPackageDeco::E_STATE SeasonalPackageDeco::GetState() const {
    SeasonalSystem* seasons = Seasons();
    const SeasonalPackageData* data = seasons != nullptr ? seasons->GetPackageData(shopIdx, false) : nullptr;
    if (data == nullptr || data->Opentime == eng::DateTime::MinValue()) {
        return E_STATE::NONE;
    }
    // Once an open time is set, a Buycount of 0 gives LOCK and 1 gives OPEN.
    return data->Buycount <= 0 ? E_STATE::LOCK : E_STATE::OPEN;
}

void SeasonalPackageDeco::SetState(E_STATE value) {
    state = value;
    if (eng::GameObject* lock = obj_Lock.Get()) {
        lock->SetActive(state == E_STATE::LOCK);
    }
    if (eng::GameObject* open = obj_Open.Get()) {
        open->SetActive(state == E_STATE::OPEN);
    }
    if (eng::GameObject* label = obj_UI.Get()) {
        label->SetActive(state == E_STATE::LOCK);
    }
    RedrawCollider();
}

void SeasonalPackageDeco::RedrawCollider() {
    eng::BoxCollider2D* collider = col_Touch.Get();
    if (collider == nullptr) {
        return;
    }
    // Set before the early returns below: a LOCK decoration without sprites to measure stays
    // tappable with the area it had.
    collider->SetEnabled(state == E_STATE::LOCK);
    eng::GameObject* lock = obj_Lock.Get();
    if (state != E_STATE::LOCK || lock == nullptr) {
        return;
    }
    const std::vector<eng::SpriteRenderer*> sprites = lock->GetComponentsInChildren<eng::SpriteRenderer>(true);
    if (sprites.empty()) {
        return;
    }
    eng::Bounds area = sprites.front()->bounds();
    for (size_t i = 1; i < sprites.size(); ++i) {
        area.Encapsulate(sprites[i]->bounds());
    }
    const eng::Vector3 scale = transform()->LossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) {
        // A decoration scaled to nothing (mid-animation or a broken template) has no tap area.
        collider->SetEnabled(false);
        return;
    }
    // Sprite bounds are in world space but the collider is local, so the centre is transformed and
    // the size divided by the scale: an area of 4 by 2 under a scale of 2 gives 2 by 1.
    const eng::Vector3 centre = transform()->InverseTransformPoint(area.center);
    collider->offset = {centre.x, centre.y};
    const eng::Vector3 size = area.Size();
    collider->size = {size.x / scale.x, size.y / scale.y};
}

void SeasonalPackageDeco::OnClickDeco() {
    if (state != E_STATE::LOCK) {
        return;
    }
    if (SeasonalSystem* seasons = Seasons()) {
        seasons->OpenPackage(shopIdx, {}, InAppPurchaseLocation::building);
    }
}

void SeasonalPackageDeco::PlayOpen() {
    // Comes first, so that obj_Open is active and the lock and its tap area are off before the
    // tween starts.
    SetState(E_STATE::OPEN);
    if (eng::GameObject* open = obj_Open.Get()) {
        eng::Transform* t = open->transform();
        t->SetLocalScale(eng::Vector3::Zero());
        eng::DOScale(t, 1.f, kOpenTime).SetEase(eng::Ease::OutBack).SetLink(open);
    }
    if (eng::GameObject* fx = obj_FxOpen.Get()) {
        // Off and on again, so an effect object still active from an earlier run restarts.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("effect_fireworks");
    }
}
