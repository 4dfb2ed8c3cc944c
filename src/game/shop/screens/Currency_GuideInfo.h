#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"

namespace eng {
class Button;
class Fields;
class GameObject;
class Image;
class Text;
} // namespace eng

// One chip of a currency guide: the currency's icon and what the player holds; a tap takes the camera to
// where that currency is earned.
class Currency_GuideInfo : public eng::Behaviour {
public:
    using CurrencyID = ConfigEnums::CurrencyID;

    Currency_GuideInfo() = default;
    Currency_GuideInfo(const Currency_GuideInfo& other)
        : eng::Behaviour(other), btn(other.btn), img_Icon(other.img_Icon), text_Value(other.text_Value),
          obj_GlowEff(other.obj_GlowEff), _currencyID(other._currencyID) {}

    eng::Ref<eng::Button> btn;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::GameObject> obj_GlowEff;
    CurrencyID _currencyID = CurrencyID::None;

    void Set(CurrencyID currencyID);
    void SetGlowEff(bool isGlow);
    void OnClick();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
};
