#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class Item_Enemy;
class Item_Stage;
class ItemArticle;

namespace eng {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// The way from the idle world into the battle area: the next stage's title and place on the chapter's track,
// its enemies and rewards, the sweep, and the battle button that zooms into the Dungeon's door.
class PopupBattleEntry : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupBattleEntry"};

    // The entry zoom's moments on the camera, in seconds from its start.
    static constexpr float kZoomOutSize = 13.5f;
    static constexpr float kZoomOutSeconds = 0.4f;
    static constexpr float kZoomInSize = 0.1f;
    static constexpr float kZoomInSeconds = 1.25f;
    static constexpr float kDoorAt = 1.275f;
    static constexpr float kFadeAt = 1.4625f;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kAfterFadeWait = 0.1f;
    static constexpr float kBossPulseSeconds = 0.75f;

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::Text> text_Title_2;
    eng::Ref<eng::Button> btn_Battle;
    eng::Ref<eng::Button> btn_Sweep;
    eng::Ref<eng::GameObject> obj_SweepReddot;
    std::vector<eng::Ref<Item_Enemy>> list_Enemys;
    std::vector<eng::Ref<ItemArticle>> list_Rewards;
    eng::Ref<eng::Slider> slider_Progress;
    eng::Ref<eng::GameObject> obj_Before;
    eng::Ref<eng::GameObject> obj_After;
    eng::Ref<eng::GameObject> obj_Progress;
    eng::Ref<eng::Image> img_BossIcon;
    std::vector<eng::Ref<Item_Stage>> list_Stages;

    bool isEnterAni = false;

    // The position of a stage on its chapter's track (1 to 10) and the track's fill for it.
    static int TrackPosition(int stage);
    static float TrackRatio(int stage);

    void OnCreate() override;
    void OnShowBefore() override;
    void OnHideAfter() override;

    void RedrawInfo();
    void RedrawReddot();
    void RedrawEnemyList();
    void RedrawRewardList();
    // Enters the battle area and shows the in-battle popup; safe with this popup gone.
    static void SetEntryBattleScene();

    void OnClick_Battle();
    void OnClick_Close();
    void OnClick_Sweep();

    void Serialize(eng::Fields& f) override;

private:
    // The zoom into the Dungeon's door, then the battle area. Runs on the camera, not on this popup.
    static void StartEntryZoom();
    static void FinishEntryZoom();
};
