/*
 * Drives a cat that carries stock from facilities to the collector. Its cycle is WAIT, TO_START,
 * PICKUP, TO_END, PUT and back to WAIT: Update runs the timed states, while the two walking states
 * end through MoveTo's arrival callbacks. The stage lends it a facility for each trip and an end
 * point that it keeps until it is destroyed. A cat whose home facility is closed is switched off,
 * and later appears as a box that OpenBox turns into the cat. Each phase shares workTimer, so
 * whatever starts a phase must reset it.
 */
#include "game/seasonal/stage/SeasonalDelivery.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalDeliveryUI.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/ui_common/EffectSystem.h"

#include <algorithm>

namespace {

constexpr float kShowMinTime = 0.1f;
constexpr float kPutTextScale = 0.7f;
constexpr int kPutStreamCount = 15;
constexpr float kPutStreamFlight = 0.5f;

SeasonalSystem* Seasons() {
    return &Root().SeasonalSystem();
}

} // namespace

void SeasonalDelivery::Serialize(eng::Fields& f) {
    SeasonalCharacter::Serialize(f);
    f.Field("obj_Carry", obj_Carry);
    f.Field("obj_Unlock", obj_Unlock);
    f.Field("tr_Pos_UI", tr_Pos_UI);
}

eng::Transform* SeasonalDelivery::Pos_UI() {
    return tr_Pos_UI.Get() != nullptr ? tr_Pos_UI.Get() : transform();
}

void SeasonalDelivery::Set(InGameSeasonalStage* owner, SeasonalFacility* facility) {
    stage = owner;
    spawnFacility = facility;
    if (SeasonalSystem* seasons = Seasons()) {
        // Replaces the speed from the template with the one from the seasonal rules.
        moveSpeed = seasons->delivery_cat_speed;
    }
    SetCarry(false);
    RedrawBox();
    LoadUI();
    if (IsFacilityOpen()) {
        SetEndPos(true);
    } else {
        gameObject()->SetActive(false); // shows up as a box once its facility opens
    }
}

void SeasonalDelivery::LoadUI() {
    GameRoot& root = Root();
    if (ui_Delivery.Get() != nullptr) {
        return;
    }
    eng::Ref<SeasonalDelivery> self(this);
    root.UISystem().LoadFloatingUI<SeasonalDeliveryUI>(
        [self](SeasonalDeliveryUI* panel) {
            SeasonalDelivery* delivery = self.Get();
            if (panel == nullptr) {
                return;
            }
            // The panel can arrive after the cat is gone, so the callback tests the reference
            // before using it.
            if (delivery == nullptr) {
                eng::Object::Destroy(panel->gameObject()); // the cat went while it loaded
                return;
            }
            delivery->ui_Delivery = panel;
            panel->Init(delivery->Pos_UI(), true, false);
            panel->SetTrackingPos(true); // it walks
            panel->HideAll();
        },
        false, 1.f);
}

void SeasonalDelivery::HideUI() {
    if (SeasonalDeliveryUI* panel = ui_Delivery.Get()) {
        panel->HideAll();
    }
}

// A missing facility counts as closed.
bool SeasonalDelivery::IsFacilityOpen() const {
    const SeasonalFacility* facility = spawnFacility.Get();
    return facility != nullptr && facility->IsOpen();
}

void SeasonalDelivery::ReserveEndPos() {
    InGameSeasonalStage* owner = stage.Get();
    // Keeps the cat to one end point. A second reservation would overwrite endIdx, and the first
    // point could then not be given back.
    if (tr_End.Get() != nullptr || owner == nullptr) {
        return;
    }
    tr_End = owner->ReserveEndPos(this, transform()->Position(), endIdx);
}

void SeasonalDelivery::SetEndPos(bool isWarp) {
    ReserveEndPos();
    eng::Transform* end = tr_End.Get();
    if (end == nullptr) {
        return;
    }
    // Set before MoveTo, which calls back at once if the cat already stands there; set afterwards,
    // it would overwrite the WAIT from SetWait.
    state = E_STATE::TO_END;
    if (isWarp) {
        transform()->SetPosition(end->Position());
        SetWait();
        return;
    }
    eng::Ref<SeasonalDelivery> self(this);
    MoveTo(end->Position(), [self] {
        if (SeasonalDelivery* d = self.Get()) {
            d->SetWait();
        }
    });
}

void SeasonalDelivery::RedrawBox() {
    // Box and character are shown in turn, never together, both decided by isBox.
    if (eng::GameObject* box = obj_Unlock.Get()) {
        box->SetActive(isBox);
    }
    if (eng::Transform* root = charRoot.Get()) {
        root->gameObject()->SetActive(!isBox);
    }
}

void SeasonalDelivery::SetWait() {
    workTimer = 0.f;
    gaugeRatio = 0.f;
    state = E_STATE::WAIT;
    HideUI();
    SetDir(E_CHARACTER_DIR::Front);
    ChangeState(E_CHARACTER_STATE::Idle, false);
}

void SeasonalDelivery::SetCarry(bool isCarry) {
    if (eng::GameObject* carry = obj_Carry.Get()) {
        carry->SetActive(isCarry);
    }
}

void SeasonalDelivery::StartPickUp() {
    workTimer = 0.f;
    gaugeRatio = 0.f;
    state = E_STATE::PICKUP;
    ChangeState(E_CHARACTER_STATE::Idle, false);
}

void SeasonalDelivery::StartPut() {
    // An empty pickup has nothing to put down, so the cat skips the drop-off and its effects and
    // looks for its next trip.
    if (carryStock <= 0) {
        SetWait();
        return;
    }
    state = E_STATE::PUT;
    workTimer = 0.f;
    gaugeRatio = 0.f;
    ChangeState(E_CHARACTER_STATE::Idle, false);
    PlayPutStream();
}

void SeasonalDelivery::PlayPutStream() {
    // The load streams to the collector over about the drop-off's time, only where the player can see it.
    InGameSeasonalStage* owner = stage.Get();
    GameRoot& root = Root();
    SeasonalSystem* seasons = Seasons();
    eng::Transform* collector = owner != nullptr ? owner->Pos_CurrencyEnd() : nullptr;
    if (collector == nullptr || seasons == nullptr || !ProjectUtility::IsInMainCameraScreen(Pos_UI()->Position())) {
        return;
    }
    eng::Sprite* icon = AtlasManager::Instance() != nullptr
                            ? AtlasManager::Instance()->GetSprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Spawner")
                            : nullptr;
    // Spreads the 15 icons over the drop-off: a time of 3 s gives an interval of 0.2 s, and a time
    // of 0 gives no interval.
    const float t = seasons->delivery_cat_time;
    root.EffectSystem().StartMoveCurveIcon(icon, Pos_UI()->Position(), collector->Position(), kPutStreamCount, 1.f,
                                           kPutStreamFlight, t > 0.f ? t / kPutStreamCount : 0.f);
}

// Advances the timer as well as testing it, so it may be called only once per frame. With a work
// time of 2 s, 0.5 s on the timer gives a gauge of 0.25, and the work is done when the timer
// reaches 2.
bool SeasonalDelivery::IsWorkDone() {
    workTimer += eng::Time::DeltaTime();
    SeasonalSystem* seasons = Seasons();
    const float t = seasons != nullptr ? seasons->delivery_cat_time : 0.f;
    // Written as a negation so that a NaN time counts as no time too and cannot leave the cat
    // working forever.
    if (!(t > 0.f)) {
        gaugeRatio = 0.f; // no gauge: the work is done at once
        return true;
    }
    gaugeRatio = std::clamp(workTimer / t, 0.f, 1.f);
    if (SeasonalDeliveryUI* panel = ui_Delivery.Get()) {
        panel->SetProgress(gaugeRatio);
    }
    return workTimer >= t;
}

// Can be called with no target, and then releases nothing. The reference is emptied even if the
// stage is gone, so one reservation is not released twice.
void SeasonalDelivery::ReleaseTargetFacility() {
    if (SeasonalFacility* target = targetFacility.Get()) {
        if (InGameSeasonalStage* owner = stage.Get()) {
            owner->ReleaseFacility(target->idx);
        }
    }
    targetFacility = nullptr;
}

void SeasonalDelivery::OpenBox() {
    if (!isBox) {
        return;
    }
    isBox = false;
    // Shows the character before its Show clip is started.
    RedrawBox();
    state = E_STATE::SHOW;
    workTimer = 0.f;
    if (eng::Animator* anim = charAnim.Get()) {
        anim->Play("Show", 0, 0.f);
    }
}

void SeasonalDelivery::Redraw() {
    SeasonalFacility* facility = spawnFacility.Get();
    // Acts only on a cat that is still switched off while its facility is open, so repeated
    // redraws do not put a working cat back in its box.
    if (!IsFacilityOpen() || gameObject()->activeSelf()) {
        return;
    }
    gameObject()->SetActive(true);
    // The position is set before the end point is reserved because ReserveEndPos passes it on as
    // the place to start from.
    transform()->SetPosition(facility->Pos_Box()->Position());
    ReserveEndPos();
    isBox = true;
    RedrawBox();
}

void SeasonalDelivery::Update() {
    // Walking comes first, so an arrival changes the state before the switch and the new phase
    // gets its first step in the same frame. A cat in its box does no work until OpenBox is
    // called.
    UpdateMove();
    if (spawnFacility.Get() == nullptr || stage.Get() == nullptr || isBox) {
        return;
    }
    switch (state) {
    case E_STATE::SHOW:
        UpdateShow();
        break;
    case E_STATE::WAIT:
        UpdateWait();
        break;
    case E_STATE::PICKUP:
        UpdatePickUp();
        break;
    case E_STATE::PUT:
        UpdatePut();
        break;
    case E_STATE::TO_START:
    case E_STATE::TO_END:
        break;
    }
}

void SeasonalDelivery::UpdateShow() {
    workTimer += eng::Time::DeltaTime();
    eng::Animator* anim = charAnim.Get();
    const bool showing = anim != nullptr && anim->GetCurrentAnimatorStateInfo(0).IsName("Show") &&
                         anim->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.f;
    // Without the minimum time, a frame in which the animator does not report the clip yet would
    // end the show at once. With no animator the show simply lasts 0.1 s.
    if (!showing && workTimer >= kShowMinTime) {
        SetWait();
    }
}

void SeasonalDelivery::UpdateWait() {
    if (!IsFacilityOpen()) {
        return;
    }
    // No trip starts without an end point, since the load would have nowhere to go.
    if (tr_End.Get() == nullptr) {
        ReserveEndPos();
        if (tr_End.Get() == nullptr) {
            return; // every end point is held: try again next frame
        }
    }
    InGameSeasonalStage* owner = stage.Get();
    SeasonalFacility* target = owner->ReserveFacility(this);
    if (target == nullptr) {
        return;
    }
    targetFacility = target;
    // Set before MoveTo: a cat already at the start position gets StartPickUp inside the call, and
    // its PICKUP must not be overwritten.
    state = E_STATE::TO_START;
    eng::Ref<SeasonalDelivery> self(this);
    MoveTo(target->Pos_Start()->Position(), [self] {
        if (SeasonalDelivery* d = self.Get()) {
            d->StartPickUp();
        }
    });
}

void SeasonalDelivery::UpdatePickUp() {
    if (!IsWorkDone()) {
        return;
    }
    SeasonalFacility* target = targetFacility.Get();
    SeasonalSystem* seasons = Seasons();
    // The stock is taken while the facility is still reserved, and before ReleaseTargetFacility
    // empties the reference that supplies idx. A facility that has gone gives a load of zero.
    carryStock = target != nullptr && seasons != nullptr ? seasons->TakeFacilityStock(target->idx) : eng::BigInteger();
    ReleaseTargetFacility();
    SetCarry(carryStock > 0);
    gaugeRatio = 0.f;
    if (SeasonalDeliveryUI* panel = ui_Delivery.Get()) {
        panel->HideProgress();
        if (carryStock > 0) {
            panel->SetCurrency(carryStock);
        }
    }
    // As on the way out, the state comes before the walk, because StartPut may run inside MoveTo.
    state = E_STATE::TO_END;
    eng::Transform* end = tr_End.Get();
    if (end == nullptr) {
        // With the end point gone the cat puts its load down where it stands, so the stock is not
        // lost.
        StartPut();
        return;
    }
    eng::Ref<SeasonalDelivery> self(this);
    MoveTo(end->Position(), [self] {
        if (SeasonalDelivery* d = self.Get()) {
            d->StartPut();
        }
    });
}

void SeasonalDelivery::UpdatePut() {
    if (!IsWorkDone()) {
        return;
    }
    if (SeasonalSystem* seasons = Seasons()) {
        // The stock is credited here, at the end of the drop-off and not at its start. carryStock
        // has to keep its value until the text below has been made from it.
        seasons->PutStockToCollector(carryStock);
    }
    eng::Sprite* icon = AtlasManager::Instance() != nullptr
                            ? AtlasManager::Instance()->GetSprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Spawner")
                            : nullptr;
    ProjectUtility::ShowMoneyEffectUI(icon, "+" + VsUtility::CalculateMoneyToStringKMBT(carryStock, true),
                                      Pos_UI()->Position(), nullptr, false, kPutTextScale);
    carryStock = 0;
    SetCarry(false);
    SetWait();
}

void SeasonalDelivery::OnDestroy() {
    SeasonalCharacter::OnDestroy();
    if (SeasonalDeliveryUI* panel = ui_Delivery.Get()) {
        eng::Object::Destroy(panel->gameObject()); // it lives under the world canvas
    }
    // A cat can be destroyed in mid-trip. Both reservations must go back to the stage, or the
    // facility and the end point would stay held by a cat that no longer exists.
    ReleaseTargetFacility();
    if (endIdx >= 0) {
        if (InGameSeasonalStage* owner = stage.Get()) {
            owner->ReleaseEndPos(endIdx);
        }
        // Marks that no end point is held; valid indices start at 0.
        endIdx = -1;
    }
}
