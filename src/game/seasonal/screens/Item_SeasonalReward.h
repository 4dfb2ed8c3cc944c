#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>

class ItemArticle;
struct Seasonal_StepData;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// One milestone step of the reward popup: its number, the score it needs, its reward and whether it is locked,
// ready to claim or claimed.
class Item_SeasonalReward : public eng::Behaviour {
public:
    eng::Ref<eng::Button> btn_Receive;
    eng::Ref<eng::Image> img_Bg;
    eng::Ref<eng::Image> img_Stage;
    eng::Ref<eng::Text> text_Stage;
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::GameObject> obj_Clear;
    eng::Ref<eng::Image> img_Score;
    eng::Ref<eng::Text> text_Need;
    eng::Ref<eng::GameObject> obj_ClearBubble;
    eng::Ref<ItemArticle> item_Reward;
    eng::Ref<eng::GameObject> obj_Reddot;

    void SetInfo(const Seasonal_StepData* info, std::function<void(eng::Vector3)> onReceive);
    void Redraw();
    void SetState(bool isLock, bool isClear);
    void SetBgColor(eng::Color color);
    void OnClick_Receive();
    int StageIdx() const;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    // The step row lives in the design table, which outlasts every screen.
    const Seasonal_StepData* info = nullptr;
    std::function<void(eng::Vector3)> onReceive;
};
