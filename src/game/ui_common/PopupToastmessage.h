#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <string>

// The short notice toast (shortages, refusals). For now it keeps what it was asked to show; its texts and
// icon widgets come with the common popups.
class PopupToastmessage : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupToastmessage"};

    // The title line only when _title is not empty; iconNoti -1 is the warning icon; posY the height.
    void Show(std::string _title, std::string _desc, int iconNoti, float posY) {
        title = std::move(_title);
        desc = std::move(_desc);
        icon = iconNoti;
        y = posY;
    }

    std::string title;
    std::string desc;
    int icon = -1;
    float y = 0.f;
};
