#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

class HudChapterMission;

namespace eng {
class Text;
}

// The main HUD, in its plain form: the player's gems, believers and currencies on one line. The full HUD
// comes with the world screens.
class HUDTotal : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/HUD/HUDTotal", true, false};

    eng::Ref<eng::Text> text_Currency;
    eng::Ref<HudChapterMission> hud_ChapterMission;

    void CheckSeasonalOpenTutorial() {}
    void CheckSniperOpenTutorial(bool /*flag*/) {}
    // Where a currency's HUD icon is; the HUD line has no icons, so the origin.
    eng::Vector3 GetHUDWorldPos(ConfigEnums::CurrencyID /*currency*/) const { return {}; }
    // The line as shown.
    std::string CurrencyLine() const;

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;
};
