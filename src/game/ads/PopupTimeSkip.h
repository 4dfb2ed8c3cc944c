#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

class Facility_Base;
struct FacilityData;

// The time-skip popup of a build (gems or an ad). It comes with the ads; the address has no template yet,
// so opening it logs that and shows nothing.
class PopupTimeSkip : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupTimeSkip"};

    void SetInfo(Facility_Base* /*facility*/, FacilityData* /*record*/) {}
};
