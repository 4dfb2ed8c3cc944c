/*
 * Fills one reward cell from a type, an index and an amount, and runs its tooltip. SetInfo stores
 * the type and index, clears the frames and then sets icon, texts and frame by type. The tooltip
 * methods read the stored pair later, so SetInfo has to run before them. A tap opens the manager
 * popup for managers and toggles the tooltip for other rewards. The article with the open tooltip
 * sits in one slot kept by the engine, which ToggleTooltip and OnDisable keep up to date.
 */
#include "game/shop/screens/ItemArticle.h"

#include "engine/base/Format.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"
#include "game/sniper/rules/SniperSystem.h"

namespace {

using RT = ConfigEnums::RewardType;

// The one open tooltip of the running game, kept with the engine so every article of a game shares it.
struct OpenArticleTooltip : eng::EngineService {
    eng::Ref<ItemArticle> article;
};

// Returns the slot itself so that callers can both read and replace the open article. It is null
// when the engine gives no service; callers then still handle their own tooltip but cannot close
// another article's.
eng::Ref<ItemArticle>* OpenSlot() {
    OpenArticleTooltip* slot = eng::Engine::CurrentService<OpenArticleTooltip>();
    return slot != nullptr ? &slot->article : nullptr;
}

// Turns a missing Tables instance or a missing table into null, so callers need a single test
// before they use the row.
template <class T>
const T* RowOf(int key) {
    const Tables* tables = Tables::Instance();
    const Table<T>* table = tables != nullptr ? tables->GetTable<T>() : nullptr;
    return table != nullptr ? table->GetData(key) : nullptr;
}

} // namespace

// Copies the view references but leaves _rewardType and _rewardIdx at 0, so a copied cell needs
// its own SetInfo. A new reference field has to be added both here and in Serialize.
ItemArticle::ItemArticle(const ItemArticle& other)
    : eng::Behaviour(other), img_BG(other.img_BG), img_BG_Weapon(other.img_BG_Weapon),
      img_BG_MergeItem(other.img_BG_MergeItem), img_BG_LegendManager(other.img_BG_LegendManager),
      img_Icon(other.img_Icon), text_Value(other.text_Value), text_Name(other.text_Name),
      btn_Tooltip(other.btn_Tooltip), obj_TooltipIcon(other.obj_TooltipIcon), btn_Info_Legend(other.btn_Info_Legend),
      obj_Tooltip(other.obj_Tooltip), text_Tooltip(other.text_Tooltip), obj_BonusReward(other.obj_BonusReward),
      text_BonusRewardValue(other.text_BonusRewardValue), obj_Reddot(other.obj_Reddot),
      obj_Frame_Weapon(other.obj_Frame_Weapon), obj_Frame_MergeItem(other.obj_Frame_MergeItem),
      obj_Frame_Legend(other.obj_Frame_Legend) {}

void ItemArticle::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_BG", img_BG);
    f.Field("img_BG_Weapon", img_BG_Weapon);
    f.Field("img_BG_MergeItem", img_BG_MergeItem);
    f.Field("img_BG_LegendManager", img_BG_LegendManager);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Value", text_Value);
    f.Field("text_Name", text_Name);
    f.Field("btn_Tooltip", btn_Tooltip);
    f.Field("obj_TooltipIcon", obj_TooltipIcon);
    f.Field("btn_Info_Legend", btn_Info_Legend);
    f.Field("obj_Tooltip", obj_Tooltip);
    f.Field("text_Tooltip", text_Tooltip);
    f.Field("obj_BonusReward", obj_BonusReward);
    f.Field("text_BonusRewardValue", text_BonusRewardValue);
    f.Field("obj_Reddot", obj_Reddot);
    f.Field("obj_Frame_Weapon", obj_Frame_Weapon);
    f.Field("obj_Frame_MergeItem", obj_Frame_MergeItem);
    f.Field("obj_Frame_Legend", obj_Frame_Legend);
}

void ItemArticle::Awake() {
    ShopViews::Bind(btn_Tooltip, *this, [this] { OnClick_Tooltip(); });
    ShopViews::Bind(btn_Info_Legend, *this, [this] { OnClick_Tooltip(); });
}

// Empties the slot only when it names this article, so disabling one cell does not close a tooltip
// opened on another. Closing it here also keeps it from reappearing when the cell is enabled
// again.
void ItemArticle::OnDisable() {
    eng::Ref<ItemArticle>* open = OpenSlot();
    if (open != nullptr && open->Get() == this) {
        *open = eng::Ref<ItemArticle>();
        ShopViews::SetActive(obj_Tooltip.Get(), false);
    }
}

ItemArticle* ItemArticle::OpenTooltipArticle() {
    eng::Ref<ItemArticle>* open = OpenSlot();
    return open != nullptr ? open->Get() : nullptr;
}

bool ItemArticle::IsTooltipOpen() const {
    return obj_Tooltip.Get() != nullptr && obj_Tooltip->activeSelf();
}

// Cells are reused for different rewards. SetInfo calls this before it picks a frame, so a cell
// that last showed a framed manager does not keep that frame for a currency.
void ItemArticle::HideFrames() {
    for (eng::GameObject* frame : {obj_Frame_Weapon.Get(), obj_Frame_MergeItem.Get(), obj_Frame_Legend.Get()}) {
        ShopViews::SetActive(frame, false);
    }
    for (eng::Image* bg : {img_BG_Weapon.Get(), img_BG_MergeItem.Get(), img_BG_LegendManager.Get()}) {
        ShopViews::SetActive(bg, false);
    }
    ShopViews::SetActive(btn_Info_Legend, false);
}

void ItemArticle::SetInfo(int rewardType, int rewardIdx, const eng::BigInteger& rewardValue) {
    _rewardType = rewardType;
    _rewardIdx = rewardIdx;
    ShopViews::SetSprite(img_Icon, ProjectUtility::GetRewardIcon(rewardType, rewardIdx));
    HideFrames();
    const bool isManager = rewardType == static_cast<int>(RT::Manager);
    ShopViews::SetActive(obj_TooltipIcon.Get(), !isManager);
    // Managers open their popup through this button, so it is forced on. For other types its state
    // is left to SetToottipBtn.
    if (isManager) {
        ShopViews::SetActive(btn_Tooltip, true);
    }
    // This is the default amount; the weapon and levelled merge item cases below replace it, so it
    // has to be set before the switch.
    ShopViews::SetText(text_Value, ShopViews::Money(rewardValue));
    switch (static_cast<RT>(rewardType)) {
    case RT::Manager:
        ShopViews::SetSprite(img_Icon, ProjectUtility::GetManagerIcon(rewardIdx));
        if (const Manager_InfoData* info = RowOf<Manager_InfoData>(rewardIdx)) {
            // Managers are framed above grade 2, so grade 3 gets the legend frame and info button
            // while grade 2 does not. Weapons below are framed at exactly grade 2.
            if (info->_grade > kLegendGrade) {
                ShopViews::SetActive(obj_Frame_Legend.Get(), true);
                ShopViews::SetActive(img_BG_LegendManager, true);
                ShopViews::SetActive(btn_Info_Legend, true);
            }
            ShopViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
        }
        break;
    case RT::SniperWeapon: {
        ShopViews::SetText(text_Value, "");
        GameRoot& root = Root();
        if (const Sniper_InfoData* weapon = root.SniperSystem().GetWeaponInfo(rewardIdx)) {
            ShopViews::SetText(text_Name, ProjectUtility::GetLocal(weapon->_name));
            const bool framed = weapon->_grade == kLegendGrade;
            ShopViews::SetActive(obj_Frame_Weapon.Get(), framed);
            ShopViews::SetActive(img_BG_Weapon, framed);
        }
        break;
    }
    case RT::MergeItem:
        if (const Merge_Item_InfoData* item = RowOf<Merge_Item_InfoData>(rewardIdx)) {
            constexpr int kLevelledItemType = 2;
            // Items of type 2 show their level in place of the amount, so a _level of 5 reads
            // "Lv.5", and get no frame. Other items keep the amount and get the merge frame.
            if (item->_type == kLevelledItemType) {
                ShopViews::SetText(text_Value, eng::Format("Lv.{0}", item->_level));
            } else {
                SetMergeItemFrame(true);
            }
            ShopViews::SetText(text_Name, ProjectUtility::GetLocal(item->_name));
        }
        break;
    default:
        break;
    }
}

// Stores Currency as the type along with the id, so SetTooltip can find the currency's description
// just as it does after the general overload.
void ItemArticle::SetInfo(ConfigEnums::CurrencyID currencyID, const eng::BigInteger& rewardValue) {
    _rewardType = static_cast<int>(RT::Currency);
    _rewardIdx = static_cast<int>(currencyID);
    HideFrames();
    ShopViews::SetActive(obj_TooltipIcon.Get(), true);
    ShopViews::SetSprite(img_Icon, ProjectUtility::GetCurrencyIcon(currencyID));
    ShopViews::SetText(text_Value, ShopViews::Money(rewardValue));
    ShopViews::SetText(text_Name, ProjectUtility::GetCurrencyName(currencyID));
}

void ItemArticle::ShowBonusReward(bool isShow, int bonusRewardValue) {
    ShopViews::SetActive(obj_BonusReward.Get(), isShow);
    ShopViews::SetText(text_BonusRewardValue, eng::Format("x{0}", bonusRewardValue));
}

// Managers keep the button whatever is asked, since it is their way to the popup. The test uses
// the stored type, so call this after SetInfo.
void ItemArticle::SetToottipBtn(bool isShow) {
    ShopViews::SetActive(btn_Tooltip, isShow || _rewardType == static_cast<int>(RT::Manager));
}

void ItemArticle::SetReddot(bool isShow) {
    ShopViews::SetActive(obj_Reddot.Get(), isShow);
}

// SetInfo hides this frame through HideFrames, so a caller that wants to override it has to do so
// after SetInfo.
void ItemArticle::SetMergeItemFrame(bool isShow) {
    ShopViews::SetActive(obj_Frame_MergeItem.Get(), isShow);
    ShopViews::SetActive(img_BG_MergeItem, isShow);
}

void ItemArticle::SetIcon(eng::Sprite* sprite) {
    ShopViews::SetSprite(img_Icon, sprite);
}

// Looks up the description for the stored reward and opens the tooltip only if there is text. It
// does not touch the slot; ToggleTooltip records the article afterwards.
void ItemArticle::SetTooltip() {
    std::string desc;
    switch (static_cast<RT>(_rewardType)) {
    case RT::SniperWeapon: {
        GameRoot& root = Root();
        const Sniper_InfoData* weapon = root.SniperSystem().GetWeaponInfo(_rewardIdx);
        if (weapon != nullptr && !weapon->_desc.empty()) {
            desc = ProjectUtility::GetLocal(weapon->_desc);
        }
        break;
    }
    case RT::MergeItem:
        // Only indexes from 50000 to 59999 have a description key: 50012 looks up
        // "str_merge_item_short_desc_50012", while 60000 leaves the text empty and the tooltip
        // closed.
        if (_rewardIdx >= kFirstDescribedMergeItem && _rewardIdx <= kLastDescribedMergeItem) {
            desc = ProjectUtility::GetLocal(eng::Format("str_merge_item_short_desc_{0}", _rewardIdx));
        }
        break;
    case RT::Currency:
        if (const CurrencyData* currency = RowOf<CurrencyData>(_rewardIdx)) {
            desc = ProjectUtility::GetLocal(currency->_currency_desc);
        }
        break;
    default:
        return;
    }
    if (desc.empty()) {
        return;
    }
    ShopViews::SetText(text_Tooltip, std::move(desc));
    ShopViews::SetActive(obj_Tooltip.Get(), true);
}

void ItemArticle::ToggleTooltip() {
    if (obj_Tooltip.Get() == nullptr) {
        return;
    }
    eng::Ref<ItemArticle>* open = OpenSlot();
    // A second tap closes the tooltip, and the slot is emptied only if it still names this
    // article.
    if (IsTooltipOpen()) {
        ShopViews::SetActive(obj_Tooltip.Get(), false);
        if (open != nullptr && open->Get() == this) {
            *open = eng::Ref<ItemArticle>();
        }
        return;
    }
    // The other article's tooltip is closed before this one is tried, so it closes even when this
    // reward turns out to have no text.
    if (open != nullptr) {
        if (ItemArticle* other = open->Get(); other != nullptr && other != this) {
            ShopViews::SetActive(other->obj_Tooltip.Get(), false);
        }
        *open = eng::Ref<ItemArticle>();
    }
    SetTooltip();
    // SetTooltip may have shown nothing, so the article is recorded only if its tooltip really
    // opened.
    if (open != nullptr && IsTooltipOpen()) {
        *open = eng::Ref<ItemArticle>(this);
    }
}

void ItemArticle::OnClick_Tooltip() {
    if (_rewardType == static_cast<int>(RT::Manager)) {
        const int idx = _rewardIdx;
        if (UISystem* ui = ShopViews::UI()) {
            ui->OpenUI<PopupManagerInfo>([idx](PopupManagerInfo* popup) { popup->SetInfo(idx); });
        }
        return;
    }
    ToggleTooltip();
}
