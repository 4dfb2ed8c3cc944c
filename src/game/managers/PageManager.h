#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The manager page. It comes with the managers. The address has no template yet, so opening it logs that and shows
// nothing.
class PageManager : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageManager"};
};
