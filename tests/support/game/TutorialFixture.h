#pragma once

#include "engine/platform/PlatformTestSupport.h"
#include "game/data/UserDataSystem.h"
#include "game/devtools/WorldSampleSave.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/world/InGameSystem.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gametest {

// The sample world (the Gate long open) with the game's own tutorials playing, nothing running and nothing
// seen: each test asks for the scenarios it plays.
class TutorialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Every scenario seen, so the start-up chain plays none; each test clears the list first.
        ASSERT_TRUE(
            WriteWorldSave(folder.Path(), HarnessOptions{}.startUtc, [](UserDataSystem& data, eng::DateTime now) {
                WorldSampleSave::Fill(data, now);
                for (int key = 1; key <= 14; ++key) {
                    data.Tutorial.push_back(std::to_string(key));
                }
            }));
        HarnessOptions o;
        o.dataFolder = folder.Path();
        o.playTutorials = true;
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf() && game->Root().InGameSystem().ReadyInGame();
        }));
        Tutorials().ClearTutorialForSceneChange();
        game->Data().Tutorial.clear();
        log.clear();
    }

    TutorialSystem& Tutorials() { return game->Root().TutorialSystem(); }
    // A request whose end callback writes its tag into the log.
    void Start(int key, const std::string& tag, bool force = false) {
        Tutorials().StartTutorial(
            key, [this, tag] { log.push_back(tag); }, force);
    }
    bool Loaded(int key) {
        return game->StepUntil([this, key] { return Tutorials().IsActive(key); }, 120);
    }
    std::vector<std::string>& Seen() { return game->Data().Tutorial; }

    eng::TempDir folder;
    std::unique_ptr<GameHarness> game;
    std::vector<std::string> log;
};

} // namespace gametest
