/*
 * Draws a manager card from the table row and the player's progress, and redraws it when either
 * view of it changes. SetInfo records which manager, where the card stands and the new-tag
 * override, and RedrawInfo works from those fields alone, so it can be called again at any time
 * after. Awake registers the card for language refreshes and OnDestroy takes it off the list. A
 * tap opens the detail popup and, on the manager page, also clears the new mark.
 */
#include "game/managers/screens/Item_Manager.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/ManagerStar.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/tutorial/rules/TutorialRegister.h"

// The index, place, tag override and registered_ keep their defaults. A copied registered_ would
// claim a registration that was made for the other card; the clone registers itself in its own
// Awake.
Item_Manager::Item_Manager(const Item_Manager& other)
    : eng::Behaviour(other), obj_Active(other.obj_Active), obj_Lock(other.obj_Lock), btn_Info(other.btn_Info),
      img_Bg(other.img_Bg), img_Icon(other.img_Icon), img_CurrencyIcon(other.img_CurrencyIcon),
      text_Name(other.text_Name), text_Level(other.text_Level), text_RewardCount(other.text_RewardCount),
      obj_Star(other.obj_Star), obj_New(other.obj_New), obj_Hire(other.obj_Hire), obj_Reddot(other.obj_Reddot),
      obj_LevelUpArrow(other.obj_LevelUpArrow), IsTouchBlock(other.IsTouchBlock) {}

void Item_Manager::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_Active", obj_Active);
    f.Field("obj_Lock", obj_Lock);
    f.Field("btn_Info", btn_Info);
    f.Field("img_Bg", img_Bg);
    f.Field("img_Icon", img_Icon);
    f.Field("img_CurrencyIcon", img_CurrencyIcon);
    f.Field("text_Name", text_Name);
    f.Field("text_Level", text_Level);
    f.Field("text_RewardCount", text_RewardCount);
    f.Field("obj_Star", obj_Star);
    f.Field("obj_New", obj_New);
    f.Field("obj_Hire", obj_Hire);
    f.Field("obj_Reddot", obj_Reddot);
    f.Field("obj_LevelUpArrow", obj_LevelUpArrow);
}

void Item_Manager::Awake() {
    eng::Behaviour::Awake();
    ManagerViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
    if (UISystem* ui = ManagerViews::UI()) {
        ui->AddLocalizeRefresh(this);
        // Set only when there was a UI system to register with, so OnDestroy removes just what was
        // added.
        registered_ = true;
    }
}

void Item_Manager::OnDestroy() {
    if (registered_) {
        // The root may be gone already when the whole scene goes.
        if (GameRoot* root = GameRoot::Instance()) {
            root->UISystem().RemoveLocalizeRefresh(this);
        }
        registered_ = false;
    }
    eng::Behaviour::OnDestroy();
}

const Manager_InfoData* Item_Manager::Info() const {
    return _idx >= 0 ? ManagerViews::Info(_idx) : nullptr;
}

void Item_Manager::SetInfo(const Manager_InfoData* info, E_PLACE place, bool showNewTag) {
    if (info == nullptr) {
        return;
    }
    // The fields must be set before RedrawInfo, which looks the row up again through _idx.
    _idx = info->_idx;
    _place = place;
    _showNewTagOverride = showNewTag;
    RedrawInfo();
    gameObject()->SetActive(true);
}

void Item_Manager::RedrawInfo() {
    const Manager_InfoData* info = Info();
    ManagerSystem* managers = ManagerViews::Managers();
    if (info == nullptr || managers == nullptr) {
        return;
    }
    const int idx = info->_idx;
    const int level = managers->GetLevel(idx);
    // Level 0 means the manager is not owned. The card then shows the lock and a grey portrait,
    // and hides level and stars.
    const bool locked = level <= 0;
    ManagerViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
    ManagerViews::SetSprite(img_Bg, ProjectUtility::GetManagerCardGradeBG(info->_grade, locked,
                                                                          ConfigEnums::E_MANAGER_CARD_BGTYPE::NORMAL));
    ManagerViews::SetSprite(img_Icon, ProjectUtility::GetManagerIcon(idx));
    ManagerViews::SetSprite(img_CurrencyIcon, ProjectUtility::GetCurrencyIcon(static_cast<int>(
                                                  ProjectUtility::GetFacilityCurrencyID(info->_facility_matching))));
    ManagerViews::SetActive(obj_Lock, locked);
    ManagerViews::SetActive(obj_Active, !locked);
    ManagerViews::SetActive(text_Level, !locked);
    ManagerViews::SetActive(obj_Star, !locked);
    ManagerViews::SetGray(img_Icon, locked);
    bool reddot = false;
    if (!locked) {
        ManagerViews::SetText(text_Level, eng::Format("<size=19>Lv</size>\n{0}", level));
        if (ManagerStar* stars = obj_Star.Get()) {
            stars->SetInfo(managers->GetStarCount(idx), info->_max_promote);
        }
        // Promotion takes precedence over levelling. When both are possible the arrow shows and
        // the red dot stays off; the dot shows only when a level-up is possible and a promotion is
        // not.
        const bool promote = managers->IsPromoteEnough(idx);
        ManagerViews::SetActive(obj_LevelUpArrow, promote);
        reddot = !promote && managers->IsLevelUpEnough(idx);
    } else {
        ManagerViews::SetActive(obj_LevelUpArrow, false);
    }
    // In the recruit summary the caller says whether the card is new; on the manager page the
    // manager system does.
    const bool isNew = _place == E_PLACE::GACHA ? _showNewTagOverride : managers->IsNewManager(idx);
    ManagerViews::SetActive(obj_New, isNew);
    // The new mark outranks the red dot, so a new manager ready for a level-up shows only the new
    // mark until it is cleared.
    ManagerViews::SetActive(obj_Reddot, reddot && !isNew);
    ManagerViews::SetActive(obj_Hire, _place == E_PLACE::MANAGER && managers->IsEquipManager(idx));
}

void Item_Manager::SetRewardCount(int count) {
    ManagerViews::SetText(text_RewardCount, eng::Format("x{0}", count));
}

void Item_Manager::AddTutorialRegister() {
    eng::Button* button = btn_Info.Get();
    // A button that already has the component is left alone, so repeated calls do not add the
    // tutorial target twice.
    if (button == nullptr || button->GetComponent<TutorialRegister>() != nullptr) {
        return;
    }
    button->gameObject()->AddComponent<TutorialRegister>()->AddData(kTutorialIdent);
}

void Item_Manager::RefreshText() {
    // Only the name comes from the localized strings here, so a language change needs no full
    // redraw. A card not yet filled has no row and is skipped.
    if (const Manager_InfoData* info = Info()) {
        ManagerViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
    }
}

void Item_Manager::OnClick_Info() {
    UISystem* ui = ManagerViews::UI();
    if (IsTouchBlock || ui == nullptr || _idx < 0) {
        return;
    }
    const int idx = _idx;
    const bool fromPage = _place == E_PLACE::MANAGER;
    ui->OpenUI<PopupManagerInfo>([idx, fromPage](PopupManagerInfo* popup) { popup->SetInfo(idx, fromPage); });
    if (fromPage) {
        // The card was viewed: its new mark goes now, not at the page's next showing.
        if (ManagerSystem* managers = ManagerViews::Managers()) {
            managers->SetManagerNewHide(idx);
        }
        // Redrawn after the mark is cleared, so the new tag goes and a red dot it was holding back
        // can appear.
        RedrawInfo();
    }
}
