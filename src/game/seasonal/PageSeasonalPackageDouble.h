#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/InAppPurchaseLocation.h"

#include <functional>

// The double-income package's page. It comes with the seasonal screens; until then its address has no template.
class PageSeasonalPackageDouble : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageSeasonalPackageDouble"};

    void SetInfo(int /*shopIdx*/, std::function<void()> /*purchaseCB*/, InAppPurchaseLocation /*location*/) {}
};
