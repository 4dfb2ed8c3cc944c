#pragma once

#include "game/framework/UIBase.h"

// A screen base that switches HUD parts while the screen is open: on opening, the full-screen action of
// anitype takes showUIAni and the top part of toptype comes on. Opened over other popups it remembers the
// states it found and puts them back when it closes while popups are still open. Nothing of this runs
// while the first tutorial plays.
class HUDAniBase : public UIBase {
public:
    HUDType anitype = HUDType::None;
    HUDType toptype = HUDType::None;
    bool showUIAni = false;
    bool originAniEnalbe = true;
    bool originTopEnalbe = false;

    void Show() override;
    void Hide() override;

    void Serialize(eng::Fields& f) override;
};
