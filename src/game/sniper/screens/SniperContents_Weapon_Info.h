#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/sniper/rules/SniperSystem.h"

#include <string>

namespace eng {
class Image;
class Slider;
class Text;
} // namespace eng

// One stat row of the weapon detail: icon, name, value and a gauge over the grade's display range.
class SniperContents_Weapon_Info : public eng::Behaviour {
public:
    enum class E_STAT : int { DAMAGE = 1, ZOOM_SPEED = 2, BULLET_COUNT = 3, HP = 4 };

    SniperContents_Weapon_Info() = default;
    SniperContents_Weapon_Info(const SniperContents_Weapon_Info& other) = default;

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Slider> slider_Gauge;
    eng::Ref<eng::Image> img_Gauge;

    void SetInfo(E_STAT stat, float value, SniperSystem::E_SNIPER_GRADE grade);

    // The icon sprite and the name key of a stat; anything unknown reads as damage.
    static const char* IconName(E_STAT stat);
    static const char* NameKey(E_STAT stat);
    // Where value sits between min and max, within 0..1; 0 when the range is empty or reversed.
    static float GaugeValue(float value, float min, float max);
    // Up to two decimals, none for whole numbers ("1.25", "3").
    static std::string ValueText(float value);

    void Serialize(eng::Fields& f) override;
};
