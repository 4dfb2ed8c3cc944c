/*
 * Declares a popup that shows how full the piggy bank is and sells its contents. Serialize exposes
 * the widget references, OnCreate hooks up the two buttons, and Redraw writes the current state
 * into the widgets. The opener calls SetPlace, whose location is kept for a purchase made later.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <vector>

class ItemPiggyBankReward;

namespace eng {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
} // namespace eng

// The piggy bank's sale: the gems held against the minimum and the capacity, the store price, and the level
// rewards. Buying pays what the bank held at the click.
class PopupPiggyBank : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupPiggyBank"};
    static constexpr float kFlightScale = 0.7f;
    // Upper bound on the icons flown after a purchase, however many gems it paid.
    static constexpr int kMaxIcons = 5;

    PopupPiggyBank() = default;
    PopupPiggyBank(const PopupPiggyBank& other);

    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Text> text_MinGem;
    eng::Ref<eng::Text> text_MaxGem;
    eng::Ref<eng::Slider> slider_Value;
    eng::Ref<eng::RectTransform> tr_MinMarker;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Button> btn_Buy;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::GameObject> obj_LevelReward;
    eng::Ref<eng::Text> text_CurMax;
    eng::Ref<eng::GameObject> obj_Arrow;
    eng::Ref<eng::Text> text_NextMax;
    // Redraw fills these cells but never adds any, so rewards beyond the last cell are not shown.
    std::vector<eng::Ref<ItemPiggyBankReward>> list_Rewards;

    void SetPlace(InAppPurchaseLocation location);
    void Redraw();
    void OnClick_Buy();
    void OnClick_Info();
    InAppPurchaseLocation Place() const { return place_; }

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    // Applies when the popup is used without a call to SetPlace.
    InAppPurchaseLocation place_ = InAppPurchaseLocation::popup;
};
