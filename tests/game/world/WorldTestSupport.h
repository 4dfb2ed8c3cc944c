#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "sdk/PlatformServices.h"
#include "support/game/RecordingAnalyticsSink.h"

#include <gtest/gtest.h>

#include <string_view>

namespace worldtest {

// A private data folder, an engine on a hand-moved clock, the shipped design tables, a game root whose
// player data is a loaded fresh game with every system initialised, and the game clock at a fixed date; the
// analytics events it sends land in analytics.
class WorldFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine.SetRealtimeClock(&clock);
        engine.Service<sdk::PlatformServices>().AddAnalyticsSink(&analytics);
        Tables::Release();
        Tables::CreateNow();
        ASSERT_NE(Tables::Instance(), nullptr);
        root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        ASSERT_EQ(GameRoot::Instance(), root);
        ASSERT_TRUE(Data().Load());
        TimeSystem::SetClock(kNow);
        root->InitGameSystem();
    }
    void TearDown() override {
        TimeSystem::ResetClock();
        Tables::Release();
    }

    UserDataSystem& Data() { return root->UserData(); }
    StageData& Stage() { return Data().CurMode->StageData; }
    FacilitySystem& Facilities() { return root->FacilitySystem(); }
    CharacterSystem& Characters() { return root->CharacterSystem(); }
    // Replaces (or adds) one table of the registry with rows written as CSV.
    void UseTable(std::string_view name, std::string_view csv) {
        ASSERT_NE(Tables::Instance()->LoadTableText(name, csv, "test"), nullptr) << name;
    }
    // An open facility at a rank and level with believers.
    FacilityData& Open(int idx, int rank, int level, int believers = 0) {
        FacilityData* data = Facilities().GetFacilityData(idx);
        EXPECT_NE(data, nullptr) << idx;
        data->Isopen.SetValue(true);
        data->Rank = rank;
        data->Level = level;
        data->Believercount.SetValue(believers);
        return *Facilities().GetFacilityData(idx);
    }
    void Give(ConfigEnums::CurrencyID id, const eng::BigInteger& amount) { Stage().CurrencySlot(id).SetValue(amount); }
    eng::BigInteger Held(ConfigEnums::CurrencyID id) { return Stage().GetCurrency(id); }

    static inline const eng::DateTime kNow = eng::DateTime(2026, 3, 10, 12, 0, 0);

    eng::ScopedDataFolder folder;
    eng::ManualClock clock;
    // What the game reported, as the analytics back end received it.
    gametest::RecordingAnalyticsSink analytics;
    eng::Engine engine;
    GameRoot* root = nullptr;
};

} // namespace worldtest
