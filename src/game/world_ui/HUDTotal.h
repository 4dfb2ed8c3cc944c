#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

class HudChapterMission;

namespace eng {
class Button;
class Text;
} // namespace eng

// The main HUD, in its plain form: the player's gems, believers and currencies on one line. The full HUD
// comes with the world screens; until then the operations other screens call do what a HUD without its
// buttons can: a content's button is the HUD itself, and showing it records the seasonal announcement.
class HUDTotal : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/HUD/HUDTotal", true, false};

    eng::Ref<eng::Text> text_Currency;
    eng::Ref<HudChapterMission> hud_ChapterMission;
    // Opens the manager page; shown once the managers are unlocked.
    eng::Ref<eng::Button> btn_Manager;

    void CheckSeasonalOpenTutorial() {}
    void CheckSniperOpenTutorial(bool /*flag*/) {}
    // Readies a content's button for the arriving unlock icon.
    void ReadyContentsButton(ConfigEnums::E_CONTENTS_OPEN /*content*/) {}
    // Shows a content's button once its unlock icon arrives; for the seasonal mode the announcement is
    // recorded as shown.
    void ShowContentsButton(ConfigEnums::E_CONTENTS_OPEN content);
    // Where the unlock icon of a content flies to.
    eng::Vector3 GetContentsButtonPos(ConfigEnums::E_CONTENTS_OPEN content) const;
    // Redraws the task panel: the shown rows' progress, or the rows from the offer.
    void RedrawTaskMission(bool /*isRedrawValue*/) {}
    // Re-initialises the package buttons.
    void RefreshPackageGroup() {}
    // Where a currency's HUD icon is; the HUD line has no icons, so the origin.
    eng::Vector3 GetHUDWorldPos(ConfigEnums::CurrencyID /*currency*/) const { return {}; }
    // The line as shown.
    std::string CurrencyLine() const;
    // Shows or hides the HUD's contents (without an animation in this form).
    void ShowHud(bool isShow, bool isAni, bool onlyAni);
    bool IsHudShown() const { return hudShown_; }
    void OnClick_Manager();

    void OnCreate() override;

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    bool hudShown_ = true;
};
