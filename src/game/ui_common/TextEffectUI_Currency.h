#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui_common/Effect.h"

#include <string>

namespace eng {
class Animator;
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace eng

// A currency icon and "+amount" label on the UI canvas, optionally hopping from a start to an end point,
// optionally after a delay. It shows for a second and a half once it appears.
class TextEffectUI_Currency : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TextEffectUI_Currency", true, false};
    static constexpr EffectUIGroupAttribute EffectUIGroup{"TextEffectUI_Currency", EffectUISortTier::Top};
    static constexpr float kLifeSeconds = 1.5f;
    static constexpr float kJumpPower = 130.f;
    static constexpr float kJumpSeconds = 0.7f;

    eng::Ref<eng::Animator> ani;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    void SetIconText(eng::Sprite* icon, const std::string& str, float delay);
    void SetIconTextAni(eng::Sprite* icon, const std::string& str, float delay, eng::Vector3 startPos,
                        eng::Vector3 endPos);
    void SetJumpAni(eng::Vector3 startPos, eng::Vector3 endPos);
    // Like SetIconText without an icon, and the label shows the text itself.
    void SetTextAni(const std::string& str, float delay);

    // An effect ended (or cleared) while it waits for its delay must not come back on by itself.
    void OnForceCollect() override;

    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void ShowIcon(eng::Sprite* icon, bool show);
    void SetLabel(const std::string& str);
    // Hides the effect for delay seconds, then shows it and runs then.
    void Delay(float delay, std::function<void(TextEffectUI_Currency&)> then);

    eng::TweenHandle delayTimer_;
};
