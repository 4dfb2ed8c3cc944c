/*
 * Sets up the seasonal stage and turns taps into actions on it. Set prepares the camera and path
 * finding, then facilities, managers and one delivery per facility, and finally asks for the two
 * floating panels, which arrive later. Update reduces touch or mouse to a press, hold and release,
 * and a release that is neither a drag nor over the UI goes to OnTap. Deliveries share two
 * reservation tables that keep them from claiming the same facility or end position. Lists and
 * references may hold nulls, so they are checked at each use.
 */
#include "game/seasonal/stage/InGameSeasonalStage.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/InGameSeasonalCameraPadding.h"
#include "game/seasonal/stage/SeasonalCoinAds.h"
#include "game/seasonal/stage/SeasonalDelivery.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/seasonal/stage/SeasonalManager.h"
#include "game/seasonal/stage/SeasonalPackageDeco.h"
#include "game/seasonal/stage/SeasonalUnlockUI.h"
#include "game/seasonal/stage/SeasonalUpgradeDirection.h"
#include "game/seasonal/stage/SeasonalUpgradeUI.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameAstar.h"
#include "game/world/stage/InGameFloatingUI.h"
#include "game/world/stage/InGameMode.h"

namespace {

// Seconds a copy made by PlayFx lives; a longer effect would be cut off.
constexpr float kFxLifetime = 3.f;
constexpr float kPackageFocusTime = 0.7f;
constexpr float kTouchPanelScale = 0.55f;

// Null when no mode is current, so the camera code below checks it on each use.
InGameMode* RunningMode() {
    return Root().InGameSystem().CurInGame.Get();
}

SeasonalSystem* Seasons() {
    return &Root().SeasonalSystem();
}

void PlayButtonSound() {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("btn");
    }
}

} // namespace

// Holds what the stage is authored with. Lists such as list_Deliveries and list_PackageDecos are
// left out because Set builds them at run time.
void InGameSeasonalStage::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_BG", obj_BG);
    f.Field("parent_Characters", parent_Characters);
    f.Field("parent_Facilities", parent_Facilities);
    f.Field("pos_CurrencyEnd", pos_CurrencyEnd);
    f.Field("list_Facilities", list_Facilities);
    f.Field("list_Managers", list_Managers);
    f.Field("coinAds", coinAds);
    f.Field("list_EndPos", list_EndPos);
    f.Field("deliveryTemplate", deliveryTemplate);
    f.Field("managerAutoFxTemplate", managerAutoFxTemplate);
    f.Field("facilityUpgradeFxTemplate", facilityUpgradeFxTemplate);
    f.Field("ingameAstar", ingameAstar);
}

// ---- set-up ----

void InGameSeasonalStage::Set() {
    // Expected to run once per stage: the upgrade direction component is added and list_Deliveries
    // appended to without looking for an earlier run.
    InGameSeasonalCameraPadding* padding = gameObject()->GetComponent<InGameSeasonalCameraPadding>();
    if (padding == nullptr) {
        // An added component keeps its defaults: zoom 10 with paddings -30 and 35 gives vertical
        // camera bounds of -40 and 45, starting at y 0.
        padding = gameObject()->AddComponent<InGameSeasonalCameraPadding>();
    }
    cameraPadding = padding;
    padding->SetCamera();
    upgradeDirection = gameObject()->AddComponent<SeasonalUpgradeDirection>();
    if (ingameAstar.Get() == nullptr) {
        ingameAstar = gameObject()->GetComponentInChildren<InGameAstar>(true);
    }
    // Initialised before SetDeliveries, which hands this same object to each delivery.
    if (InGameAstar* astar = ingameAstar.Get()) {
        astar->Init();
    }
    SetFacilities();
    SetManagers();
    SetDeliveries();
    list_PackageDecos.clear();
    for (SeasonalPackageDeco* deco : gameObject()->GetComponentsInChildren<SeasonalPackageDeco>(true)) {
        list_PackageDecos.emplace_back(deco);
    }
    RedrawPackageDecos();
    if (SeasonalCoinAds* coin = coinAds.Get()) {
        coin->Set();
    }
    // No panel has been loaded by this call yet, so it mainly resets touchFacility and touchUI;
    // each panel is hidden again as it arrives.
    HideTouchUI();
    LoadTouchUI();
}

// The two panels load independently, and until one arrives ShowTouchUI does nothing for its kind.
// Since HideTouchUI covers both, a panel that arrives late also closes the other one if it is
// already open.
void InGameSeasonalStage::LoadTouchUI() {
    GameRoot& root = Root();
    eng::Ref<InGameSeasonalStage> self(this);
    root.UISystem().LoadFloatingUI<SeasonalUnlockUI>(
        [self](SeasonalUnlockUI* panel) {
            if (InGameSeasonalStage* stage = self.Get(); stage != nullptr && panel != nullptr) {
                stage->ui_Unlock = panel;
                stage->HideTouchUI();
            } else if (panel != nullptr) {
                eng::Object::Destroy(panel->gameObject()); // the stage went while it loaded
            }
        },
        false, kTouchPanelScale);
    root.UISystem().LoadFloatingUI<SeasonalUpgradeUI>(
        [self](SeasonalUpgradeUI* panel) {
            if (InGameSeasonalStage* stage = self.Get(); stage != nullptr && panel != nullptr) {
                stage->ui_Upgrade = panel;
                stage->HideTouchUI();
            } else if (panel != nullptr) {
                eng::Object::Destroy(panel->gameObject());
            }
        },
        false, kTouchPanelScale);
}

// Destroys the panels that have arrived; one still loading is destroyed by its own callback in
// LoadTouchUI, which then finds the stage gone.
void InGameSeasonalStage::OnDestroy() {
    // The panels live under the world canvas, not the stage.
    if (SeasonalUnlockUI* unlock = ui_Unlock.Get()) {
        eng::Object::Destroy(unlock->gameObject());
    }
    if (SeasonalUpgradeUI* upgrade = ui_Upgrade.Get()) {
        eng::Object::Destroy(upgrade->gameObject());
    }
}

void InGameSeasonalStage::SetFacilities() {
    for (const eng::Ref<SeasonalFacility>& facility : list_Facilities) {
        if (facility.Get() != nullptr) {
            facility->Set();
        }
    }
}

void InGameSeasonalStage::SetManagers() {
    for (const eng::Ref<SeasonalManager>& manager : list_Managers) {
        if (manager.Get() != nullptr) {
            manager->Set();
        }
    }
}

// Makes one delivery for each facility that is present: five list entries with one empty give four
// deliveries. Without a template the stage simply has none.
void InGameSeasonalStage::SetDeliveries() {
    SeasonalDelivery* prototype = deliveryTemplate.Get();
    if (prototype == nullptr) {
        return;
    }
    eng::Transform* parent = parent_Characters.Get() != nullptr ? parent_Characters.Get() : transform();
    for (const eng::Ref<SeasonalFacility>& facility : list_Facilities) {
        if (facility.Get() == nullptr) {
            continue;
        }
        eng::GameObject* made = eng::GameObject::Instantiate(prototype->gameObject(), parent);
        // Switches the copy on even if the template itself is kept inactive.
        made->SetActive(true);
        SeasonalDelivery* delivery = made->GetComponent<SeasonalDelivery>();
        if (delivery == nullptr) {
            eng::Object::Destroy(made);
            continue;
        }
        // The path object is handed over before Set so that it is in place for anything Set
        // starts. It is null when the stage has no InGameAstar.
        delivery->SetAstar(ingameAstar.Get());
        delivery->Set(this, facility.Get());
        list_Deliveries.emplace_back(delivery);
    }
}

// ---- redraws ----

void InGameSeasonalStage::RedrawFacilities() {
    for (const eng::Ref<SeasonalFacility>& facility : list_Facilities) {
        if (facility.Get() != nullptr) {
            facility->Redraw();
        }
    }
}

void InGameSeasonalStage::RedrawManagers() {
    for (const eng::Ref<SeasonalManager>& manager : list_Managers) {
        if (manager.Get() != nullptr) {
            manager->Redraw();
        }
    }
}

void InGameSeasonalStage::RedrawDeliveries() {
    for (const eng::Ref<SeasonalDelivery>& delivery : list_Deliveries) {
        if (delivery.Get() != nullptr) {
            delivery->Redraw();
        }
    }
}

void InGameSeasonalStage::RedrawPackageDecos() {
    for (const eng::Ref<SeasonalPackageDeco>& deco : list_PackageDecos) {
        if (deco.Get() != nullptr) {
            deco->Redraw();
        }
    }
}

// ---- touch panels ----

void InGameSeasonalStage::HideTouchUI() {
    if (SeasonalUnlockUI* unlock = ui_Unlock.Get()) {
        unlock->gameObject()->SetActive(false);
    }
    if (SeasonalUpgradeUI* upgrade = ui_Upgrade.Get()) {
        upgrade->gameObject()->SetActive(false);
    }
    touchFacility = nullptr;
    touchUI = E_TOUCH_UI::NONE;
}

void InGameSeasonalStage::ShowFacilityTouchUI(SeasonalFacility* facility, bool isToggle) {
    if (facility == nullptr) {
        return;
    }
    // Tested before IsOpen, so a facility showing its box gets no panel, whether or not it is
    // open; the box has to be opened first.
    if (facility->IsBox()) {
        HideTouchUI();
        return;
    }
    if (facility->IsOpen()) {
        ShowUpgradeUI(facility, isToggle);
    } else {
        ShowUnlockUI(facility, isToggle);
    }
}

void InGameSeasonalStage::ShowUpgradeUI(SeasonalFacility* facility, bool isToggle) {
    ShowTouchUI(facility, isToggle, E_TOUCH_UI::UPGRADE);
}

void InGameSeasonalStage::ShowUnlockUI(SeasonalFacility* facility, bool isToggle) {
    ShowTouchUI(facility, isToggle, E_TOUCH_UI::UNLOCK);
}

// Shows one panel at a time: whatever is open is hidden first, then the panel of the requested
// kind is placed at the facility and filled. Nothing changes, not even an open panel, when the
// requested one has not loaded.
void InGameSeasonalStage::ShowTouchUI(SeasonalFacility* facility, bool isToggle, E_TOUCH_UI kind) {
    const bool isUnlock = kind == E_TOUCH_UI::UNLOCK;
    InGameFloatingUI* panel = isUnlock ? static_cast<InGameFloatingUI*>(ui_Unlock.Get()) : ui_Upgrade.Get();
    if (facility == nullptr || panel == nullptr) {
        return;
    }
    // Both values are read before HideTouchUI, which switches the panel off and would make
    // wasShown false. With facility 3 showing, a toggling tap on 3 only closes the panel, while a
    // tap on 4 moves it there. Without isToggle, the panel for 3 is opened again.
    const int shownIdx = isUnlock ? ui_Unlock->FacilityIdx() : ui_Upgrade->FacilityIdx();
    const bool wasShown = panel->gameObject()->activeSelf();
    HideTouchUI();
    if (isToggle && wasShown && shownIdx == facility->idx) {
        return; // a second tap on the same facility closes its panel
    }
    panel->Init(isUnlock ? facility->Pos_Lock() : facility->Pos_UI(), true, false);
    panel->gameObject()->SetActive(true);
    touchFacility = facility;
    touchUI = kind;
    // The panel keeps this callback and lives outside the stage, so it holds a reference that can
    // be checked instead of a raw pointer.
    eng::Ref<SeasonalFacility> target(facility);
    if (isUnlock) {
        eng::Ref<InGameSeasonalStage> self(this);
        ui_Unlock->SetInfo(facility->idx, [self, target] {
            InGameSeasonalStage* stage = self.Get();
            // After an unlock the facility shows its box, and managers and deliveries are redrawn
            // to match. The panel then closes, as there is nothing left to unlock here.
            if (SeasonalFacility* bought = target.Get()) {
                bought->ShowBox();
            }
            if (stage != nullptr) {
                stage->RedrawManagers();
                stage->RedrawDeliveries();
                stage->HideTouchUI();
            }
        });
        return;
    }
    // Unlike the unlock callback, this one leaves the panel open, so the player can go on
    // upgrading the same facility.
    ui_Upgrade->SetInfo(facility->idx, [target] {
        if (SeasonalFacility* upgraded = target.Get()) {
            upgraded->Redraw();
        }
    });
}

// A hidden panel is skipped; SetInfo gives it its facility again the next time it is shown.
void InGameSeasonalStage::RedrawUpgradeUI() {
    if (SeasonalUpgradeUI* upgrade = ui_Upgrade.Get(); upgrade != nullptr && upgrade->gameObject()->activeSelf()) {
        upgrade->Redraw();
    }
}

// Matches the facility's own idx, not its position in the list, so the two need not agree. Null
// when no entry has that idx.
SeasonalFacility* InGameSeasonalStage::GetFacility(int facilityIdx) const {
    for (const eng::Ref<SeasonalFacility>& facility : list_Facilities) {
        if (facility.Get() != nullptr && facility->idx == facilityIdx) {
            return facility.Get();
        }
    }
    return nullptr;
}

// Centres the camera at its current zoom and returns the facility. The facility is returned even
// when there is no camera to move, so null means only that the index is unknown.
SeasonalFacility* InGameSeasonalStage::FocusFacility(int facilityIdx) {
    SeasonalFacility* facility = GetFacility(facilityIdx);
    if (facility == nullptr) {
        return nullptr;
    }
    InGameMode* mode = RunningMode();
    PanAndZoom* camera = mode != nullptr ? mode->IngameCamera() : nullptr;
    eng::Camera* view = mode != nullptr ? mode->MainCamera() : nullptr;
    if (camera != nullptr && view != nullptr) {
        camera->FocusPosition(facility->transform()->Position(), view->orthographicSize, true, {}, 0.f);
    }
    return facility;
}

// Brings the camera to the matching decoration and opens it once the move is done. A decoration
// that is not waiting to open is ignored, so a repeated call does not replay it.
void InGameSeasonalStage::PlayPackageOpen(int shopIdx) {
    SeasonalPackageDeco* deco = nullptr;
    for (const eng::Ref<SeasonalPackageDeco>& candidate : list_PackageDecos) {
        if (candidate.Get() != nullptr && candidate->shopIdx == shopIdx) {
            deco = candidate.Get();
            break;
        }
    }
    if (deco == nullptr || !deco->IsWaitOpen()) {
        return;
    }
    HideTouchUI();
    InGameMode* mode = RunningMode();
    PanAndZoom* camera = mode != nullptr ? mode->IngameCamera() : nullptr;
    eng::Camera* view = mode != nullptr ? mode->MainCamera() : nullptr;
    eng::Ref<SeasonalPackageDeco> target(deco);
    // Without a camera the focus callback would not run, so the decoration opens at once.
    if (camera == nullptr || view == nullptr) {
        deco->PlayOpen();
        return;
    }
    camera->FocusPosition(
        deco->transform()->Position(), view->orthographicSize, true,
        [target] {
            if (SeasonalPackageDeco* d = target.Get()) {
                d->PlayOpen();
            }
        },
        kPackageFocusTime);
}

// ---- managers and effects ----

void InGameSeasonalStage::PlayManagerJump(int facilityIdx) {
    for (const eng::Ref<SeasonalManager>& manager : list_Managers) {
        if (manager.Get() != nullptr && manager->GetFacilityIdx() == facilityIdx) {
            manager->PlayJump();
            return;
        }
    }
}

void InGameSeasonalStage::PlayManagerAutoFx(int facilityIdx) {
    for (const eng::Ref<SeasonalManager>& manager : list_Managers) {
        if (manager.Get() != nullptr && manager->GetFacilityIdx() == facilityIdx) {
            PlayManagerUpgradeFx(manager.Get());
            return;
        }
    }
}

void InGameSeasonalStage::PlayManagerUpgradeFx(SeasonalManager* manager) {
    if (manager != nullptr) {
        PlayFx(managerAutoFxTemplate, manager->transform());
    }
}

void InGameSeasonalStage::PlayFacilityUpgradeFx(SeasonalFacility* facility) {
    if (facility != nullptr) {
        PlayFx(facilityUpgradeFxTemplate, facility->transform());
    }
}

// Plays a copy and leaves the template untouched. The copy is a child of the target, so it moves
// with it and may be destroyed along with it before the delay ends, which is why the delayed call
// checks its reference first.
void InGameSeasonalStage::PlayFx(const eng::Ref<eng::GameObject>& fxTemplate, eng::Transform* parent) {
    if (fxTemplate.Get() == nullptr) {
        return;
    }
    eng::GameObject* fx = eng::GameObject::Instantiate(fxTemplate.Get(), parent);
    fx->transform()->SetLocalPosition(eng::Vector3::Zero());
    fx->SetActive(true);
    eng::Ref<eng::GameObject> made(fx);
    eng::DOTween::DelayedCall(
        kFxLifetime,
        [made] {
            if (eng::GameObject* object = made.Get()) {
                eng::Object::Destroy(object);
            }
        },
        false);
}

// ---- reservations ----

SeasonalFacility* InGameSeasonalStage::ReserveFacility(SeasonalDelivery* delivery) {
    SeasonalSystem* seasons = Seasons();
    if (seasons == nullptr || delivery == nullptr) {
        return nullptr;
    }
    eng::BigInteger best = 0;
    SeasonalFacility* chosen = nullptr;
    for (const eng::Ref<SeasonalFacility>& ref : list_Facilities) {
        SeasonalFacility* facility = ref.Get();
        if (facility == nullptr || !facility->IsOpen()) {
            continue;
        }
        auto held = dict_FacilityReserve.find(facility->idx);
        // A claim counts only while its delivery still exists, so a destroyed delivery does not
        // block a facility. The check does not ask who holds the claim, so a delivery's own
        // earlier one blocks it too.
        if (held != dict_FacilityReserve.end() && held->second.Get() != nullptr) {
            continue;
        }
        const eng::BigInteger stock = seasons->GetFacilityStock(facility->idx);
        if (stock > best) {
            best = stock;
            chosen = facility;
        }
    }
    if (chosen != nullptr) {
        dict_FacilityReserve[chosen->idx] = eng::Ref<SeasonalDelivery>(delivery);
    }
    return chosen;
}

// Claims the nearest free end position and reports its list index in endIdx, which the caller
// needs for ReleaseEndPos. When every position is taken or empty, it returns null with endIdx at
// -1.
eng::Transform* InGameSeasonalStage::ReserveEndPos(SeasonalDelivery* delivery, eng::Vector3 fromPos, int& endIdx) {
    endIdx = -1;
    float bestSqr = 0.f;
    for (size_t i = 0; i < list_EndPos.size(); ++i) {
        eng::Transform* end = list_EndPos[i].Get();
        if (end == nullptr) {
            continue;
        }
        auto held = dict_EndReserve.find(static_cast<int>(i));
        if (held != dict_EndReserve.end() && held->second.Get() != nullptr) {
            continue;
        }
        // Squared distances give the same order without a square root: from the origin, (3, 4)
        // scores 25 and beats (6, 0) with 36.
        const float sqr = (end->Position() - fromPos).SqrMagnitude();
        // A negative endIdx means nothing has been found yet, so the first free position is taken
        // without being compared with the initial bestSqr of 0.
        if (endIdx < 0 || sqr < bestSqr) {
            endIdx = static_cast<int>(i);
            bestSqr = sqr;
        }
    }
    if (endIdx < 0) {
        return nullptr;
    }
    dict_EndReserve[endIdx] = eng::Ref<SeasonalDelivery>(delivery);
    return list_EndPos[static_cast<size_t>(endIdx)].Get();
}

// Accepts the -1 of a failed reservation. The claim is erased whoever holds it, so pass only an
// index the delivery itself obtained.
void InGameSeasonalStage::ReleaseEndPos(int endIdx) {
    if (endIdx >= 0) {
        dict_EndReserve.erase(endIdx);
    }
}

// The average of the end positions present: (0, 0) and (4, 2) give (2, 1). With none, the stage's
// own position is used, which also avoids dividing by zero.
eng::Vector3 InGameSeasonalStage::GetGoalPos() {
    eng::Vector3 sum = eng::Vector3::Zero();
    int count = 0;
    for (const eng::Ref<eng::Transform>& end : list_EndPos) {
        if (end.Get() != nullptr) {
            sum = sum + end->Position();
            ++count;
        }
    }
    return count > 0 ? sum * (1.f / static_cast<float>(count)) : transform()->Position();
}

// ---- taps ----

bool InGameSeasonalStage::IsPointerOverUI(eng::Vector2 screenPos) const {
    eng::EventSystem* events = eng::EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    std::vector<eng::RaycastResult> hits;
    events->RaycastAll(screenPos, hits);
    return !hits.empty();
}

// Compares only the press point with the current one, not the path between them. A distance of
// exactly maxDistanceForTap is still a tap, and without a camera controller everything is.
bool InGameSeasonalStage::IsDrag(eng::Vector2 screenPos) const {
    InGameMode* mode = RunningMode();
    PanAndZoom* camera = mode != nullptr ? mode->IngameCamera() : nullptr;
    if (camera == nullptr) {
        return false;
    }
    return eng::Vector2::Distance(touchStartPos, screenPos) > camera->maxDistanceForTap;
}

// Only the world x and y matter to the 2D physics query. Without a camera the result is empty,
// which OnTap handles as a tap on open ground.
std::vector<eng::Collider2D*> InGameSeasonalStage::GetCollidersAt(eng::Vector2 screenPos) const {
    InGameMode* mode = RunningMode();
    eng::Camera* view = mode != nullptr ? mode->MainCamera() : nullptr;
    if (view == nullptr) {
        return {};
    }
    const eng::Vector3 world = view->ScreenToWorldPoint({screenPos.x, screenPos.y, 0.f});
    return eng::Physics2D::OverlapPointAll({world.x, world.y});
}

void InGameSeasonalStage::Update() {
    bool pressed = false;
    bool held = false;
    bool released = false;
    eng::Vector2 position{};
    // Only the first touch is followed, and the mouse is read only while there are no touches.
    if (eng::Input::touchCount() > 0) {
        const eng::Touch touch = eng::Input::GetTouch(0);
        position = touch.position;
        pressed = touch.phase == eng::TouchPhase::Began;
        released = touch.phase == eng::TouchPhase::Ended;
        held = !pressed && !released && touch.phase != eng::TouchPhase::Canceled;
        // A cancelled touch drops the gesture, so a later release is not taken for its tap.
        if (touch.phase == eng::TouchPhase::Canceled) {
            isTouching = false;
        }
    } else {
        const eng::Vector3 mouse = eng::Input::mousePosition();
        position = {mouse.x, mouse.y};
        pressed = eng::Input::GetMouseButtonDown(0);
        released = eng::Input::GetMouseButtonUp(0);
        held = !pressed && eng::Input::GetMouseButton(0);
    }
    if (pressed) {
        touchStartPos = position;
        // Remembered so that dragging inside a panel, such as along a button, does not close it as
        // a camera drag would.
        isTouchStartOverUI = IsPointerOverUI(position);
        isTouching = true;
    }
    if (held && isTouching && !isTouchStartOverUI && IsDrag(position)) {
        HideTouchUI(); // dragging the camera closes the panels
    }
    // Needs a press recorded earlier, so a stray release does nothing. The UI is tested again here
    // because the pointer may have moved, or a panel may have opened, since the press.
    if (released && isTouching) {
        isTouching = false;
        if (!IsDrag(position) && !IsPointerOverUI(position)) {
            OnTap(position);
        }
    }
}

// Several objects can lie under one point, and the order of the checks decides which gets the tap:
// coin, manager, package decoration, delivery with a box, then facility. A coin in front of a
// facility therefore takes the tap, and the facility's panel stays as it was.
void InGameSeasonalStage::OnTap(eng::Vector2 screenPos) {
    const std::vector<eng::Collider2D*> hits = GetCollidersAt(screenPos);
    if (SeasonalCoinAds* coin = FindAt<SeasonalCoinAds>(hits)) {
        coin->OnClickCharacter();
        return;
    }
    if (SeasonalManager* manager = FindAt<SeasonalManager>(hits)) {
        manager->OnClickCharacter();
        return;
    }
    if (SeasonalPackageDeco* deco = FindAt<SeasonalPackageDeco>(hits)) {
        deco->OnClickDeco();
        return;
    }
    SeasonalDelivery* delivery = FindAt<SeasonalDelivery>(hits);
    // A delivery without a box does not take the tap, so a facility behind it can still be
    // reached.
    if (delivery != nullptr && delivery->IsBox()) {
        HideTouchUI();
        delivery->OpenBox();
        PlayButtonSound();
        return;
    }
    SeasonalFacility* facility = FindAt<SeasonalFacility>(hits);
    if (facility == nullptr) {
        HideTouchUI();
        return;
    }
    if (facility->IsBox()) {
        HideTouchUI();
        facility->OpenBox();
        PlayButtonSound();
        return;
    }
    ShowFacilityTouchUI(facility, true);
    // A stall near the view's edge opens its panel under the HUD, where it fades: the camera brings the stall to
    // the middle, where its panels come clear.
    InGameFloatingUI* panel = touchUI == E_TOUCH_UI::UPGRADE  ? static_cast<InGameFloatingUI*>(ui_Upgrade.Get())
                              : touchUI == E_TOUCH_UI::UNLOCK ? static_cast<InGameFloatingUI*>(ui_Unlock.Get())
                                                              : nullptr;
    // If the tap closed the panel, touchUI is NONE, panel is null and the camera stays put. The
    // cover check comes last, so it runs only for a panel now shown at this facility.
    if (panel != nullptr && touchFacility.Get() == facility && panel->RecheckHudCover()) {
        FocusFacility(facility->idx);
    }
}
