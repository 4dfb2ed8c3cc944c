#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

#include <functional>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// The bubble over a seasonal manager or the coin-ads character: the automation offer (a turning arrow once
// automated) or the coins to take (with their countdown while they are not ready).
class SeasonalCharacterUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"SeasonalCharacterUI", true};

    eng::Ref<eng::GameObject> obj_AutoBubble;
    eng::Ref<eng::Button> btn_Auto;
    eng::Ref<eng::GameObject> obj_AutoGlow;
    eng::Ref<eng::Image> img_AutoArrow;
    eng::Ref<eng::GameObject> obj_Currency;
    eng::Ref<eng::Button> btn_Currency;
    eng::Ref<eng::GameObject> obj_CurrencyGlow;
    eng::Ref<eng::Text> text_Currency;

    void SetAutoInfo(bool isAuto, bool isCanAuto, std::function<void()> cbClick);
    void RedrawAutoArrow(bool isAuto);
    void KillAutoArrow();
    void SetCurrencyInfo(bool isCanTake, const eng::BigInteger& value, int remainTime, std::function<void()> cbClick);
    void OnClick();

    bool IsArrowTurning() const { return tween_AutoArrow.IsActive(); }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> cb_Click;
    eng::TweenHandle tween_AutoArrow;
};
