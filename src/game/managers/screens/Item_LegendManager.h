#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>

namespace eng {
class Button;
class GameObject;
class Image;
} // namespace eng

// A legend not owned yet in the exchange: select it to craft it, or open its detail.
class Item_LegendManager : public eng::Behaviour {
public:
    Item_LegendManager() = default;
    Item_LegendManager(const Item_LegendManager& other);

    eng::Ref<eng::Image> img_Bg;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::GameObject> obj_Select;
    eng::Ref<eng::Button> btn_Select;
    eng::Ref<eng::Button> btn_ToolTip;

    void SetInfo(int managerIdx, std::function<void(int)> selectCB);
    void SetSelect(bool isSelect);
    void OnClick_Select();
    void OnClick_ToolTip();

    int ManagerIdx() const { return _managerIdx; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    int _managerIdx = -1;
    std::function<void(int)> _selectCB;
};
