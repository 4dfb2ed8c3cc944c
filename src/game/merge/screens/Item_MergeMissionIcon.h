/*
 * Declares the icon for one mission need, identified by mission, order and type, with the item
 * index resolved from them. SetInfo has to run before RedrawValue or a tap has any effect.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// One need of a merge mission: the creature asked for and how many of them were delivered.
class Item_MergeMissionIcon : public eng::Behaviour {
public:
    Item_MergeMissionIcon() = default;
    // Leaves out the four indices, so a copy has no item until its own SetInfo call.
    Item_MergeMissionIcon(const Item_MergeMissionIcon& other)
        : eng::Behaviour(other), img_Icon(other.img_Icon), text_Value(other.text_Value), btn_Info(other.btn_Info),
          slider_Progress(other.slider_Progress), img_ProgressBG(other.img_ProgressBG),
          obj_Complete(other.obj_Complete) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::Slider> slider_Progress;
    eng::Ref<eng::Image> img_ProgressBG;
    eng::Ref<eng::GameObject> obj_Complete;

    void SetInfo(int missionIdx, int order, int missionType, bool isSpecial);
    // needValue -1: looked up.
    void RedrawValue(int needValue);
    int ItemIdx() const { return _itemIdx; }
    int Order() const { return _order; }

    void OnClick_Info();
    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    int _missionIdx = -1;
    // Position of the need within the mission, counted from 1.
    int _order = 1;
    // -1 while no valid need is shown; otherwise the row index of the item in the merge item
    // table.
    int _itemIdx = -1;
    int _missionType = 0;
};
