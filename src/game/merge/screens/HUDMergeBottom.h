/*
 * Splits the bar's data in two: public widget references, which are serialized and copied, and
 * private run-time state, which each instance builds for itself. Outside code selects an item with
 * RedrawSelectInfo, switches tabs with MoveTap and reads the state through the small getters.
 * CheckUnlockContents has to run for the locks to be drawn.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ILocalizeRefresh.h"
#include "game/merge/board/MergeItem.h"

#include <optional>
#include <string>
#include <vector>

class IconTextInfo;
class TapButton;
class UIBase;

namespace eng {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class Slider;
class Text;
} // namespace eng

// The merge HUD's bottom bar: what the selected board item is, the actions on a selected bubble, the close
// button and the five tabs, the locked ones labelled with the level that opens them.
class HUDMergeBottom : public eng::Behaviour, public ILocalizeRefresh {
public:
    // The values double as indices into list_TapButtons, so reordering either one means reordering
    // the other. NONE is -1 so that it matches no button.
    enum class E_MERGE_TAP : int { NONE = -1, BESTIARY = 0, QUEST = 1, SPAWNER_SHOP = 2, TRADE = 3, SHOP = 4 };

    static constexpr float SELECT_TEXT_WIDTH_WIDE = 340.f;
    static constexpr int SORT_DEFAULT = 100;
    // Added to the sorting order of the opened tab screen, not to SORT_DEFAULT.
    static constexpr int SORT_OFFSET_OVER_TAP = 50;
    static constexpr float SORT_RESTORE_DELAY = 0.15f;

    HUDMergeBottom() = default;
    HUDMergeBottom(const HUDMergeBottom& other);

    std::vector<eng::Ref<TapButton>> list_TapButtons;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::GameObject> obj_BestiaryReddot;
    eng::Ref<eng::GameObject> obj_SelectInfo;
    eng::Ref<eng::Button> btn_SelectInfo;
    eng::Ref<eng::Text> text_Select_Level;
    eng::Ref<eng::Text> text_Select_Name;
    eng::Ref<eng::GameObject> obj_Select_Icons;
    eng::Ref<eng::GameObject> obj_Select_Time;
    eng::Ref<eng::GameObject> obj_Select_InfoIcon;
    eng::Ref<eng::Slider> slider_Select_Time;
    eng::Ref<eng::Text> text_Select_TimeValue;
    // May hold fewer widgets than there are icons; the surplus icons are not shown.
    std::vector<eng::Ref<IconTextInfo>> list_Select_IconInfos;
    eng::Ref<eng::GameObject> obj_BubbleInfo;
    eng::Ref<eng::Button> btn_Bubble_NeedleItem;
    eng::Ref<eng::Button> btn_Bubble_GemBuy;
    eng::Ref<eng::Button> btn_Bubble_Ads;
    eng::Ref<eng::Text> text_BubbleGem_Price;

    void RedrawSelectInfo(MergeItem* selectItem);
    MergeItem* SelectedInfo() const { return _selectItem.Get(); }
    void CheckUnlockContents();
    void RedrawBestiaryReddot();
    eng::RectTransform* GetTapRect(E_MERGE_TAP tap) const;
    // Takes the same path as a click, including the lock check, so a locked tab stays closed.
    void MoveTap(E_MERGE_TAP tap) { OnClick_Toggle(static_cast<int>(tap)); }
    void OnClick_Toggle(int id);
    void OnClick_Close();
    void OnClick_SelectInfo();
    void OnClick_BubbleNeedle();
    void OnClick_BubbleGem();
    void OnClick_BubbleAds();
    E_MERGE_TAP CurTap() const { return curTap; }
    bool IsTapLocked(E_MERGE_TAP tap) const;
    // The bar lifted over an opened tab screen, and back.
    void RaiseOverTapUI(UIBase* tapUI);
    void RestoreOrder();
    int SortingOrder() const;

    void RefreshText() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OpenTapScreen(E_MERGE_TAP tap);
    void RedrawBubbleInfo(int itemLevel);
    void RedrawSelectSpawnerTimer();
    void RedrawToggle();
    void SetTapLock(E_MERGE_TAP tap, bool isOpen);
    void RestoreOrderDelayed();
    void OnClosePopup();
    void SetSelectTextWidth(bool isDefault);
    bool IsBubble(const MergeItem* item) const;

    // Set after the old popups are closed and reset to NONE by each way of closing a tab.
    E_MERGE_TAP curTap = E_MERGE_TAP::NONE;
    float timer = 0.f;
    // True while the selected item is a spawner with a countdown; Update refreshes the time just
    // in that case.
    bool isSpawnerTimer = false;
    eng::Ref<MergeItem> _selectItem;
    // Widths read in Awake, restored when something stands beside the labels.
    float defaultSelectLevelWidth = 0.f;
    float defaultSelectNameWidth = 0.f;
    eng::Ref<eng::Canvas> canvas;
    // Bumped to cancel a pending delayed restore.
    int restoreOrderTween = 0;
    // Holds the merge level subscription while the bestiary tab is locked.
    eng::CompositeDisposable disposable;
};
