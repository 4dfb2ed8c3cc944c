#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/ILocalizeRefresh.h"

#include <vector>

class ChapterMission;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace eng

// The main HUD's chapter strip: the chapter's title, a gauge with one segment per mission (the template's
// first segment is copied for chapters with more missions), a row per offered mission and the button that
// completes the chapter once every mission is cleared. It shows once the Gate is above level 1, and runs the
// first-time guide that points at the first mission.
class HudChapterMission : public eng::Behaviour, public ILocalizeRefresh {
public:
    // ---- template fields
    eng::Ref<eng::GameObject> obj_ChapterGauge;
    eng::Ref<eng::GameObject> obj_MissionList;
    eng::Ref<eng::Text> text_Chapter;
    eng::Ref<eng::Transform> parent_GaugeEff;
    std::vector<eng::Ref<eng::Image>> list_GaugeImages;
    std::vector<eng::Ref<eng::Image>> list_MissionClear_GaugeEff;
    std::vector<eng::Ref<ChapterMission>> list_MissionItems;
    eng::Ref<eng::Button> btn_ChapterComplete;

    // Each time the HUD shows.
    void InitMission();
    // Shows (fading in over 0.3 s) or hides the gauge and the rows.
    void SetActilveMission(bool isActive);
    void RedrawInfo();
    void RedrawMissionItems();
    void RedrawGauge();
    void RefreshText() override;
    void RefreshChapterMissionGuide();
    // Ends the first-time guide for good.
    void HideChapterMissionGuide();

    void OnClick_ChapterComplete();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMissionClear();
    // The first inactive clear effect, or a new copy of the first.
    eng::Image* TakeClearEffect();
};
