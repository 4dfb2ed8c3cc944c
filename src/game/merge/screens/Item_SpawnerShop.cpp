/*
 * Fills the rows of the spawner shop and carries out what their buttons do. FillList walks the
 * shop table, clones the first cell until there is one per row and passes each row to SetInfo,
 * which keeps the row's key and the buy callback and draws the lock, quest or buy state. Info and
 * buy clicks look the data up again through that key, so they do nothing until SetInfo has run. A
 * purchase charges the price, grants the item, records tutorial steps, runs the callback and logs
 * last. PlaceGuide later searches the same cells by key to put the tutorial's guide on one.
 */
#include "game/merge/screens/Item_SpawnerShop.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Format.h"
#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigRecordKeys.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/Table.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HUDMergeBottom.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/merge/screens/PopupMergeGuideInfo.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>
#include <string>

namespace {

using RK = ConfigEnums::RecordKeys;
// These three values serve only the name choice in CurrencyName; the cost check and the charge use
// the row's own type and index.
constexpr int kCurrencyCost = 1;
constexpr int kEmerald = 7;
constexpr int kRuby = 8;

// The frame around a preview icon: the icon's parent, which shows or hides with it.
void ShowPreview(const eng::Ref<eng::Image>& icon, eng::Sprite* sprite) {
    eng::Image* image = icon.Get();
    if (image == nullptr) {
        return;
    }
    // An icon without a parent is toggled itself, so the preview still hides when there is no
    // frame around it.
    eng::Transform* frame = image->transform()->Parent();
    eng::GameObject* target = frame != nullptr ? frame->gameObject() : image->gameObject();
    target->SetActive(sprite != nullptr);
    // With no sprite the old one stays on the image, which is hidden by now.
    if (sprite != nullptr) {
        image->SetSprite(sprite);
    }
}

// Picks the currency name that is logged with a purchase. The index counts only together with the
// type: type 1 with index 8 gives "ruby" and type 1 with index 7 gives "emerald". Anything else,
// also index 8 under another type, falls through to "gem".
std::string CurrencyName(const Spawner_ShopData& row) {
    if (row._need_currency_type == kCurrencyCost && row._need_currency_idx == kRuby) {
        return "ruby";
    }
    if (row._need_currency_type == kCurrencyCost && row._need_currency_idx == kEmerald) {
        return "emerald";
    }
    return "gem";
}

} // namespace

// Copies the references but not the row state: _shopIdx stays 0 and cb_Buy empty, so the info and
// buy clicks of a copy return early until SetInfo is called on it.
Item_SpawnerShop::Item_SpawnerShop(const Item_SpawnerShop& other)
    : eng::Behaviour(other), img_Icon(other.img_Icon), text_Name(other.text_Name), btn_Info(other.btn_Info),
      btn_Buy(other.btn_Buy), img_BuyPriceIcon(other.img_BuyPriceIcon), text_BuyPrice(other.text_BuyPrice),
      obj_Active(other.obj_Active), img_MergeItem_1(other.img_MergeItem_1), img_MergeItem_2(other.img_MergeItem_2),
      obj_Quest(other.obj_Quest), btn_QuestMove(other.btn_QuestMove), text_Quest(other.text_Quest),
      list_QuestGauge(other.list_QuestGauge), obj_Lock(other.obj_Lock) {}

void Item_SpawnerShop::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Name", text_Name);
    f.Field("btn_Info", btn_Info);
    f.Field("btn_Buy", btn_Buy);
    f.Field("img_BuyPriceIcon", img_BuyPriceIcon);
    f.Field("text_BuyPrice", text_BuyPrice);
    f.Field("obj_Active", obj_Active);
    f.Field("img_MergeItem_1", img_MergeItem_1);
    f.Field("img_MergeItem_2", img_MergeItem_2);
    f.Field("obj_Quest", obj_Quest);
    f.Field("btn_QuestMove", btn_QuestMove);
    f.Field("text_Quest", text_Quest);
    f.Field("list_QuestGauge", list_QuestGauge);
    f.Field("obj_Lock", obj_Lock);
}

void Item_SpawnerShop::Awake() {
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
    ShopViews::Bind(btn_QuestMove, *this, [this] { OnClick_QuestMove(); });
    ShopViews::Bind(btn_Buy, *this, [this] { OnClick_Buy(); });
}

const Spawner_ShopData* Item_SpawnerShop::ShopInfo() const {
    GameRoot& root = Root();
    // Valid keys start at 1; 0 means no row is set and skips the lookup.
    return _shopIdx > 0 ? root.MergeSystem().GetSpawnerShopDataByTableIdx(_shopIdx) : nullptr;
}

const Merge_Item_InfoData* Item_SpawnerShop::ItemInfo() const {
    // The same key finds both the shop row and the item row, so one stored number is enough for
    // the two lookups.
    return _shopIdx > 0 ? MergeViews::Row<Merge_Item_InfoData>(_shopIdx) : nullptr;
}

void Item_SpawnerShop::SetInfo(const Spawner_ShopData* shopInfo, std::function<void()> buyCB) {
    // Key and callback are stored before the check below, because ItemInfo() reads the new key. A
    // null shopInfo therefore resets the row to key 0, while its visuals stay as they were.
    _shopIdx = shopInfo != nullptr ? shopInfo->_idx : 0;
    cb_Buy = std::move(buyCB);
    GameRoot& root = Root();
    const Merge_Item_InfoData* item = ItemInfo();
    if (shopInfo == nullptr || item == nullptr) {
        return;
    }
    MergeSystem& rules = root.MergeSystem();
    ShopViews::SetSprite(img_Icon, MergeViews::MergeItemIcon(item->_index));
    ShopViews::SetText(text_Name, ProjectUtility::GetLocal(item->_name));
    const int quest = rules.GetMergeQuestIdx();
    const int need = shopInfo->_need_merge_quest;
    // Exactly one of the three states shows. With need 5, quest step 4 shows the lock, step 5 the
    // quest progress, and step 6 the active part with the buy button.
    ShopViews::SetActive(obj_Lock.Get(), quest < need);
    ShopViews::SetActive(obj_Quest.Get(), quest == need);
    ShopViews::SetActive(obj_Active.Get(), quest > need);
    ShopViews::SetActive(btn_Buy, quest > need);
    if (quest == need) {
        RedrawQuest();
    }
    ShopViews::SetText(text_BuyPrice, std::to_string(shopInfo->_need_currency_value));
    ShopViews::SetSprite(img_BuyPriceIcon,
                         ProjectUtility::GetRewardIcon(shopInfo->_need_currency_type, shopInfo->_need_currency_idx));
    // The button reflects the balance at the time of this call; OnClick_Buy checks the cost again,
    // since the balance can change while the row is on screen.
    ShopViews::SetInteractable(btn_Buy,
                               ProjectUtility::CheckCost(shopInfo->_need_currency_type, shopInfo->_need_currency_idx,
                                                         eng::BigInteger(shopInfo->_need_currency_value)));
    const int top = rules.GetMaxLevelSpawnerMergeItemIdx(shopInfo->_idx);
    std::vector<eng::Sprite*> products;
    // With no index above 0 the list stays empty and both previews hide; a single product shows
    // the first preview only.
    if (top > 0) {
        products = ProjectUtility::GetSpawnerTapCreatureIcons(top);
    }
    ShowPreview(img_MergeItem_1, !products.empty() ? products[0] : nullptr);
    ShowPreview(img_MergeItem_2, products.size() >= 2 ? products[1] : nullptr);
}

// Writes the quest count as text and as a row of pips, one per required step. With clear 2 and max
// 5, five pips show and the first child is on for pips 0 and 1 only. Missing pips are cloned from
// the first one and stay in the list for later calls.
void Item_SpawnerShop::RedrawQuest() {
    GameRoot& root = Root();
    const int clear = root.MergeSystem().GetMergeQuestClearCount();
    const int max = root.MergeSystem().GetMergeQuestMaxCount();
    ShopViews::SetText(text_Quest, eng::Format("{0}/{1}", clear, max));
    // All pips go off first, so those beyond a smaller max than last time stay hidden.
    for (const eng::Ref<eng::Image>& pip : list_QuestGauge) {
        ShopViews::SetActive(pip, false);
    }
    for (int i = 0; i < max; ++i) {
        while (static_cast<int>(list_QuestGauge.size()) <= i) {
            eng::Image* model = list_QuestGauge.empty() ? nullptr : list_QuestGauge.front().Get();
            // The first pip is the template. Without it no further pip can be made, and only the
            // text, set above, is up to date.
            if (model == nullptr) {
                return;
            }
            eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
            list_QuestGauge.emplace_back(copy->GetComponent<eng::Image>());
        }
        eng::Image* pip = list_QuestGauge[static_cast<std::size_t>(i)].Get();
        if (pip == nullptr) {
            continue;
        }
        pip->gameObject()->SetActive(true);
        // The first child marks a cleared step; a pip without children still adds to the length of
        // the row.
        if (pip->transform()->ChildCount() > 0) {
            pip->transform()->GetChild(0)->gameObject()->SetActive(i < clear);
        }
    }
}

// Null when the button is not set or its transform is not a RectTransform; PlaceGuide gives up in
// that case.
eng::RectTransform* Item_SpawnerShop::BuyButtonRect() const {
    return btn_Buy.Get() != nullptr ? dynamic_cast<eng::RectTransform*>(btn_Buy->transform()) : nullptr;
}

bool Item_SpawnerShop::MatchesShopTableIdx(int tableIdx) const {
    // The lookup makes a key whose row is no longer in the table match nothing, even when the
    // numbers are equal.
    return _shopIdx > 0 && ShopInfo() != nullptr && _shopIdx == tableIdx;
}

void Item_SpawnerShop::OnClick_Info() {
    GameRoot& root = Root();
    const Merge_Item_InfoData* item = ItemInfo();
    if (item == nullptr) {
        return;
    }
    // Captured by value, so the popup's setup depends on neither the table row nor this cell.
    const int itemIdx = item->_index;
    root.UISystem().OpenUI<PopupMergeGuideInfo>([itemIdx](PopupMergeGuideInfo* popup) { popup->SetInfo(itemIdx); });
}

void Item_SpawnerShop::OnClick_QuestMove() {
    GameRoot& root = Root();
    UISystem& ui = root.UISystem();
    HudMerge* hud = ui.GetUI<HudMerge>();
    // With the HUD open its bottom bar switches to the quest tab and the merge page is not closed
    // from here; closing it is the fallback when that bar cannot be reached.
    if (hud != nullptr && hud->IsOpen() && hud->HudMergeBottom() != nullptr) {
        hud->HudMergeBottom()->MoveTap(HUDMergeBottom::E_MERGE_TAP::QUEST);
        return;
    }
    ui.CloseUI<PageMergeTap>();
}

void Item_SpawnerShop::OnClick_Buy() {
    GameRoot& root = Root();
    const Spawner_ShopData* shop = ShopInfo();
    const Merge_Item_InfoData* item = ItemInfo();
    if (shop == nullptr || item == nullptr) {
        return;
    }
    MergeSystem& rules = root.MergeSystem();
    // The same rule as in SetInfo, tested against the current step: on the needed step itself the
    // row still shows its quest, so equality refuses the purchase too.
    if (rules.GetMergeQuestIdx() <= shop->_need_merge_quest) {
        return;
    }
    const eng::BigInteger price(shop->_need_currency_value);
    if (!ProjectUtility::CheckCost(shop->_need_currency_type, shop->_need_currency_idx, price)) {
        ShopViews::Toast(ProjectUtility::GetToastCostText(shop->_need_currency_idx));
        return;
    }
    UserDataSystem& user = root.UserData();
    // The price goes in as a negative reward, which is why the cost check has to come first.
    user.SetReward(static_cast<ConfigEnums::RewardType>(shop->_need_currency_type), shop->_need_currency_idx, -price,
                   true);
    // Everything the rest of the method needs from the two table rows is copied here; shop and
    // item are not read after these four lines.
    const int itemIdx = item->_index;
    const int shopIdx = shop->_idx;
    const int spent = shop->_need_currency_value;
    const std::string currency = CurrencyName(*shop);
    rules.AddRewardIdx(itemIdx);
    // Each tutorial record is set only when its earlier merge step is already recorded as 1 or
    // more, so buying the row before that step leaves the record untouched.
    if (shopIdx == MergeSystem::SpawnerShopTutorialEmeraldTableIdx &&
        user.GetRecordValue(RK::Tutorial_MergeLv3_EmeraldMergedToHud) >= 1) {
        user.SetRecordValue(RK::Tutorial_MergeLv3_SpawnerShopIdx1Bought, 1);
    }
    if (shopIdx == MergeSystem::SpawnerShopTutorialRubyTableIdx &&
        user.GetRecordValue(RK::Tutorial_Merge_RubyMergedToHud) >= 1) {
        user.SetRecordValue(RK::Tutorial_Merge_SpawnerShopIdx10Bought, 1);
    }
    UISystem& ui = root.UISystem();
    // Comes after the record writes above, so that the refreshed guides can take them into
    // account.
    if (HudMerge* hud = ui.GetUI<HudMerge>(); hud != nullptr && hud->IsOpen()) {
        hud->RefreshAllMergeTutorialGuides();
    }
    if (PageMergeTap* page = ui.GetUI<PageMergeTap>(); page != nullptr && page->IsOpen()) {
        // Sent with false after any purchase while the page is open, not just after that of the
        // emerald row.
        page->SetSpawnerShopTutorialGuide(false, MergeSystem::SpawnerShopTutorialEmeraldTableIdx);
    }
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("merge_reward_get");
    }
    // The callback may close this row's page: what follows uses only copies.
    if (cb_Buy) {
        // Runs from a local copy, so the function being executed stays alive even if this row is
        // destroyed or SetInfo replaces cb_Buy during the call.
        std::function<void()> done = cb_Buy;
        done();
    }
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam();
    args.emplace_back("lv", root.MergeSystem().GetMergeLevel());
    args.emplace_back("idx", itemIdx);
    args.emplace_back("currency_type", currency);
    args.emplace_back("currency_spent", spent);
    args.emplace_back("type", "merge_currency");
    VsAnalyticsProp::AllEvent("m_merge_buy_item", args);
}

void Item_SpawnerShop::FillList(std::vector<eng::Ref<Item_SpawnerShop>>& cells, eng::Transform* parent,
                                eng::RectTransform* layout, const std::function<void()>& buyCB) {
    const Tables* tables = Tables::Instance();
    const Table<Spawner_ShopData>* shop = tables != nullptr ? tables->GetTable<Spawner_ShopData>() : nullptr;
    std::size_t shown = 0;
    if (shop != nullptr) {
        for (const Spawner_ShopData& row : shop->mDataList) {
            if (row._idx <= 0) {
                continue;
            }
            while (cells.size() <= shown) {
                // The first cell is the template. With an empty list or a null first cell the fill
                // stops at the first valid row and draws nothing.
                Item_SpawnerShop* model = cells.empty() ? nullptr : cells.front().Get();
                if (model == nullptr) {
                    break;
                }
                eng::Transform* under = parent != nullptr ? parent : model->transform()->Parent();
                eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), under);
                cells.emplace_back(copy->GetComponent<Item_SpawnerShop>());
            }
            // `shown` moves on only after a cell is filled, so skipped table rows leave no gap.
            // With three valid rows and five cells, cells 0 to 2 are filled and cells 3 and 4 are
            // hidden below.
            Item_SpawnerShop* cell = shown < cells.size() ? cells[shown].Get() : nullptr;
            if (cell == nullptr) {
                break;
            }
            cell->gameObject()->SetActive(true);
            cell->SetInfo(&row, buyCB);
            ++shown;
        }
    }
    // Rows the table no longer has stay hidden.
    for (std::size_t i = shown; i < cells.size(); ++i) {
        ShopViews::SetActive(cells[i].Get(), false);
    }
    if (layout != nullptr) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);
    }
}

bool Item_SpawnerShop::PlaceGuide(eng::GameObject& guide, const std::vector<eng::Ref<Item_SpawnerShop>>& cells,
                                  int tableIdx) {
    for (const eng::Ref<Item_SpawnerShop>& cell : cells) {
        // A cell hidden by FillList keeps its old key, so without the activeSelf test the guide
        // could land on a row that is not shown.
        if (cell.Get() == nullptr || !cell->gameObject()->activeSelf() || !cell->MatchesShopTableIdx(tableIdx)) {
            continue;
        }
        eng::RectTransform* target = cell->BuyButtonRect();
        if (target == nullptr) {
            return false;
        }
        // Once the guide is under the button, the middle anchors, pivot and zero offset put centre
        // on centre; the unit scale and identity rotation replace whatever the guide had under its
        // former parent.
        guide.transform()->SetParent(target, false);
        if (auto* rect = dynamic_cast<eng::RectTransform*>(guide.transform())) {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition({0.f, 0.f});
        }
        guide.transform()->SetLocalScale({1.f, 1.f, 1.f});
        guide.transform()->SetLocalRotation(eng::Quaternion::Identity());
        guide.SetActive(true);
        return true;
    }
    // On failure the guide is not touched: it keeps its parent and stays as visible as it was.
    return false;
}
