/*
 * Fills one piggy bank level cell and pays out its reward on a click. SetInfo stores the level and
 * the callback, then draws the entries and the button state from the table row and
 * PiggyBankSystem. A click looks the row up again by the stored level, has PiggyBankSystem grant
 * the reward, flies the icons to the counter and runs the callback last. The cell does not redraw
 * itself after a claim, so its new state shows only after another SetInfo.
 */
#include "game/shop/screens/ItemPiggyBankReward.h"

#include "engine/base/BigInteger.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>
#include <utility>

namespace {

// The entries of a level reward that really exist: all three lists must have them.
std::size_t EntryCount(const Piggy_BankData& row) {
    // With 2 types, 2 indexes and 1 count the result is 1, so a loop up to it can read all three
    // lists without running past the shortest.
    return std::min({row._reward_type.size(), row._reward_index.size(), row._reward_count.size()});
}

} // namespace

// level_ and onTaken_ are left out, so a copy starts at level 0 with no callback and needs its own
// SetInfo.
ItemPiggyBankReward::ItemPiggyBankReward(const ItemPiggyBankReward& other)
    : eng::Behaviour(other), text_Level(other.text_Level), article(other.article), obj_Second(other.obj_Second),
      img_SecondIcon(other.img_SecondIcon), text_SecondValue(other.text_SecondValue), btn_Get(other.btn_Get),
      text_Get(other.text_Get), obj_Reddot(other.obj_Reddot) {}

void ItemPiggyBankReward::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("text_Level", text_Level);
    f.Field("article", article);
    f.Field("obj_Second", obj_Second);
    f.Field("img_SecondIcon", img_SecondIcon);
    f.Field("text_SecondValue", text_SecondValue);
    f.Field("btn_Get", btn_Get);
    f.Field("text_Get", text_Get);
    f.Field("obj_Reddot", obj_Reddot);
}

void ItemPiggyBankReward::Awake() {
    ShopViews::Bind(btn_Get, *this, [this] { OnClick_Get(); });
}

void ItemPiggyBankReward::SetInfo(const Piggy_BankData* row, std::function<void()> onTaken) {
    // Replaced before the null check, so a hidden cell does not keep the callback of its former
    // row.
    onTaken_ = std::move(onTaken);
    GameRoot& root = Root();
    if (row == nullptr) {
        level_ = 0;
        ShopViews::SetActive(gameObject(), false);
        return;
    }
    level_ = row->_level;
    ShopViews::SetActive(gameObject(), true);
    ShopViews::SetText(text_Level, ProjectUtility::GetLocalFormat("str_lv", row->_level));
    const std::size_t entries = EntryCount(*row);
    if (ItemArticle* cell = article.Get(); cell != nullptr && entries > 0) {
        cell->SetInfo(row->_reward_type[0], row->_reward_index[0], eng::BigInteger(row->_reward_count[0]));
        // Levels 3, 5 and 7 get their own art over the icon that SetInfo on the article chose; the
        // other levels keep that one.
        const char* icon = row->_level == 3   ? "Dynamic_Icon_Free"
                           : row->_level == 5 ? "Dynamic_Icon_gem01"
                           : row->_level == 7 ? "Dynamic_Icon_gem02"
                                              : nullptr;
        if (AtlasManager* atlases = AtlasManager::Instance(); atlases != nullptr && icon != nullptr) {
            cell->SetIcon(atlases->GetSprite(Atlas::Atlas_UI_Dynamic, icon));
        }
    }
    // A second entry with type 0 or below counts as empty and hides the second slot.
    const bool second = entries > 1 && row->_reward_type[1] > 0;
    ShopViews::SetActive(obj_Second.Get(), second);
    if (second) {
        ShopViews::SetSprite(img_SecondIcon,
                             ProjectUtility::GetRewardIcon(row->_reward_type[1], row->_reward_index[1]));
        ShopViews::SetText(text_SecondValue, ShopViews::Money(eng::BigInteger(row->_reward_count[1])));
    }
    const PiggyBankSystem& piggy = root.PiggyBankSystem();
    const bool rewardable = piggy.IsLevelRewardable(row->_level);
    ShopViews::SetInteractable(btn_Get, rewardable);
    ShopViews::SetActive(obj_Reddot.Get(), rewardable);
    ShopViews::SetText(
        text_Get,
        ProjectUtility::GetLocal(piggy.IsLevelRewarded(row->_level) ? "str_daily_reward_claim_complete" : "str_get"));
}

void ItemPiggyBankReward::OnClick_Get() {
    GameRoot& root = Root();
    // The state is asked again at the click, because the button was last set in SetInfo and the
    // level may have been taken since then.
    const Piggy_BankData* row = ShopViews::PiggyRow(level_);
    if (row == nullptr || !root.PiggyBankSystem().IsLevelRewardable(level_)) {
        return;
    }
    // Copied before the grant, so the flights below read the same entries even if granting changes
    // the tables.
    const Piggy_BankData taken = *row;
    root.PiggyBankSystem().GetLevelReward(level_);
    const eng::Vector3 from = ShopViews::PosOf(article.Get());
    const eng::Vector3 to = ShopViews::GemCounterPos(0);
    const std::size_t entries = EntryCount(taken);
    for (std::size_t i = 0; i < entries; ++i) {
        const int type = taken._reward_type[i];
        if (type <= 0) {
            continue;
        }
        // The delay follows the entry's position: entry 0 starts at once and entry 1 after 0.2. A
        // skipped entry still uses up its step.
        const float delay = kFlightStagger * static_cast<float>(i);
        const eng::BigInteger amount(taken._reward_count[i]);
        if (type == static_cast<int>(ConfigEnums::RewardType::Currency)) {
            ProjectUtility::ShowCurrencyEffectUIAni(static_cast<ConfigEnums::CurrencyID>(taken._reward_index[i]),
                                                    amount, from, to, kFlightScale, delay);
        } else {
            ProjectUtility::ShowCurrencyEffectUIAni(ProjectUtility::GetRewardIcon(type, taken._reward_index[i]),
                                                    ShopViews::Money(amount), from, to, kFlightScale, delay);
        }
    }
    if (onTaken_) {
        // Runs from a copy, because a callback that calls SetInfo on this cell replaces onTaken_
        // while it is being executed.
        auto callback = onTaken_;
        callback();
    }
}
