#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class InGameBattleChar;

// The battle result popup. It comes with the battle screens; the address has no template yet, so opening it
// logs that and shows nothing.
class PopupBattleResult : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupBattleResult"};

    void SetInfo(int /*stage*/, bool /*isVictory*/, const std::vector<InGameBattleChar*>& /*enemies*/) {}
};
