#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Disposable.h"
#include "engine/render/Sprite.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/ILocalizeRefresh.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class HUDMergeBottom;
class HudGoods;
class HudPackageGroup;
class Item_MergeMission;
class MergeReward_Gauge;
class MergeSystem;
class PageMergeTap;

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace eng

// The merge board's HUD: the missions, the level gauge with its rewards, the reward, item and key boxes, the
// merge mode's counters, the package buttons and the bottom bar. It keeps no state of its own: every figure
// is the merge rules' or the save's, and every button asks the rules, the board or the screens.
class HudMerge : public UIBase, public ILocalizeRefresh {
public:
    static constexpr UIPathAttribute UIPath{"UI/HUD/HudMerge", true, false};

    HudMerge() = default;
    HudMerge(const HudMerge& other);

    eng::Ref<eng::RectTransform> tr_HudGoods;
    std::vector<eng::Ref<HudGoods>> list_HudGoods;
    eng::Ref<::MergeReward_Gauge> mergeReward_Gauge;
    eng::Ref<HUDMergeBottom> hudMergeBottom;
    eng::Ref<Item_MergeMission> item_Mission;
    eng::Ref<Item_MergeMission> item_Mission_Event;
    eng::Ref<eng::Text> text_ManagerKeyValue;
    eng::Ref<eng::Image> img_ManagerKey_Gauge;
    eng::Ref<eng::GameObject> obj_ManagerKeyEff;
    eng::Ref<eng::GameObject> obj_ManagerKey_GuideEff;
    eng::Ref<eng::GameObject> obj_Reward;
    eng::Ref<eng::Button> btm_Reward;
    eng::Ref<eng::Image> img_Reward_Icon;
    eng::Ref<eng::GameObject> obj_Reward_Count;
    eng::Ref<eng::Text> text_Reward_Count;
    eng::Ref<eng::GameObject> obj_ItemReward;
    eng::Ref<eng::Button> btm_ItemReward;
    eng::Ref<eng::Image> img_ItemReward_Icon;
    eng::Ref<eng::GameObject> obj_ItemReward_Count;
    eng::Ref<eng::Text> text_ItemReward_Count;
    eng::Ref<eng::Button> btn_Option;
    eng::Ref<eng::Button> btn_ToCamp;
    eng::Ref<eng::Button> btn_SpawnerShop;
    eng::Ref<eng::Button> btn_Bestiary;
    eng::Ref<eng::Button> btn_Trade;
    eng::Ref<eng::Button> btn_ManagerBox;
    eng::Ref<eng::Button> btn_Quest;
    eng::Ref<eng::Button> btn_Inventory_Purchase;
    eng::Ref<eng::Button> btn_ItemShop;
    eng::Ref<eng::GameObject> obj_BestiaryReddot;
    eng::Ref<eng::GameObject> obj_TutorialGuide;
    eng::Ref<eng::GameObject> obj_TutorialGuide_Circle;
    eng::Ref<eng::Animator> anim_TutorialGuide;
    eng::Ref<eng::Image> img_TutorialGuide_DragItem;
    eng::Ref<HudPackageGroup> hudPackageGroup;

    ::MergeReward_Gauge* MergeReward_Gauge() const { return mergeReward_Gauge.Get(); }
    HUDMergeBottom* HudMergeBottom() const { return hudMergeBottom.Get(); }
    std::optional<float> GetPackageBottomWorldY() const;
    void RefreshPackageGroup();
    HudGoods* GetHudGoods(ConfigEnums::CurrencyID currencyID) const;
    eng::Vector3 GetRewardIconPos() const;
    eng::RectTransform* GetSpawnerShopTapRectForGuide() const;
    eng::Vector2 GetButtonScreenPositionForGuide(const eng::RectTransform* rect) const;

    void RedrawMissionInfo();
    void RedrawReward();
    void RedrawItemReward();
    void RedrawManagerBox();
    void ShowManagerKeyEff();
    void ShowManagerKeyGuideEff(bool isShow);
    void ShowMissionGuideEff(bool isShow);
    void ShowMissionCompleteEff();
    // Contract icons fly from the mission panel to the contract counter: one for -1, at most five.
    void StartMissionRewardEff(int64_t count);
    static int MissionRewardIconCount(int64_t count);
    void SetActive_InventoryBtn(bool isActive);
    bool IsInventoryBtnShown() const;
    eng::Vector3 GetManagerKeyGaugePos() const;
    eng::Vector3 GetHudGoodsIconPos(ConfigEnums::CurrencyID currency) const;

    // The tap finger (at a UI point) and the drag finger (carrying an icon).
    void ShowTutorialGuide(bool isShow, eng::Vector3 pos);
    void ShowTutorialGuideDrag(bool isShow, eng::Sprite* sprite, eng::Vector3 pos);
    bool IsTutorialGuideShown() const;
    bool IsTutorialGuideDragShown() const;
    eng::Vector3 TutorialGuidePos() const;
    eng::Sprite* TutorialGuideDragIcon() const;
    // After an event: reads the whole board again.
    void RefreshAllMergeTutorialGuides();
    // Each frame: reads the board only once an item arrived on it.
    void UpdateMergeTutorialGuides();
    void CheckStartItemShopTutorial();
    void CheckUnlockContents();
    bool IsSpawnerShopFingerSuppressed() const { return _suppressSpawnerShopHudFingerForPopup; }
    // Opens the tab page on its spawner shop; the board's finger gives way to the page's own while it shows.
    // onLoad replaces the plain opening of the spawner page; onClose runs after the guides are back.
    void OpenSpawnerShopPage(std::function<void(PageMergeTap*)> onLoad = {}, std::function<void()> onClose = {});

    void OnClick_ToCamp();
    void OnClick_Reward();
    void OnClick_ItemReward();
    void OnClick_ItemShop();
    void OnClick_Bestiary();
    void OnClick_Trade();
    void OnClick_Quest();
    void OnClick_SpawnerShop();
    void OnClick_ManagerBox();
    void OnClick_Option();
    void OnClick_InventoryPurchase();
    void OnClick_MissionInfo(int missionIdx, int missionType = 0);

    void OnCreate() override;
    void OnShowBefore() override;
    void OnHideAfter() override;
    void RefreshText() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    // Answers what the rules announce to the board's HUD, for the page's whole life.
    void ListenToRules();
    void AddMissionTimer();
    void RemoveMissionTimer();
    void OnUpdateMissionTimer();
    bool IsMergeTutorialRunning() const;
    void ApplyMergeTutorialGuides(MergeSystem& rules);

    bool _suppressSpawnerShopHudFingerForPopup = false;
    eng::CompositeDisposable disposable;
    eng::Disposable cb_MissionTimer;
    eng::CompositeDisposable rulesWatch_;
};
