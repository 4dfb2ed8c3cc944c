#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The store-review prompt. The desktop has no store page to rate in, so it only asks and closes.
class PopupReview : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupReview"};
};
