#pragma once

#include "game/ui_common/Effect.h"

// The ring shown where a touch or click is released.
class ClickEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/Click", true, false};
};
