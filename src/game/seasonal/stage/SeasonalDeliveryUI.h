#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

// The gauge of a delivery cat's pick-up or drop-off, and the load it carries.
class SeasonalDeliveryUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"SeasonalDeliveryUI", true};

    eng::Ref<eng::GameObject> obj_Progress;
    eng::Ref<eng::Image> img_Gauge;
    eng::Ref<eng::GameObject> obj_Currency;
    eng::Ref<eng::Image> img_CurrencyIcon;
    eng::Ref<eng::Text> text_Currency;

    void HideProgress();
    void HideCurrency();
    void HideAll();
    // Shows the gauge at ratio (clamped to 0..1).
    void SetProgress(float ratio);
    void SetCurrency(const eng::BigInteger& value);

    bool IsProgressShown() const;
    bool IsCurrencyShown() const;

    void Serialize(eng::Fields& f) override;
};
