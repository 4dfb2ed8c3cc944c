#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/base/Vector.h"
#include "game/root/GameSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Transform;
}

// Offline income: the idle world's facilities keep earning while the game is away. On return the time since
// the mode's last login, capped, is offered in the offline-rewards popup; time that passes in a battle is
// kept and offered when the battle area is left. Skip-time rewards pay the same income at once.
class OfflineSystem : public GameSystem {
public:
    // The extra time the offline package adds to the maximum.
    static constexpr int kPackageExtraSeconds = 14400;
    // The offline package's shop row.
    static constexpr int kOfflinePackageShopIdx = 100;
    // The fly-in scale and its stagger per facility.
    static constexpr float kFlyScale = 0.7f;
    static constexpr float kFlyStaggerSeconds = 0.2f;

    // Reads the seven settings from Define; a missing or unusable one gets its default and one log line.
    void Init() override;

    // The longest absence paid: the setting, plus four hours with the offline package.
    int GetOfflineMaxTime() const;
    // The delay of the "offline time is full" notice: the maximum while offline income runs, else 0.
    int GetOfflineMaxRemainTime() const;
    // Opens (or extends) the offline-rewards popup when an absence is due to be paid; true when it did.
    bool CheckOfflinePopup();
    // The battle area was left: the time kept during it is offered when it reaches the minimum.
    void ShowBattleKeepOfflineTime();
    void InitBattleKeepOfflineTime() { battle_keep_offline_time = 0.0; }
    // Grants time seconds of every offline facility's income, flying it from tr_aniTarget when given.
    virtual void SetSkipTimeReward(int time, eng::Transform* tr_aniTarget);

    // Pays diffTime seconds of every offline facility's income times multiple, flies each amount from
    // flyFrom, and reports the claim ("m_offline_reward").
    void ClaimOfflineIncome(int diffTime, int multiple, eng::Vector3 flyFrom, const std::string& type,
                            const std::string& chainType, bool isForced);

    // Seconds between two dates as measured for an absence: in 64 bits, never negative, saturating.
    static int64_t MeasureSeconds(const eng::DateTime& from, const eng::DateTime& to);
    // Narrows seconds to an int within 0 and limit.
    static int ClampSeconds(int64_t seconds, int limit);
    // Flies a currency amount (Cohesion shown capped at 100) from start to a point scattered below it.
    static void FlyCurrency(int currency, const eng::BigInteger& amount, eng::Vector3 start, int position);

    int offline_reward_min_time = 300;
    int offline_reward_max_time = 14400;
    int offline_reward_multiple_1_value = 2;
    int offline_reward_multiple_2_value = 3;
    int offline_reward_multiple_1_gem_value = 30;
    int offline_reward_multiple_2_gem_value = 60;
    // The divisor of offline income.
    float offline_reward_correction_value = 1.f;
    // Offline seconds collected while the battle area was shown.
    double battle_keep_offline_time = 0.0;
};
