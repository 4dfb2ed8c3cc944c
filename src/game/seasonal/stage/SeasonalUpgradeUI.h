#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

#include <functional>
#include <string>

class ButtonPressed;

namespace eng {
class GameObject;
class Image;
class ParticleSystem;
class Slider;
class Text;
} // namespace eng

// The touch panel over an open seasonal facility: level, step progress, income now and next, cycle time and
// the upgrade, which repeats while the button is held.
class SeasonalUpgradeUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"SeasonalUpgradeUI", true};

    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Slider> slider_Step;
    eng::Ref<eng::Image> img_StepReward;
    eng::Ref<eng::Image> img_IncomeIcon;
    eng::Ref<eng::Text> text_Income;
    eng::Ref<eng::Text> text_IncomeNext;
    eng::Ref<eng::GameObject> obj_IncomeArrow;
    eng::Ref<eng::Text> text_Time;
    eng::Ref<eng::Text> text_TimeNext;
    eng::Ref<eng::GameObject> obj_TimeArrow;
    eng::Ref<ButtonPressed> btn_Upgrade;
    eng::Ref<eng::Image> img_PriceIcon;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::GameObject> obj_Max;

    // Draws at once and again on every change of the seasonal money (except in the middle of an upgrade).
    void SetInfo(int facilityIdx, std::function<void()> onUpgrade);
    void Redraw();
    void OnClick_Upgrade();
    void PlayUpgradeFx();
    void PlayUpgradeSound();
    int FacilityIdx() const { return facilityIdx; }

    // "2.5s" for a fractional cycle, the short time form for whole seconds.
    static std::string TimeText(float seconds);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RedrawStepReward(bool isMax);
    void RedrawIncome(int level, bool isMax);
    void RedrawTime();
    void GrantStepReward(int level);

    int facilityIdx = -1;
    std::function<void()> onUpgrade;
    eng::Ref<eng::ParticleSystem> fx_Upgrade;
    double lastSoundTime = -1.0;
    bool isUpgrading = false;
    eng::CompositeDisposable disposable;
};
