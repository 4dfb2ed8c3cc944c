#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/sniper/rules/SniperPassSystem.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng

class RecycleScrollRect;

// The sniper pass: every step in a recycled list, and the buttons that offer the PREMIUM and VIP tracks while
// they are not bought. It opens near the step to look at: the one asked for, else the pass's own focus.
class PageSniperPass : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageSniperPass"};
    using Track = SniperPassSystem::E_PASS_TRACK;

    eng::Ref<RecycleScrollRect> scroll;
    eng::Ref<eng::GameObject> item_Pass;
    eng::Ref<eng::Button> btn_Primium;
    eng::Ref<eng::Button> btn_VIP;

    // Scrolls to the step now when the list is built, else when the page shows.
    void SetFocusIdx(int idx);
    int FocusIdx() const { return focusIdx; }
    // The first list line that puts step focus mid-view (never before the start).
    static int FocusLine(int focus, float viewHeight, float rowHeight);
    void OpenPurchase(Track track);
    void OnPurchase();
    void OnReward(int idx, Track track);
    void RedrawRows();

    void OnCreate() override;
    void OnShowBefore() override;
    void OnHideBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    void RedrawButtons();
    void ScrollToFocus();
    void BindRow(int index, eng::GameObject* slot);

    int focusIdx = 0;
    bool isInitScroll = false;
};
