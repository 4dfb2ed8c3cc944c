#include "game/managers/screens/PopupManagerMatching.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/Item_ManagerList.h"
#include "game/managers/screens/ManagerStar.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/world/rules/FacilitySystem.h"

PopupManagerMatching::PopupManagerMatching(const PopupManagerMatching& other)
    : UIBase(other), obj_InfoEquip(other.obj_InfoEquip), obj_InfoUnEquip(other.obj_InfoUnEquip),
      obj_InfoManager(other.obj_InfoManager), img_GradeBG(other.img_GradeBG), img_GradeTag(other.img_GradeTag),
      img_Icon(other.img_Icon), img_CurrencyIcon(other.img_CurrencyIcon), text_Level(other.text_Level),
      text_Value(other.text_Value), text_NextValue(other.text_NextValue), text_CardCount(other.text_CardCount),
      img_CardIcon(other.img_CardIcon), obj_Star(other.obj_Star), obj_PromoteArrow(other.obj_PromoteArrow),
      btn_UnEquip(other.btn_UnEquip), img_TitleIcon(other.img_TitleIcon), img_DescIcon(other.img_DescIcon),
      text_FacilityName(other.text_FacilityName), text_Desc(other.text_Desc), scroll_Items(other.scroll_Items),
      list_Items(other.list_Items), obj_NoManagerList(other.obj_NoManagerList),
      btn_NoManagerList(other.btn_NoManagerList) {}

void PopupManagerMatching::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("obj_InfoEquip", obj_InfoEquip);
    f.Field("obj_InfoUnEquip", obj_InfoUnEquip);
    f.Field("obj_InfoManager", obj_InfoManager);
    f.Field("img_GradeBG", img_GradeBG);
    f.Field("img_GradeTag", img_GradeTag);
    f.Field("img_Icon", img_Icon);
    f.Field("img_CurrencyIcon", img_CurrencyIcon);
    f.Field("text_Level", text_Level);
    f.Field("text_Value", text_Value);
    f.Field("text_NextValue", text_NextValue);
    f.Field("text_CardCount", text_CardCount);
    f.Field("img_CardIcon", img_CardIcon);
    f.Field("obj_Star", obj_Star);
    f.Field("obj_PromoteArrow", obj_PromoteArrow);
    f.Field("btn_UnEquip", btn_UnEquip);
    f.Field("img_TitleIcon", img_TitleIcon);
    f.Field("img_DescIcon", img_DescIcon);
    f.Field("text_FacilityName", text_FacilityName);
    f.Field("text_Desc", text_Desc);
    f.Field("scroll_Items", scroll_Items);
    f.Field("list_Items", list_Items);
    f.Field("obj_NoManagerList", obj_NoManagerList);
    f.Field("btn_NoManagerList", btn_NoManagerList);
}

void PopupManagerMatching::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_UnEquip, *this, [this] { OnClick_UnEquip(); });
    ManagerViews::Bind(btn_NoManagerList, *this, [this] { OnClick_NoManagerList(); });
}

FacilityData* PopupManagerMatching::TargetFacilityData() const {
    GameRoot& root = Root();
    return _targetFacilityIdx >= 0 ? root.FacilitySystem().GetFacilityData(_targetFacilityIdx) : nullptr;
}

void PopupManagerMatching::SetInfo(int facilityIdx) {
    _targetFacilityIdx = facilityIdx;
    eng::Sprite* icon = ProjectUtility::GetFacilityIcon(facilityIdx);
    ManagerViews::SetSprite(img_DescIcon, icon);
    ManagerViews::SetSprite(img_TitleIcon, icon);
    const std::string name = ProjectUtility::GetFacilityName(facilityIdx);
    ManagerViews::SetText(text_FacilityName, name);
    ManagerViews::SetText(text_Desc, ProjectUtility::GetLocalFormat("str_manager_popup_desc_2", name));
    RedrawInfo();
    RedrawItemList();
}

void PopupManagerMatching::RedrawInfo() {
    const FacilityData* record = TargetFacilityData();
    const int assigned = record != nullptr ? record->Manageridx.Value() : 0;
    if (assigned <= 0) {
        ManagerViews::SetActive(obj_InfoEquip, false);
        ManagerViews::SetActive(obj_InfoManager, false);
        ManagerViews::SetActive(obj_InfoUnEquip, true);
        return;
    }
    ManagerViews::SetActive(obj_InfoEquip, true);
    ManagerViews::SetActive(obj_InfoManager, true);
    ManagerViews::SetActive(obj_InfoUnEquip, false);
    const Manager_InfoData* info = ManagerViews::Info(assigned);
    ManagerSystem* managers = ManagerViews::Managers();
    if (info == nullptr || managers == nullptr) {
        return;
    }
    ManagerViews::SetSprite(img_GradeBG, ProjectUtility::GetManagerCardGradeBG(
                                             info->_grade, false, ConfigEnums::E_MANAGER_CARD_BGTYPE::POPUP));
    ManagerViews::SetSprite(img_GradeTag, ProjectUtility::GetManagerInfoGradeTag(info->_grade));
    const int level = managers->GetLevel(assigned);
    if (ManagerViews::Upgrade(info->_grade, level) == nullptr) {
        return;
    }
    ManagerViews::SetSprite(img_Icon, ProjectUtility::GetManagerIcon(assigned));
    ManagerViews::SetSprite(img_CurrencyIcon, ProjectUtility::GetCurrencyIcon(static_cast<int>(
                                                  ProjectUtility::GetFacilityCurrencyID(_targetFacilityIdx))));
    ManagerViews::SetText(text_Level, ManagerViews::LevelText(level));
    ManagerViews::SetText(text_NextValue, ManagerViews::PercentText(managers->GetCurrencyMultipleValue(assigned)));
    ManagerViews::SetText(text_CardCount, std::to_string(managers->GetExp(assigned)));
    ManagerViews::SetSprite(img_CardIcon, ProjectUtility::GetManagerCardIcon(info->_grade));
    if (ManagerStar* stars = obj_Star.Get()) {
        stars->SetInfo(managers->GetStarCount(assigned), info->_max_promote);
    }
    ManagerViews::SetActive(obj_PromoteArrow, managers->IsPromoteEnough(assigned));
}

void PopupManagerMatching::RedrawItemList() {
    for (const eng::Ref<Item_ManagerList>& item : list_Items) {
        ManagerViews::SetActive(item, false);
    }
    const Tables* tables = Tables::Instance();
    const Table<Manager_InfoData>* table = tables != nullptr ? tables->GetTable<Manager_InfoData>() : nullptr;
    ManagerSystem* managers = ManagerViews::Managers();
    if (table == nullptr || managers == nullptr) {
        return;
    }
    const FacilityData* record = TargetFacilityData();
    const int assigned = record != nullptr ? record->Manageridx.Value() : 0;
    std::vector<int> candidates;
    for (const Manager_InfoData& info : table->mDataList) {
        if (info._facility_matching == _targetFacilityIdx && info._idx != assigned &&
            managers->GetLevel(info._idx) > 0) {
            candidates.push_back(info._idx);
        }
    }
    ManagerViews::SetActive(obj_NoManagerList, candidates.empty());
    if (candidates.empty()) {
        return;
    }
    eng::ScrollRect* view = scroll_Items.Get();
    eng::Transform* content = view != nullptr && view->content ? view->content.Get() : nullptr;
    eng::Ref<PopupManagerMatching> self(this);
    for (size_t i = 0; i < candidates.size(); ++i) {
        Item_ManagerList* cell = ManagerViews::ListItem(list_Items, i, content);
        if (cell == nullptr) {
            break;
        }
        cell->SetInfo(candidates[i], [self] {
            if (PopupManagerMatching* popup = self.Get()) {
                popup->RedrawInfo();
                popup->RedrawItemList();
            }
        });
        if (i == 0) {
            cell->AddTutorialRegister();
        }
    }
}

std::vector<Item_ManagerList*> PopupManagerMatching::ShownItems() const {
    std::vector<Item_ManagerList*> shown;
    for (const eng::Ref<Item_ManagerList>& item : list_Items) {
        if (Item_ManagerList* cell = item.Get(); cell != nullptr && cell->gameObject()->activeSelf()) {
            shown.push_back(cell);
        }
    }
    return shown;
}

void PopupManagerMatching::OnClick_UnEquip() {
    GameRoot& root = Root();
    root.ManagerSystem().EquipManager(_targetFacilityIdx, 0);
    root.UISystem().ClosePopupAll();
}

void PopupManagerMatching::OnClick_NoManagerList() {
    GameRoot& root = Root();
    Hide();
    root.UISystem().ClosePopupAll();
    if (root.FacilitySystem().IsOpenFacility(kCreatures)) {
        root.MergeSystem().SetMergeMode(true, true, false);
    } else {
        ProjectUtility::SetFacilityFocus(kCreatures, -1.f, {});
    }
}
