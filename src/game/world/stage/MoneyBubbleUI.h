#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

#include <functional>

namespace eng {
class Button;
class Text;
} // namespace eng

// A tappable bubble with an amount; the tap runs the callback it was given.
class MoneyBubbleUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"MoneyBubbleUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::CooltimeUI};

    eng::Ref<eng::Button> btn_Get;
    eng::Ref<eng::Text> text_Value;

    // Shows the amount in the short form and activates the bubble.
    void SetMoneyValue(const eng::BigInteger& value, std::function<void()> cbGet);
    // Lets a tutorial step point at the button (once).
    void AddTutorialRegister(int ident);
    void OnClick_Get();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    std::function<void()> _cb;
};
