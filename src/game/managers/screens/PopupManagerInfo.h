#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

class Item_Skill;
class ManagerStar;

// One manager in full: portrait, grade, level, cards, stars, the facility it serves, its income bonus and
// battle stats now and after the next step, its skills, and the actions on it: level-up (LuckyCoin, or a gem
// top-up when short), promotion, assignment, a trial for a legend not owned, and browsing the owned managers.
class PopupManagerInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupManagerInfo", false, false};
    // The facility whose opening makes skills and trials available (the Dungeon, where battles are fought).
    static constexpr int kBattleFacility = 9;
    // The battle subscription's shop row.
    static constexpr int kBattleSubscription = 111;

    enum class E_MANAGER_INFO_STAT : int { CURRENCY = 0, ATK = 1, HP = 2 };

    // One stat line: now, and after the next step.
    class ManagerInfoStatRow {
    public:
        eng::Ref<eng::Image> img_Icon;
        eng::Ref<eng::Text> text_Value;
        eng::Ref<eng::Image> img_Arrow;
        eng::Ref<eng::Text> text_NextValue;

        const eng::Ref<eng::Image>& ImgIcon() const { return img_Icon; }
        const eng::Ref<eng::Text>& TextValue() const { return text_Value; }
        const eng::Ref<eng::Image>& ImgArrow() const { return img_Arrow; }
        const eng::Ref<eng::Text>& TextNextValue() const { return text_NextValue; }

        void Serialize(eng::Fields& f);
    };

    PopupManagerInfo() = default;
    PopupManagerInfo(const PopupManagerInfo& other) = default;

    eng::Ref<eng::Image> img_FacilityIcon;
    eng::Ref<eng::Image> img_CharacterIcon;
    eng::Ref<eng::Image> img_CharacterGradeBG;
    eng::Ref<eng::Image> img_GradeTag;
    // The grade's name on its tag.
    eng::Ref<eng::Text> text_Grade;
    eng::Ref<eng::Image> img_CharacterLevelUpArrow;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_FacilityDesc;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Text> text_Exp;
    eng::Ref<eng::Text> text_CardCount;
    eng::Ref<eng::Image> img_CardIcon;
    eng::Ref<ManagerStar> obj_Star;
    eng::Ref<eng::GameObject> obj_HireTag;
    eng::Ref<eng::GameObject> obj_SkillInfo_Active;
    eng::Ref<eng::GameObject> obj_SkillInfo_Lock;
    std::vector<eng::Ref<Item_Skill>> list_Skills;
    std::vector<ManagerInfoStatRow> list_StatRows;
    eng::Ref<eng::GameObject> obj_VIP_ATK;
    eng::Ref<eng::GameObject> obj_VIP_HP;
    eng::Ref<eng::Text> text_VIP_ATK;
    eng::Ref<eng::Text> text_VIP_HP;
    eng::Ref<eng::Button> btn_LevelUp;
    eng::Ref<eng::Button> btn_Promote;
    eng::Ref<eng::Button> btn_NextInfo;
    eng::Ref<eng::Button> btn_BeforeInfo;
    eng::Ref<eng::Button> btn_Hire;
    eng::Ref<eng::Button> btn_SkillTry;
    eng::Ref<eng::GameObject> obj_BtnMax;
    eng::Ref<eng::Image> img_Price_1;
    eng::Ref<eng::Image> img_Price_2;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_Price_2;
    eng::Ref<eng::Image> img_PromotePrice_1;
    eng::Ref<eng::Image> img_PromotePrice_2;
    eng::Ref<eng::Text> text_PromotePrice;
    eng::Ref<eng::Text> text_PromotePrice_2;
    eng::Ref<eng::GameObject> obj_FxLv;

    void SetInfo(int managerIdx, bool isFromManagerPage);
    void SetInfo(int managerIdx);
    void RedrawSkills();
    void RedrawPromotePrice(int managerIdx);
    void OnClick_LevelUp();
    void OnClick_Promote();
    void OnClick_Hire();
    void OnClick_SkillTry();
    void OnClick_ChangeInfo(const std::string& key);
    // The ring flashes over the portrait, then goes: it marks the moment, not the manager.
    void PlayLevelUpFx();
    static constexpr double kLevelUpFxSeconds = 0.8;
    // Opens the notice of entry index; each notice opens the next when it closes.
    void ShowSkillLevelUpPopups(std::vector<std::pair<int, int>> skillLevelUps, int index);

    // The manager "next" (or "before") from current among the owned ones, ordered by grade from high to low
    // and index from low to high, wrapping; -1 when no manager is owned.
    static int BrowseTarget(int currentIdx, int currentGrade, bool next);

    int CurrentIdx() const { return _currentIdx; }
    bool IsFromManagerPage() const { return _isFromManagerPage; }

    void OnCreate() override;

    void Serialize(eng::Fields& f) override;

private:
    void RedrawStats(int level, int promote, bool showNext, int nextLevel, int nextPromote);
    eng::Routine HideLevelUpFxLater();

    eng::RoutineHandle levelUpFx_;

    int _currentIdx = -1;
    int _currentGrade = -1;
    bool _isFromManagerPage = false;
};
