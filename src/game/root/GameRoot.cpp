#include "game/root/GameRoot.h"

#include "game/data/UserDataSystem.h"
#include "game/managers/ManagerSystem.h"
#include "game/merge/MergeSystem.h"
#include "game/root/HudSystem.h"
#include "game/root/TimerSystem.h"
#include "game/seasonal/SeasonalSystem.h"
#include "game/shop/PiggyBankSystem.h"
#include "game/sniper/SniperSystem.h"
#include "game/ui_common/GameNotificationSystem.h"
#include "game/world/FacilitySystem.h"
#include "game/world/InGameSystem.h"
#include "game/world_ui/OfflineSystem.h"

namespace {
GameRoot* g_instance = nullptr;
}

GameRoot::GameRoot() {
    CreateSystems();
}

GameRoot::GameRoot(const GameRoot& other) : eng::Behaviour(other) {
    CreateSystems();
}

GameRoot::~GameRoot() {
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

GameRoot* GameRoot::Instance() {
    return g_instance;
}

void GameRoot::CreateSystems() {
    userData_ = std::make_unique<::UserDataSystem>();
    inGameSystem_ = std::make_unique<::InGameSystem>();
    timerSystem_ = std::make_unique<::TimerSystem>();
    gameNotification_ = std::make_unique<::GameNotificationSystem>();
    hudSystem_ = std::make_unique<::HudSystem>();
    offlineSystem_ = std::make_unique<::OfflineSystem>();
    piggyBankSystem_ = std::make_unique<::PiggyBankSystem>();
    facilitySystem_ = std::make_unique<::FacilitySystem>();
    mergeSystem_ = std::make_unique<::MergeSystem>();
    managerSystem_ = std::make_unique<::ManagerSystem>();
    sniperSystem_ = std::make_unique<::SniperSystem>();
    seasonalSystem_ = std::make_unique<::SeasonalSystem>();
}

void GameRoot::Awake() {
    if (g_instance == nullptr) {
        g_instance = this;
    }
}

void GameRoot::Update() {
    // The deferred save counts real time, so it runs even while the game is paused by a time scale of 0.
    userData_->Update();
}

void GameRoot::OnDestroy() {
    if (g_instance == this) {
        g_instance = nullptr;
    }
}
