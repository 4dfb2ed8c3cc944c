#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

namespace eng {
class Button;
class GameObject;
class Slider;
class Text;
} // namespace eng

// The grade odds of the recruit box per box level, paged left and right, and the box's progress.
class PopupManagerRecruitInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupManagerRecruitInfo", false, false};

    // Positions in the grade lists.
    enum class E_GRADE : int { RARE = 0, EPIC = 1 };

    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Text> text_Exp;
    eng::Ref<eng::Slider> slider_Exp;
    eng::Ref<eng::Button> btn_Left;
    eng::Ref<eng::Button> btn_Right;
    std::vector<eng::Ref<eng::GameObject>> list_GradeObjs;
    std::vector<eng::Ref<eng::Text>> list_GradeTexts;
    int viewLevel = 1;
    int maxLevel = 0;

    // The odds of a box level; nothing without its row.
    void RedrawGradeInfo(int level);
    void OnClick_Left();
    void OnClick_Right();

    void OnCreate() override;
    void OnShowBefore() override;

    void Serialize(eng::Fields& f) override;
};
