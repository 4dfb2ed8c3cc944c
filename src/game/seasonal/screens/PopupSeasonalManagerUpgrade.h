#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>
#include <optional>

namespace eng {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace eng

// Pays in gems what a manager's upgrade or a facility's enforcement still lacks in cards and coins.
class PopupSeasonalManagerUpgrade : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalManagerUpgrade"};

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::Image> img_ManagerBg;
    eng::Ref<eng::Image> img_Manager;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Image> img_LevelArrow;
    eng::Ref<eng::Text> text_LevelNext;
    eng::Ref<eng::GameObject> obj_Max;
    eng::Ref<eng::GameObject> obj_FxUpgrade;
    eng::Ref<eng::Image> img_Value;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Image> img_ValueArrow;
    eng::Ref<eng::Text> text_ValueNext;
    eng::Ref<eng::GameObject> obj_Cost;
    eng::Ref<eng::GameObject> obj_Cost_1;
    eng::Ref<eng::Image> img_Cost_1;
    eng::Ref<eng::Text> text_Cost_1;
    eng::Ref<eng::GameObject> obj_Cost_2;
    eng::Ref<eng::Image> img_Cost_2;
    eng::Ref<eng::Text> text_Cost_2;
    eng::Ref<eng::Button> btn_Upgrade;
    eng::Ref<eng::Image> img_Price;
    eng::Ref<eng::Text> text_Price;

    void SetInfo(int managerIdx, std::function<void()> onUpgrade);
    void SetFacilityInfo(int facilityIdx, std::function<void()> onUpgrade);
    void Redraw();
    void OnClick_Upgrade();
    bool IsFacility() const { return facilityIdx >= 0; }

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    void RedrawManager();
    void RedrawFacility();
    void RedrawLevel(int level, bool isMax);
    void RedrawValue(eng::Sprite* icon, const eng::BigInteger& current, const std::optional<eng::BigInteger>& next);
    void RedrawCost(int lackCard, eng::Sprite* cardIcon, const eng::BigInteger& lackCoin, int gemPrice);

    int managerIdx = -1;
    int facilityIdx = -1;
    std::function<void()> onUpgrade;
    eng::Ref<eng::Sprite> sprite_Income;
};
