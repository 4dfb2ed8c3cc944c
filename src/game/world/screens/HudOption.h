#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
}

// A button that opens the options popup (its own button when the template names none).
class HudOption : public eng::Behaviour {
public:
    eng::Ref<eng::Button> btn;

    void OnClick();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
};
