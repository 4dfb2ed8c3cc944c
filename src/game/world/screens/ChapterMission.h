#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"

#include <functional>

struct Chapter_MissionData;

namespace eng {
class Button;
class Image;
class Slider;
class Text;
} // namespace eng

// One row of the chapter strip: a mission's currency and the amount held against its cost, with a navigate
// face while the cost is not held (the camera goes to what makes the currency) and a complete face once it
// is. Completing pays the cost through MissionSystem; only a clear that succeeded is celebrated.
class ChapterMission : public eng::Behaviour {
public:
    // ---- template fields
    eng::Ref<eng::Button> btn_Navigate;
    eng::Ref<eng::Image> img_NaviIcon;
    eng::Ref<eng::Text> text_NaviValue;
    eng::Ref<eng::Slider> slider_Navi;
    eng::Ref<eng::Button> btn_Complete;
    eng::Ref<eng::Image> img_CompleteIcon;
    eng::Ref<eng::Text> text_CompleteValue;

    // Fills the row with a mission of the current chapter; a mission without a row leaves it hidden.
    void SetInfo(int missionIdx, std::function<void()> onMissionClear);
    void Redraw();
    // The mission shown; null while empty.
    const Chapter_MissionData* MissionInfo() const { return _missionInfo; }

    void OnClick_Navigate();
    void OnClick_Complete();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SubscribeCurrency();

    const Chapter_MissionData* _missionInfo = nullptr;
    std::function<void()> _onMissionClear;
    eng::CompositeDisposable disposable;
};
