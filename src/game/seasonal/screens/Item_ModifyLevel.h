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

// One level of a level table, marked when it is the current one.
class Item_ModifyLevel : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> obj_Bg_Normal;
    eng::Ref<eng::GameObject> obj_Bg_Current;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Image> img_Icon;

    void SetInfo(int level, const std::string& value, bool isCurrent, eng::Sprite* icon);
    void SetCurrent(bool isCurrent);
    int Level() const { return level; }
    bool IsCurrent() const { return isCurrent; }

    void Serialize(eng::Fields& f) override;

private:
    int level = 0;
    bool isCurrent = false;
};
