/*
 * Draws an EPIC weapon card and keeps one weapon drawing under it. SetInfo sets the lock, frame
 * and button and passes the part count to Draw, which recolours the present drawing or asks
 * SniperSystem for another. The answer comes through a callback, so drawingIdx and weaponImage
 * decide whether it still fits the card.
 */
#include "game/sniper/screens/Item_Weapon_Epic.h"

#include "engine/assets/AssetService.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/SniperWeaponImage.h"

#include <algorithm>

namespace {

// Offers the instance to the asset service first; if there is no service or it does not take the
// instance back, the object is destroyed directly.
void Release(eng::GameObject* made) {
    eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
    if (assets == nullptr || !assets->ReleaseInstance(made)) {
        eng::Object::Destroy(made);
    }
}

} // namespace

void Item_Weapon_Epic::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Select", btn_Select);
    f.Field("obj_Select", obj_Select);
    f.Field("obj_Lock", obj_Lock);
    f.Field("text_Lock", text_Lock);
    f.Field("obj_InappBG", obj_InappBG);
    f.Field("obj_Reddot", obj_Reddot);
    f.Field("parent_Weapon", parent_Weapon);
}

void Item_Weapon_Epic::Awake() {
    if (eng::Button* b = btn_Select.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Select(); }));
    }
}

void Item_Weapon_Epic::OnClick_Select() {
    // An idx of 0 means SetInfo has not drawn a weapon yet, so the press has nothing to report.
    if (selectCB && idx > 0) {
        selectCB(idx);
    }
}

int Item_Weapon_Epic::ShownPartCount(int weaponIdx) {
    GameRoot& root = Root();
    const SniperSystem& sniper = root.SniperSystem();
    if (sniper.IsWeaponOpen(weaponIdx) || SniperSystem::IsWeaponIap(weaponIdx)) {
        return SniperSystem::WeaponEpicNeedPart;
    }
    return sniper.GetWeaponPartCount(weaponIdx);
}

std::string Item_Weapon_Epic::LockText(int weaponIdx, int partCount) {
    if (SniperSystem::IsWeaponIap(weaponIdx)) {
        return ProjectUtility::GetLocal("str_gun_desc_2_" + std::to_string(weaponIdx));
    }
    constexpr int need = SniperSystem::WeaponEpicNeedPart;
    // Surplus parts are cut off at the need: if 10 were needed, holding 12 would read as 10 of 10.
    return ProjectUtility::GetLocalFormat("str_gun_parts", std::min(partCount, need), need);
}

void Item_Weapon_Epic::SetInfo(const Sniper_InfoData* info, bool isSelect, SelectCallback callback) {
    GameRoot& root = Root();
    if (info == nullptr) {
        return;
    }
    idx = info->_idx;
    selectCB = std::move(callback);
    SniperSystem& sniper = root.SniperSystem();
    const bool open = sniper.IsWeaponOpen(idx);
    const bool iap = SniperSystem::IsWeaponIap(idx);
    VsUtility::SetActiveCheck(obj_Select, isSelect);
    if (eng::Button* b = btn_Select.Get()) {
        // The pass weapon stays pressable even when it is not selectable.
        b->SetInteractable(iap || sniper.IsWeaponSelectable(idx));
    }
    VsUtility::SetActiveCheck(obj_Lock, !open);
    VsUtility::SetActiveCheck(text_Lock, !open);
    VsUtility::SetActiveCheck(obj_InappBG, iap);
    VsUtility::SetActiveCheck(obj_Reddot, sniper.IsWeaponUpgradable(idx));
    const int partCount = ShownPartCount(idx);
    if (!open) {
        if (eng::Text* t = text_Lock.Get()) {
            t->SetText(LockText(idx, partCount));
        }
    }
    Draw(partCount);
}

// A redraw of the same weapon just recolours its parts. If that weapon is still loading, a further
// load is requested; the first answer fills the card and later ones are dropped because
// weaponImage is then set.
void Item_Weapon_Epic::Draw(int partCount) {
    if (SniperWeaponImage* image = weaponImage.Get(); image != nullptr && drawingIdx == idx) {
        image->SetSilhouettePart(partCount, false);
        return;
    }
    if (SniperWeaponImage* old = weaponImage.Get()) {
        Release(old->gameObject());
    }
    // The reference and drawingIdx are updated before the load is requested, because the callback
    // tests both; a leftover reference would make it reject the new drawing.
    weaponImage = eng::Ref<SniperWeaponImage>();
    drawingIdx = idx;
    GameRoot& root = Root();
    const int wanted = idx;
    root.SniperSystem().LoadWeaponImage(idx, *this, [this, wanted](const std::string& address) {
        if (drawingIdx != wanted || idx != wanted || weaponImage.Get() != nullptr) {
            return; // the card moved on to another weapon while the drawing loaded
        }
        eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
        eng::GameObject* made = assets != nullptr ? assets->Instantiate(address, parent_Weapon.Get()) : nullptr;
        if (made == nullptr) {
            return;
        }
        SniperWeaponImage* image = made->GetComponent<SniperWeaponImage>();
        if (image == nullptr) {
            // The new instance already sits under parent_Weapon, so without the expected component
            // it has to be released here or it would stay on the card.
            Release(made);
            return;
        }
        if (auto* rect = dynamic_cast<eng::RectTransform*>(made->transform())) {
            rect->SetAnchoredPosition({0.f, 0.f});
        }
        made->transform()->SetLocalScale({2.f, 2.f, 2.f});
        weaponImage = eng::Ref<SniperWeaponImage>(image);
        // The count is asked for again instead of using partCount, since parts may have been
        // gained while the drawing loaded.
        image->SetSilhouettePart(ShownPartCount(wanted), false);
    });
}
