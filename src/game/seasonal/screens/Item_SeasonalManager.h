/*
 * Combines a list row with the language refresh interface; the row keeps a manager index and a
 * callback, and reads levels and costs anew when drawn.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/ILocalizeRefresh.h"

#include <functional>

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// One manager of the season in the tab page's list: card progress, level, and whether an upgrade is ready.
class Item_SeasonalManager : public eng::Behaviour, public ILocalizeRefresh {
public:
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::Image> img_Bg;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Name;
    // Opposite of obj_Lock: one shows for an open manager, the other for a closed one.
    eng::Ref<eng::GameObject> obj_Active;
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::GameObject> obj_FacilityBg;
    eng::Ref<eng::Image> img_FacilityBg;
    eng::Ref<eng::Image> img_Facility;
    eng::Ref<eng::Slider> slider_Value;
    eng::Ref<eng::Text> text_Count;
    eng::Ref<eng::Text> text_Level;
    // Needs an open manager as well as enough cards and coins.
    eng::Ref<eng::GameObject> obj_LevelUpArrow;
    // Needs enough cards and coins, open or not.
    eng::Ref<eng::GameObject> obj_Reddot;

    void SetInfo(int managerIdx, std::function<void()> onUpgrade);
    void Redraw();
    void RefreshText() override;
    void OnClick_Info();
    int ManagerIdx() const { return managerIdx; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    // Undoes the registration made in Awake.
    void OnDestroy() override;

private:
    // Stays -1 until SetInfo, and a click does nothing while it is negative.
    int managerIdx = -1;
    std::function<void()> onUpgrade;
};
