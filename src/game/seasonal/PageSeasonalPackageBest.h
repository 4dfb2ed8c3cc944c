#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/InAppPurchaseLocation.h"

#include <functional>

// The page of the three best packages, sold together. It comes with the seasonal screens; until then its address has no
// template.
class PageSeasonalPackageBest : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageSeasonalPackageBest"};

    void SetInfo(int /*shopIdx*/, std::function<void()> /*purchaseCB*/, InAppPurchaseLocation /*location*/) {}
};
