#pragma once

#include "game/ui_common/Effect.h"

// The ring shown where a touch or click is released; its caller sets its life time.
class ClickEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/Click", true, false};
};
