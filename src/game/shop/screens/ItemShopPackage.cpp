/*
 * Shows one store package, sells it and plays the reward flights after the purchase. The package
 * index is a serialized field, so the cell knows its row before SetPacakge fills in the texts,
 * discount and reward cells. One particular package also cycles through the currency icons of the
 * player's open facilities in a coroutine. That coroutine starts when the cell is set up or
 * enabled and stops when it is disabled. After a purchase the cell hides itself and calls the
 * stored callback, and the goods themselves are not granted here.
 */
#include "game/shop/screens/ItemShopPackage.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/data/StageData.h"
#include "game/data/UserDataMode.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ShopViews.h"
#include "game/world/rules/FacilitySystem.h"

#include <utility>

// packageIdx is copied as part of the layout, but the location, the callback and the running icon
// coroutine are not. Sharing the coroutine handle would let one cell stop the other's animation.
ItemShopPackage::ItemShopPackage(const ItemShopPackage& other)
    : eng::Behaviour(other), packageIdx(other.packageIdx), btn_Purchase(other.btn_Purchase), text_Name(other.text_Name),
      img_RewardIcon_Ani(other.img_RewardIcon_Ani), text_Price(other.text_Price),
      text_BeforePrice(other.text_BeforePrice), obj_SaleTag(other.obj_SaleTag), text_SaleValue(other.text_SaleValue),
      list_Rewards(other.list_Rewards), text_Desc(other.text_Desc) {}

void ItemShopPackage::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("packageIdx", packageIdx);
    f.Field("btn_Purchase", btn_Purchase);
    f.Field("text_Name", text_Name);
    f.Field("img_RewardIcon_Ani", img_RewardIcon_Ani);
    f.Field("text_Price", text_Price);
    f.Field("text_BeforePrice", text_BeforePrice);
    f.Field("obj_SaleTag", obj_SaleTag);
    f.Field("text_SaleValue", text_SaleValue);
    f.Field("list_Rewards", list_Rewards);
    f.Field("text_Desc", text_Desc);
}

void ItemShopPackage::Awake() {
    ShopViews::Bind(btn_Purchase, *this, [this] { OnClick_Purchase(); });
}

bool ItemShopPackage::IsBuy() const {
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    GameRoot& root = Root();
    // An index without a row counts as bought, so a caller does not offer a package that has no
    // data.
    return row == nullptr || root.UserData().IsInappBuy(row->_product_id);
}

void ItemShopPackage::RefreshText() {
    if (const Shop_InfoData* row = ShopViews::Row(packageIdx)) {
        ShopViews::SetText(text_Name, ProjectUtility::GetLocal(row->_name));
        // An empty description key is not looked up; the text is cleared instead.
        ShopViews::SetText(text_Desc, row->_desc.empty() ? std::string() : ProjectUtility::GetLocal(row->_desc));
    }
}

void ItemShopPackage::SetPacakge(InAppPurchaseLocation location, std::function<void()> purchaseCB) {
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    _location = location;
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    _purchaseCB = std::move(purchaseCB);
    if (!root.ShopPackageSystem().IsPackageShopShow(packageIdx)) {
        // A package that should not be shown hides its whole cell, and the texts and rewards are
        // not filled in.
        ShopViews::SetActive(gameObject(), false);
        return;
    }
    RefreshText();
    ShopViews::SetText(text_Price, ProjectUtility::GetInappPrice(row->_product_id));
    // The tag and the old price appear together, and only for a positive discount. A discount of
    // 30 reads "30%".
    const bool sale = row->_show_discount > 0;
    ShopViews::SetActive(obj_SaleTag.Get(), sale);
    ShopViews::SetActive(text_BeforePrice, sale);
    if (sale) {
        ShopViews::SetText(text_SaleValue, eng::Format("{0}%", row->_show_discount));
        ShopViews::SetText(text_BeforePrice,
                           ProjectUtility::GetInappPrice_Before(row->_product_id, row->_show_discount));
    }
    // All cells are hidden first, so a cell that this package does not fill cannot show a reward
    // from an earlier setup.
    for (const eng::Ref<ItemArticle>& cell : list_Rewards) {
        ShopViews::SetActive(cell.Get(), false);
    }
    // Non-empty entries fill the cells from the first; what does not fit is left out.
    std::size_t cell = 0;
    const std::size_t count = ShopViews::RewardCount(*row);
    for (std::size_t i = 0; i < count && cell < list_Rewards.size(); ++i) {
        if (row->_reward_type[i] <= 0) {
            continue;
        }
        if (ItemArticle* article = list_Rewards[cell].Get()) {
            article->SetInfo(row->_reward_type[i], row->_reward_index[i], eng::BigInteger(row->_reward_value[i]));
            ShopViews::SetActive(article, true);
        }
        // Moves on even if this slot holds no article, so the loop always ends. Types {1, 0, 2}
        // use slots 0 and 1, as the empty entry takes none.
        ++cell;
    }
    // The description stands in for the rewards: it shows only when no entry took a slot.
    ShopViews::SetActive(text_Desc, cell == 0);
    ShopViews::SetActive(gameObject(), true);
    // Must follow the activation above, because StartIconChange gives up on an inactive object.
    StartIconChange();
}

void ItemShopPackage::OnEnable() {
    StartIconChange();
}

void ItemShopPackage::OnDisable() {
    StopIconChange();
}

// Gathers an icon for each open currency facility, in the order of the facility data. The list is
// empty when no mode is loaded, and facilities without an icon are skipped.
std::vector<eng::Sprite*> ItemShopPackage::CycleIcons() {
    std::vector<eng::Sprite*> icons;
    GameRoot& root = Root();
    if (root.UserData().CurMode == nullptr) {
        return icons;
    }
    for (const auto& [idx, facility] : root.UserData().CurMode->StageData.Facilitydata) {
        if (!facility.Isopen.Value() || !FacilitySystem::IsCurrencyFacility(idx, false, false)) {
            continue;
        }
        if (eng::Sprite* icon = ProjectUtility::GetCurrencyIcon(ProjectUtility::GetFacilityCurrencyID(idx))) {
            icons.push_back(icon);
        }
    }
    return icons;
}

void ItemShopPackage::StartIconChange() {
    // Stopping first keeps a single coroutine on the image, since both SetPacakge and OnEnable can
    // lead here for the same cell.
    StopIconChange();
    if (packageIdx != kIconCyclePackage || img_RewardIcon_Ani.Get() == nullptr || !gameObject()->activeInHierarchy() ||
        !isActiveAndEnabled()) {
        return;
    }
    std::vector<eng::Sprite*> icons = CycleIcons();
    // IconChange must not get an empty list: its outer loop would spin without ever reaching a
    // wait and freeze the game.
    if (icons.empty()) {
        return;
    }
    ShopViews::SetActive(img_RewardIcon_Ani, true);
    _iconChangeCo = StartCoroutine(IconChange(std::move(icons)));
}

void ItemShopPackage::StopIconChange() {
    if (_iconChangeCo) {
        StopCoroutine(_iconChangeCo);
        // The handle is cleared so that a second call does not stop the same coroutine again. The
        // fade is a separate tween and has to be killed on its own.
        _iconChangeCo = eng::RoutineHandle();
    }
    if (eng::Image* image = img_RewardIcon_Ani.Get()) {
        eng::DOKill(image);
    }
}

// Takes the list by value, so the coroutine owns its icons for as long as it runs. Each icon lasts
// kIconHold plus kIconFade, and the fade-in happens within the hold.
eng::Routine ItemShopPackage::IconChange(std::vector<eng::Sprite*> icons) {
    while (true) {
        for (eng::Sprite* icon : icons) {
            eng::Image* image = img_RewardIcon_Ani.Get();
            if (image == nullptr) {
                co_return;
            }
            image->SetSprite(icon);
            eng::DOFade(image, 1.f, kIconFade);
            co_await eng::WaitForSeconds(kIconHold);
            // The image is fetched again after the wait, as it may have been destroyed in the
            // meantime.
            if ((image = img_RewardIcon_Ani.Get()) == nullptr) {
                co_return;
            }
            eng::DOFade(image, 0.f, kIconFade);
            co_await eng::WaitForSeconds(kIconFade);
        }
    }
}

void ItemShopPackage::OnClick_Purchase() {
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    const int idx = packageIdx;
    root.ShopSystem().InappPurchase(row->_product_id, idx, _location, eng::BindToLife(*this, [this, idx] {
                                        // Looked up by index again because the store answers later
                                        // and the earlier row pointer may be stale by then.
                                        const Shop_InfoData* bought = ShopViews::Row(idx);
                                        ShopViews::SetActive(gameObject(), false);
                                        if (bought != nullptr) {
                                            const eng::Vector3 from = ShopViews::PosOf(this);
                                            const eng::Vector3 to = ShopViews::GemCounterPos(0);
                                            float delay = 0.f;
                                            const std::size_t count = ShopViews::RewardCount(*bought);
                                            for (std::size_t i = 0; i < count; ++i) {
                                                // Only currency entries, type 1, have a flight; the
                                                // reward index is then read as a currency id.
                                                if (bought->_reward_type[i] != 1) {
                                                    continue;
                                                }
                                                ProjectUtility::ShowCurrencyEffectUIAni(
                                                    static_cast<ConfigEnums::CurrencyID>(bought->_reward_index[i]),
                                                    eng::BigInteger(bought->_reward_value[i]), from, to, kFlightScale,
                                                    delay);
                                                // Grows only for entries that fly, so skipped ones
                                                // leave no gap: types {1, 3, 1} start at 0 and at
                                                // one kFlightStagger.
                                                delay += kFlightStagger;
                                            }
                                        }
                                        if (_purchaseCB) {
                                            // Called through a copy, because a callback that runs
                                            // SetPacakge on this cell replaces _purchaseCB during
                                            // the call.
                                            auto callback = _purchaseCB;
                                            callback();
                                        }
                                    }));
}
