#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

namespace eng {
class Button;
class Text;
} // namespace eng

// The receipt after a package purchase: the package's name, the price paid and, for the subscriptions and the
// ad-free packages, what the purchase switched on.
class PopupPurchaseFeedback : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupPurchaseFeedback"};
    static constexpr int kAdsTicketPackage = 110;
    static constexpr int kBattlePackage = 111;
    static constexpr int kAdFree7 = 124;
    static constexpr int kAdFree30 = 125;

    PopupPurchaseFeedback() = default;
    PopupPurchaseFeedback(const PopupPurchaseFeedback& other)
        : UIBase(other), list_Names(other.list_Names), text_Price(other.text_Price), btn_OK(other.btn_OK) {}

    std::vector<eng::Ref<eng::Text>> list_Names;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Button> btn_OK;

    void SetInfo(int packageIdx, bool isSubscribeAddTime);

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;
};
