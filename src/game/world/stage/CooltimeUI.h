#pragma once

#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
} // namespace eng

// The work gauge over a walking character: a fill with an icon of what the work makes, a glow while a speed
// buff runs, and a sleep icon for a believer without work.
class CooltimeUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"CooltimeUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::CooltimeUI};

    eng::Ref<eng::GameObject> obj_Progress;
    eng::Ref<eng::GameObject> obj_BuffGlow;
    eng::Ref<eng::Image> img_CoolTime;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::GameObject> objSleep;

    void SetIcon(eng::Sprite* icon);
    // value of maxValue; an empty gauge when maxValue is not above 0.
    void SetValue(float value, float maxValue);
    void SetPercent(float percent);
    void SetChangeProgressColor(bool isFull);
    void SetSleep(bool isSleep);
    void SetBuffGlow(bool isBuffGlow);

    void Serialize(eng::Fields& f) override;

private:
    // Paints the fill with a named colour of the settings (an image colour or a text colour).
    void SetGaugeColor(bool image, const char* key);

    // The named colour last painted, and what it was.
    const char* gaugeKey_ = nullptr;
    eng::Color gaugeColor_;
};
