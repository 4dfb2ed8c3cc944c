#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

// The page of the two ad-free packages: seven days, and the long one (thirty days or for good), with the
// time ad-free still runs.
class PageAdsPackage : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageAdsPackage"};
    static constexpr int kAdFreePackage = 124;
    static constexpr int kAdFreeSubscription = 125;
    static constexpr float kRedrawPeriod = 1.f;

    PageAdsPackage() = default;
    PageAdsPackage(const PageAdsPackage& other);

    eng::Ref<eng::Button> btn_Purchase_7;
    eng::Ref<eng::Button> btn_Purchase_30;
    eng::Ref<eng::Text> text_Price_7;
    eng::Ref<eng::Text> text_Price_30;
    eng::Ref<eng::Text> text_Price_30_Before;
    eng::Ref<eng::Text> text_Day_7;
    eng::Ref<eng::Text> text_Day_30;
    eng::Ref<eng::GameObject> obj_SaleTag_30;
    eng::Ref<eng::Text> text_SaleValue_30;
    eng::Ref<eng::GameObject> obj_Remain;
    eng::Ref<eng::Text> text_Remain;

    // Where the page was opened; purchaseCB runs after each purchase.
    void SetInfo(InAppPurchaseLocation location, std::function<void()> purchaseCB = {});
    InAppPurchaseLocation Location() const { return _location; }
    void Redraw();
    void OnClick_Purchase(int packageIdx);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void RedrawRemain();

    InAppPurchaseLocation _location = InAppPurchaseLocation::none;
    std::function<void()> _purchaseCB;
    float timer = 0.f;
};
