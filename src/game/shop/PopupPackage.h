#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/InAppPurchaseLocation.h"

#include <functional>
#include <vector>

namespace eng {
class Text;
}

// A package offer. The package pages are not built yet: the popup names the offered packages and sells
// nothing, since the desktop store sells nothing.
class PopupPackage : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupPackage"};

    PopupPackage() = default;
    PopupPackage(const PopupPackage& other) : UIBase(other), text_Desc(other.text_Desc) {}

    eng::Ref<eng::Text> text_Desc;

    // One offer at a purchase place; purchaseCB would run after a purchase.
    void SetPackage(int packageIdx, InAppPurchaseLocation location, std::function<void()> purchaseCB = {});
    // Several offers at once.
    void SetPackages(const std::vector<int>& packageIdxs, InAppPurchaseLocation location);

    const std::vector<int>& Packages() const { return packages_; }
    InAppPurchaseLocation Location() const { return location_; }

    void Serialize(eng::Fields& f) override;

private:
    void Redraw();

    std::vector<int> packages_;
    InAppPurchaseLocation location_ = InAppPurchaseLocation::none;
    std::function<void()> purchaseCB_;
};
