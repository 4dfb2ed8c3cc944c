#pragma once

#include "WorldTestSupport.h"
#include "engine/base/Random.h"
#include "engine/base/RandomSource.h"
#include "engine/core/Transform.h"
#include "game/root/GameComponents.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameBeliever.h"

#include <vector>

namespace worldtest {

// The idle world on the shipped Stage_01: a game root without start-up, the mode object loading the stage
// and its characters from the shipped templates, and a seeded random source. Records made before LoadWorld
// are what the stage sets itself up from.
class StageFixture : public WorldFixture {
public:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterGameComponents();
        random.Seed(20260310);
        eng::Random::SetSource(&random);
    }
    void TearDown() override {
        eng::Random::SetSource(nullptr);
        WorldFixture::TearDown();
    }

    void Frames(int count, double dt = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(dt);
            engine.Step(dt);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Loads the mode and waits for the stage and its first believers.
    bool LoadWorld() {
        // The cap follows the Gate's record as the start-up reads it.
        Characters().RefreshBelieverMaxCount();
        world = eng::GameObject::Create("InGameBase")->AddComponent<InGameBase>();
        for (int i = 0; i < 30 && world->Stage() == nullptr; ++i) {
            Frames(1);
        }
        Frames(3);
        return world->Stage() != nullptr;
    }
    InGameBaseStage& WorldStage() { return *world->Stage(); }
    Facility_Base& Facility(int idx) { return *world->Stage()->GetFacility(idx); }
    // The believers assigned to a facility, in slot order.
    std::vector<InGameBeliever*> BelieversAt(int idx) {
        std::vector<InGameBeliever*> out;
        Facility_Base& facility = Facility(idx);
        for (int slot = 0; slot < 64; ++slot) {
            if (InGameBeliever* b = facility.GetWorkBeliever(slot)) {
                out.push_back(b);
            }
        }
        return out;
    }
    // An open facility record with its saved believers (the Gate's count grows by as many, as the save
    // keeps them).
    FacilityData& Staff(int idx, int level, int believers) {
        FacilityData& data = Open(idx, 1, level, believers);
        Stage().Believercount.SetValue(Stage().Believercount.Value() + believers);
        return data;
    }

    eng::RandomSource random;
    InGameBase* world = nullptr;
};

} // namespace worldtest
