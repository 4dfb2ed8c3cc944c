#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

class ItemBannerPackage_Seasonal;

namespace eng {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// One seasonal manager: level, cards, what it raises, and its upgrade for cards and coins (or gems for what is
// missing).
class PopupSeasonalManager : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalManager"};

    eng::Ref<eng::Image> img_Grade;
    eng::Ref<eng::Image> img_Manager;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Slider> slider_Exp;
    eng::Ref<eng::Text> text_Exp;
    eng::Ref<eng::Image> img_Effect;
    eng::Ref<eng::Text> text_EffectName;
    eng::Ref<eng::Text> text_EffectValue;
    eng::Ref<eng::Image> img_EffectArrow;
    eng::Ref<eng::Text> text_EffectNextValue;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::Button> btn_Upgrade;
    eng::Ref<eng::Image> img_Price_1;
    eng::Ref<eng::Text> text_Price_1;
    eng::Ref<eng::Image> img_Price_2;
    eng::Ref<eng::Text> text_Price_2;
    eng::Ref<eng::GameObject> obj_FxUpgrade;
    // May be absent.
    eng::Ref<ItemBannerPackage_Seasonal> banner_Package;

    void SetInfo(int managerIdx);
    void Redraw();
    void RedrawExp();
    void RedrawEffect();
    void RedrawPrice();
    void OnClick_Upgrade();
    void CB_Upgrade();
    void OnClick_Info();
    int ManagerIdx() const { return managerIdx; }

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    int managerIdx = -1;
};
