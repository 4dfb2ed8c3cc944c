/*
 * Declares a page that takes a weapon index through SetInfo and keeps it with a list of stat
 * entries, which callers can read but not change.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

namespace eng {
class Image;
class Text;
} // namespace eng

class SniperContents_Weapon_Info;

// The new rifle: its name, picture and four stats, with a fanfare.
class PageSniperRewardGet : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageSniperRewardGet"};

    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Image> img_Weapon;

    void SetInfo(int weaponIdx);
    int WeaponIdx() const { return weaponIdx; }
    // Returns the page's own list rather than a copy, so the reference must not outlive the page.
    const std::vector<eng::Ref<SniperContents_Weapon_Info>>& Stats() const { return list_Info; }

    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    int weaponIdx = 0;
    bool collected = false;
    std::vector<eng::Ref<SniperContents_Weapon_Info>> list_Info;
};
