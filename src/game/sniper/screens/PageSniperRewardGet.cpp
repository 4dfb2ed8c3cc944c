/*
 * Presents a single rifle with its name, picture and four stats, and plays a sound when the page
 * shows. SetInfo reads the values from SniperSystem and hands them to the child stat rows by
 * position, so the order of those rows decides which stat each one displays.
 */
#include "game/sniper/screens/PageSniperRewardGet.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsSniper.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/SniperContents_Weapon_Info.h"

void PageSniperRewardGet::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Name", text_Name);
    f.Field("img_Weapon", img_Weapon);
}

void PageSniperRewardGet::OnShowBefore() {
    UIBase::OnShowBefore();
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("sniper_new_gun_gain");
    }
}

void PageSniperRewardGet::SetInfo(int idx) {
    weaponIdx = idx;
    GameRoot& root = Root();
    const SniperSystem* sniper = &root.SniperSystem();
    const Sniper_InfoData* info = sniper != nullptr ? sniper->GetWeaponInfo(idx) : nullptr;
    // An unknown index leaves the name, picture and stats as they were, though weaponIdx has
    // already changed.
    if (info == nullptr) {
        return;
    }
    if (eng::Text* t = text_Name.Get()) {
        t->SetText(ProjectUtility::GetLocal(info->_name));
    }
    if (eng::Image* image = img_Weapon.Get()) {
        image->SetSprite(sniper->GetWeaponIcon(idx));
    }
    // The rows are gathered once; doing it on each call would append the same rows to list_Info
    // again.
    if (!collected) {
        collected = true;
        for (SniperContents_Weapon_Info* row : GetComponentsInChildren<SniperContents_Weapon_Info>(true)) {
            list_Info.emplace_back(row);
        }
    }
    using Stat = SniperContents_Weapon_Info::E_STAT;
    // Every grade other than EPIC is drawn as RARE.
    const auto grade = info->_grade == static_cast<int>(SniperSystem::E_SNIPER_GRADE::EPIC)
                           ? SniperSystem::E_SNIPER_GRADE::EPIC
                           : SniperSystem::E_SNIPER_GRADE::RARE;
    const float values[] = {sniper->GetWeaponPower(idx), sniper->GetWeaponZoomSpeed(idx),
                            sniper->GetWeaponBulletCount(idx), sniper->GetWeaponHP(idx)};
    // Values pair with rows by position and stats start at 1: the first row gets power as stat 1,
    // the fourth HP as stat 4. Further rows are left alone, and with fewer rows the last stats are
    // not shown.
    for (size_t i = 0; i < list_Info.size() && i < 4; ++i) {
        if (SniperContents_Weapon_Info* row = list_Info[i].Get()) {
            row->SetInfo(static_cast<Stat>(i + 1), values[i], grade);
        }
    }
}
