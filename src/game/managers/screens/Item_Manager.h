#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/ILocalizeRefresh.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

class ManagerStar;
struct Manager_InfoData;

// A manager's card: portrait, name, level and stars of an owned manager, a grey portrait for one not owned,
// and the marks (new, assigned, red dot, promotion arrow). Used by the manager page and the recruit summary.
class Item_Manager : public eng::Behaviour, public ILocalizeRefresh {
public:
    enum class E_PLACE : int { MANAGER = 0, GACHA = 1 };

    // The tutorial target of the first card on the manager page.
    static constexpr int kTutorialIdent = 11;

    Item_Manager() = default;
    // A clone is a blank card with the same widgets.
    Item_Manager(const Item_Manager& other);
    ~Item_Manager() override = default;

    eng::Ref<eng::GameObject> obj_Active;
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::Image> img_Bg;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_CurrencyIcon;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Level;
    // Optional: a card template may lack it.
    eng::Ref<eng::Text> text_RewardCount;
    eng::Ref<ManagerStar> obj_Star;
    eng::Ref<eng::GameObject> obj_New;
    eng::Ref<eng::GameObject> obj_Hire;
    eng::Ref<eng::GameObject> obj_Reddot;
    eng::Ref<eng::GameObject> obj_LevelUpArrow;

    // A tap opens nothing.
    bool IsTouchBlock = false;

    // Draws the card for the row and shows it; a null row changes nothing.
    void SetInfo(const Manager_InfoData* info, E_PLACE place, bool showNewTag);
    void RedrawInfo();
    void SetRewardCount(int count);
    void AddTutorialRegister();
    void RefreshText() override;
    void OnClick_Info();

    // The manager drawn, -1 before the first SetInfo.
    int ManagerIdx() const { return _idx; }
    E_PLACE Place() const { return _place; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Manager_InfoData* Info() const;

    int _idx = -1;
    E_PLACE _place = E_PLACE::MANAGER;
    bool _showNewTagOverride = false;
    bool registered_ = false;
};
