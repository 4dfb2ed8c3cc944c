#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"

namespace eng {
class Image;
class Text;
} // namespace eng

// One row of the skip-time info popup: a currency and what the skipped time yields of it.
class Item_TimeInfo_Currency : public eng::Behaviour {
public:
    static constexpr int kCohesionCap = 100;

    Item_TimeInfo_Currency() = default;
    Item_TimeInfo_Currency(const Item_TimeInfo_Currency& other)
        : eng::Behaviour(other), img_Icon(other.img_Icon), text_Value(other.text_Value) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Value;

    void SetInfo(ConfigEnums::CurrencyID currencyID, const eng::BigInteger& value);
    ConfigEnums::CurrencyID Currency() const { return currency_; }

    void Serialize(eng::Fields& f) override;

private:
    ConfigEnums::CurrencyID currency_ = ConfigEnums::CurrencyID::None;
};
