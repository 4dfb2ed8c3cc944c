// The player's side of a sniper battle: the camera, the scope, the shot and what follows it.
#include "engine/base/Random.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParentClock.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SortingClock.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "game/framework/SoundPlayer.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/HudSniper.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/sniper/stage/InGameSniperCameraPadding.h"
#include "game/sniper/stage/InGameSniperEnemyHitBox.h"
#include "game/ui_common/EffectSystem.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

void PlaySound(const char* key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

InGameSniperEnemyHitBox* HitBoxOf(const eng::Collider2D& collider) {
    return collider.GetComponentInParent<InGameSniperEnemyHitBox>(true);
}

enum class SortSource { None, Chain, Children };

// Where a collider's place in the draw order comes from: the uppermost sorting group above it, else the
// nearest sprite renderer above it, else the front-most renderer below it.
SortSource ReadSortInfo(const eng::Collider2D& collider, InGameSniper::SortInfo& out) {
    const eng::SortingGroup* group = nullptr;
    const eng::SpriteRenderer* nearest = nullptr;
    for (eng::Transform* t = collider.transform(); t != nullptr; t = t->Parent()) {
        if (const auto* g = t->gameObject()->GetComponent<eng::SortingGroup>()) {
            group = g; // keeps climbing: the uppermost group decides
        }
        if (nearest == nullptr) {
            nearest = t->gameObject()->GetComponent<eng::SpriteRenderer>();
        }
    }
    if (group != nullptr) {
        out = {group->sortingOrder, group->transform()->Position().y};
        return SortSource::Chain;
    }
    if (nearest != nullptr) {
        out = {nearest->sortingOrder, nearest->transform()->Position().y};
        return SortSource::Chain;
    }
    bool found = false;
    for (const eng::SpriteRenderer* r : collider.GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        const InGameSniper::SortInfo info{r->sortingOrder, r->transform()->Position().y};
        if (!found || info.order > out.order || (info.order == out.order && info.y < out.y)) {
            out = info;
            found = true;
        }
    }
    return found ? SortSource::Children : SortSource::None;
}

// The sort keys of the colliders a shot has looked at, kept from one shot to the next: reading them climbs
// each collider's hierarchy through its components, and a shot looks at every collider under the scope.
// All entries go stale when a sorting order, a sorting component or a parent changes anywhere; one entry
// when its collider or a parent of it moved. Keys read from renderers below a collider follow children
// this can't watch, so those are read afresh every time.
class ShotSortTable final : public eng::EngineService {
public:
    // Call once before a pick's lookups.
    void Refresh() {
        const uint64_t sorting = eng::SortingChangeCount();
        const uint64_t parents = eng::ParentChangeCount();
        if (sorting != sortingSeen_ || parents != parentsSeen_) {
            sortingSeen_ = sorting;
            parentsSeen_ = parents;
            ++epoch_;
        }
    }
    bool Find(const eng::Collider2D& collider, InGameSniper::SortInfo& out) {
        const uint32_t slot = collider.HandleSlot();
        if (slot >= entries_.size()) {
            entries_.resize(slot + 1);
        }
        Entry& e = entries_[slot];
        const uint64_t clock = eng::Transform::StampClock();
        // Nothing moved anywhere since the entry was read, or nothing in its collider's chain did.
        if (e.epoch == epoch_ && e.generation == collider.HandleGeneration() &&
            (e.readAt == clock ||
             (collider.transform() != nullptr && collider.transform()->WorldChangeStamp() <= e.readAt))) {
            out = e.info;
            return e.found;
        }
        const SortSource source = ReadSortInfo(collider, out);
        if (source == SortSource::Children) {
            e.epoch = 0; // never matches: read again next time
            return true;
        }
        e = {collider.HandleGeneration(), epoch_, clock, out, source == SortSource::Chain};
        return e.found;
    }

private:
    struct Entry {
        uint32_t generation = 0;
        uint64_t epoch = 0;  // 0: empty
        uint64_t readAt = 0; // the transforms' change clock when read
        InGameSniper::SortInfo info;
        bool found = false;
    };
    std::vector<Entry> entries_; // by the collider's handle slot
    uint64_t epoch_ = 1;
    uint64_t sortingSeen_ = 0;
    uint64_t parentsSeen_ = 0;
};

} // namespace

// ---- camera ----

eng::Vector3 InGameSniper::ClampCamera(eng::Vector3 pos, float size, float aspect, float minX, float maxX, float minY,
                                       float maxY) {
    const float loX = minX + size * aspect;
    const float hiX = maxX - size * aspect;
    const float loY = minY + size;
    const float hiY = maxY - size;
    // A view wider than its bounds has nowhere to go: it stays centred on them.
    pos.x = loX > hiX ? (minX + maxX) * 0.5f : std::clamp(pos.x, loX, hiX);
    pos.y = loY > hiY ? (minY + maxY) * 0.5f : std::clamp(pos.y, loY, hiY);
    return pos;
}

void InGameSniper::SetCameraPos(eng::Vector3 pos) {
    eng::Camera* camera = MainCamera();
    InGameSniperStage* current = stage.Get();
    const InGameSniperCameraPadding* padding = current != nullptr ? current->CameraPadding() : nullptr;
    if (camera != nullptr && padding != nullptr) {
        pos = ClampCamera(pos, camera->orthographicSize, camera->aspect(), padding->cameraMinXPadding,
                          padding->cameraMaxXPadding, padding->cameraMinYPadding, padding->cameraMaxYPadding);
    }
    camBasePos = pos;
    if (camera != nullptr) {
        camera->transform()->SetPosition(camBasePos + camShakeOffset);
    }
}

void InGameSniper::SetNormalState() {
    isAiming = false;
    isAimReady = false;
    isRecoiling = false;
    StopShake();
    eng::Camera* camera = MainCamera();
    if (camera != nullptr) {
        eng::DOTween::Kill(camera);
        eng::DOTween::Kill(camera->transform());
        InGameSniperStage* current = stage.Get();
        if (const InGameSniperCameraPadding* padding = current != nullptr ? current->CameraPadding() : nullptr) {
            camera->orthographicSize = padding->cam_NormalZoom;
            SetCameraPos({0.f, 0.f, camera->transform()->Position().z});
        } else {
            SetCameraPos(camera->transform()->Position());
        }
    }
    if (HudSniper* hud = GetHud()) {
        hud->ShowScope(false);
    }
}

void InGameSniper::DragCamera(eng::Vector2 delta, float speed) {
    eng::Camera* camera = MainCamera();
    if (camera == nullptr) {
        return;
    }
    const float height = static_cast<float>(camera->pixelHeight());
    if (height <= 0.f) {
        return;
    }
    const float k = 2.f * camera->orthographicSize / height * speed;
    SetCameraPos({camBasePos.x + delta.x * k, camBasePos.y + delta.y * k, camBasePos.z});
}

void InGameSniper::OnDragArea(eng::Vector2 delta) {
    if (!isAiming && !isRecoiling) {
        DragCamera(delta, dragSpeed);
    }
}

void InGameSniper::OnAimDrag(eng::Vector2 delta) {
    if (isAiming) {
        DragCamera(delta, aimDragSpeed);
    }
}

// ---- the scope ----

void InGameSniper::OnAimDown() {
    if (isAiming || isReloading || isRecoiling || isBattleEnd) {
        return;
    }
    isAiming = true;
    isAimReady = false;
    Zoom(true);
    if (HudSniper* hud = GetHud()) {
        hud->ShowScope(true);
    }
    SetPlayerAni("Sniper_TurnBack");
}

void InGameSniper::Zoom(bool zoomIn) {
    eng::Camera* camera = MainCamera();
    InGameSniperStage* current = stage.Get();
    const InGameSniperCameraPadding* padding = current != nullptr ? current->CameraPadding() : nullptr;
    if (camera == nullptr || padding == nullptr) {
        return;
    }
    const float target = zoomIn ? padding->cam_AimingZoom : padding->cam_NormalZoom;
    eng::DOTween::Kill(camera);
    eng::Vector2 rate{};
    const float size = camera->orthographicSize;
    if (HudSniper* hud = GetHud(); hud != nullptr && size > 0.f) {
        const eng::Vector2 screen = hud->GetAimScreenPos();
        const eng::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.f});
        const eng::Vector3 at = camera->transform()->Position();
        rate = {(world.x - at.x) / size, (world.y - at.y) / size};
    }
    // The world point under the scope's centre stays put while the view shrinks or grows around it.
    auto previous = std::make_shared<float>(size);
    eng::Ref<eng::Camera> cam(camera);
    auto tween = eng::DOOrthoSize(camera, target, zoomDuration);
    tween.OnUpdate(eng::BindToLife(*this, [this, cam, previous, rate] {
        eng::Camera* c = cam.Get();
        if (c == nullptr) {
            return;
        }
        const float now = c->orthographicSize;
        const float step = *previous - now;
        *previous = now;
        SetCameraPos({camBasePos.x + rate.x * step, camBasePos.y + rate.y * step, camBasePos.z});
    }));
    if (zoomIn) {
        tween.OnComplete(eng::BindToLife(*this, [this] { isAimReady = true; }));
    }
}

void InGameSniper::OnAimUp() {
    if (!isAiming) {
        return;
    }
    if (!isAimReady) {
        OnAimCancel(); // released before the scope was up: no shot
        return;
    }
    isAiming = false;
    isAimReady = false;
    Fire();
    PlayRecoil();
}

void InGameSniper::OnAimCancel() {
    if (!isAiming) {
        return;
    }
    isAiming = false;
    isAimReady = false;
    Zoom(false);
    if (HudSniper* hud = GetHud()) {
        hud->ShowScope(false);
    }
    SetPlayerAni("Init");
}

// ---- the shot ----

bool InGameSniper::GetSortInfo(const eng::Collider2D& collider, SortInfo& out) {
    return ReadSortInfo(collider, out) != SortSource::None;
}

namespace {

struct Keyed {
    InGameSniper::SortInfo info;
    bool found = false;
};

ShotSortTable* SortTable() {
    ShotSortTable* table = eng::Engine::CurrentService<ShotSortTable>();
    if (table != nullptr) {
        table->Refresh();
    }
    return table;
}

std::vector<Keyed> KeysOf(const std::vector<eng::Collider2D*>& colliders) {
    ShotSortTable* table = SortTable();
    std::vector<Keyed> keys(colliders.size());
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (eng::Collider2D* c = colliders[i]) {
            keys[i].found =
                table != nullptr ? table->Find(*c, keys[i].info) : InGameSniper::GetSortInfo(*c, keys[i].info);
        }
    }
    return keys;
}

bool SameKey(const InGameSniper::SortInfo& a, const InGameSniper::SortInfo& b) {
    return a.order == b.order && a.y == b.y;
}

} // namespace

eng::Collider2D* InGameSniper::PickFrontMost(const std::vector<eng::Collider2D*>& colliders) {
    // A higher order wins, then a lower height; whoever holds the best of those first is the one ties meet.
    const std::vector<Keyed> keys = KeysOf(colliders);
    size_t first = colliders.size();
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (!keys[i].found) {
            continue;
        }
        const SortInfo& info = keys[i].info;
        if (first == colliders.size() || info.order > keys[first].info.order ||
            (info.order == keys[first].info.order && info.y < keys[first].info.y)) {
            first = i;
        }
    }
    if (first == colliders.size()) {
        return nullptr;
    }
    // Among exact ties hit boxes decide: a lower part wins, and a holder without a box keeps the shot. They
    // are looked up only here, as each lookup climbs the hierarchy.
    eng::Collider2D* chosen = colliders[first];
    const InGameSniperEnemyHitBox* chosenBox = HitBoxOf(*chosen);
    for (size_t i = first + 1; i < colliders.size() && chosenBox != nullptr; ++i) {
        if (!keys[i].found || !SameKey(keys[i].info, keys[first].info)) {
            continue;
        }
        const InGameSniperEnemyHitBox* box = HitBoxOf(*colliders[i]);
        if (box != nullptr && box->Priority() < chosenBox->Priority()) {
            chosen = colliders[i];
            chosenBox = box;
        }
    }
    return chosen;
}

eng::Collider2D* InGameSniper::PickUnder(eng::Vector2 point) {
    // Only the colliders that tie on the best order and height need the query's order: sorting all of them
    // would cost more than the whole pick.
    std::vector<eng::Collider2D*> hits = eng::Physics2D::OverlapPointUnordered(point);
    const std::vector<Keyed> keys = KeysOf(hits);
    const Keyed* best = nullptr;
    for (const Keyed& k : keys) {
        if (!k.found) {
            continue;
        }
        if (std::isnan(k.info.y)) { // heights that don't compare: the whole order decides
            eng::Physics2D::SortTopmostFirst(hits);
            return PickFrontMost(hits);
        }
        if (best == nullptr || k.info.order > best->info.order ||
            (k.info.order == best->info.order && k.info.y < best->info.y)) {
            best = &k;
        }
    }
    if (best == nullptr) {
        return nullptr;
    }
    std::vector<eng::Collider2D*> tied;
    for (size_t i = 0; i < hits.size(); ++i) {
        if (keys[i].found && SameKey(keys[i].info, best->info)) {
            tied.push_back(hits[i]);
        }
    }
    eng::Physics2D::SortTopmostFirst(tied);
    return PickFrontMost(tied);
}

void InGameSniper::Fire() {
    eng::Camera* camera = MainCamera();
    GameRoot& root = Root();
    if (camera == nullptr) {
        return;
    }
    inShot = true;
    ProjectUtility::Vibrate(VostrandNative::E_VibrateIntensity::Medium, 50);
    PlaySound("sniper_gun_shoot");
    SniperSystem& sniper = root.SniperSystem();
    sniper.UseBullet();
    HudSniper* hud = GetHud();
    if (hud != nullptr) {
        hud->RedrawBullet();
    }
    isEnemyAttackStart = true; // hit or miss, the shot wakes the stage
    if (sniper.CurBullet <= 0) {
        StartReload();
    }
    eng::Vector2 screen = hud != nullptr ? hud->GetAimScreenPos()
                                         : eng::Vector2{camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f};
    eng::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    world.z = 0.f;
    eng::Collider2D* chosen = PickUnder({world.x, world.y});
    InGameSniperEnemyHitBox* box = chosen != nullptr ? HitBoxOf(*chosen) : nullptr;
    root.EffectSystem().ShowSniperShotEffect(world, box != nullptr &&
                                                        box->Part() == InGameSniperEnemyHitBox::E_HIT_PART::Head);
    if (box != nullptr) {
        box->InvokeHit();
        RedrawCounts(false);
    }
    inShot = false;
}

void InGameSniper::PlayRecoil() {
    eng::Camera* camera = MainCamera();
    if (camera == nullptr) {
        EndRecoil();
        return;
    }
    isRecoiling = true;
    eng::DOTween::Kill(camera->transform());
    const eng::Vector3 from = camBasePos;
    eng::Vector3 up{from.x, from.y + camera->orthographicSize * recoilRate, from.z};
    InGameSniperStage* current = stage.Get();
    if (const InGameSniperCameraPadding* padding = current != nullptr ? current->CameraPadding() : nullptr) {
        up = ClampCamera(up, camera->orthographicSize, camera->aspect(), padding->cameraMinXPadding,
                         padding->cameraMaxXPadding, padding->cameraMinYPadding, padding->cameraMaxYPadding);
    }
    auto get = eng::BindToLife(*this, [this]() { return camBasePos; });
    auto set = eng::BindToLife(*this, [this](eng::Vector3 v) { SetCameraPos(v); });
    eng::DOTween::Sequence()
        .Append(eng::DOTween::To<eng::Vector3>(get, set, up, recoilUpTime).SetEase(eng::Ease::OutQuad))
        .AppendInterval(recoilHoldTime)
        .Append(eng::DOTween::To<eng::Vector3>(get, set, from, recoilReturnTime).SetEase(eng::Ease::InOutSine))
        .AppendCallback(eng::BindToLife(*this, [this] { EndRecoil(); }))
        .SetTarget(camera->transform())
        .SetLink(gameObject());
}

void InGameSniper::EndRecoil() {
    isRecoiling = false;
    Zoom(false);
    if (HudSniper* hud = GetHud()) {
        hud->ShowScope(false);
    }
    if (!isReloading && !isBattleEnd) {
        SetPlayerAni("Init");
    }
    CheckEnd();
}

// ---- the magazine ----

void InGameSniper::StartReload() {
    GameRoot& root = Root();
    isReloading = true;
    reloadTime = 0.f;
    PlaySound("sniper_gun_reload");
    if (HudSniper* hud = GetHud()) {
        hud->ShowReload(true);
        hud->SetReloadProgress(0.f);
    }
    const float time = root.SniperSystem().GetReloadTime();
    SetPlayerAniSpeed(time > 0.f ? SniperSystem::ReloadAniTime / time : 1.f);
    SetPlayerAni("Rifle_Reload");
}

void InGameSniper::UpdateReload() {
    GameRoot& root = Root();
    const float time = root.SniperSystem().GetReloadTime();
    reloadTime += eng::Time::DeltaTime();
    if (HudSniper* hud = GetHud()) {
        hud->SetReloadProgress(time > 0.f ? reloadTime / time : 1.f);
    }
    if (reloadTime >= time) {
        EndReload();
    }
}

void InGameSniper::EndReload() {
    isReloading = false;
    reloadTime = 0.f;
    GameRoot& root = Root();
    root.SniperSystem().ReloadBullet();
    if (HudSniper* hud = GetHud()) {
        hud->ShowReload(false);
        hud->RedrawBullet();
    }
    SetPlayerAniSpeed(1.f);
    SetPlayerAni("Init");
}

// ---- taking fire ----

void InGameSniper::SetPlayerDamage(int damage, eng::Vector3 enemyPos) {
    if (state != E_SNIPER_STATE::BATTLE || !isEnemyAttackStart || isBattleEnd || !IsPlayerVulnerable()) {
        return;
    }
    GameRoot& root = Root();
    root.SniperSystem().SetPlayerDamage(damage);
    curShakeTime = hitShakeTime;
    if (HudSniper* hud = GetHud()) {
        hud->RedrawPlayerHP();
        if (eng::Camera* camera = MainCamera()) {
            const eng::Vector3 v = camera->WorldToViewportPoint(enemyPos);
            const bool left = v.x < 0.5f;
            const bool top = v.y >= 0.5f;
            hud->SetPlayerDamageDir(top ? (left ? HudSniper::E_SCOPE_DIR::LT : HudSniper::E_SCOPE_DIR::RT)
                                        : (left ? HudSniper::E_SCOPE_DIR::LB : HudSniper::E_SCOPE_DIR::RB));
        }
    }
    CheckEnd();
}

void InGameSniper::UpdateShake() {
    if (curShakeTime <= 0.f) {
        return;
    }
    eng::Camera* camera = MainCamera();
    curShakeTime -= eng::Time::DeltaTime();
    if (camera == nullptr || curShakeTime <= 0.f) {
        StopShake();
        return;
    }
    const eng::Vector2 r = eng::Random::InsideUnitCircle();
    const float amp = camera->orthographicSize * hitShakeRate * (curShakeTime / hitShakeTime);
    camShakeOffset = {r.x * amp, r.y * amp, 0.f};
    camera->transform()->SetPosition(camBasePos + camShakeOffset);
}

void InGameSniper::StopShake() {
    curShakeTime = 0.f;
    if (camShakeOffset.x == 0.f && camShakeOffset.y == 0.f) {
        return;
    }
    camShakeOffset = {};
    if (eng::Camera* camera = MainCamera()) {
        camera->transform()->SetPosition(camBasePos);
    }
}
