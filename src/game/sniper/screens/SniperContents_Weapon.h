#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/ILocalizeRefresh.h"

#include <vector>

namespace eng {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Toggle;
} // namespace eng

class ButtonAdsTicket;
class Item_Weapon_Epic;
class Item_Weapon_Rare;
class SniperContents_Weapon_Info;

// The lobby's weapon tab: the RARE and EPIC card lists, and the selected weapon's detail (name, picture, level
// pips, four stats) with its level-up and gem-unlock buttons. It keeps no game state: every action goes
// through SniperSystem, and everything is redrawn from it.
class SniperContents_Weapon : public eng::Behaviour, public ILocalizeRefresh {
public:
    enum class E_WEAPON_GRADE : int { RARE = 0, EPIC = 1 };
    static constexpr int kUpgradeTarget = 28;

    SniperContents_Weapon() = default;
    SniperContents_Weapon(const SniperContents_Weapon& other);
    ~SniperContents_Weapon() override;

    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Image> img_Weapon;
    eng::Ref<eng::Button> btn_Upgrade;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::Button> btn_Gem;
    eng::Ref<eng::Text> text_UpgradePrice;
    eng::Ref<eng::Text> text_GemPrice;
    eng::Ref<eng::Text> text_UnlockDesc;
    std::vector<eng::Ref<eng::Image>> list_WeaponGrade;
    eng::Ref<eng::GameObject> obj_UpgradeEff;
    eng::Ref<SniperContents_Weapon_Info> info_Dmg;
    eng::Ref<SniperContents_Weapon_Info> info_ZoomIn;
    eng::Ref<SniperContents_Weapon_Info> info_BulletCount;
    eng::Ref<SniperContents_Weapon_Info> info_Hp;
    std::vector<eng::Ref<eng::Toggle>> list_Toggles;
    eng::Ref<eng::GameObject> obj_Weapon_Rare;
    eng::Ref<eng::GameObject> obj_Weapon_Epic;
    std::vector<eng::Ref<Item_Weapon_Rare>> list_RareItems;
    std::vector<eng::Ref<Item_Weapon_Epic>> list_EpicItems;

    E_WEAPON_GRADE curTap = E_WEAPON_GRADE::RARE;
    int curSelectIdx = 0;
    // The RARE weapon whose unlock effect plays at the next redraw of the RARE list (0: none).
    int openEffectIdx = 0;

    // Opens EPIC weapons whose parts are complete, then shows the equipped weapon on its grade's tab.
    void SetInfo();
    void SetTap(E_WEAPON_GRADE grade, bool immediate);
    void Redraw();
    void OnSelectWeapon(int idx);
    void OnClick_Upgrade();
    void OnClick_Gem();
    void OnClick_Ads() {}
    void RefreshText() override;

    void Awake() override;
    void OnEnable() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void SetList();
    void RedrawDetail();
    void RedrawToggles(bool immediate);
    void ShowNewWeaponToast();
    // The pass rifle comes with the VIP track: the pass when it is bought, else the track's offer.
    void OfferPassWeapon(int idx);
    void OpenPassAt(int idx);

    eng::Sprite* levelOn = nullptr;
    eng::Sprite* levelOff = nullptr;
    bool levelSpritesRead = false;
    eng::Ref<ButtonAdsTicket> buttonAdsTicket;
    bool registeredRefresh = false;
};
