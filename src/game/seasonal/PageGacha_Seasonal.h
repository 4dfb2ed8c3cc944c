#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <vector>

// Shows what a seasonal box gave (the box was already rolled and granted). It comes with the seasonal screens;
// until then its address has no template.
class PageGacha_Seasonal : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageGacha_Seasonal"};

    void SetInfo(int /*boxIdx*/, const std::vector<SeasonalSystem::BoxRewardInfo>& /*results*/) {}
};
