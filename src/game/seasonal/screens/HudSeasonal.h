#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <optional>

namespace eng {
class Button;
class Text;
} // namespace eng

// The seasonal stage's HUD in its plain form: the milestone score and the close button that takes the
// player home. Its mission rows, supply offers, package buttons and tab bar come with the seasonal screens.
class HudSeasonal : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/HUD/HudSeasonal", true, false};

    // The tabs of the bottom bar that reward icons fly to.
    enum class E_TAB : int { MANAGER = 0, MODIFY = 1 };

    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Text> text_Score;

    // Set-up once the HUD is shown on entry.
    void InitHud();
    void CheckEnterTutorial() {}
    void RedrawMission() {}
    // Points the player at a package that has just come on sale.
    void ShowPackageGuide(int /*shopIdx*/) {}
    // The world position of a bottom-bar tab; none while the bar is not built.
    std::optional<eng::Vector3> GetTabPosition(E_TAB /*tab*/) const { return std::nullopt; }
    void OnClick_Close();

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    eng::CompositeDisposable disposable;
};
