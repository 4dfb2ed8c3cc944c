/*
 * Shows the quests of the current merge step, their progress pips and the spawner tied to that
 * step. RedrawItems runs before each showing and again whenever a quest row reports a clear,
 * rebuilding the view from MergeSystem and the tables. Pips and rows come from two pools that grow
 * by cloning their first element. The redraw also stores the spawner's index in _findSpawnerIdx,
 * which the info button needs in order to open its guide.
 */
#include "game/merge/screens/PopupMergeQuest.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Table.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/Item_MergeQuest.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PopupMergeGuideInfo.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

// Carries over the same references that Serialize lists; _findSpawnerIdx is not copied, as a
// redraw works it out.
PopupMergeQuest::PopupMergeQuest(const PopupMergeQuest& other)
    : UIBase(other), text_Title(other.text_Title), text_SpawnerName(other.text_SpawnerName),
      img_SpawnerIcon(other.img_SpawnerIcon), btn_Info(other.btn_Info), obj_AllClear(other.obj_AllClear),
      obj_ListItem(other.obj_ListItem), obj_Title(other.obj_Title), obj_Gauges(other.obj_Gauges),
      list_MissionGauge(other.list_MissionGauge), list_Quests(other.list_Quests) {}

void PopupMergeQuest::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("text_SpawnerName", text_SpawnerName);
    f.Field("img_SpawnerIcon", img_SpawnerIcon);
    f.Field("btn_Info", btn_Info);
    f.Field("obj_AllClear", obj_AllClear);
    f.Field("obj_ListItem", obj_ListItem);
    f.Field("obj_Title", obj_Title);
    f.Field("obj_Gauges", obj_Gauges);
    f.Field("list_MissionGauge", list_MissionGauge);
    f.Field("list_Quests", list_Quests);
}

void PopupMergeQuest::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
}

void PopupMergeQuest::OnShowBefore() {
    UIBase::OnShowBefore();
    RedrawItems();
}

// Grows the pip pool up to index i, with copies under the first pip's parent. Null means there is
// no first pip to copy, and the caller stops drawing pips.
eng::Image* PopupMergeQuest::PipAt(std::size_t i) {
    while (list_MissionGauge.size() <= i) {
        eng::Image* model = list_MissionGauge.empty() ? nullptr : list_MissionGauge.front().Get();
        if (model == nullptr) {
            return nullptr;
        }
        eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
        list_MissionGauge.emplace_back(copy->GetComponent<eng::Image>());
    }
    return list_MissionGauge[i].Get();
}

// Works like PipAt for the quest rows. Copies stay in list_Quests, so later redraws reuse them.
Item_MergeQuest* PopupMergeQuest::RowAt(std::size_t i) {
    while (list_Quests.size() <= i) {
        Item_MergeQuest* model = list_Quests.empty() ? nullptr : list_Quests.front().Get();
        if (model == nullptr) {
            return nullptr;
        }
        eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
        list_Quests.emplace_back(copy->GetComponent<Item_MergeQuest>());
    }
    return list_Quests[i].Get();
}

void PopupMergeQuest::RedrawItems() {
    GameRoot& root = Root();
    MergeSystem& rules = root.MergeSystem();
    const bool allClear = rules.IsAllClear();
    // The all-clear panel and the three quest parts are opposites, so one flag drives them and the
    // two views never overlap.
    ShopViews::SetActive(obj_AllClear.Get(), allClear);
    ShopViews::SetActive(obj_ListItem.Get(), !allClear);
    ShopViews::SetActive(obj_Title.Get(), !allClear);
    ShopViews::SetActive(obj_Gauges.Get(), !allClear);
    if (allClear) {
        return;
    }
    const int step = rules.GetMergeQuestIdx();
    std::vector<const Merge_QuestData*> rows;
    const Tables* tables = Tables::Instance();
    if (const Table<Merge_QuestData>* quests = tables != nullptr ? tables->GetTable<Merge_QuestData>() : nullptr) {
        // The loop must bind by reference: the addresses kept in rows point into the table itself
        // and are handed on to the quest cells, and a copy would be gone after its pass.
        for (const Merge_QuestData& row : quests->mDataList) {
            if (row._idx == step) {
                rows.push_back(&row);
            }
        }
    }
    const int cleared = rules.GetMergeQuestClearCount();
    // Hidden first, because the new step may have fewer quests than the one drawn before.
    for (const auto& pip : list_MissionGauge) {
        ShopViews::SetActive(pip, false);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        eng::Image* pip = PipAt(i);
        if (pip == nullptr) {
            break;
        }
        pip->gameObject()->SetActive(true);
        if (pip->transform()->ChildCount() > 0) {
            // Pips show how many quests are cleared, not which ones: with 2 of 4 cleared, the
            // first child of pips 0 and 1 is on and that of pips 2 and 3 is off.
            pip->transform()->GetChild(0)->gameObject()->SetActive(static_cast<int>(i) < cleared);
        }
    }
    for (const auto& row : list_Quests) {
        ShopViews::SetActive(row, false);
    }
    // Kept apart from the pip loop, so a missing pip model does not stop the quest rows from being
    // drawn.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Item_MergeQuest* row = RowAt(i);
        if (row == nullptr) {
            break;
        }
        row->gameObject()->SetActive(true);
        // Clearing a quest can change the count or the whole step, so the callback redraws
        // everything and not just this row.
        row->SetInfo(rows[i], eng::BindToLife(*this, [this] { CB_QuestClear(); }));
    }
    ShopViews::SetText(text_Title, MergeViews::LocFormat("str_stage_step", {step, ""}));
    if (const Table<Spawner_ShopData>* shop = tables != nullptr ? tables->GetTable<Spawner_ShopData>() : nullptr) {
        for (const Spawner_ShopData& row : shop->mDataList) {
            if (row._need_merge_quest != step) {
                continue;
            }
            // Stored before the item lookup, so the info button has its index even if the icon and
            // name cannot be found. The first shop row that requires this step wins.
            _findSpawnerIdx = row._idx;
            if (const Merge_Item_InfoData* item = MergeViews::Row<Merge_Item_InfoData>(row._idx)) {
                ShopViews::SetSprite(img_SpawnerIcon, MergeViews::MergeSprite(item->_icon));
                ShopViews::SetText(text_SpawnerName, MergeViews::Loc(item->_name));
            }
            break;
        }
    }
}

void PopupMergeQuest::CB_QuestClear() {
    RedrawItems();
}

void PopupMergeQuest::OnClick_Info() {
    GameRoot& root = Root();
    // Zero or below means no spawner has been found, so there is no guide to open.
    if (_findSpawnerIdx <= 0) {
        return;
    }
    // A local copy lets the callback capture the number instead of this popup.
    const int itemIdx = _findSpawnerIdx;
    root.UISystem().OpenUI<PopupMergeGuideInfo>([itemIdx](PopupMergeGuideInfo* popup) { popup->SetInfo(itemIdx); });
}
