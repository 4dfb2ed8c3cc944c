#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/world/screens/HudScreenAreas.h"

#include <functional>
#include <optional>
#include <vector>

class HUD_Btn_SeasonalCoinSupply;
class HUD_Btn_SeasonalSupply;
class HUD_ItemPackage_Seasonal;
class HudSeasonalBottom;
class PopupSeasonalReward;
class SeasonalMission;
class SeasonalPackageGuide;

namespace eng {
class Button;
class GameObject;
class Slider;
class Text;
} // namespace eng

// The seasonal stage's HUD: the season's time left, the milestone step bar with the step reward button, the
// mission rows, the money and coin supply offers, the package buttons with their guide, and the tab bar at its
// foot. Once a second it redraws its timers and watches for the season's end, which sends the player home
// with a notice.
class HudSeasonal : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/HUD/HudSeasonal", true, false};
    static constexpr float kRefreshInterval = 1.f;

    // The tabs of the bottom bar that reward icons fly to.
    enum class E_TAB : int { MANAGER = 0, MODIFY = 1 };

    eng::Ref<eng::Text> text_RemainTime;
    eng::Ref<eng::Text> text_Step;
    eng::Ref<eng::Text> text_StepValue;
    eng::Ref<eng::Slider> slider_Step;
    eng::Ref<eng::Button> btn_Reward;
    eng::Ref<eng::GameObject> obj_RewardReddot;
    eng::Ref<eng::GameObject> obj_MissionList;
    // The groups the HUD's widgets stand in: the top bar, the package column and the supply offers.
    eng::Ref<eng::GameObject> obj_Top;
    eng::Ref<eng::GameObject> obj_Packages;
    eng::Ref<eng::GameObject> obj_Supplies;
    std::vector<eng::Ref<SeasonalMission>> list_MissionItems;
    eng::Ref<HUD_Btn_SeasonalSupply> btn_MoneySupply;
    eng::Ref<HUD_Btn_SeasonalCoinSupply> btn_CoinSupply;
    std::vector<eng::Ref<HUD_ItemPackage_Seasonal>> list_Packages;
    eng::Ref<SeasonalPackageGuide> packageGuide;

    // Set-up once the HUD is shown on entry.
    void InitHud();
    void CheckEnterTutorial();
    bool IsSeasonalHudVisible() const;
    void RedrawMission();
    void RedrawPackage();
    void RedrawRemainTime();
    void RefreshMoneySupply();
    void CheckCoinSupply();
    // From the upgrade panel when an upgrade is out of reach.
    void TryShowMoneySupply();
    void CheckSeasonEnd();
    bool IsSeasonEndPopupReady() const;
    bool IsSeasonEndNotified() const { return isSeasonEndNotified; }
    bool IsPackageGuideShow() const;
    // Points the player at a package that has just come on sale.
    void ShowPackageGuide(int shopIdx);
    // The world position of a bottom-bar tab; none without the bar.
    std::optional<eng::Vector3> GetTabPosition(E_TAB tab);
    void OnClick_Close();
    void OnClick_Reward() { OpenRewardPopup(); }
    // Opens the step rewards; cbOpened runs once they show.
    void OpenRewardPopup(std::function<void(PopupSeasonalReward*)> cbOpened = {});
    void RedrawMilestone();
    // The tab bar among the HUD's children, inactive ones included.
    HudSeasonalBottom* GetHudSeasonalBottom();
    // What the HUD covers on screen: the stage's world panels keep out of it.
    const HudScreenAreas& ScreenAreas() const { return screenAreas_; }

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Answers what the seasonal rules announce and ask of the HUD, for the page's whole life.
    void ListenToRules();
    void CheckStepRewardTutorial();

    float timer = 0.f;
    bool isSeasonEndNotified = false;
    bool wasPackageGuideShow = false;
    eng::CompositeDisposable disposable;
    eng::CompositeDisposable rulesWatch_;
    eng::Ref<HudSeasonalBottom> hudSeasonalBottom;
    HudScreenAreas screenAreas_;
};
