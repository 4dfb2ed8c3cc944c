#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// Automation of a seasonal facility: its manager, the manager level it needs and the price in seasonal money;
// below that level it sends the player to the manager's upgrade instead.
class PopupSeasonalAuto : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalAuto"};

    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Image> img_Station;
    eng::Ref<eng::Text> text_Station;
    eng::Ref<eng::Image> img_CardBg;
    eng::Ref<eng::Image> img_Character;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Slider> slider_Exp;
    eng::Ref<eng::Text> text_Exp;
    eng::Ref<eng::GameObject> obj_ExpArrow;
    eng::Ref<eng::Text> text_RequireTitle;
    eng::Ref<eng::Text> text_RequireDesc;
    eng::Ref<eng::GameObject> obj_Check;
    eng::Ref<eng::Button> btn_Auto;
    eng::Ref<eng::Text> text_BtnTitle;
    eng::Ref<eng::Image> img_Price;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Button> btn_GoUpgrade;
    eng::Ref<eng::Text> text_GoUpgrade;

    void SetInfo(int facilityIdx);
    void Redraw();
    void OnClick_Auto();
    void OnClick_GoUpgrade();

    int FacilityIdx() const { return facilityIdx; }
    bool IsRequireOk() const { return isRequireOk; }

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    void RedrawManager(int managerIdx);
    void RedrawRequire(int managerIdx);
    void RedrawPrice();

    int facilityIdx = -1;
    bool isRequireOk = false;
};
