#include "game/managers/screens/PopupManagerInfo.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/Item_Skill.h"
#include "game/managers/screens/ManagerStar.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/managers/screens/PageManager.h"
#include "game/managers/screens/PopupManagerGradeUp.h"
#include "game/managers/screens/PopupManagerMatching.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/managers/screens/PopupSkillLevelUp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/GameType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/ui_common/TweenScriptComponent.h"
#include "game/world/rules/FacilitySystem.h"

#include <algorithm>
#include <map>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;
using Stat = PopupManagerInfo::E_MANAGER_INFO_STAT;

constexpr int kLegend = static_cast<int>(ConfigEnums::E_MANAGER_GRADE::LEGEND);

std::string Short(const eng::BigInteger& value) {
    return VsUtility::CalculateMoneyToStringKMBT(value, true);
}

void RedrawPage() {
    UISystem* ui = ManagerViews::UI();
    if (PageManager* page = ui != nullptr ? ui->GetUI<PageManager>() : nullptr) {
        page->RedrawItem();
    }
}

void PlayTweens(eng::Component* target) {
    if (target == nullptr) {
        return;
    }
    for (TweenScriptComponent* tween : target->gameObject()->GetComponents<TweenScriptComponent>()) {
        tween->Play();
    }
}

} // namespace

void PopupManagerInfo::ManagerInfoStatRow::Serialize(eng::Fields& f) {
    f.Field("img_Icon", img_Icon);
    f.Field("text_Value", text_Value);
    f.Field("img_Arrow", img_Arrow);
    f.Field("text_NextValue", text_NextValue);
}

void PopupManagerInfo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_FacilityIcon", img_FacilityIcon);
    f.Field("img_CharacterIcon", img_CharacterIcon);
    f.Field("img_CharacterGradeBG", img_CharacterGradeBG);
    f.Field("img_GradeTag", img_GradeTag);
    f.Field("text_Grade", text_Grade);
    f.Field("img_CharacterLevelUpArrow", img_CharacterLevelUpArrow);
    f.Field("text_Name", text_Name);
    f.Field("text_FacilityDesc", text_FacilityDesc);
    f.Field("text_Level", text_Level);
    f.Field("text_Exp", text_Exp);
    f.Field("text_CardCount", text_CardCount);
    f.Field("img_CardIcon", img_CardIcon);
    f.Field("obj_Star", obj_Star);
    f.Field("obj_HireTag", obj_HireTag);
    f.Field("obj_SkillInfo_Active", obj_SkillInfo_Active);
    f.Field("obj_SkillInfo_Lock", obj_SkillInfo_Lock);
    f.Field("list_Skills", list_Skills);
    f.Field("list_StatRows", list_StatRows);
    f.Field("obj_VIP_ATK", obj_VIP_ATK);
    f.Field("obj_VIP_HP", obj_VIP_HP);
    f.Field("text_VIP_ATK", text_VIP_ATK);
    f.Field("text_VIP_HP", text_VIP_HP);
    f.Field("btn_LevelUp", btn_LevelUp);
    f.Field("btn_Promote", btn_Promote);
    f.Field("btn_NextInfo", btn_NextInfo);
    f.Field("btn_BeforeInfo", btn_BeforeInfo);
    f.Field("btn_Hire", btn_Hire);
    f.Field("btn_SkillTry", btn_SkillTry);
    f.Field("obj_BtnMax", obj_BtnMax);
    f.Field("img_Price_1", img_Price_1);
    f.Field("img_Price_2", img_Price_2);
    f.Field("text_Price", text_Price);
    f.Field("text_Price_2", text_Price_2);
    f.Field("img_PromotePrice_1", img_PromotePrice_1);
    f.Field("img_PromotePrice_2", img_PromotePrice_2);
    f.Field("text_PromotePrice", text_PromotePrice);
    f.Field("text_PromotePrice_2", text_PromotePrice_2);
    f.Field("obj_FxLv", obj_FxLv);
}

void PopupManagerInfo::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_Hire, *this, [this] { OnClick_Hire(); });
    ManagerViews::Bind(btn_LevelUp, *this, [this] { OnClick_LevelUp(); });
    ManagerViews::Bind(btn_Promote, *this, [this] { OnClick_Promote(); });
    ManagerViews::Bind(btn_NextInfo, *this, [this] { OnClick_ChangeInfo("next"); });
    ManagerViews::Bind(btn_BeforeInfo, *this, [this] { OnClick_ChangeInfo("before"); });
    ManagerViews::Bind(btn_SkillTry, *this, [this] { OnClick_SkillTry(); });
}

// ---------------------------------------------------------------------------------------------------------------
// Drawing

void PopupManagerInfo::SetInfo(int managerIdx, bool isFromManagerPage) {
    _isFromManagerPage = isFromManagerPage;
    SetInfo(managerIdx);
}

void PopupManagerInfo::SetInfo(int managerIdx) {
    _currentIdx = managerIdx;
    ManagerViews::SetActive(btn_NextInfo, _isFromManagerPage);
    ManagerViews::SetActive(btn_BeforeInfo, _isFromManagerPage);
    const Manager_InfoData* info = ManagerViews::Info(managerIdx);
    ManagerSystem* managers = ManagerViews::Managers();
    GameRoot& root = Root();
    if (info == nullptr || managers == nullptr) {
        Hide();
        return;
    }
    _currentGrade = info->_grade;
    // A ring left from an earlier level-up (the popup closed before it went) never shows on a redraw.
    StopCoroutine(levelUpFx_);
    ManagerViews::SetActive(obj_FxLv, false);
    const int level = managers->GetLevel(managerIdx);
    const bool locked = level < 1;

    ManagerViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
    ManagerViews::SetText(text_Level, ManagerViews::LevelText(level));
    ManagerViews::SetActive(text_Level, !locked);
    ManagerViews::SetActive(btn_SkillTry, locked && info->_grade == kLegend);
    const std::string cards = std::to_string(managers->GetExp(managerIdx));
    ManagerViews::SetText(text_Exp, cards);
    ManagerViews::SetText(text_CardCount, cards);
    ManagerViews::SetSprite(img_CardIcon, ProjectUtility::GetManagerCardIcon(info->_grade));
    if (ManagerStar* stars = obj_Star.Get()) {
        stars->SetInfo(managers->GetStarCount(managerIdx), info->_max_promote);
    }
    ManagerViews::SetSprite(img_CharacterGradeBG, ProjectUtility::GetManagerCardGradeBG(
                                                      info->_grade, locked, ConfigEnums::E_MANAGER_CARD_BGTYPE::POPUP));
    ManagerViews::SetSprite(img_GradeTag, ProjectUtility::GetManagerInfoGradeTag(info->_grade));
    ManagerViews::SetText(text_Grade, ManagerViews::GradeName(info->_grade));
    ManagerViews::SetSprite(img_CharacterIcon, ProjectUtility::GetManagerIcon(managerIdx));
    ManagerViews::SetGray(img_CharacterIcon, locked);

    // The facility it serves.
    const int facility = info->_facility_matching;
    ManagerViews::SetSprite(img_FacilityIcon, ProjectUtility::GetFacilityIcon(facility));
    ManagerViews::SetText(text_FacilityDesc, ProjectUtility::GetLocalFormat("str_manager_popup_desc_2",
                                                                            ProjectUtility::GetFacilityName(facility)));
    const FacilityData* record = root.FacilitySystem().GetFacilityData(facility);
    ManagerViews::SetActive(obj_HireTag, record != nullptr && record->Manageridx.Value() == managerIdx);

    RedrawSkills();
    const bool battleOpen = root.FacilitySystem().IsOpenFacility(kBattleFacility);
    ManagerViews::SetActive(obj_SkillInfo_Active, battleOpen);
    ManagerViews::SetActive(obj_SkillInfo_Lock, !battleOpen);

    const bool vip = root.ShopSystem().IsSubscribePackageActiveCheck(kBattleSubscription);
    ManagerViews::SetActive(obj_VIP_ATK, vip);
    ManagerViews::SetActive(obj_VIP_HP, vip);
    if (vip) {
        const std::string bonus = ManagerViews::PercentText(root.BattleSystem().combat_subscribe_package_benefit_stat);
        ManagerViews::SetText(text_VIP_ATK, bonus);
        ManagerViews::SetText(text_VIP_HP, bonus);
    }
    if (static_cast<size_t>(Stat::CURRENCY) < list_StatRows.size()) {
        ManagerViews::SetSprite(
            list_StatRows[static_cast<size_t>(Stat::CURRENCY)].img_Icon,
            ProjectUtility::GetCurrencyIcon(static_cast<int>(ProjectUtility::GetFacilityCurrencyID(facility))));
    }

    if (locked) {
        RedrawStats(1, -1, false, 0, 0);
        // The bonus of a manager not owned is shown as at level 1 without promotions.
        if (static_cast<size_t>(Stat::CURRENCY) < list_StatRows.size()) {
            ManagerViews::SetText(list_StatRows[static_cast<size_t>(Stat::CURRENCY)].text_Value,
                                  ManagerViews::PercentText(managers->GetCurrencyMultipleValue(managerIdx, 1, 0)));
        }
        ManagerViews::SetActive(img_CharacterLevelUpArrow, false);
        ManagerViews::SetActive(btn_LevelUp, false);
        ManagerViews::SetActive(btn_Promote, false);
        ManagerViews::SetActive(obj_BtnMax, false);
        ManagerViews::SetActive(btn_Hire, false);
        return;
    }

    ManagerViews::SetActive(btn_Hire, !root.BattleSystem().IsBattleScene && root.CurGameType != GameType::Seasonal);
    ManagerViews::SetActive(img_CharacterLevelUpArrow, managers->IsPromoteEnough(managerIdx));
    const bool ready = managers->IsPromoteReady(managerIdx);
    ManagerViews::SetActive(btn_Promote, ready);
    if (ready) {
        RedrawPromotePrice(managerIdx);
    }
    const int promote = managers->GetPromote(managerIdx);
    const int cap = managers->GetMaxLevel(managerIdx);
    if (level >= cap) {
        RedrawStats(level, -1, ready, level, promote + 1);
        ManagerViews::SetActive(btn_LevelUp, false);
        ManagerViews::SetActive(obj_BtnMax, !ready);
        return;
    }
    RedrawStats(level, -1, true, level + 1, -1);
    ManagerViews::SetActive(obj_BtnMax, false);
    ManagerViews::SetActive(btn_LevelUp, true);
    if (eng::Button* button = btn_LevelUp.Get()) {
        button->SetInteractable(true);
    }
    const Manager_UpgradeData* row = ManagerViews::Upgrade(info->_grade, level);
    const int price = row != nullptr ? row->_levelup_need_cigarette_value : 0;
    ManagerViews::SetText(text_Price, Short(eng::BigInteger(price)));
    ManagerViews::SetActive(img_Price_1, price > 0);
    ManagerViews::SetActive(text_Price, price > 0);
    ManagerViews::SetPriceColor(text_Price,
                                ManagerViews::Held(static_cast<int>(CurrencyID::LuckyCoin)) < eng::BigInteger(price));
    ManagerViews::SetActive(img_Price_2, false);
    ManagerViews::SetActive(text_Price_2, false);
}

void PopupManagerInfo::RedrawStats(int level, int promote, bool showNext, int nextLevel, int nextPromote) {
    ManagerSystem* managers = ManagerViews::Managers();
    GameRoot& root = Root();
    if (managers == nullptr) {
        return;
    }
    const BattleSystem& battle = root.BattleSystem();
    const int idx = _currentIdx;
    const std::string values[] = {
        ManagerViews::PercentText(managers->GetCurrencyMultipleValue(idx, -1, -1)),
        Short(battle.GetManagerBattleAtk(idx, level, promote)),
        Short(battle.GetManagerBattleHp(idx, level, promote)),
    };
    const std::string nexts[] = {
        ManagerViews::PercentText(managers->GetCurrencyMultipleValue(idx, nextLevel, nextPromote)),
        Short(battle.GetManagerBattleAtk(idx, nextLevel, nextPromote)),
        Short(battle.GetManagerBattleHp(idx, nextLevel, nextPromote)),
    };
    for (size_t i = 0; i < list_StatRows.size() && i < 3; ++i) {
        const ManagerInfoStatRow& row = list_StatRows[i];
        ManagerViews::SetText(row.text_Value, values[i]);
        ManagerViews::SetActive(row.img_Arrow, showNext);
        ManagerViews::SetActive(row.text_NextValue, showNext);
        if (showNext) {
            ManagerViews::SetText(row.text_NextValue, nexts[i]);
        }
    }
}

void PopupManagerInfo::RedrawSkills() {
    for (const eng::Ref<Item_Skill>& item : list_Skills) {
        ManagerViews::SetActive(item, false);
    }
    ManagerSystem* managers = ManagerViews::Managers();
    const std::vector<int>* skills = managers != nullptr ? managers->GetManagerSkillIdxList(_currentIdx) : nullptr;
    if (skills == nullptr) {
        return;
    }
    for (size_t i = 0; i < skills->size() && i < list_Skills.size(); ++i) {
        if (Item_Skill* item = list_Skills[i].Get()) {
            item->SetInfo(_currentIdx, (*skills)[i], managers->GetManagerSkillLevel(_currentIdx, static_cast<int>(i)));
            item->gameObject()->SetActive(true);
        }
    }
}

void PopupManagerInfo::RedrawPromotePrice(int managerIdx) {
    ManagerSystem* managers = ManagerViews::Managers();
    if (managers == nullptr) {
        return;
    }
    const int coin = managers->GetPromoteNeedCoin(managerIdx);
    ManagerViews::SetText(text_PromotePrice, Short(eng::BigInteger(coin)));
    ManagerViews::SetActive(img_PromotePrice_1, coin > 0);
    ManagerViews::SetActive(text_PromotePrice, coin > 0);
    ManagerViews::SetPriceColor(text_PromotePrice,
                                ManagerViews::Held(static_cast<int>(CurrencyID::LuckyCoin)) < eng::BigInteger(coin));
    const int card = managers->GetPromoteNeedCard(managerIdx);
    const int held = managers->GetPromoteCardCount(managerIdx);
    ManagerViews::SetSprite(img_PromotePrice_2,
                            managers->IsPromotePieceCard(managerIdx)
                                ? ProjectUtility::GetCurrencyIcon(static_cast<int>(CurrencyID::Legend_Manager_Piece))
                                : ProjectUtility::GetManagerCardIcon(_currentGrade));
    ManagerViews::SetText(text_PromotePrice_2, Short(eng::BigInteger(card)));
    ManagerViews::SetActive(img_PromotePrice_2, card > 0);
    ManagerViews::SetActive(text_PromotePrice_2, card > 0);
    ManagerViews::SetPriceColor(text_PromotePrice_2, held < card);
}

// ---------------------------------------------------------------------------------------------------------------
// Actions

void PopupManagerInfo::OnClick_LevelUp() {
    ManagerSystem* managers = ManagerViews::Managers();
    GameRoot& root = Root();
    if (managers == nullptr) {
        return;
    }
    const int idx = _currentIdx;
    const int level = managers->GetLevel(idx);
    // The button is hidden for these, but the action decides on its own: a level-0 row must never sell a
    // level to a manager not owned.
    if (level < 1 || level >= managers->GetMaxLevel(idx)) {
        return;
    }
    const Manager_UpgradeData* row = ManagerViews::Upgrade(_currentGrade, level);
    if (row == nullptr) {
        return;
    }
    const int price = row->_levelup_need_cigarette_value;
    if (ManagerViews::Held(static_cast<int>(CurrencyID::LuckyCoin)) < eng::BigInteger(price)) {
        if (root.FacilitySystem().IsOpenFacility(kBattleFacility)) {
            eng::Ref<PopupManagerInfo> self(this);
            root.UISystem().OpenUI<PopupManagerUpgrade>(
                [idx](PopupManagerUpgrade* popup) { popup->SetLevelUpInfo(idx); },
                [self, idx] {
                    if (PopupManagerInfo* info = self.Get()) {
                        info->SetInfo(idx);
                    }
                });
        } else {
            ManagerViews::Toast("str_manager_upgrade_toast_desc");
        }
        return;
    }
    const std::vector<int>* list = managers->GetManagerSkillIdxList(idx);
    const std::vector<int> skills = list != nullptr ? *list : std::vector<int>{};
    std::vector<int> before;
    for (size_t i = 0; i < skills.size(); ++i) {
        before.push_back(managers->GetManagerSkillLevel(idx, static_cast<int>(i)));
    }
    root.UserData().SetReward(CurrencyID::LuckyCoin, eng::BigInteger(-static_cast<int64_t>(price)), true);
    managers->AddLevel(idx, 1);
    std::vector<std::pair<int, int>> notices;
    for (size_t i = 0; i < skills.size(); ++i) {
        const int now = managers->GetManagerSkillLevel(idx, static_cast<int>(i));
        if (skills[i] > 0 && now > before[i]) {
            notices.emplace_back(skills[i], now);
        }
    }
    SetInfo(idx);
    RedrawPage();
    PlayLevelUpFx();
    root.GameNotification().UpdateNotification(GameNotificationSystem::NotificationCategory::ManagerUpgrade, -1);
    ShowSkillLevelUpPopups(std::move(notices), 0);
}

void PopupManagerInfo::OnClick_Promote() {
    ManagerSystem* managers = ManagerViews::Managers();
    UISystem* ui = ManagerViews::UI();
    const int idx = _currentIdx;
    if (managers == nullptr || ui == nullptr || !managers->IsPromoteReady(idx)) {
        return;
    }
    const int before = managers->GetPromote(idx);
    eng::Ref<PopupManagerInfo> self(this);
    ui->OpenUI<PopupManagerGradeUp>([idx](PopupManagerGradeUp* popup) { popup->SetInfo(idx); },
                                    [self, idx, before] {
                                        PopupManagerInfo* info = self.Get();
                                        ManagerSystem* m = ManagerViews::Managers();
                                        if (info == nullptr || m == nullptr) {
                                            return;
                                        }
                                        info->SetInfo(idx);
                                        RedrawPage();
                                        if (m->GetPromote(idx) > before) {
                                            info->PlayLevelUpFx();
                                        }
                                    });
}

void PopupManagerInfo::OnClick_Hire() {
    const Manager_InfoData* info = ManagerViews::Info(_currentIdx);
    UISystem* ui = ManagerViews::UI();
    if (info == nullptr || ui == nullptr) {
        return;
    }
    const int facility = info->_facility_matching;
    const int idx = _currentIdx;
    eng::Ref<PopupManagerInfo> self(this);
    ui->OpenUI<PopupManagerMatching>([facility](PopupManagerMatching* popup) { popup->SetInfo(facility); },
                                     [self, idx] {
                                         if (PopupManagerInfo* popup = self.Get()) {
                                             popup->SetInfo(idx);
                                         }
                                         RedrawPage();
                                     });
    ProjectUtility::SetFacilityFocus(facility, -1.f, {});
}

void PopupManagerInfo::OnClick_SkillTry() {
    GameRoot& root = Root();
    if (!root.FacilitySystem().IsOpenFacility(kBattleFacility)) {
        ManagerViews::Toast("str_manager_skill_try_toast");
        return;
    }
    if (root.CurGameType == GameType::Seasonal) {
        root.BattleSystem().StartSeasonalTrialBattle(_currentIdx);
    } else {
        root.BattleSystem().StartTrialBattle(_currentIdx, {});
    }
}

int PopupManagerInfo::BrowseTarget(int currentIdx, int currentGrade, bool next) {
    const Tables* tables = Tables::Instance();
    const Table<Manager_InfoData>* table = tables != nullptr ? tables->GetTable<Manager_InfoData>() : nullptr;
    ManagerSystem* managers = ManagerViews::Managers();
    if (table == nullptr || managers == nullptr) {
        return -1;
    }
    // Owned managers by grade, each grade's indices ascending.
    std::map<int, std::vector<int>> byGrade;
    for (const Manager_InfoData& info : table->mDataList) {
        if (managers->GetLevel(info._idx) > 0) {
            byGrade[info._grade].push_back(info._idx);
        }
    }
    if (byGrade.empty()) {
        return -1;
    }
    for (auto& [grade, list] : byGrade) {
        std::sort(list.begin(), list.end());
    }
    const int min = byGrade.begin()->first;
    const int max = byGrade.rbegin()->first;
    const std::vector<int> same = byGrade.count(currentGrade) != 0 ? byGrade[currentGrade] : std::vector<int>{};
    if (next) {
        for (int idx : same) {
            if (idx > currentIdx) {
                return idx;
            }
        }
        for (int g = min < currentGrade ? currentGrade - 1 : max; g >= min; --g) {
            if (auto it = byGrade.find(g); it != byGrade.end() && !it->second.empty()) {
                return it->second.front();
            }
        }
        return same.empty() ? -1 : same.front();
    }
    for (auto it = same.rbegin(); it != same.rend(); ++it) {
        if (*it < currentIdx) {
            return *it;
        }
    }
    for (int g = currentGrade < max ? currentGrade + 1 : min; g <= max; ++g) {
        if (auto it = byGrade.find(g); it != byGrade.end() && !it->second.empty()) {
            return it->second.back();
        }
    }
    return same.empty() ? -1 : same.back();
}

void PopupManagerInfo::OnClick_ChangeInfo(const std::string& key) {
    const int target = BrowseTarget(_currentIdx, _currentGrade, key == "next");
    if (target < 0 || target == _currentIdx) {
        return;
    }
    SetInfo(target);
}

void PopupManagerInfo::PlayLevelUpFx() {
    if (eng::GameObject* fx = obj_FxLv.Get()) {
        fx->SetActive(false);
        fx->SetActive(true);
        StopCoroutine(levelUpFx_);
        levelUpFx_ = StartCoroutine(HideLevelUpFxLater());
    }
    for (const ManagerInfoStatRow& row : list_StatRows) {
        PlayTweens(row.text_NextValue.Get());
    }
    PlayTweens(text_Level.Get());
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("manager_upgrade");
    }
}

eng::Routine PopupManagerInfo::HideLevelUpFxLater() {
    co_await eng::WaitForSeconds(kLevelUpFxSeconds);
    ManagerViews::SetActive(obj_FxLv, false);
}

void PopupManagerInfo::ShowSkillLevelUpPopups(std::vector<std::pair<int, int>> skillLevelUps, int index) {
    UISystem* ui = ManagerViews::UI();
    if (ui == nullptr || index < 0 || static_cast<size_t>(index) >= skillLevelUps.size()) {
        return;
    }
    const int skill = skillLevelUps[static_cast<size_t>(index)].first;
    const int level = skillLevelUps[static_cast<size_t>(index)].second;
    eng::Ref<PopupManagerInfo> self(this);
    ui->OpenUI<PopupSkillLevelUp>([skill, level](PopupSkillLevelUp* popup) { popup->SetInfo(skill, level); },
                                  [self, notices = std::move(skillLevelUps), index]() mutable {
                                      if (PopupManagerInfo* popup = self.Get()) {
                                          popup->ShowSkillLevelUpPopups(std::move(notices), index + 1);
                                      }
                                  });
}
