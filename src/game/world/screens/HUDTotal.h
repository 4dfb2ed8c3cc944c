#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/world/screens/HudScreenAreas.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class HUDBtnAds;
class HUD_Btn_AdSupply;
class HudChapterMission;
class HudPackageGroup;
class HudPiggyBank;
class Item_Task;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace eng

// The idle world's main HUD: the bars around the world view with the currency labels and believers, the
// chapter strip, the task panel, the content buttons (shop, manager, battle, sniper, seasonal) that appear
// as their contents open, the ad-buff and package buttons and a tutorial pointer. It owns no game state: it
// reads the systems and calls them for every action. The idle world opens it; the merge board closes it and
// opens it again on the way back, so the show sequence runs on every return and keeps one unlock callback
// per key and one speed-buff subscription.
class HUDTotal : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/HUDTotal", true, false};

    enum class E_PARENT : int { TOP = 0, BOTTOM = 1, TOP_L = 2, TOP_R = 3 };

    // The periods of the throttled per-frame redraws.
    static constexpr float kFollowerNaviPeriod = 0.1f;
    static constexpr float kSeasonalTimePeriod = 1.f;
    // The camp counts as on screen inside the view shrunk by this margin (world units).
    static constexpr float kFollowerNaviMargin = 1.f;

    // ---- template fields
    eng::Ref<eng::GameObject> obj_BoostEff;
    eng::Ref<eng::GameObject> parent_Top;
    eng::Ref<eng::GameObject> parent_TopL;
    eng::Ref<eng::GameObject> parent_TopR;
    eng::Ref<eng::GameObject> parent_Bottom;
    eng::Ref<eng::GameObject> parent_Guide;
    eng::Ref<eng::Button> btn_Option;
    eng::Ref<eng::Button> btn_CrossPromotion;
    eng::Ref<eng::Button> btn_TaskMission;
    eng::Ref<eng::Button> btn_TaskMissionClose;
    eng::Ref<eng::Button> btn_Shop;
    eng::Ref<eng::Button> btn_Manager;
    eng::Ref<eng::Button> btn_Chapter;
    eng::Ref<eng::Button> btn_FollowerNavi;
    eng::Ref<eng::Button> btn_Battle;
    eng::Ref<eng::Button> btn_Sniper;
    eng::Ref<eng::Button> btn_Seasonal;
    eng::Ref<eng::Button> btn_RemoveAds;
    eng::Ref<eng::Button> btn_Pack_MergeInven;
    eng::Ref<eng::Transform> tr_FollowerNavi_Arrow;
    eng::Ref<eng::GameObject> obj_SeasonalTime;
    eng::Ref<eng::Text> text_SeasonalTime;
    std::vector<eng::Ref<HUDBtnAds>> list_BtnAds;
    eng::Ref<HUD_Btn_AdSupply> btn_AdSupply;
    eng::Ref<HudChapterMission> hud_ChapterMission;
    eng::Ref<HudPiggyBank> hud_PiggyBank;
    eng::Ref<eng::GameObject> obj_TaskMission;
    eng::Ref<eng::GameObject> obj_TaskMissionReddot;
    eng::Ref<eng::Image> img_TaskMissionIcon;
    std::vector<eng::Ref<Item_Task>> list_TaskMissionItems;
    eng::Ref<eng::GameObject> obj_TutorialGuide;
    eng::Ref<HudPackageGroup> hud_PackageGroup;

    // ---- state
    float followerNaviTimer = 0.f;
    float seasonalTimer = 0.f;

    void ShowHud(bool isShow, bool isAni, bool onlyAni);
    void ShowParent(E_PARENT type, bool isShow);
    void ShowTop_LR(bool isShow);
    // Where the icon of the currency's common HUD label is; the origin when none is registered.
    eng::Vector3 GetHUDWorldPos(ConfigEnums::CurrencyID type) const;
    void ShowTutorialGuide(bool isShow, eng::Vector3 position);
    // Shows the pointer over a row and keeps it there while the row moves; hidden while the row is.
    void ShowTutorialGuideOver(eng::Transform* row);
    void ShowTaskMission(bool isShow);
    // Refills the task rows from the offer (or, with isRedrawValue, only their progress) and the red dot.
    void RedrawTaskMission(bool isRedrawValue);
    bool IsTaskMissionOpen() const;
    void RedrawBtnAds();
    void RefreshPackageGroup();
    HUD_Btn_AdSupply* Hud_Btn_AdSupply() const { return btn_AdSupply.Get(); }

    // ---- the sniper and seasonal buttons, revealed by the unlock popup
    void ReadyContentsButton(ConfigEnums::E_CONTENTS_OPEN content);
    eng::Vector3 GetContentsButtonPos(ConfigEnums::E_CONTENTS_OPEN content) const;
    void ShowContentsButton(ConfigEnums::E_CONTENTS_OPEN content);
    void CheckSniperOpenTutorial(bool isUnlockMoment);
    bool IsSniperPlayed() const;
    bool IsSniperTutorialShowable() const;
    void CheckSeasonalOpenTutorial();

    void RedrawSeasonalTime();
    void RedrawFollowerNavi();

    // ---- the screen the HUD covers
    // The shown bars, strips and button columns, which world panels keep out of.
    const HudScreenAreas& Areas() const { return screenAreas_; }
    // The screen rects (pixels from the bottom-left) of those areas.
    const std::vector<eng::Rect>& ScreenAreas() const { return screenAreas_.Rects(); }
    // Changes when ScreenAreas does, and only then, so readers compare it instead of the rects.
    uint64_t ScreenAreasVersion() const { return screenAreas_.Version(); }

    // ---- subscriptions kept per key
    eng::CompositeDisposable& GetDisposable(const std::string& key);
    void RemoveDisposables(const std::string& key);
    void ClearDisposables();
    std::size_t DisposableKeyCount() const { return dic_Disposables.size(); }

    // ---- buttons
    void OnClick_Option();
    void OnClick_CrossPromotion();
    void OnClick_TaskMission();
    void OnClick_TaskMissionClose();
    void OnClick_Shop();
    void OnClick_Manager();
    void OnClick_Chapter();
    void OnClick_FollowerNavi();
    void OnClick_Battle();
    void OnClick_Sniper();
    void OnClick_Seasonal();
    void OnClick_Pack_MergeInven();

    void OnCreate() override;
    void OnShowBefore() override;

    void Serialize(eng::Fields& f) override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Answers what the rules announce and ask of the HUD, for the page's whole life: a hidden HUD is still
    // told, as it redraws and shows itself from those calls.
    void ListenToRules();
    void SubscribeButton();
    void ReadySniperButton();
    void ReadySeasonalButton();
    void ShowSniperButton();
    void ShowSeasonalButton();
    void RegisterContentTargets();
    void CheckIOS_IAP_Review_Package();
    void RedrawFollowerNaviArrow(eng::Vector3 target);

    void RefreshScreenAreas();
    void FollowTutorialGuide();

    eng::Ref<eng::Transform> tutorialGuideRow_;

    std::map<std::string, eng::CompositeDisposable> dic_Disposables;
    HudScreenAreas screenAreas_;
    // The merge-mode watch: as long as the page.
    eng::CompositeDisposable mergeWatch_;
    eng::CompositeDisposable rulesWatch_;
};
