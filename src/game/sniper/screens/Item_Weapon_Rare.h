#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

struct Sniper_InfoData;

// A RARE weapon's card: its icon (white when open, faint when it can be opened, a silhouette otherwise), the
// selection frame, the lock, the red dot of an affordable upgrade and the unlock effect.
class Item_Weapon_Rare : public eng::Behaviour {
public:
    using SelectCallback = std::function<void(int)>;
    static constexpr eng::Color color_Silhouette{0.f, 0.f, 0.f, 0.5f};
    static constexpr eng::Color color_Openable{1.f, 1.f, 1.f, 0.6f};

    Item_Weapon_Rare() = default;
    // The press callback belongs to the drawn card, not to copies.
    Item_Weapon_Rare(const Item_Weapon_Rare& other)
        : eng::Behaviour(other), btn_Select(other.btn_Select), img_Icon(other.img_Icon), obj_Select(other.obj_Select),
          obj_Lock(other.obj_Lock), text_Lock(other.text_Lock), obj_Reddot(other.obj_Reddot),
          obj_UnlockEff(other.obj_UnlockEff) {}

    eng::Ref<eng::Button> btn_Select;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::GameObject> obj_Select;
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::Text> text_Lock;
    eng::Ref<eng::GameObject> obj_Reddot;
    eng::Ref<eng::GameObject> obj_UnlockEff;

    void SetInfo(const Sniper_InfoData* info, bool isSelect, SelectCallback selectCB, bool playUnlockEff);
    // The weapon shown, 0 before the first draw.
    int Idx() const { return idx; }
    void OnClick_Select();

    void Awake() override;
    void Serialize(eng::Fields& f) override;

private:
    int idx = 0;
    SelectCallback selectCB;
};
