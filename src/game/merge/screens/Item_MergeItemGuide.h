#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <string>

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace eng

// One cell of the action item guide's demo grid: a creature or spawner with its bubble, count and the flash
// the item leaves on it. The demo moves and punches it; every tween is bound to the cell's life.
class Item_MergeItemGuide : public eng::Behaviour {
public:
    static constexpr float kPunch = 0.2f;
    static constexpr float kPunchTime = 0.3f;

    Item_MergeItemGuide() = default;
    Item_MergeItemGuide(const Item_MergeItemGuide& other)
        : eng::Behaviour(other), rect(other.rect), img_Icon(other.img_Icon), img_Bubble(other.img_Bubble),
          obj_UseFx(other.obj_UseFx), obj_Count(other.obj_Count), text_Count(other.text_Count),
          obj_Finger(other.obj_Finger) {}

    eng::Ref<eng::RectTransform> rect;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_Bubble;
    eng::Ref<eng::GameObject> obj_UseFx;
    eng::Ref<eng::GameObject> obj_Count;
    eng::Ref<eng::Text> text_Count;
    eng::Ref<eng::GameObject> obj_Finger;

    // Icon shown at scale 1; bubble, count and flash hidden; the cell shown.
    void SetItem(eng::Sprite* icon);
    void SetIcon(bool active);
    void SetBubble(bool active);
    void SetCountActive(bool active);
    void SetUseFx(bool active);
    void Show();
    // Bubble, count and flash hidden, the cell hidden.
    void SetEmpty();
    // Restarts the one-shot flash.
    void PlayUseFx();
    void SetFinger(bool active);
    void SetCount(int count);
    void SetCountText(const std::string& value);
    void SetPosition(float x, float y);
    void PlayMove(float x, float y, float time, eng::Ease ease);
    void PlayIconPunch();
    void PlayCountPunch();
    void KillTween();
    eng::RectTransform* Rect() const;
    eng::Vector2 Position() const;
    // Any of the cell's moves or punches still running.
    bool IsTweening() const;

    void Serialize(eng::Fields& f) override;
};
