#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>

class ManagerStar;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// One owned manager in the in-battle popup's list: portrait, battle attack and stars; a tap puts the manager in
// the deck or takes it out.
class Item_Manager_Battle : public eng::Behaviour {
public:
    Item_Manager_Battle() = default;
    Item_Manager_Battle(const Item_Manager_Battle& other)
        : eng::Behaviour(other), btn_Select(other.btn_Select), btn_Info(other.btn_Info),
          img_Character(other.img_Character), img_CharacterBG(other.img_CharacterBG), text_Power(other.text_Power),
          obj_Star(other.obj_Star), obj_Select(other.obj_Select) {}

    eng::Ref<eng::Button> btn_Select;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::Image> img_Character;
    eng::Ref<eng::Image> img_CharacterBG;
    eng::Ref<eng::Text> text_Power;
    eng::Ref<ManagerStar> obj_Star;
    eng::Ref<eng::GameObject> obj_Select;

    int managerIdx = -1;
    std::function<void()> redraw;

    void SetInfo(int m, bool isSelect, std::function<void()> onRedraw);
    void RedrawInfo();
    void OnClick_Select();
    void OnClick_Info();
    bool IsSelected() const;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    void SetSelect(bool isSelect);
};
