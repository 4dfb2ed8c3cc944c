#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/InAppPurchaseLocation.h"

#include <functional>

namespace eng {
class Text;
}

// The page of the two ad-free packages. Their cards come with the shop's pages; until then it names the
// packages, as the package popup does, and sells nothing.
class PageAdsPackage : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageAdsPackage"};
    static constexpr int kAdFreePackage = 124;
    static constexpr int kAdFreeSubscription = 125;

    PageAdsPackage() = default;
    PageAdsPackage(const PageAdsPackage& other) : UIBase(other), text_Desc(other.text_Desc) {}

    eng::Ref<eng::Text> text_Desc;

    // Where the page was opened; purchaseCB would run after a purchase.
    void SetInfo(InAppPurchaseLocation location, std::function<void()> purchaseCB = {});
    InAppPurchaseLocation Location() const { return location_; }

    void Serialize(eng::Fields& f) override;

private:
    InAppPurchaseLocation location_ = InAppPurchaseLocation::none;
    std::function<void()> purchaseCB_;
};
