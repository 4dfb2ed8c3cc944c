#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// What a promotion changes (stars, the level cap, the income bonus) and what it costs in cards (or legend
// pieces) and LuckyCoin; promotes, or leads to the gem top-up or a toast when short.
class PopupManagerGradeUp : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupManagerGradeUp", false, false};
    static constexpr int kBattleFacility = 9;

    std::vector<eng::Ref<eng::Image>> list_Star_Before;
    std::vector<eng::Ref<eng::Image>> list_Star_After;
    eng::Ref<eng::Image> img_GradeArrow;
    eng::Ref<eng::Text> text_StatName_1;
    eng::Ref<eng::Text> text_StatValue_1;
    eng::Ref<eng::Text> text_StatNext_1;
    eng::Ref<eng::Text> text_StatName_2;
    eng::Ref<eng::Text> text_StatValue_2;
    eng::Ref<eng::Text> text_StatNext_2;
    eng::Ref<eng::Text> text_CostTitle;
    eng::Ref<eng::GameObject> obj_Cost_1;
    eng::Ref<eng::Image> img_Cost_1;
    eng::Ref<eng::Text> text_Cost_1;
    eng::Ref<eng::GameObject> obj_Cost_2;
    eng::Ref<eng::Image> img_Cost_2;
    eng::Ref<eng::Text> text_Cost_2;
    eng::Ref<eng::Button> btn_GradeUp;
    eng::Ref<eng::Text> text_GradeUp;

    void SetInfo(int managerIdx);
    void Redraw();
    void OnClick_GradeUp();

    int ManagerIdx() const { return _managerIdx; }
    // Draws earned stars out of maxCount on a row of star images.
    static void SetStars(const std::vector<eng::Ref<eng::Image>>& stars, int earned, int maxCount);

    void OnCreate() override;

    void Serialize(eng::Fields& f) override;

private:
    int _managerIdx = -1;
};
