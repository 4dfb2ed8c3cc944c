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

// The stock waiting at a seasonal facility for its delivery cat.
class SeasonalStockUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"SeasonalStockUI", true};

    eng::Ref<eng::GameObject> obj_Stock;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Stock;

    // Shown only while something waits.
    void SetStock(const eng::BigInteger& value);

    void Serialize(eng::Fields& f) override;
};
