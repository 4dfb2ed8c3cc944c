#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// Offers to buy with gems what a level-up or a promotion is short of: the missing cards and LuckyCoin and
// their gem price. Buying grants exactly the shortfall; the level-up or promotion stays the opener's.
class PopupManagerUpgrade : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupManagerUpgrade", false, false};

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::GameObject> obj_Cost_1;
    eng::Ref<eng::Image> img_Cost_1;
    eng::Ref<eng::Text> text_Cost_1;
    eng::Ref<eng::GameObject> obj_Cost_2;
    eng::Ref<eng::Image> img_Cost_2;
    eng::Ref<eng::Text> text_Cost_2;
    eng::Ref<eng::Button> btn_Upgrade;
    eng::Ref<eng::Image> img_Price;
    eng::Ref<eng::Text> text_Price;

    void SetLevelUpInfo(int managerIdx);
    void SetPromoteInfo(int managerIdx);
    void Redraw();
    void OnClick_Upgrade();

    int ManagerIdx() const { return _managerIdx; }
    bool IsPromote() const { return _isPromote; }
    int LackCard() const { return _lackCard; }
    int LackCoin() const { return _lackCoin; }

    void OnCreate() override;

    void Serialize(eng::Fields& f) override;

private:
    void PlayChargeEffect();

    int _managerIdx = -1;
    bool _isPromote = false;
    int _lackCard = 0;
    int _lackCoin = 0;
};
