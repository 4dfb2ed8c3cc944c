/*
 * Keeps the widgets of a facility row and the one piece of state behind them, the facility index;
 * levels, costs and ownership are read afresh from the season system on each redraw.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// One facility in the enforcement list: income, time, its manager, the enforce level and its price.
class Item_Modify : public eng::Behaviour {
public:
    eng::Ref<eng::Image> img_Product;
    eng::Ref<eng::Text> text_ProductLevel;
    eng::Ref<eng::Image> img_Facility;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Image> img_Income;
    eng::Ref<eng::Text> text_Income;
    eng::Ref<eng::Image> img_Time;
    eng::Ref<eng::Text> text_Time;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::Image> img_Manager;
    eng::Ref<eng::Text> text_ManagerLevel;
    eng::Ref<eng::Text> text_Level;
    // Shown in place of btn_Modify once the enforce level has reached its maximum.
    eng::Ref<eng::GameObject> obj_Max;
    eng::Ref<eng::Button> btn_LevelInfo;
    // The enforce value at the current level, written as a multiplier.
    eng::Ref<eng::Text> text_LevelValue;
    eng::Ref<eng::Button> btn_Modify;
    eng::Ref<eng::Text> text_Modify;
    eng::Ref<eng::Image> img_Cost_1;
    // Owned cards against needed cards, such as 3/5.
    eng::Ref<eng::Text> text_Cost_1;
    eng::Ref<eng::Image> img_Cost_2;
    // Needed coins alone; its colour tells whether they are covered.
    eng::Ref<eng::Text> text_Cost_2;
    eng::Ref<eng::GameObject> obj_FxUpgrade;
    // Shown while the facility is not open, with its own name text and two images below.
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::Text> text_LockName;
    eng::Ref<eng::Image> img_LockFacility;
    eng::Ref<eng::Image> img_LockFacilityDim;

    void SetInfo(int stationIdx);
    void Redraw();
    // Temporary: a later Redraw can enable the button again.
    void SetModifyEnable(bool isEnable);
    void OnClick_Modify();
    void OnModified();
    void OnClick_LevelInfo();
    int StationIdx() const { return stationIdx; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // Stays -1 until SetInfo; both click handlers ignore a negative index.
    int stationIdx = -1;
};
