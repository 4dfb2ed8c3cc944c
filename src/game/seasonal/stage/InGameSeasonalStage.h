/*
 * Gives the seasonal characters and the rules one object through which they reach the stage's
 * pieces. A delivery asks it for a facility to collect from and an end point to bring the load to,
 * and hands each back by index when done. The redraw and play methods are the answers to signals
 * hooked up from Awake, and can also be called directly. The touched facility and the panel kind
 * are kept as a pair and must be read together, which TouchUI does.
 */
#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"

#include <map>
#include <vector>

class GameRoot;
class InGameAstar;
class InGameSeasonalCameraPadding;
class SeasonalCoinAds;
class SeasonalDelivery;
class SeasonalFacility;
class SeasonalManager;
class SeasonalPackageDeco;
class SeasonalUnlockUI;
class SeasonalUpgradeUI;
class SeasonalUpgradeDirection;

namespace eng {
class GameObject;
class Transform;
} // namespace eng

// The root component of the loaded seasonal stage: wires up its facilities, managers, decorations and
// delivery cats, turns taps into actions on them and keeps the reservations that let the cats share
// facilities and end points without two ever holding the same one.
class InGameSeasonalStage : public eng::Behaviour {
public:
    // ---- template fields
    eng::Ref<eng::GameObject> obj_BG;
    eng::Ref<eng::Transform> parent_Characters;
    eng::Ref<eng::Transform> parent_Facilities;
    // Where a delivery's icon stream flies to when it drops off its load. With no transform set
    // here, the drop-off goes on without the stream.
    eng::Ref<eng::Transform> pos_CurrencyEnd;
    std::vector<eng::Ref<SeasonalFacility>> list_Facilities;
    std::vector<eng::Ref<SeasonalManager>> list_Managers;
    eng::Ref<SeasonalCoinAds> coinAds;
    std::vector<eng::Ref<eng::Transform>> list_EndPos;
    eng::Ref<SeasonalDelivery> deliveryTemplate;
    eng::Ref<eng::GameObject> managerAutoFxTemplate;
    eng::Ref<eng::GameObject> facilityUpgradeFxTemplate;
    eng::Ref<InGameAstar> ingameAstar;

    void Set();
    void UnLoad() {}
    void HideTouchUI();
    void ShowFacilityTouchUI(SeasonalFacility* facility, bool isToggle);
    void ShowUpgradeUI(SeasonalFacility* facility, bool isToggle);
    void ShowUnlockUI(SeasonalFacility* facility, bool isToggle);
    SeasonalFacility* FocusFacility(int facilityIdx);
    SeasonalFacility* GetFacility(int facilityIdx) const;
    void PlayPackageOpen(int shopIdx);

    void RedrawFacilities();
    void RedrawManagers();
    void RedrawDeliveries();
    void RedrawPackageDecos();
    void RedrawUpgradeUI();
    void PlayManagerJump(int facilityIdx);
    void PlayManagerAutoFx(int facilityIdx);
    void PlayManagerUpgradeFx(SeasonalManager* manager);
    void PlayFacilityUpgradeFx(SeasonalFacility* facility);

    // Returns null when there is nothing for this delivery to collect. A waiting delivery then
    // asks again on its next update, so this can run every frame for each idle cat.
    SeasonalFacility* ReserveFacility(SeasonalDelivery* delivery);
    // Erases by facility index without checking who holds the entry, so only the holder may call
    // it, and only once per reservation: a late second call could drop the entry of the cat that
    // came next. Erasing an index that has no entry does nothing.
    void ReleaseFacility(int facilityIdx) { dict_FacilityReserve.erase(facilityIdx); }
    // The result is null when no end point is to be had. The caller must keep the endIdx written
    // here, because ReleaseEndPos takes that index and not the transform.
    eng::Transform* ReserveEndPos(SeasonalDelivery* delivery, eng::Vector3 fromPos, int& endIdx);
    void ReleaseEndPos(int endIdx);
    eng::Vector3 GetGoalPos();

    // The first collider, in the order given, with a T on itself or a parent.
    template <class T>
    static T* FindAt(const std::vector<eng::Collider2D*>& colliders);

    // The list getters hand out references to the stage's own vectors, not copies, so a caller
    // must not hold on to one beyond the stage or across a change to the list.
    const std::vector<eng::Ref<SeasonalFacility>>& List_Facilities() const { return list_Facilities; }
    const std::vector<eng::Ref<SeasonalManager>>& List_Managers() const { return list_Managers; }
    const std::vector<eng::Ref<SeasonalDelivery>>& List_Deliveries() const { return list_Deliveries; }
    const std::vector<eng::Ref<SeasonalPackageDeco>>& List_PackageDecos() const { return list_PackageDecos; }
    eng::Transform* Pos_CurrencyEnd() const { return pos_CurrencyEnd.Get(); }
    InGameAstar* IngameAstar() const { return ingameAstar.Get(); }
    InGameSeasonalCameraPadding* CameraPadding() const { return cameraPadding.Get(); }
    SeasonalUpgradeDirection* UpgradeDirection() const { return upgradeDirection.Get(); }
    SeasonalUnlockUI* UnlockUI() const { return ui_Unlock.Get(); }
    SeasonalUpgradeUI* UpgradeUI() const { return ui_Upgrade.Get(); }
    // The facility whose touch panel shows, or null.
    SeasonalFacility* TouchFacility() const { return touchFacility.Get(); }
    // Which panel shows: none, the unlock or the upgrade panel.
    enum class E_TOUCH_UI : int { NONE = 0, UNLOCK = 1, UPGRADE = 2 };
    // The facility decides: once its reference is empty the answer is NONE, whatever touchUI still
    // holds. With touchUI left at UPGRADE and the facility gone, callers get NONE and not 2.
    E_TOUCH_UI TouchUI() const { return touchFacility.Get() != nullptr ? touchUI : E_TOUCH_UI::NONE; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The rules' redraws the running seasonal stage answers, heard while the stage lives.
    void WatchRules(GameRoot& root);
    void SetFacilities();
    void SetManagers();
    void SetDeliveries();
    void LoadTouchUI();
    void ShowTouchUI(SeasonalFacility* facility, bool isToggle, E_TOUCH_UI kind);
    void OnTap(eng::Vector2 screenPos);
    bool IsPointerOverUI(eng::Vector2 screenPos) const;
    bool IsDrag(eng::Vector2 screenPos) const;
    std::vector<eng::Collider2D*> GetCollidersAt(eng::Vector2 screenPos) const;
    void PlayFx(const eng::Ref<eng::GameObject>& fxTemplate, eng::Transform* parent);

    eng::Ref<InGameSeasonalCameraPadding> cameraPadding;
    eng::Ref<SeasonalUpgradeDirection> upgradeDirection;
    std::map<int, eng::Ref<SeasonalDelivery>> dict_EndReserve;
    // Keyed by facility index, the same idx a delivery passes to ReleaseFacility. An entry stands
    // for a facility that is held.
    std::map<int, eng::Ref<SeasonalDelivery>> dict_FacilityReserve;
    std::vector<eng::Ref<SeasonalDelivery>> list_Deliveries;
    std::vector<eng::Ref<SeasonalPackageDeco>> list_PackageDecos;
    eng::Ref<SeasonalUnlockUI> ui_Unlock;
    eng::Ref<SeasonalUpgradeUI> ui_Upgrade;
    // Which facility the shown panel serves.
    eng::Ref<SeasonalFacility> touchFacility;
    // Means something only while touchFacility is set, so read it through TouchUI().
    E_TOUCH_UI touchUI = E_TOUCH_UI::NONE;
    eng::Vector2 touchStartPos{};
    bool isTouchStartOverUI = false;
    bool isTouching = false;
};

// Defined in the header because callers instantiate it with their own T. Order is priority: for a
// list of null, a collider with no T and a collider under a T, the first two are passed over and
// the third one's T is returned. An empty list gives null.
template <class T>
T* InGameSeasonalStage::FindAt(const std::vector<eng::Collider2D*>& colliders) {
    for (eng::Collider2D* collider : colliders) {
        if (collider == nullptr) {
            continue;
        }
        if (T* found = collider->template GetComponentInParent<T>(true)) {
            return found;
        }
    }
    return nullptr;
}
