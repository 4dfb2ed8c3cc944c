/*
 * Keeps a bank of gems that fills up to the capacity of its current level, is paid out on purchase
 * and grants one-time level rewards. Gains enter through AddPiggyBankGemUsed or AddPiggyBankValue,
 * which stores the new total first and then starts an icon flight to the HUD button or to a
 * substitute icon. Level, held gems and claimed levels live in the user data and table rows are
 * looked up on demand, so the object itself holds just the amounts read by Init and the substitute
 * icon. Until Init has read those amounts, spent gems add nothing.
 */
#include "game/shop/rules/PiggyBankSystem.h"

#include "engine/base/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"
#include "game/world/rules/ContentsOpenSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

const Table<Piggy_BankData>* Rows() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<Piggy_BankData>() : nullptr;
}

// Null means either that the tables aren't there or that no row has this level. Callers treat both
// the same way: nothing is added, shown as buyable or rewarded.
const Piggy_BankData* RowOf(int level) {
    const Table<Piggy_BankData>* rows = Rows();
    return rows != nullptr ? rows->GetData(level) : nullptr;
}

} // namespace

void PiggyBankSystem::Init() {
    if (eng::GameObject* clone = obj_PiggyClone.Get()) {
        eng::Object::Destroy(clone);
    }
    // Clearing the reference makes the next ShowSubstitutePiggy build a new icon instead of
    // reusing the one just handed to Destroy.
    obj_PiggyClone = nullptr;
    const Tables* tables = Tables::Instance();
    // Without tables the amounts keep their earlier values, which are 0 on a fresh system.
    if (tables == nullptr) {
        return;
    }
    piggy_bank_gem_used_01 = tables->GetDefineValue("piggy_bank_gem_used_01", 0);
    piggy_bank_gem_used_02 = tables->GetDefineValue("piggy_bank_gem_used_02", 0);
    piggy_bank_gem_used_03 = tables->GetDefineValue("piggy_bank_gem_used_03", 0);
    piggy_bank_gem_used_04 = tables->GetDefineValue("piggy_bank_gem_used_04", 0);
    piggy_bank_gem_used_05 = tables->GetDefineValue("piggy_bank_gem_used_05", 0);
    piggy_bank_gem_used_06 = tables->GetDefineValue("piggy_bank_gem_used_06", 0);
}

int PiggyBankSystem::GetPiggyBankLevel() const {
    GameRoot& root = Root();
    return root.UserData().Piggybankdata.Idx;
}

int PiggyBankSystem::GetPiggyBankValue() const {
    GameRoot& root = Root();
    return root.UserData().Piggybankdata.Value.Value();
}

const Piggy_BankData* PiggyBankSystem::CurrentRow() const {
    return RowOf(GetPiggyBankLevel());
}

void PiggyBankSystem::AddPiggyBankValue(int value, std::optional<eng::Vector3> startPos) {
    GameRoot& root = Root();
    const Piggy_BankData* row = CurrentRow();
    if (row == nullptr || value <= 0 ||
        !root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_PIGGYBANK)) {
        return;
    }
    eng::ReactiveProperty<int>& held = root.UserData().Piggybankdata.Value;
    // A capacity of 0 or less takes nothing (and never counts as full enough to open the popup).
    if (row->_max_gem <= 0 || held.Value() >= row->_max_gem) {
        return;
    }
    // The sum is taken in 64 bits because held gems plus a large value can pass the int range.
    // With a capacity of 1000 and 950 held, adding 30 stores 980 and ends here, while adding 80
    // gives 1030 and goes on to the capped branch below.
    const std::int64_t sum = static_cast<std::int64_t>(held.Value()) + value;
    if (sum < row->_max_gem) {
        held.SetValue(static_cast<int>(sum));
        StartPiggyBankGemIcon(value, startPos);
        return;
    }
    // Gems beyond the capacity are dropped. From now on the held >= _max_gem test above turns
    // further gains away, so the popup request isn't raised again until a purchase empties the
    // bank or the capacity rises.
    held.SetValue(row->_max_gem);
    StartPiggyBankGemIcon(value, startPos);
    root.ScreenRequests().Raise(PiggyBankRequest{InAppPurchaseLocation::popup});
}

void PiggyBankSystem::AddPiggyBankGemUsed(int value) {
    // Below 5 the integer division further down would give 0 anyway. Remainders aren't carried
    // over: with a fill amount of 3, spending 12 gives 12 / 5 = 2 steps and 6 gems, and the last 2
    // spent count for nothing.
    if (value < 5) {
        return;
    }
    // In 64 bits: a big spend times the fill amount overflows an int.
    const std::int64_t gems = static_cast<std::int64_t>(piggy_bank_gem_used_06) * (value / 5);
    if (gems <= 0) {
        return;
    }
    // The clamp keeps the narrowing to int from wrapping to a negative number, which
    // AddPiggyBankValue would reject. The bank's capacity then cuts the amount down further.
    AddPiggyBankValue(static_cast<int>(std::min<std::int64_t>(gems, std::numeric_limits<int>::max())));
}

bool PiggyBankSystem::IsFullPiggyBankValue() const {
    const Piggy_BankData* row = CurrentRow();
    return row != nullptr && GetPiggyBankValue() >= row->_max_gem;
}

bool PiggyBankSystem::IsBuyAvailable() const {
    const Piggy_BankData* row = CurrentRow();
    // The minimum is inclusive: with _min_gem at 500, 499 held gems are not enough and 500 are.
    return row != nullptr && GetPiggyBankValue() >= row->_min_gem;
}

// The payout is the caller's number and not the current bank value, so gems added between the
// click and the completed purchase don't change it. Those gems are still cleared by the reset
// below. A rewardGem of 0 or less skips the payout, but the bank is emptied and levelled up all
// the same.
void PiggyBankSystem::PurchasePiggyBank(int rewardGem) {
    GameRoot& root = Root();
    UserDataSystem& user = root.UserData();
    if (rewardGem > 0) {
        user.SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(ConfigEnums::CurrencyID::Cash),
                       eng::BigInteger(rewardGem), true);
        ProjectUtility::LogCash(LogCashPlaceType::Get_PiggyBank_Gem, rewardGem);
    }
    // Looking up the next row first keeps the level on one that exists in the table. The level
    // also moves before Value is reset, so a listener reacting to the reset already reads the new
    // level's row.
    if (const Piggy_BankData* next = RowOf(user.Piggybankdata.Idx + 1)) {
        user.Piggybankdata.Idx = next->_level;
    }
    user.Piggybankdata.Value.SetValue(0);
    // A higher level can make another level reward claimable, so the badge has to be updated here
    // too.
    RefreshBadge();
}

// The pointers refer to rows inside the table, so they must not outlive it or a reload of its
// list.
std::vector<const Piggy_BankData*> PiggyBankSystem::GetLevelRewardList() const {
    std::vector<const Piggy_BankData*> out;
    if (const Table<Piggy_BankData>* rows = Rows()) {
        for (const Piggy_BankData& row : rows->mDataList) {
            if (row._level_reward > 0) {
                out.push_back(&row);
            }
        }
    }
    return out;
}

bool PiggyBankSystem::IsLevelRewarded(int level) const {
    GameRoot& root = Root();
    const std::vector<int>& taken = root.UserData().Piggybankdata.Getrewardlevels;
    return std::find(taken.begin(), taken.end(), level) != taken.end();
}

bool PiggyBankSystem::IsLevelRewardable(int level) const {
    // This checks the level reached and the claim, not whether the row carries a reward.
    // GetLevelRewardableCount gets that part from GetLevelRewardList.
    return GetPiggyBankLevel() >= level && !IsLevelRewarded(level);
}

int PiggyBankSystem::GetLevelRewardableCount() const {
    int count = 0;
    // With rewards on levels 2, 4 and 6, a bank at level 5 and level 2 already claimed, just level
    // 4 counts and the result is 1.
    for (const Piggy_BankData* row : GetLevelRewardList()) {
        count += IsLevelRewardable(row->_level) ? 1 : 0;
    }
    return count;
}

void PiggyBankSystem::GetLevelReward(int level) {
    GameRoot& root = Root();
    const Piggy_BankData* row = RowOf(level);
    // Testing again here means a repeated call for the same level pays nothing, because the first
    // call has put the level in the claimed list.
    if (row == nullptr || !IsLevelRewardable(level)) {
        return;
    }
    UserDataSystem& user = root.UserData();
    // Type, index and count are parallel lists matched by position. A slot with a type of 0 or
    // less is skipped, and an index or count list that is too short reads as 0 instead of past its
    // end.
    for (std::size_t i = 0; i < row->_reward_type.size(); ++i) {
        const int type = row->_reward_type[i];
        if (type <= 0) {
            continue;
        }
        const int idx = i < row->_reward_index.size() ? row->_reward_index[i] : 0;
        const int count = i < row->_reward_count.size() ? row->_reward_count[i] : 0;
        user.SetReward(static_cast<ConfigEnums::RewardType>(type), idx, eng::BigInteger(count), true);
        if (type == 1 && idx == 1) {
            ProjectUtility::LogCash(LogCashPlaceType::Get_PiggyBank_Level_Reward, count);
        }
    }
    // The claim is recorded before Save, so the payout and the mark that blocks a second one are
    // in the user data together when it is saved.
    user.Piggybankdata.Getrewardlevels.push_back(level);
    user.Save(true);
    RefreshBadge();
    VsAnalyticsProp::AllEvent("m_piggy_bank_level_reward",
                              {VsParameter("piggy_lv", GetPiggyBankLevel()), VsParameter("reward_lv", level)});
}

bool PiggyBankSystem::IsPiggyHudVisible() const {
    GameRoot& root = Root();
    if (root.HudSystem().MainHud() == nullptr) {
        return false;
    }
    const eng::Transform* piggy = root.HudSystem().PiggyButton();
    // An active button isn't enough: an open popup or page, merge mode or a battle scene also
    // rules it out as a target.
    return piggy != nullptr && piggy->gameObject()->activeInHierarchy() &&
           root.UISystem().GetOpenPopupAndPageCount() == 0 && !root.MergeSystem().IsMergeMode.Value() &&
           !root.BattleSystem().IsBattleScene;
}

// The flight is display only. Callers have already stored the gems, so returning early without a
// HUD or button loses nothing.
void PiggyBankSystem::StartPiggyBankGemIcon(int value, std::optional<eng::Vector3> startPos) {
    GameRoot& root = Root();
    const HudSystem* huds = &root.HudSystem();
    const eng::Transform* piggy = huds != nullptr && huds->MainHud() != nullptr ? huds->PiggyButton() : nullptr;
    if (piggy == nullptr) {
        return;
    }
    // The icon count stands in for the amount and isn't one per gem: 3 gems fly as 3 icons, 250
    // gems as 5.
    const int icons = std::clamp(value, kFlightMinIcons, kFlightMaxIcons);
    eng::Vector3 target = huds->PiggyLastSeen();
    if (IsPiggyHudVisible()) {
        target = piggy->Position();
    } else {
        if (root.MergeSystem().IsMergeMode.Value()) {
            // The button is hidden behind the merge board's HUD: aim below where it sits, or below the
            // merge HUD's package buttons when some show there.
            const std::optional<float> packages = huds->MergePackageBottom();
            // Only the height changes; x stays where the button was last seen. With the package
            // buttons' bottom at 400 the target is y = 300; without them, a last seen height of
            // 250 gives 150.
            target.y = packages.has_value() ? *packages - kMergeTargetDrop : target.y - kMergeTargetDrop;
        }
        ShowSubstitutePiggy(target, icons);
    }
    // The flight starts at the main canvas unless a start point or the tapped button says otherwise.
    eng::Canvas* canvas = root.GetMainCanvas();
    eng::Vector3 from = canvas != nullptr ? canvas->transform()->Position() : eng::Vector3();
    if (startPos.has_value()) {
        from = *startPos;
    } else if (eng::EventSystem* events = eng::EventSystem::current()) {
        if (eng::GameObject* selected = events->currentSelectedGameObject()) {
            from = selected->transform()->Position();
        }
    }
    root.ScreenRequests().Raise(IconFlightRequest{ProjectUtility::GetCurrencyIcon(ConfigEnums::CurrencyID::Cash), from,
                                                  target, icons, kFlightScale, false});
}

void PiggyBankSystem::ShowSubstitutePiggy(eng::Vector3 position, int icons) {
    GameRoot& root = Root();
    eng::Transform* uiRoot = root.UISystem().UIRootT();
    if (uiRoot == nullptr) {
        return;
    }
    // One icon is built on first use and then reused, so gains in quick succession share it
    // instead of stacking copies.
    eng::GameObject* clone = obj_PiggyClone.Get();
    if (clone == nullptr) {
        clone = eng::GameObject::Create("PiggyBankClone", uiRoot);
        clone->AddComponent<eng::RectTransform>();
        clone->AddComponent<eng::CanvasGroup>();
        auto* canvas = clone->AddComponent<eng::Canvas>();
        // Without its own sorting the nested canvas would be drawn in its parent's order and
        // sortingOrder would have no effect.
        canvas->overrideSorting = true;
        canvas->sortingOrder = kSubstituteSortingOrder;
        eng::GameObject* icon = eng::GameObject::Create("Icon", clone->transform());
        icon->AddComponent<eng::RectTransform>();
        auto* image = icon->AddComponent<eng::Image>();
        if (AtlasManager* atlases = AtlasManager::Instance()) {
            image->SetSprite(atlases->GetSprite(Atlas::Atlas_UI_HUD, "HUD_Icon_Piggy"));
        }
        // This has to follow SetSprite, because the native size is taken from the sprite.
        image->SetNativeSize();
        obj_PiggyClone = clone;
    }
    clone->SetActive(true);
    clone->transform()->SetPosition(position);
    auto* group = clone->GetComponent<eng::CanvasGroup>();
    if (group == nullptr) {
        return;
    }
    // A fade left from an earlier gain would otherwise go on and hide the icon during this flight.
    // DOKill finds those tweens because both fades below name the group as their target.
    eng::DOKill(group);
    group->alpha = 0.f;
    // It stays while the icons fly in, then fades.
    const float hold =
        kSubstituteHoldSeconds + std::max(0.f, 1.1f - kSubstituteFadeSeconds + 0.07f * static_cast<float>(icons - 1));
    // The fade out is started when the fade in completes, so hold counts from that moment. One
    // icon gives 0.3 + 1.1 - 0.2 = 1.2 seconds, and five icons add 4 * 0.07 for 1.48 seconds.
    eng::DOFade(group, 1.f, kSubstituteFadeSeconds)
        .SetTarget(group)
        .OnComplete([ref = eng::Ref<eng::CanvasGroup>(group), hold] {
            // The callback keeps a Ref and not a raw pointer, since Init may destroy the icon
            // while the fade is running. After the fade out the icon stays active at alpha 0,
            // ready for reuse.
            if (eng::CanvasGroup* g = ref.Get()) {
                eng::DOFade(g, 0.f, kSubstituteFadeSeconds).SetDelay(hold).SetTarget(g);
            }
        });
}

void PiggyBankSystem::RefreshBadge() const {
    GameRoot& root = Root();
    root.GameNotification().UpdateNotification(GameNotificationSystem::NotificationCategory::PiggyBank_LevelReward);
}
