#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace eng {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace eng

class SniperWeaponImage;
struct Sniper_InfoData;

// An EPIC weapon's card: the weapon drawn from its parts (the parts held in colour), the lock with the parts
// count, the pass weapon's backdrop, the selection frame and the red dot.
class Item_Weapon_Epic : public eng::Behaviour {
public:
    using SelectCallback = std::function<void(int)>;

    Item_Weapon_Epic() = default;
    // The press callback and the drawing belong to the drawn card, not to copies.
    Item_Weapon_Epic(const Item_Weapon_Epic& other)
        : eng::Behaviour(other), btn_Select(other.btn_Select), obj_Select(other.obj_Select), obj_Lock(other.obj_Lock),
          text_Lock(other.text_Lock), obj_InappBG(other.obj_InappBG), obj_Reddot(other.obj_Reddot),
          parent_Weapon(other.parent_Weapon) {}

    eng::Ref<eng::Button> btn_Select;
    eng::Ref<eng::GameObject> obj_Select;
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::Text> text_Lock;
    eng::Ref<eng::GameObject> obj_InappBG;
    eng::Ref<eng::GameObject> obj_Reddot;
    eng::Ref<eng::Transform> parent_Weapon;

    void SetInfo(const Sniper_InfoData* info, bool isSelect, SelectCallback selectCB);
    int Idx() const { return idx; }
    // The parts drawn in colour: all of them for an open weapon or the pass weapon, else the parts held.
    static int ShownPartCount(int idx);
    // The lock line of a closed weapon: the pass weapon's own hint, else the parts held out of the parts needed.
    static std::string LockText(int idx, int partCount);
    SniperWeaponImage* Drawing() const { return weaponImage.Get(); }
    int DrawingIdx() const { return drawingIdx; }
    void OnClick_Select();

    void Awake() override;
    void Serialize(eng::Fields& f) override;

private:
    void Draw(int partCount);

    int idx = 0;
    SelectCallback selectCB;
    // The weapon whose drawing the card holds or is loading; the load's answer for another weapon is dropped.
    int drawingIdx = 0;
    eng::Ref<SniperWeaponImage> weaponImage;
};
