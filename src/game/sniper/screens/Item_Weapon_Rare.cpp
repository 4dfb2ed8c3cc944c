/*
 * Draws a RARE weapon card from its row and the rules in SniperSystem, and passes presses on with
 * the weapon's index. SetInfo can be called again to redraw the card; a null row leaves it as it
 * was.
 */
#include "game/sniper/screens/Item_Weapon_Rare.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"

void Item_Weapon_Rare::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Select", btn_Select);
    f.Field("img_Icon", img_Icon);
    f.Field("obj_Select", obj_Select);
    f.Field("obj_Lock", obj_Lock);
    f.Field("text_Lock", text_Lock);
    f.Field("obj_Reddot", obj_Reddot);
    f.Field("obj_UnlockEff", obj_UnlockEff);
}

void Item_Weapon_Rare::Awake() {
    if (eng::Button* b = btn_Select.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Select(); }));
    }
}

void Item_Weapon_Rare::OnClick_Select() {
    // Before the first SetInfo idx is 0 and no callback is set, so a press does nothing.
    if (selectCB && idx > 0) {
        selectCB(idx);
    }
}

void Item_Weapon_Rare::SetInfo(const Sniper_InfoData* info, bool isSelect, SelectCallback callback,
                               bool playUnlockEff) {
    GameRoot& root = Root();
    if (info == nullptr) {
        return;
    }
    idx = info->_idx;
    selectCB = std::move(callback);
    const SniperSystem& sniper = root.SniperSystem();
    const bool open = sniper.IsWeaponOpen(idx);
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetSprite(sniper.GetWeaponIcon(idx));
        // Being open wins over being openable: an open weapon is white, a closed one that can be
        // opened is white at 0.6 alpha, and the rest are black at half alpha.
        icon->color = open ? eng::Color::White() : sniper.IsWeaponOpenable(idx) ? color_Openable : color_Silhouette;
    }
    VsUtility::SetActiveCheck(obj_Select, isSelect);
    if (eng::Button* b = btn_Select.Get()) {
        b->SetInteractable(sniper.IsWeaponSelectable(idx));
    }
    VsUtility::SetActiveCheck(obj_Lock, !open);
    VsUtility::SetActiveCheck(text_Lock, false);
    VsUtility::SetActiveCheck(obj_Reddot, sniper.IsWeaponUpgradable(idx));
    // Off first, so a redraw clears an old effect and a requested one starts afresh; a closed
    // weapon does not play it even when asked.
    VsUtility::SetActiveCheck(obj_UnlockEff, false);
    if (open && playUnlockEff) {
        VsUtility::SetActiveCheck(obj_UnlockEff, true);
    }
}
