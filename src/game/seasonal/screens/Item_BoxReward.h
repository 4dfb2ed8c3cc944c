#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace eng

// One thing a box can hold: its icon, name, how many and the chance.
class Item_BoxReward : public eng::Behaviour {
public:
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Max;
    eng::Ref<eng::GameObject> obj_Rate;
    eng::Ref<eng::GameObject> obj_Line;
    eng::Ref<eng::Text> text_RateTitle;
    eng::Ref<eng::Text> text_Rate;

    void SetInfo(eng::Sprite* icon, const std::string& name, const std::string& max, const std::string& rate);

    void Serialize(eng::Fields& f) override;
};
