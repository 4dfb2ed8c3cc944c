#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// The money supply: an amount of seasonal money for a rewarded ad, or claimed at once while ad-free is
// active. Its opener hears once, when it hides, whether the supply was taken. While the ad runs the popup
// stays: a close asked meanwhile waits for the ad's answer, so a watched ad always pays.
class PopupSeasonalAdSupply : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalAdSupply"};

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::Button> btn_Claim;
    eng::Ref<eng::Button> btn_Gem;
    eng::Ref<eng::GameObject> obj_Multiple;

    void SetInfo(const eng::BigInteger& value, std::function<void(bool)> rewardCB);
    void Redraw();
    void OnClick_Ads();
    void OnClick_Claim();
    void Hide() override;

    bool IsRewardComplete() const { return isRewardComplete; }
    bool IsAdPending() const { return adPending; }
    const eng::BigInteger& Value() const { return value; }

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    // Grants once per offer; false when it was granted already.
    bool SetReward();
    void OnAdAnswer(bool isSuccess);
    // The grant and its log, for a popup or for an ad whose popup went meanwhile.
    static void Grant(const eng::BigInteger& value);

    eng::BigInteger value{0};
    std::function<void(bool)> rewardCB;
    bool isRewardComplete = false;
    bool adPending = false;
    bool closeAfterAd = false;
};
