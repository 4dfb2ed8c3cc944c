#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>

namespace eng {
class Button;
class Image;
class Text;
} // namespace eng

// A manager who could serve the facility of the matching popup: portrait, level and bonus, and the button
// that assigns it.
class Item_ManagerList : public eng::Behaviour {
public:
    // The tutorial target of the first cell's button.
    static constexpr int kTutorialIdent = 13;

    Item_ManagerList() = default;
    Item_ManagerList(const Item_ManagerList& other);

    eng::Ref<eng::Image> img_GradeBG;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_CurrencyIcon;
    eng::Ref<eng::Text> text_Level;
    // Who the cell offers: faces alone don't tell managers apart in a long list.
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Text> text_NextValue;
    eng::Ref<eng::Button> btn_Equip;

    // Draws the cell and shows it; it stays hidden without the manager's rows.
    void SetInfo(int managerIdx, std::function<void()> cbEquip);
    void AddTutorialRegister();
    void OnClick_Equip();

    int ManagerIdx() const { return _managerIdx; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    int _managerIdx = -1;
    std::function<void()> _cbEquip;
};
