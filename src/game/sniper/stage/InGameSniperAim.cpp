// The player's side of a sniper battle: the camera, the scope, the shot and what follows it.
#include "engine/base/Random.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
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

#include <memory>

namespace {

void PlaySound(const char* key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

InGameSniperEnemyHitBox* HitBoxOf(const eng::Collider2D& collider) {
    return collider.GetComponentInParent<InGameSniperEnemyHitBox>(true);
}

} // namespace

// ---- camera ----

eng::Vector3 InGameSniper::ClampCamera(eng::Vector3 pos, float size, float aspect, float minX, float maxX, float minY,
                                       float maxY) {
    // The bounds hold for the edges of the view, not its centre, so each side is pulled in by half
    // the view. With x bounds of -28 and 47, size 10 and aspect 2, the centre may run from -8 to
    // 27. At size 20 the limits cross, at 12 and 7, and x becomes the middle, 9.5.
    const float loX = minX + size * aspect;
    const float hiX = maxX - size * aspect;
    const float loY = minY + size;
    const float hiY = maxY - size;
    // A view wider than its bounds has nowhere to go: it stays centred on them.
    pos.x = loX > hiX ? (minX + maxX) * 0.5f : std::clamp(pos.x, loX, hiX);
    pos.y = loY > hiY ? (minY + maxY) * 0.5f : std::clamp(pos.y, loY, hiY);
    return pos;
}

// Drag, zoom and recoil all move the camera through here, so each step is clamped against the view
// size of that moment. Code that changes orthographicSize has to do so before calling this.
// Without padding the position is taken unclamped.
void InGameSniper::SetCameraPos(eng::Vector3 pos) {
    eng::Camera* camera = MainCamera();
    InGameSniperStage* current = stage.Get();
    const InGameSniperCameraPadding* padding = current != nullptr ? current->CameraPadding() : nullptr;
    if (camera != nullptr && padding != nullptr) {
        pos = ClampCamera(pos, camera->orthographicSize, camera->aspect(), padding->cameraMinXPadding,
                          padding->cameraMaxXPadding, padding->cameraMinYPadding, padding->cameraMaxYPadding);
    }
    // The base is kept apart from the shake, which is added only on the way to the transform.
    // Storing the sum would make the next drag or recoil start from a shaken position.
    camBasePos = pos;
    if (camera != nullptr) {
        camera->transform()->SetPosition(camBasePos + camShakeOffset);
    }
}

// Ends whatever was running. The zoom tween hangs on the camera and the recoil sequence on its
// transform, hence two Kill calls. A killed recoil never reaches EndRecoil, so isRecoiling is
// cleared by hand.
void InGameSniper::SetNormalState() {
    isAiming = false;
    isAimReady = false;
    isRecoiling = false;
    // Has to come before the position is read below: without padding that position becomes the new
    // base, and a leftover shake offset would be kept in it.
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

// Turns pixels into world units: the view is 2 * orthographicSize units high, so dividing by the
// pixel height gives units per pixel. At size 4 on a screen 1000 pixels high, a drag of 50 pixels
// at speed 1 moves the camera 0.4 units.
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

// Plain drags are ignored during recoil because the recoil tween writes the same camBasePos and
// returns to a position stored at its start.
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
    // Drops a zoom still under way together with its completion callback, so a cancelled zoom-in
    // cannot set isAimReady later.
    eng::DOTween::Kill(camera);
    eng::Vector2 rate{};
    const float size = camera->orthographicSize;
    // rate is the aim point's offset from the camera centre as a share of the view size. A point 5
    // units to the right at size 10 gives 0.5. Zooming to 4 takes 6 off the size, so the camera
    // moves 3 to the right and the point ends 2 off centre, again 0.5 of the size. Without a HUD
    // the zoom is centred.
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
        // The camera moves by the size lost since the last update, not from a stored start, so
        // drags made during the zoom are kept. When zooming out, step is negative and the movement
        // is reversed.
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
    // The shot is worked out first, while the camera still stands where the player aimed. The
    // scope stays up and the view stays zoomed in until EndRecoil.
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
        return true;
    }
    if (nearest != nullptr) {
        out = {nearest->sortingOrder, nearest->transform()->Position().y};
        return true;
    }
    // Nothing at or above the collider draws, so the front-most sprite below it decides: highest
    // order, then lowest y. Of two sprites with order 5 at y 2 and y -1, the second is taken. With
    // no renderer at all, the result is false.
    bool found = false;
    for (const eng::SpriteRenderer* r : collider.GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        const SortInfo info{r->sortingOrder, r->transform()->Position().y};
        if (!found || info.order > out.order || (info.order == out.order && info.y < out.y)) {
            out = info;
            found = true;
        }
    }
    return found;
}

// Prefers the higher sorting order, then the lower y, then the hit box with the lower Priority().
// On a full tie the earlier collider stays, as it does when either side has no hit box. The result
// is null for an empty list or one in which no collider has sort information.
eng::Collider2D* InGameSniper::PickFrontMost(const std::vector<eng::Collider2D*>& colliders) {
    eng::Collider2D* chosen = nullptr;
    SortInfo best;
    // Hit boxes only break exact ties of order and height, so they are looked up when a tie comes rather than
    // for every collider under the scope (each lookup climbs the hierarchy).
    const InGameSniperEnemyHitBox* bestBox = nullptr;
    bool bestBoxKnown = false;
    for (eng::Collider2D* collider : colliders) {
        SortInfo info;
        if (collider == nullptr || !GetSortInfo(*collider, info)) {
            continue;
        }
        bool wins = chosen == nullptr || info.order > best.order;
        const InGameSniperEnemyHitBox* box = nullptr;
        bool boxKnown = false;
        if (!wins && info.order == best.order) {
            if (info.y < best.y) {
                wins = true;
            } else if (info.y == best.y) {
                if (!bestBoxKnown) {
                    bestBox = HitBoxOf(*chosen);
                    bestBoxKnown = true;
                }
                if (bestBox != nullptr) {
                    box = HitBoxOf(*collider);
                    boxKnown = true;
                    wins = box != nullptr && box->Priority() < bestBox->Priority();
                }
            }
        }
        if (wins) {
            chosen = collider;
            best = info;
            // The lookup travels with the new winner. After a win by order or height it has not
            // been made yet, so bestBoxKnown goes back to false and the next tie looks it up.
            bestBox = box;
            bestBoxKnown = boxKnown;
        }
    }
    return chosen;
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
    // Only the front-most collider counts. If it has no hit box, the shot ends there and an enemy
    // behind it is not tried.
    eng::Collider2D* chosen = PickFrontMost(eng::Physics2D::OverlapPointAll({world.x, world.y}));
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
    // The kick is a share of the view size, so it looks alike at different zooms: size 4 and a
    // rate of 0.1 give 0.4 units. The peak is clamped here so the tween does not press on against
    // a limit.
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
    // A shot that emptied the magazine has already started the reload animation, which Init would
    // cut off.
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
    // Fits the animation to the reload: if ReloadAniTime were 3 and the reload took 1.5 seconds,
    // it would play at speed 2. A reload time of zero or less keeps normal speed and avoids the
    // division.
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
            // The viewport runs from 0 to 1 with its origin at the lower left, so an enemy at
            // (0.2, 0.7) gives LT. Enemies outside the view work too, as values below 0 or above 1
            // still fall on one side of 0.5.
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
    // The shake fades with the time left: with hitShakeTime at 0.4 and 0.1 remaining it has a
    // quarter of its strength. Scaling by the view size keeps it equally visible when zoomed in.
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
