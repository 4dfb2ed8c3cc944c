#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

namespace eng {
class Button;
class Text;
} // namespace eng

// The offer of the merge storage itself: a store product that puts the storage box on the board.
class PopupAdditionalBox_Purchase : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupAdditionalBox_Purchase"};
    static constexpr int kShopIdx = 116;

    PopupAdditionalBox_Purchase() = default;
    PopupAdditionalBox_Purchase(const PopupAdditionalBox_Purchase& other)
        : UIBase(other), btn_Purchase(other.btn_Purchase), text_Price(other.text_Price) {}

    eng::Ref<eng::Button> btn_Purchase;
    eng::Ref<eng::Text> text_Price;

    // Where the offer was opened from; sends the opening event.
    void SetLocation(InAppPurchaseLocation location);
    InAppPurchaseLocation Location() const { return _location; }
    void OnClick_Purchase();

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    InAppPurchaseLocation _location = InAppPurchaseLocation::hud;
};
