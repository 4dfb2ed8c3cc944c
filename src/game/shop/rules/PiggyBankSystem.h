#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "game/root/GameSystem.h"

#include <optional>
#include <vector>

namespace eng {
class GameObject;
}
struct Piggy_BankData;

// The piggy bank: play actions and spent gems drop gems into it up to its level's capacity; from its
// minimum on it can be bought for a store price, which pays every gem in it and raises its level. Some
// levels carry a one-time reward.
class PiggyBankSystem : public GameSystem {
public:
    static constexpr int kFlightMinIcons = 1;
    static constexpr int kFlightMaxIcons = 5;
    static constexpr float kFlightScale = 0.7f;
    static constexpr float kMergeTargetDrop = 100.f;
    // The substitute icon shown where the gems land while the HUD button is hidden.
    static constexpr int kSubstituteSortingOrder = 28000;
    static constexpr float kSubstituteFadeSeconds = 0.2f;
    static constexpr float kSubstituteHoldSeconds = 0.3f;

    // Destroys a leftover substitute icon and reads the six fill amounts.
    void Init() override;

    int GetPiggyBankLevel() const;
    int GetPiggyBankValue() const;
    // Adds gems (while the bank's content is open and it is below capacity), flying from startPos (none:
    // the selected widget, else the main canvas). Reaching the capacity opens the bank's popup once.
    virtual void AddPiggyBankValue(int value, std::optional<eng::Vector3> startPos = std::nullopt);
    // Gems the player spent: 5 or more add piggy_bank_gem_used_06 for every 5.
    virtual void AddPiggyBankGemUsed(int value);
    bool IsFullPiggyBankValue() const;
    bool IsBuyAvailable() const;
    // A bank purchase went through: rewardGem (what it held at the click) is paid, the bank empties and
    // rises a level (the last level stays).
    void PurchasePiggyBank(int rewardGem);
    // The rows with a level reward, in table order.
    std::vector<const Piggy_BankData*> GetLevelRewardList() const;
    bool IsLevelRewarded(int level) const;
    bool IsLevelRewardable(int level) const;
    int GetLevelRewardableCount() const;
    void GetLevelReward(int level);
    // Whether the HUD's piggy button can take the flying gems now.
    bool IsPiggyHudVisible() const;
    // The row of the current level, or null.
    const Piggy_BankData* CurrentRow() const;

    int piggy_bank_gem_used_01 = 0;
    int piggy_bank_gem_used_02 = 0;
    int piggy_bank_gem_used_03 = 0;
    int piggy_bank_gem_used_04 = 0;
    int piggy_bank_gem_used_05 = 0;
    int piggy_bank_gem_used_06 = 0;

    // The substitute flight target while the HUD button can't be seen.
    eng::Ref<eng::GameObject> obj_PiggyClone;

private:
    void StartPiggyBankGemIcon(int value, std::optional<eng::Vector3> startPos);
    void ShowSubstitutePiggy(eng::Vector3 position, int icons);
    void RefreshBadge() const;
};
