#pragma once

#include "game/framework/TableRowsSniper.h"
#include "game/root/GameSystem.h"

#include <string>
#include <vector>

struct SniperPassData;
struct Shop_InfoData;

// The sniper pass: a ladder of steps, each unlocked by clearing a stage (the best stage cleared is all that
// counts), with a reward on each of three tracks: FREE for everybody, PREMIUM and VIP once their store
// product is bought. A claim is kept per step and track in the save's Passdata.
class SniperPassSystem : public GameSystem {
public:
    enum class E_PASS_TRACK : int { FREE = 0, PREMIUM = 1, VIP = 2 };

    // One line of a track's reward summary.
    struct PassRewardInfo {
        int type = 0;
        int index = 0;
        int value = 0;
        bool operator==(const PassRewardInfo&) const = default;
    };

    // Reports the steps whose rewards the rules read differently from the table (negative amounts, VIP lists of
    // unequal length) once per Init.
    void Init() override;

    // Every step in table order; empty without the table.
    const std::vector<Sniper_PassData>& GetPassList() const;
    const Sniper_PassData* GetPassInfo(int idx) const;
    int GetPassCount() const;
    // The shop row whose product opens the track (ShopSystem::E_SHOP_IDX); 0 for FREE, which has none.
    static int GetTrackShopIdx(E_PASS_TRACK track);
    const Shop_InfoData* GetTrackShopInfo(E_PASS_TRACK track) const;
    bool IsTrackOpen(E_PASS_TRACK track) const;
    // 1 with PREMIUM bought, plus 2 with VIP bought.
    int GetPassLogType() const;
    static std::string GetTrackLogType(E_PASS_TRACK track);
    SniperPassData* GetPassData(int idx, bool isCreate);
    bool IsStageClear(int idx) const;
    bool IsRewarded(int idx, E_PASS_TRACK track) const;
    // The highest step whose stage is cleared; 0 for none.
    int GetCurPassIdx() const;
    bool IsRewardable(int idx, E_PASS_TRACK track) const;
    // Claimable (step, track) pairs over the whole pass: the badge's count.
    int GetRewardableCount() const;
    // How far the best stage has come from the step before to this one, 0 to 1.
    float GetProgressRate(int idx) const;
    // The first step with a FREE reward to claim, else the first not cleared, else the last.
    int GetFocusIdx() const;
    // The step whose VIP rewards hold that weapon; 0 when none does.
    int GetWeaponRewardIdx(int weaponIdx) const;
    // All rewards of a track over the steps, equal rewards summed, in order of first appearance.
    std::vector<PassRewardInfo> GetTrackRewardList(E_PASS_TRACK track) const;
    static void AddTrackReward(std::vector<PassRewardInfo>& list, int rewardType, int rewardIdx, int rewardValue);
    // Claims a step's reward on a track; nothing unless it is claimable.
    void GetReward(int idx, E_PASS_TRACK track);
    void SetPassReward(int rewardType, int rewardIdx, int rewardValue);
    void SetRewarded(int idx, E_PASS_TRACK track);

    // The rewards of a step on a track, in grant order: one for FREE and PREMIUM, the VIP slots that have a type,
    // an index and a value (a shorter list ends them). Empty slots (type 0 or less) are left out.
    static std::vector<PassRewardInfo> GetStepRewards(const Sniper_PassData& row, E_PASS_TRACK track);

private:
    const std::vector<Sniper_PassData> list_Empty;
};
