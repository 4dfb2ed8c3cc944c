#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

class UserDataSystem;
class InGameSystem;
class TimerSystem;
class GameNotificationSystem;
class HudSystem;
class OfflineSystem;
class PiggyBankSystem;
class FacilitySystem;
class MergeSystem;
class ManagerSystem;
class SniperSystem;
class SeasonalSystem;

// The one scene object that lives for the whole run. It creates every system once, keeps it, and is how
// systems reach each other (GameRoot::Instance()->UserData()). So far it holds the systems the player data
// reaches; start-up, the frame loop and the remaining systems come with the root's own work.
class GameRoot : public eng::Behaviour {
public:
    GameRoot();
    // A copy (Instantiate) is a second root with systems of its own.
    GameRoot(const GameRoot& other);
    ~GameRoot() override;

    // The live root, or null before one has woken and after it is destroyed.
    static GameRoot* Instance();

    ::UserDataSystem& UserData() { return *userData_; }
    ::InGameSystem& InGameSystem() { return *inGameSystem_; }
    ::TimerSystem& TimerSystem() { return *timerSystem_; }
    ::GameNotificationSystem& GameNotification() { return *gameNotification_; }
    ::HudSystem& HudSystem() { return *hudSystem_; }
    ::OfflineSystem& OfflineSystem() { return *offlineSystem_; }
    ::PiggyBankSystem& PiggyBankSystem() { return *piggyBankSystem_; }
    ::FacilitySystem& FacilitySystem() { return *facilitySystem_; }
    ::MergeSystem& MergeSystem() { return *mergeSystem_; }
    ::ManagerSystem& ManagerSystem() { return *managerSystem_; }
    ::SniperSystem& SniperSystem() { return *sniperSystem_; }
    ::SeasonalSystem& SeasonalSystem() { return *seasonalSystem_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateSystems();

    // In the order the root creates them.
    std::unique_ptr<::UserDataSystem> userData_;
    std::unique_ptr<::InGameSystem> inGameSystem_;
    std::unique_ptr<::TimerSystem> timerSystem_;
    std::unique_ptr<::GameNotificationSystem> gameNotification_;
    std::unique_ptr<::HudSystem> hudSystem_;
    std::unique_ptr<::OfflineSystem> offlineSystem_;
    std::unique_ptr<::PiggyBankSystem> piggyBankSystem_;
    std::unique_ptr<::FacilitySystem> facilitySystem_;
    std::unique_ptr<::MergeSystem> mergeSystem_;
    std::unique_ptr<::ManagerSystem> managerSystem_;
    std::unique_ptr<::SniperSystem> sniperSystem_;
    std::unique_ptr<::SeasonalSystem> seasonalSystem_;
};
