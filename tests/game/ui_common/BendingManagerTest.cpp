/*
 * Checks how the bending component hands its settings to the shaders through global keywords and a
 * global float. Starting it pushes at once, while later changes wait for an engine step and are
 * compared with the amount pushed last.
 */
#include "game/ui_common/BendingManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderService.h"

#include <gtest/gtest.h>

namespace {

TEST(BendingManagerTest, TheAmountReachesTheShadersAtTheNextUpdateOnlyWhenChanged) {
    eng::Engine engine;
    eng::RenderService& render = engine.Service<eng::RenderService>();
    eng::GameObject* go = eng::GameObject::Create("Bending");
    // Kept inactive while the component is added, so enablePlanet is already set when it starts.
    go->SetActive(false);
    auto* bending = go->AddComponent<BendingManager>();
    bending->enablePlanet = true;
    go->SetActive(true);
    EXPECT_TRUE(render.IsGlobalKeywordEnabled(BendingManager::BENDING_FEATURE));
    EXPECT_TRUE(render.IsGlobalKeywordEnabled(BendingManager::PLANET_FEATURE));
    EXPECT_FLOAT_EQ(render.GetGlobalFloat(BendingManager::BENDING_AMOUNT), 0.015f);

    bending->bendingAmount = 0.05f;
    EXPECT_FLOAT_EQ(render.GetGlobalFloat(BendingManager::BENDING_AMOUNT), 0.015f);
    engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(render.GetGlobalFloat(BendingManager::BENDING_AMOUNT), 0.05f);
    // Set back to what was pushed: nothing to push.
    render.SetGlobalFloat(BendingManager::BENDING_AMOUNT, 0.f);
    // The global was overwritten with 0 behind the component's back. Its own amount still equals
    // the 0.05 it pushed last, so this step writes nothing and the 0 stays.
    engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(render.GetGlobalFloat(BendingManager::BENDING_AMOUNT), 0.f);
    EXPECT_FLOAT_EQ(bending->PushedAmount(), 0.05f);

    // An amount outside its range is kept inside when the component starts.
    eng::GameObject* other = eng::GameObject::Create("Bending2");
    other->SetActive(false);
    auto* wild = other->AddComponent<BendingManager>();
    wild->bendingAmount = 3.f;
    other->SetActive(true);
    EXPECT_FLOAT_EQ(wild->bendingAmount, BendingManager::kMaxAmount);
    // The first component had turned this keyword on; starting one that leaves enablePlanet at its
    // default turns it off.
    EXPECT_FALSE(render.IsGlobalKeywordEnabled(BendingManager::PLANET_FEATURE));
}

} // namespace
