#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Vector.h"
#include "game/root/GameSystem.h"

#include <functional>

// Stage battles. Not built yet: no battle runs, no sweep is due and no seasonal trial waits.
class BattleSystem : public GameSystem {
public:
    void Init() override {}
    // Recomputes the sweep badge.
    void UpdateOneSeconds() override {}
    // The daily reset of free and gem sweeps.
    void InitBattleSweepCount() {}

    // The current battle stage of the active mode.
    int GetStage() const { return stageStandIn; }
    // Enters or leaves the battle view inside the idle world; leaving closes the Dungeon's doors at once.
    void SetBattleScene(bool isBattle);
    bool IsBattleSweepAds() const { return sweepAdsStandIn; }
    bool IsPendingSeasonalTrial() const { return pendingSeasonalTrialStandIn; }
    // Starts the waiting trial (no battle exists yet: it only stops waiting).
    void StartPendingSeasonalTrial() { pendingSeasonalTrialStandIn = false; }

    // A manager's battle attack and HP at a level and promotion (-1: the saved ones); no battle stats exist
    // yet, so 0.
    eng::BigInteger GetManagerBattleAtk(int /*managerIdx*/, int /*level*/ = -1, int /*promote*/ = -1) const {
        return eng::BigInteger(0);
    }
    eng::BigInteger GetManagerBattleHp(int /*managerIdx*/, int /*level*/ = -1, int /*promote*/ = -1) const {
        return eng::BigInteger(0);
    }
    // The battle subscription's bonus to attack and HP, in percent.
    int combat_subscribe_package_benefit_stat = 0;
    // Trial battles of one manager; no battle runs yet, so nothing happens and the return action never runs.
    void StartTrialBattle(int /*managerIdx*/, std::function<void()> /*returnAction*/ = {}) {}
    void StartSeasonalTrialBattle(int /*managerIdx*/) {}

    // True while the battle view is shown.
    bool IsBattleScene = false;
    // Where and how far the camera looks when the battle entry opens.
    eng::Vector2 Pos_BattleEntry{};
    float BattleEntryCameraSize = 0.f;

    // Stand-ins of the sweep badge questions until the battle rules land (tests set them).
    int stageStandIn = 0;
    // Stand-in answer of IsPendingSeasonalTrial until the battles exist (tests set it).
    bool pendingSeasonalTrialStandIn = false;
    bool sweepAdsStandIn = false;
};
