#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace eng

struct Sniper_RewardData;

// One box of the reward page: closed until a key opens it, then its reward rises out of it (and a weapon part
// flies to the rifle's picture). A box without a row never opens.
class Item_SniperRewardBox : public eng::Behaviour {
public:
    using OpenCallback = std::function<void(Item_SniperRewardBox&)>;

    Item_SniperRewardBox() = default;
    // The callback belongs to the dealt box, not to copies.
    Item_SniperRewardBox(const Item_SniperRewardBox& other)
        : eng::Behaviour(other), btn_Open(other.btn_Open), obj_Close(other.obj_Close), obj_Open(other.obj_Open),
          obj_Glow(other.obj_Glow), obj_Check(other.obj_Check), rect_RewardHolder(other.rect_RewardHolder),
          img_RewardIcon(other.img_RewardIcon), text_Count(other.text_Count) {}

    eng::Ref<eng::Button> btn_Open;
    eng::Ref<eng::GameObject> obj_Close;
    eng::Ref<eng::GameObject> obj_Open;
    eng::Ref<eng::GameObject> obj_Glow;
    eng::Ref<eng::GameObject> obj_Check;
    eng::Ref<eng::RectTransform> rect_RewardHolder;
    eng::Ref<eng::Image> img_RewardIcon;
    eng::Ref<eng::Text> text_Count;

    const Sniper_RewardData* Info = nullptr;
    bool IsOpened = false;

    void SetInfo(const Sniper_RewardData* info, OpenCallback callback);
    void ShowAppear(float delay);
    void OpenCurrency(eng::Sprite* icon, const std::string& count, std::function<void()> done);
    void OpenPart(eng::Sprite* icon, eng::Vector3 target, std::function<void()> done);
    void Redraw();
    void OnClick_Open();

    void Awake() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void OpenCommon(eng::Sprite* icon);

    OpenCallback callback;
    eng::Vector2 holderHome{};
    eng::Vector3 iconHome{};
};
