#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

// Confirms one enforce level-up of a facility, paid with its cards and coins.
class PopupSeasonalModify : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalModify"};

    eng::Ref<eng::Image> img_Product;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::GameObject> obj_LevelArrow;
    eng::Ref<eng::Text> text_LevelNext;
    eng::Ref<eng::Image> img_Currency;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::GameObject> obj_ValueArrow;
    eng::Ref<eng::Text> text_ValueNext;
    eng::Ref<eng::Button> btn_Cancel;
    eng::Ref<eng::Button> btn_Modify;

    void SetInfo(int stationIdx, std::function<void()> onConfirm);
    void Redraw();
    void OnClick_Modify();

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    int stationIdx = -1;
    std::function<void()> onConfirm;
};
