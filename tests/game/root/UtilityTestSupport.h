#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "sdk/PlatformServices.h"
#include "support/game/RecordingAnalyticsSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace utiltest {

// A private data folder, an engine on a hand-moved clock, the shipped design tables and a live game root
// whose player data is a loaded fresh game; the analytics events it sends land in analytics.
class UtilityFixture : public ::testing::Test {
public:
    void SetUp() override {
        // The effects the helpers play come from the shipped templates.
        RegisterGameComponents();
        engine.SetRealtimeClock(&clock);
        engine.Service<sdk::PlatformServices>().AddAnalyticsSink(&analytics);
        Tables::CreateNow();
        ASSERT_NE(Tables::Instance(), nullptr);
        root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        ASSERT_EQ(GameRoot::Instance(), root);
        ASSERT_TRUE(Data().Load());
    }

    UserDataSystem& Data() { return root->UserData(); }
    // Replaces (or adds) one table of the registry with rows written as CSV.
    void UseTable(std::string_view name, std::string_view csv) {
        ASSERT_NE(Tables::Instance()->LoadTableText(name, csv, "test"), nullptr) << name;
    }

    eng::ScopedDataFolder folder;
    eng::ManualClock clock;
    gametest::RecordingAnalyticsSink analytics; // outlives the engine that sends to it
    eng::Engine engine;
    GameRoot* root = nullptr;
};

} // namespace utiltest
