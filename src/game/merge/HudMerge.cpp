/*
 * Connects the merge HUD's buttons to the merge rules and the board, and supplies the points that
 * effects fly to or from. Creation binds the clicks, and showing the HUD refreshes both reward
 * buttons from MergeSystem. The tutorial guides are kept as plain state for the header's getters
 * to report.
 */
#include "game/merge/HudMerge.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/merge/MergeReward_Gauge.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"

eng::Vector3 MergeReward_Gauge::GetGaugeIconPos() const {
    return transform()->Position();
}

// The header's copy constructor lists these same five references, so a new serialized reference
// has to be added there too.
void HudMerge::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Back", btn_Back);
    f.Field("btn_Reward", btn_Reward);
    f.Field("btn_ItemReward", btn_ItemReward);
    f.Field("mergeRewardGauge", mergeRewardGauge);
    f.Field("img_ManagerKey_Gauge", img_ManagerKey_Gauge);
}

void HudMerge::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* back = btn_Back.Get()) {
        // The lambda captures this, so the listener is tied to the HUD's life through BindToLife.
        back->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Back(); }));
    }
    if (eng::Button* reward = btn_Reward.Get()) {
        reward->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Reward(); }));
    }
    if (eng::Button* reward = btn_ItemReward.Get()) {
        reward->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_ItemReward(); }));
    }
}

void HudMerge::OnShowBefore() {
    UIBase::OnShowBefore();
    RedrawReward();
    RedrawItemReward();
}

void HudMerge::OnClick_Back() {
    GameRoot* root = GameRoot::Instance();
    // Leaving is accepted only in merge mode and while the HUD is open and not already hiding, so
    // a second tap during the hide does nothing.
    if (root != nullptr && root->MergeSystem().IsMergeMode.Value() && IsOpen() && !IsHiding()) {
        root->MergeSystem().SetMergeMode(false, true, false);
    }
}

void HudMerge::OnClick_Reward() {
    GameRoot* root = GameRoot::Instance();
    // Level rewards go through the board, which may be null, whereas item rewards go straight to
    // MergeSystem.
    if (MergeManager* board = root != nullptr ? root->MergeSystem().GetMergeManager() : nullptr) {
        board->OnClick_Rewards();
    }
}

void HudMerge::OnClick_ItemReward() {
    if (GameRoot* root = GameRoot::Instance()) {
        root->MergeSystem().OnClick_ItemRewards();
    }
}

void HudMerge::RedrawReward() {
    GameRoot* root = GameRoot::Instance();
    if (eng::Button* reward = btn_Reward.Get(); reward != nullptr && root != nullptr) {
        // An index of -1 means no reward is waiting; 0 counts as a reward and shows the button.
        reward->gameObject()->SetActive(root->MergeSystem().GetRewardIdx() != -1);
    }
}

void HudMerge::RedrawItemReward() {
    GameRoot* root = GameRoot::Instance();
    if (eng::Button* reward = btn_ItemReward.Get(); reward != nullptr && root != nullptr) {
        reward->gameObject()->SetActive(root->MergeSystem().GetRewardItemIdx() != -1);
    }
}

eng::Vector3 HudMerge::GetRewardIconPos() const {
    const eng::Button* reward = btn_Reward.Get();
    // Without the button the HUD's own position stands in, so callers get a usable point either
    // way.
    return reward != nullptr ? reward->transform()->Position() : transform()->Position();
}

eng::Vector3 HudMerge::GetManagerKeyGaugePos() const {
    const eng::Transform* gauge = img_ManagerKey_Gauge.Get();
    return gauge != nullptr ? gauge->Position() : transform()->Position();
}

eng::Vector3 HudMerge::GetHudGoodsIconPos(ConfigEnums::CurrencyID /*currency*/) const {
    // The goods counters come with the merge screens; until then the icons fly to the gauge.
    const MergeReward_Gauge* gauge = mergeRewardGauge.Get();
    return gauge != nullptr ? gauge->GetGaugeIconPos() : transform()->Position();
}

// The tap and drag guides exclude each other: either call clears the other one, even when it is
// passed false. The last position survives hiding, so TutorialGuidePos means something only while
// a guide is shown.
void HudMerge::ShowTutorialGuide(bool isShow, eng::Vector3 uiPos) {
    tapGuideShown_ = isShow;
    dragGuideShown_ = false;
    dragIcon_ = nullptr;
    if (isShow) {
        guidePos_ = uiPos;
    }
}

void HudMerge::ShowTutorialGuideDrag(bool isShow, eng::Sprite* icon, eng::Vector3 uiPos) {
    dragGuideShown_ = isShow;
    tapGuideShown_ = false;
    dragIcon_ = isShow ? icon : nullptr;
    if (isShow) {
        guidePos_ = uiPos;
    }
}
