#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>
#include <optional>

class HudSeasonalBottom;
class PopupSeasonalReward;

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

// The seasonal stage's HUD: the milestone score with the step reward button, and the tab bar at its foot.
// Its mission rows, supply offers and package buttons come later.
class HudSeasonal : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/HUD/HudSeasonal", true, false};
    static constexpr int kTutorialEnter = 9;
    static constexpr int kTutorialStepReward = 10;

    // The tabs of the bottom bar that reward icons fly to.
    enum class E_TAB : int { MANAGER = 0, MODIFY = 1 };

    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Text> text_Score;
    eng::Ref<eng::Button> btn_Reward;
    eng::Ref<eng::GameObject> obj_RewardReddot;

    // Set-up once the HUD is shown on entry.
    void InitHud();
    // The season's first visit: its introduction once this HUD is up and nothing else is in the way.
    void CheckEnterTutorial();
    // Points at the step reward the first time one can be received (after the introduction).
    void CheckStepRewardTutorial();
    // This HUD is shown and the seasonal stage is the running mode.
    bool IsSeasonalHudVisible() const;
    void RedrawMission() {}
    // Points the player at a package that has just come on sale.
    void ShowPackageGuide(int /*shopIdx*/) {}
    // The world position of a bottom-bar tab; none without the bar.
    std::optional<eng::Vector3> GetTabPosition(E_TAB tab);
    void OnClick_Close();
    void OnClick_Reward() { OpenRewardPopup(); }
    // Opens the step rewards; cbOpened runs once they show.
    void OpenRewardPopup(std::function<void(PopupSeasonalReward*)> cbOpened = {});
    void RedrawMilestone();
    // The tab bar among the HUD's children, inactive ones included.
    HudSeasonalBottom* GetHudSeasonalBottom();

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    eng::CompositeDisposable disposable;
    eng::Ref<HudSeasonalBottom> hudSeasonalBottom;
};
