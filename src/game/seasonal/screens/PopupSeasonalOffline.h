#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>

namespace eng {
class Button;
class Slider;
class Text;
} // namespace eng

// The seasonal money earned while away, taken plainly or multiplied for gems. It grants from the span kept
// in the season record and clears it in the same save, so the income survives a quit with the popup open.
class PopupSeasonalOffline : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalOffline"};

    eng::Ref<eng::Text> text_Income;
    eng::Ref<eng::Slider> slider_Time;
    eng::Ref<eng::Text> text_Time;
    eng::Ref<eng::Button> btn_Gem;
    eng::Ref<eng::Text> text_GemMultiple;
    eng::Ref<eng::Text> text_GemPrice;
    eng::Ref<eng::Button> btn_Reward;

    std::function<void()> OnCloseAction;

    // Each call starts a new offer of that many seconds.
    void SetInfo(int diffTime);
    // Adds a further span to the offer on screen, up to the offline maximum.
    void AddTime(int time);
    void Redraw();
    void OnClick_Reward();
    void OnClick_Gem();
    void Hide() override;

    int DiffTime() const { return diffTime; }
    bool IsRewardComplete() const { return isRewardComplete; }
    // What the offer pays at that multiple.
    eng::BigInteger RewardAmount(int multiple) const;

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    bool SetReward(int multiple);

    int diffTime = 0;
    bool isRewardComplete = false;
};
