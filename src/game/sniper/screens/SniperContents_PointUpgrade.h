#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ILocalizeRefresh.h"

#include <map>

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace eng

class Item_SniperUpgrade;
class RecycleScrollRect;

// The lobby's upgrade tab: the long ladder of stat nodes (a recycling list climbing upward, the nodes not yet
// bought under a dim backdrop) and the bottom panel with the next node's gain and its point or gem button.
// It keeps no game state: every purchase goes through SniperSystem.
class SniperContents_PointUpgrade : public eng::Behaviour, public ILocalizeRefresh {
public:
    static constexpr float kFocusTweenSeconds = 0.3f;

    SniperContents_PointUpgrade() = default;
    SniperContents_PointUpgrade(const SniperContents_PointUpgrade& other);
    ~SniperContents_PointUpgrade() override;

    eng::Ref<RecycleScrollRect> scroll;
    eng::Ref<eng::GameObject> item_SniperUpgrade;
    eng::Ref<eng::RectTransform> rect_Dim_BG;
    eng::Ref<eng::GameObject> obj_BottomUpInfo;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Value_Before;
    eng::Ref<eng::Text> text_Value_After;
    eng::Ref<eng::Image> img_Value_ArrowIcon;
    eng::Ref<eng::Button> btn_Upgrade;
    eng::Ref<eng::Button> btn_Upgrade_Gem;
    eng::Ref<eng::Text> text_Cost;
    eng::Ref<eng::Text> text_Cost_Gem;

    // The ladder, the backdrop, the bottom panel and the currency subscriptions, in this order.
    void SetInfo();
    void RedrawBottom();
    void RedrawDim();
    void OnClick_Upgrade();
    void OnClick_UpgradeGem();
    void RefreshText() override { SetInfo(); }

    // The first list line to show so the next node sits mid-view (never before the first line).
    static int FocusIndex(int nextIdx, float viewHeight, float slotHeight);
    // The node a list slot shows; 0 for an unknown slot.
    int NodeOfSlot(const eng::GameObject* slot) const;

    void Awake() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void SetList();
    void BindSlot(int index, eng::GameObject* slot);
    void SortSlots();
    void SetFocus(bool tween);
    void Subscribe();
    void AfterUpgrade();

    std::map<const eng::GameObject*, int> dic_SlotNodeIdx;
    eng::CompositeDisposable compositeDisposable;
    bool isInitScroll = false;
    bool registeredRefresh = false;
};
