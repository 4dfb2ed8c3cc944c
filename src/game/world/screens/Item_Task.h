#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
} // namespace eng

struct Task_InfoData;

// One row of the task panel: the task's description, progress and reward. Pressing it claims a finished
// task (reward, piggy bank, "m_task_clear") or takes the player to where an unfinished one is done.
class Item_Task : public eng::Behaviour {
public:
    // The row's template, placed by the HUD's task panel.
    static constexpr const char* kTemplatePath = "UI/Component/Item_Task";

    Item_Task() = default;
    Item_Task(const Item_Task& other)
        : eng::Behaviour(other), btn_Task(other.btn_Task), img_Normal(other.img_Normal), img_Claim(other.img_Claim),
          img_RewardIcon(other.img_RewardIcon), text_Desc(other.text_Desc), text_Value(other.text_Value),
          text_RewardValue(other.text_RewardValue), slider_Value(other.slider_Value), img_Slider(other.img_Slider),
          canvasGroup(other.canvasGroup) {}

    eng::Ref<eng::Button> btn_Task;
    eng::Ref<eng::Image> img_Normal;
    eng::Ref<eng::Image> img_Claim;
    eng::Ref<eng::Image> img_RewardIcon;
    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Text> text_RewardValue;
    eng::Ref<eng::Slider> slider_Value;
    eng::Ref<eng::Image> img_Slider;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    // Empties and hides the row.
    void Init();
    void SetInfo(int missionIdx);
    void RedrawValue();
    // A task is shown and finished.
    bool IsClaim() const;
    // Fades the row in after delay seconds.
    void ShowAni(float delay);
    void OnClick_Task();

    // The task shown, -1 while empty.
    int TaskIdx() const { return taskIdx_; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    const Task_InfoData* Info() const;

    int taskIdx_ = -1;
};
