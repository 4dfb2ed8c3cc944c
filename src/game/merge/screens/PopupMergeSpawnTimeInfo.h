/*
 * Declares a popup that follows one MergeItem: SetInfo chooses it, Update keeps its countdown
 * current and OnClick_Purchase acts on it.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/merge/board/MergeItem.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
} // namespace eng

// When a timer spawner makes its next creature, and the gems that make it now on a free tile beside it.
class PopupMergeSpawnTimeInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeSpawnTimeInfo"};

    PopupMergeSpawnTimeInfo() = default;
    // Copies the serialized view references only; the copy starts with no item and a zero timer,
    // so it needs its own SetInfo.
    PopupMergeSpawnTimeInfo(const PopupMergeSpawnTimeInfo& other)
        : UIBase(other), img_Icon(other.img_Icon), slider_Time(other.slider_Time), text_Time(other.text_Time),
          btn_Purchase(other.btn_Purchase), text_PurchasePrice(other.text_PurchasePrice) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Slider> slider_Time;
    eng::Ref<eng::Text> text_Time;
    eng::Ref<eng::Button> btn_Purchase;
    eng::Ref<eng::Text> text_PurchasePrice;

    // Passing null leaves the popup without an item, and Update then does nothing.
    void SetInfo(MergeItem* item);
    MergeItem* Item() const { return _item.Get(); }
    void RedrawTimer();
    void OnClick_Purchase();

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    eng::Ref<MergeItem> _item;
    // Seconds gathered since the last redraw, not the spawner's remaining time.
    float timer = 0.f;
};
