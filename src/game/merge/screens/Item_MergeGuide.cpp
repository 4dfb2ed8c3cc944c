/*
 * Fills one cell of the chain guide from the item table and, for spawners, the spawner table.
 * SetInfo draws the icon, level and selection mark, then splits: ordinary items show their value,
 * while spawners show a recharge cost and hand over to SetRatios for the list of products. Because
 * cells can be filled again with another item, each branch also switches off the panel the other
 * one uses.
 */
#include "game/merge/screens/Item_MergeGuide.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"
#include "game/ui_common/IconTextInfo.h"

#include <algorithm>

namespace {
using ItemType = ConfigEnums::E_MERGE_ITEM_TYPE;
constexpr int kTimerSpawner = 2;

bool IsSpawner(int type) {
    return type == static_cast<int>(ItemType::SPAWN) || type == static_cast<int>(ItemType::SPAWN_ONCE);
}
} // namespace

void Item_MergeGuide::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Level", text_Level);
    f.Field("obj_Select", obj_Select);
    f.Field("obj_CostInfo", obj_CostInfo);
    f.Field("text_CostValue", text_CostValue);
    f.Field("obj_FeedInfo", obj_FeedInfo);
    f.Field("img_FeedIcon", img_FeedIcon);
    f.Field("text_FeedValue", text_FeedValue);
    f.Field("list_ItemRatios", list_ItemRatios);
}

// The index is stored before the row lookup, so ItemIdx() reports the requested item even when its
// row is missing and the widgets keep their earlier content.
void Item_MergeGuide::SetInfo(int itemIdx, int selectIdx) {
    _itemIdx = itemIdx;
    const Merge_Item_InfoData* row = MergeViews::Row<Merge_Item_InfoData>(itemIdx);
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    ShopViews::SetSprite(img_Icon, MergeViews::MergeSprite(row->_icon));
    // With selectIdx 103, an unmade 105 is drawn black, but an unmade 102 keeps its colours, since
    // only indices above the selected one are hidden.
    if (eng::Image* icon = img_Icon.Get()) {
        // Levels above the asked-for one stay a secret until the player has made them once.
        const bool secret = selectIdx < itemIdx && !root.MergeSystem().IsBestiaryData(itemIdx);
        icon->color = secret ? eng::Color::Black() : eng::Color::White();
    }
    // Jewel types show the icon of the currency they stand for; everything else shows the feed
    // icon.
    ShopViews::SetSprite(img_FeedIcon,
                         ProjectUtility::IsMergeItemJewel(row->_type)
                             ? ProjectUtility::GetCurrencyIcon(ProjectUtility::GetMergeItemCurrencyID(row->_type))
                             : ProjectUtility::GetFeedIcon());
    // The end of a chain reads Lv.MAX whatever its level number is. Other items show their level,
    // and the label is hidden at level 0 or below.
    if (row->_merge_next_idx == -1) {
        ShopViews::SetText(text_Level, "Lv.MAX");
        ShopViews::SetActive(text_Level, true);
    } else {
        ShopViews::SetText(text_Level, eng::Format("Lv.{0}", row->_level));
        ShopViews::SetActive(text_Level, row->_level > 0);
    }
    ShopViews::SetActive(obj_Select.Get(), itemIdx == selectIdx);
    // SetRatios only switches widgets on, so all of them go off first; otherwise a cell that last
    // showed a spawner would keep its products.
    for (const auto& widget : list_ItemRatios) {
        ShopViews::SetActive(widget, false);
    }
    if (!IsSpawner(row->_type)) {
        ShopViews::SetActive(obj_FeedInfo.Get(), true);
        ShopViews::SetText(text_FeedValue, eng::Format("{0}", row->_value));
        ShopViews::SetActive(obj_CostInfo.Get(), false);
    } else {
        ShopViews::SetActive(obj_FeedInfo.Get(), false);
        const Spawner_InfoData* spawner = MergeViews::Row<Spawner_InfoData>(itemIdx);
        if (spawner == nullptr) {
            return;
        }
        // A timer spawner refills by itself: there is nothing to pay.
        ShopViews::SetActive(obj_CostInfo.Get(), spawner->_spawner_type != kTimerSpawner);
        // The minus sign is part of the text: a need of 20 reads "-20". For a timer spawner the
        // text is set too, but its panel is hidden.
        ShopViews::SetText(text_CostValue, eng::Format("-{0}", spawner->_recharge_meat_need_value));
        SetRatios(itemIdx);
    }
    // Reached only when the rows the item needs were found, so a cell hidden beforehand stays
    // hidden without them.
    gameObject()->SetActive(true);
}

void Item_MergeGuide::SetRatios(int itemIdx) {
    const Spawner_InfoData* spawner = MergeViews::Row<Spawner_InfoData>(itemIdx);
    if (spawner == nullptr) {
        return;
    }
    // The two lists run in parallel: percents[k] is the chance of products[k].
    const std::vector<int>& products = spawner->_spawner_tap_creature_idx;
    const std::vector<int>& percents = spawner->_spawner_tap_creature_percent;
    // Without weights the spawner makes its products in turn: they show without a chance.
    const bool weighted = !percents.empty() && percents.front() >= 0;
    // The shortest list decides, which keeps every index below in range. Five products, four
    // weights and three widgets give 3; without weights the second list is ignored, so its being
    // empty does not bring the count to 0.
    const std::size_t count =
        std::min(weighted ? std::min(products.size(), percents.size()) : products.size(), list_ItemRatios.size());
    for (std::size_t k = 0; k < count; ++k) {
        IconTextInfo* widget = list_ItemRatios[k].Get();
        const Merge_Item_InfoData* product = MergeViews::Row<Merge_Item_InfoData>(products[k]);
        // A product without a row leaves its widget hidden; later products keep their own
        // positions and don't move up.
        if (widget == nullptr || product == nullptr) {
            continue;
        }
        widget->gameObject()->SetActive(true);
        if (weighted) {
            widget->SetInfo(MergeViews::MergeSprite(product->_icon), eng::Format("{0}%", percents[k]));
        } else {
            widget->SetIconOnly(MergeViews::MergeSprite(product->_icon));
        }
    }
}
