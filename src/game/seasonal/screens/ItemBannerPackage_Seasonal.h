#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// The manager popup's offer: the package that carries this manager's cards, summed up with the level and
// income the manager would reach with it.
class ItemBannerPackage_Seasonal : public eng::Behaviour {
public:
    eng::Ref<eng::Image> img_Character;
    eng::Ref<eng::Text> text_Count;
    eng::Ref<eng::GameObject> obj_Value;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Text> text_LevelNext;
    eng::Ref<eng::Image> img_Income;
    eng::Ref<eng::Text> text_Income;
    eng::Ref<eng::Text> text_IncomeNext;
    eng::Ref<eng::Image> img_Coin;
    eng::Ref<eng::Text> text_Coin;
    eng::Ref<eng::Image> img_ManagerCard;
    eng::Ref<eng::Text> text_ManagerCard;
    eng::Ref<eng::Image> img_FacilityCard;
    eng::Ref<eng::Text> text_FacilityCard;
    eng::Ref<eng::Button> btn_Buy;
    eng::Ref<eng::Text> text_Buy;

    void SetInfo(int managerIdx, std::function<void()> purchaseCB);
    void Redraw();
    void OnClick_Buy();
    int ShopIdx() const { return shopIdx; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    int managerIdx = -1;
    int shopIdx = -1;
    std::function<void()> purchaseCB;
};
