#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/base/BigInteger.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <string>

// A toast that counts a currency from its old to its new amount, with an up or down arrow. It hides
// itself as the plain toast does.
class PopupToastmessageCapo : public UIBase, public eng::IAnimationEventReceiver {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupToastmessageCapo"};
    // How long the count runs, and the settle of the final amount.
    static constexpr float kCountSeconds = 0.8f;
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr float kSettleFromScale = 1.5f;

    eng::Ref<eng::Image> img_Icon1;
    eng::Ref<eng::Image> img_Icon2;
    eng::Ref<eng::Image> img_Arrow_Up;
    eng::Ref<eng::Image> img_Arrow_Down;
    // The old amount.
    eng::Ref<eng::Text> text_Value1;
    // The counting amount.
    eng::Ref<eng::Text> text_Value2;

    using UIBase::Show;
    // A second Show on the open toast restarts the count from its new old amount.
    void Show(ConfigEnums::CurrencyID currencyID, const eng::BigInteger& beValue, const eng::BigInteger& afValue,
              bool isMultiple);
    // The short form, after "x" for a multiple.
    std::string GetValueText(const eng::BigInteger& value) const;
    // from + (to - from) * trunc(t * 10000) / 10000, exact at any size; the ends for t <= 0 and t >= 1.
    static eng::BigInteger LerpBigInteger(const eng::BigInteger& from, const eng::BigInteger& to, float t);

    void OnHideAfter() override;
    bool OnAnimationEvent(const eng::AnimationEvent& event) override;

    void Serialize(eng::Fields& f) override;

private:
    std::string _prefix;
};
