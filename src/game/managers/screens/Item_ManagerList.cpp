/*
 * Fills one row of the assignment list and carries out the assignment when its button is pressed.
 * SetInfo stores the manager and the owner's callback, then draws from the table rows and the
 * current level. OnClick_Equip looks the row up again to find the manager's facility, and either
 * assigns the manager there or, if the facility is still locked, takes the player to it.
 */
#include "game/managers/screens/Item_ManagerList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/world/rules/FacilitySystem.h"

#include <utility>

// The manager index and callback stay behind, so a clone's button does nothing until SetInfo gives
// it a manager.
Item_ManagerList::Item_ManagerList(const Item_ManagerList& other)
    : eng::Behaviour(other), img_GradeBG(other.img_GradeBG), img_Icon(other.img_Icon),
      img_CurrencyIcon(other.img_CurrencyIcon), text_Level(other.text_Level), text_Name(other.text_Name),
      text_Value(other.text_Value), text_NextValue(other.text_NextValue), btn_Equip(other.btn_Equip) {}

void Item_ManagerList::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_GradeBG", img_GradeBG);
    f.Field("img_Icon", img_Icon);
    f.Field("img_CurrencyIcon", img_CurrencyIcon);
    f.Field("text_Level", text_Level);
    f.Field("text_Name", text_Name);
    f.Field("text_Value", text_Value);
    f.Field("text_NextValue", text_NextValue);
    f.Field("btn_Equip", btn_Equip);
}

void Item_ManagerList::Awake() {
    eng::Behaviour::Awake();
    ManagerViews::Bind(btn_Equip, *this, [this] { OnClick_Equip(); });
}

void Item_ManagerList::SetInfo(int managerIdx, std::function<void()> cbEquip) {
    _managerIdx = managerIdx;
    _cbEquip = std::move(cbEquip);
    const Manager_InfoData* info = ManagerViews::Info(managerIdx);
    ManagerSystem* managers = ManagerViews::Managers();
    if (info == nullptr || managers == nullptr) {
        return;
    }
    ManagerViews::SetSprite(img_GradeBG, ProjectUtility::GetManagerCardGradeBG(
                                             info->_grade, false, ConfigEnums::E_MANAGER_CARD_BGTYPE::LIST));
    const int level = managers->GetLevel(managerIdx);
    // The grade must have an upgrade row for the current level. Without one the method stops
    // before the cell is activated at its end, though the background is already set by then.
    if (ManagerViews::Upgrade(info->_grade, level) == nullptr) {
        return;
    }
    ManagerViews::SetSprite(img_Icon, ProjectUtility::GetManagerIcon(managerIdx));
    ManagerViews::SetSprite(img_CurrencyIcon, ProjectUtility::GetCurrencyIcon(static_cast<int>(
                                                  ProjectUtility::GetFacilityCurrencyID(info->_facility_matching))));
    ManagerViews::SetText(text_Level, ManagerViews::LevelText(level));
    ManagerViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
    ManagerViews::SetText(text_NextValue, ManagerViews::PercentText(managers->GetCurrencyMultipleValue(managerIdx)));
    gameObject()->SetActive(true);
}

void Item_ManagerList::AddTutorialRegister() {
    eng::Button* button = btn_Equip.Get();
    if (button == nullptr || button->GetComponent<TutorialRegister>() != nullptr) {
        return;
    }
    button->gameObject()->AddComponent<TutorialRegister>()->AddData(kTutorialIdent);
}

void Item_ManagerList::OnClick_Equip() {
    // Indexes of 0 and below count as no manager, which covers the -1 of a cell never filled.
    const Manager_InfoData* info = _managerIdx > 0 ? ManagerViews::Info(_managerIdx) : nullptr;
    GameRoot& root = Root();
    if (info == nullptr) {
        return;
    }
    const int facility = info->_facility_matching;
    if (root.FacilitySystem().IsOpenFacility(facility)) {
        // The assignment comes before the callback, so whatever the owner redraws there already
        // sees the manager in place.
        root.ManagerSystem().EquipManager(facility, _managerIdx);
        // The action may redraw this very cell: keep it while it runs.
        std::function<void()> after = _cbEquip;
        // The callback is optional; the assignment and the closing of the popups happen without it
        // too.
        if (after) {
            after();
        }
        root.UISystem().ClosePopupAll();
        return;
    }
    // A locked facility assigns nothing and does not run the callback. The popups close first,
    // then a toast names the facility and the focus moves to it.
    root.UISystem().ClosePopupAll();
    ManagerViews::ToastText(
        ProjectUtility::GetLocalFormat("str_facility_locked", ProjectUtility::GetFacilityName(facility)));
    ProjectUtility::SetFacilityFocus(facility, -1.f, {});
}
