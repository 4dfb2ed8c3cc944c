/*
 * Draws one selectable legend cell and forwards its two buttons. SetInfo stores the index and the
 * owner's callback, then draws. A click on select only reports the index, and the highlight
 * changes through SetSelect, so the owner decides which cell is marked.
 */
#include "game/managers/screens/Item_LegendManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/root/ProjectUtility.h"

#include <utility>

// The index and the callback are not copied, so a clone starts at -1 and its clicks do nothing
// until its own SetInfo.
Item_LegendManager::Item_LegendManager(const Item_LegendManager& other)
    : eng::Behaviour(other), img_Bg(other.img_Bg), img_Icon(other.img_Icon), obj_Select(other.obj_Select),
      btn_Select(other.btn_Select), btn_ToolTip(other.btn_ToolTip) {}

void Item_LegendManager::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Bg", img_Bg);
    f.Field("img_Icon", img_Icon);
    f.Field("obj_Select", obj_Select);
    f.Field("btn_Select", btn_Select);
    f.Field("btn_ToolTip", btn_ToolTip);
}

void Item_LegendManager::Awake() {
    eng::Behaviour::Awake();
    ManagerViews::Bind(btn_Select, *this, [this] { OnClick_Select(); });
    ManagerViews::Bind(btn_ToolTip, *this, [this] { OnClick_ToolTip(); });
}

void Item_LegendManager::SetInfo(int managerIdx, std::function<void(int)> selectCB) {
    _managerIdx = managerIdx;
    _selectCB = std::move(selectCB);
    const Manager_InfoData* info = ManagerViews::Info(managerIdx);
    // An index without a table row hides the whole cell instead of showing stale pictures.
    if (info == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    ManagerViews::SetSprite(
        img_Bg, ProjectUtility::GetManagerCardGradeBG(info->_grade, false, ConfigEnums::E_MANAGER_CARD_BGTYPE::BATTLE));
    ManagerViews::SetSprite(img_Icon, ProjectUtility::GetManagerIcon(managerIdx));
    // Each redraw clears the highlight, so an owner that wants this cell marked must call
    // SetSelect after SetInfo.
    SetSelect(false);
}

void Item_LegendManager::SetSelect(bool isSelect) {
    ManagerViews::SetActive(obj_Select, isSelect);
}

void Item_LegendManager::OnClick_Select() {
    if (_managerIdx >= 0 && _selectCB) {
        // A copy: the popup may redraw this cell while it handles the choice.
        std::function<void(int)> select = _selectCB;
        select(_managerIdx);
    }
}

void Item_LegendManager::OnClick_ToolTip() {
    UISystem* ui = ManagerViews::UI();
    if (_managerIdx < 0 || ui == nullptr) {
        return;
    }
    // The lambda captures the number and not the cell, so it does not depend on what the cell
    // shows when it runs.
    const int idx = _managerIdx;
    ui->OpenUI<PopupManagerInfo>([idx](PopupManagerInfo* popup) { popup->SetInfo(idx); });
}
