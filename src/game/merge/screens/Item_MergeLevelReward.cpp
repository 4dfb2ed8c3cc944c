/*
 * Fills a reward row from one of two tables, chosen by reward type, then localises the texts and
 * shows the row. The look-up comes first and the drawing last, so a failed look-up hides the
 * object without touching its texts or icon.
 */
#include "game/merge/screens/Item_MergeLevelReward.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/screens/MergeViews.h"
#include "game/shop/screens/ShopViews.h"

#include <string>

void Item_MergeLevelReward::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("text_Name", text_Name);
    f.Field("text_Desc", text_Desc);
    f.Field("img_Icon", img_Icon);
}

void Item_MergeLevelReward::SetInfo(int rewardType, int rewardIdx) {
    std::string name;
    std::string descKey;
    std::string icon;
    if (rewardType == kMergeUnlockReward) {
        const Merge_Unlock_InfoData* row = MergeViews::Row<Merge_Unlock_InfoData>(rewardIdx);
        if (row == nullptr) {
            gameObject()->SetActive(false);
            return;
        }
        name = row->_name;
        descKey = row->_desc;
        icon = row->_image;
    } else if (rewardType == kMergeItemReward) {
        const Merge_Item_InfoData* row = MergeViews::Row<Merge_Item_InfoData>(rewardIdx);
        if (row == nullptr) {
            gameObject()->SetActive(false);
            return;
        }
        name = row->_name;
        // Items of type ITEM have their key built from the index, so rewardIdx 12 gives
        // "str_merge_item_short_desc_12"; other types carry the key in their row.
        descKey = row->_type == static_cast<int>(ConfigEnums::E_MERGE_ITEM_TYPE::ITEM)
                      ? eng::Format("str_merge_item_short_desc_{0}", rewardIdx)
                      : row->_desc;
        icon = row->_icon;
    } else {
        gameObject()->SetActive(false);
        return;
    }
    ShopViews::SetText(text_Name, MergeViews::Loc(name));
    ShopViews::SetText(text_Desc, MergeViews::Loc(descKey));
    ShopViews::SetSprite(img_Icon, MergeViews::MergeSprite(icon));
    // An earlier call may have hidden this object, so a successful one has to switch it back on.
    gameObject()->SetActive(true);
}
