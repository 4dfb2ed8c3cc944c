#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>

namespace eng {
class Sprite;
}

// The cross-promotion page. It comes with the platform screens. The address has no template yet, so
// opening it logs that and shows nothing.
class PageCrossPromotion : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageCrossPromotion"};

    enum class CPTab : int { Tycoon = 0 };
    enum class APP_IDX : int { Pellorin = 1010 };

    CPTab CurTab = CPTab::Tycoon;
    // Shows the other games; rewardCallback runs when the player earns the visit reward.
    void Set(APP_IDX /*ownAppIdx*/, std::function<void()> /*rewardCallback*/, eng::Sprite* /*rewardIcon*/) {}
};
