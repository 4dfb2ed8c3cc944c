#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/SceneSystem.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameBase.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gametest::GameHarness;

// The save file once the writer has finished what it was handed.
std::string SaveBytes(GameHarness& game) {
    game.Root().UserData().WaitForSave();
    std::string bytes;
    eng::DataFolder::ReadFile(game.SaveFile(), 64 * 1024 * 1024, bytes);
    return bytes;
}

class GameTypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        // Some play, so the clock has moved on from the last stamp.
        game.StepSeconds(2);
    }
    std::string SceneName() {
        eng::Scene* scene = game.Root().SceneSystem().CurLoadInstance();
        return scene != nullptr ? scene->Name() : "";
    }
    GameHarness game;
};

TEST_F(GameTypeTest, TheRunningTypeIsIgnoredUnlessForced) {
    GameRoot& root = game.Root();
    eng::Scene* scene = root.SceneSystem().CurLoadInstance();
    int callbacks = 0;
    root.ChangeGameType(GameType::Main, false, [&] { ++callbacks; });
    game.Step(30);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(root.SceneSystem().CurLoadInstance(), scene);

    root.ChangeGameType(
        GameType::Main, false, [&] { ++callbacks; }, true);
    ASSERT_TRUE(game.StepUntil([&] { return callbacks > 0; }, 60));
    game.Step(30);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(SceneName(), "InGameBase");
    EXPECT_NE(root.InGameSystem().GetInGame<InGameBase>(), nullptr);
}

// Leaving for the sniper or seasonal stage stamps the main world's last login and writes the save before
// the scene change starts; coming back to the main type does not write.
TEST_F(GameTypeTest, SwitchingToAStageModeSavesTheLastLoginFirst) {
    struct Row {
        GameType type;
        const char* scene;
        bool (*isMode)(InGameSystem&);
    };
    const Row rows[] = {
        {GameType::Sniper, "SniperScene", [](InGameSystem& s) { return s.GetInGame<InGameSniper>() != nullptr; }},
        {GameType::Seasonal, "SeasonalScene", [](InGameSystem& s) { return s.GetInGame<InGameSeasonal>() != nullptr; }},
    };
    GameRoot& root = game.Root();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        const std::string before = SaveBytes(game);
        bool loaded = false;
        root.ChangeGameType(row.type, false, [&] { loaded = true; });
        // Handed to the writer with the state of that moment, while the old scene is still the one loaded.
        EXPECT_EQ(SceneName(), "InGameBase");
        const std::string written = SaveBytes(game);
        EXPECT_NE(written, before);
        UserDataState saved;
        ASSERT_EQ(SaveFile::Read(written, saved), SaveFile::Check::Ok);
        EXPECT_EQ(saved.mainData.LastLoginTime, TimeSystem::GetCurTime());

        ASSERT_TRUE(game.StepUntil([&] { return loaded; }, 60));
        EXPECT_EQ(root.CurGameType, row.type);
        EXPECT_EQ(SceneName(), row.scene);
        EXPECT_TRUE(row.isMode(root.InGameSystem()));

        game.StepSeconds(1);
        const std::string stage = SaveBytes(game);
        bool back = false;
        root.ChangeGameType(GameType::Main, false, [&] { back = true; });
        EXPECT_EQ(SaveBytes(game), stage) << "the way back writes nothing";
        ASSERT_TRUE(game.StepUntil([&] { return back; }, 60));
        EXPECT_EQ(SceneName(), "InGameBase");
        game.StepSeconds(1);
    }
}

TEST_F(GameTypeTest, NoneChangesNoSceneAndNeverCallsBack) {
    GameRoot& root = game.Root();
    eng::Scene* scene = root.SceneSystem().CurLoadInstance();
    bool called = false;
    root.ChangeGameType(GameType::None, false, [&] { called = true; });
    game.Step(30);
    EXPECT_EQ(root.CurGameType, GameType::None);
    EXPECT_FALSE(called);
    EXPECT_EQ(root.SceneSystem().CurLoadInstance(), scene);
}

} // namespace
