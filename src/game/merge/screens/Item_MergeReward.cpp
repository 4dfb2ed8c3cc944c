/*
 * Shows a reward icon with a check mark, driven either by the player's merge experience or by a
 * fixed flag. SetData subscribes to the experience value, and SetForceInfo drops that subscription
 * and sets the mark directly. The mark's active state is the only record of the result, and
 * IsChecked reads it back.
 */
#include "game/merge/screens/Item_MergeReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/MergeData.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/rules/MergeLookups.h"
#include "game/merge/screens/MergeViews.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/ShopViews.h"

void Item_MergeReward::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("obj_Check", obj_Check);
}

// Ends the experience subscription together with the object, so no further change is delivered on
// its behalf.
void Item_MergeReward::OnDestroy() {
    disposable.Dispose();
    eng::Behaviour::OnDestroy();
}

bool Item_MergeReward::IsChecked() const {
    const eng::GameObject* check = obj_Check.Get();
    return check != nullptr && check->activeSelf();
}

void Item_MergeReward::SetData(int needExp, int rewardType, int rewardIdx) {
    // Either value at -1 means there is no reward to show, and the image of unlock row 1 takes its
    // place.
    if (rewardType == -1 || rewardIdx == -1) {
        ShopViews::SetActive(obj_Check.Get(), false);
        const Merge_Unlock_InfoData* unlock = MergeViews::Row<Merge_Unlock_InfoData>(1);
        ShopViews::SetSprite(img_Icon, unlock != nullptr ? MergeViews::MergeSprite(unlock->_image) : nullptr);
        return;
    }
    _needExp = needExp;
    ShopViews::SetSprite(img_Icon, ProjectUtility::GetRewardIcon(rewardType, rewardIdx));
    gameObject()->SetActive(true);
    // Drops the subscription of an earlier call; otherwise two thresholds would switch the same
    // mark.
    disposable.Clear();
    MergeData* merge = merge_rules::CurMerge();
    if (merge == nullptr) {
        return;
    }
    // The callback holds its own reference and threshold instead of this object. With a need of
    // 100, an experience of 99 hides the mark and 100 shows it.
    eng::Ref<eng::GameObject> check = obj_Check;
    const int need = _needExp;
    disposable.Add(
        merge->Exp.Subscribe([check, need](const int& exp) { ShopViews::SetActive(check.Get(), exp >= need); }));
}

void Item_MergeReward::SetForceInfo(int rewardType, int rewardIdx, bool isCheck) {
    // Without this, the next change in experience would overwrite the forced mark.
    disposable.Clear();
    ShopViews::SetActive(obj_Check.Get(), isCheck);
    ShopViews::SetSprite(img_Icon, ProjectUtility::GetRewardIcon(rewardType, rewardIdx));
    gameObject()->SetActive(true);
}
