#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/ui_common/Effect.h"

#include <string>

// A currency icon and amount on the UI canvas, optionally flying from a start to an end point. For now it
// keeps what it was asked to show; its animation comes with the effect work.
class TextEffectUI_Currency : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TextEffectUI_Currency", true, false};
    static constexpr EffectUIGroupAttribute EffectUIGroup{"TextEffectUI_Currency", EffectUISortTier::Top};

    void SetIconText(eng::Sprite* icon, std::string text, float delay) {
        Icon = eng::Ref<eng::Sprite>(icon);
        Text = std::move(text);
        Delay = delay;
        Animated = false;
    }
    void SetIconTextAni(eng::Sprite* icon, std::string text, float delay, eng::Vector3 startPos, eng::Vector3 endPos) {
        SetIconText(icon, std::move(text), delay);
        Animated = true;
        StartPos = startPos;
        EndPos = endPos;
    }

    eng::Ref<eng::Sprite> Icon;
    std::string Text;
    float Delay = 0.f;
    bool Animated = false;
    eng::Vector3 StartPos;
    eng::Vector3 EndPos;
};
