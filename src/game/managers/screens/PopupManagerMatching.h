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
class ScrollRect;
class Text;
} // namespace eng

class Item_ManagerList;
class ManagerStar;
struct FacilityData;

// The manager of one facility: who works there now (or nobody), the other owned managers who could, and
// where to get managers when there are none.
class PopupManagerMatching : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupManagerMatching", false, false};
    // Managers come from the merge board on the Creatures.
    static constexpr int kCreatures = 4;

    PopupManagerMatching() = default;
    PopupManagerMatching(const PopupManagerMatching& other);

    eng::Ref<eng::GameObject> obj_InfoEquip;
    eng::Ref<eng::GameObject> obj_InfoUnEquip;
    eng::Ref<eng::GameObject> obj_InfoManager;
    eng::Ref<eng::Image> img_GradeBG;
    eng::Ref<eng::Image> img_GradeTag;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_CurrencyIcon;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Text> text_NextValue;
    eng::Ref<eng::Text> text_CardCount;
    eng::Ref<eng::Image> img_CardIcon;
    eng::Ref<ManagerStar> obj_Star;
    eng::Ref<eng::GameObject> obj_PromoteArrow;
    eng::Ref<eng::Button> btn_UnEquip;
    eng::Ref<eng::Image> img_TitleIcon;
    eng::Ref<eng::Image> img_DescIcon;
    eng::Ref<eng::Text> text_FacilityName;
    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::ScrollRect> scroll_Items;
    std::vector<eng::Ref<Item_ManagerList>> list_Items;
    eng::Ref<eng::GameObject> obj_NoManagerList;
    eng::Ref<eng::Button> btn_NoManagerList;

    void SetInfo(int facilityIdx);
    void RedrawInfo();
    void RedrawItemList();
    void OnClick_UnEquip();
    void OnClick_NoManagerList();

    int TargetFacilityIdx() const { return _targetFacilityIdx; }
    // The cells shown, in list order.
    std::vector<Item_ManagerList*> ShownItems() const;

    void OnCreate() override;

    void Serialize(eng::Fields& f) override;

private:
    // The facility's record, looked up again each time: the records live in a map that may grow.
    FacilityData* TargetFacilityData() const;

    int _targetFacilityIdx = -1;
};
