#pragma once

#include "game/framework/UIAttributes.h"
#include "game/root/Loading.h"

// The loading screen the game ships; it changes nothing of Loading.
class LoadingBasic : public Loading {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/LoadingBasic"};
};
