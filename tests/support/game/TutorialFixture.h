#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/WorldSampleSave.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/tutorial/screens/TutorialEntity.h"
#include "game/tutorial/screens/TutorialMap.h"
#include "game/world/rules/InGameSystem.h"
#include "support/game/GameHarness.h"
#include "support/game/TutorialReads.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gametest {

// The sample world (the Gate long open) with the game's own tutorials playing, nothing running and nothing
// seen: each test asks for the scenarios it plays.
class TutorialFixture : public ::testing::Test {
public:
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

// A scenario put together in code under the UI root, as the system would hold one of its templates.
class ScenarioFixture : public TutorialFixture {
public:
    void SetUp() override {
        TutorialFixture::SetUp();
        root = eng::GameObject::Create("Scenario", game->Root().UISystem().UIRootT(),
                                       std::make_unique<eng::RectTransform>());
        Stretch(root);
        lock = Child("TouchLock");
    }
    eng::GameObject* Child(const std::string& name, bool active = false) {
        eng::GameObject* obj = eng::GameObject::Create(name, root->transform(), std::make_unique<eng::RectTransform>());
        Stretch(obj);
        obj->SetActive(active);
        return obj;
    }
    static void Stretch(eng::GameObject* obj) {
        auto* rect = static_cast<eng::RectTransform*>(obj->transform());
        rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rect->SetOffsetMin({0.f, 0.f});
        rect->SetOffsetMax({0.f, 0.f});
    }
    template <class T>
    T* Step(const std::string& name) {
        return Child(name)->AddComponent<T>();
    }
    TutorialEntityWaitTime* Wait(const std::string& name, float seconds) {
        auto* step = Step<TutorialEntityWaitTime>(name);
        step->waitTime = seconds;
        return step;
    }
    // Hands the scenario to the system as its running one and starts it.
    bool Play(int key) {
        map = root->AddComponent<TutorialMap>();
        map->tutoNum = key;
        Tutorials().Active_ScenarioMap = root;
        Tutorials().IsTuto = true;
        Tutorials().ActiveTutorialKey = key;
        return map->StartMap();
    }
    std::vector<std::pair<int64_t, int64_t>> Sent() { return gametest::TutorialSteps(*game); }
    // A fresh scenario root after the last one went with its tutorial.
    void NewRoot() {
        root = eng::GameObject::Create("Scenario", game->Root().UISystem().UIRootT(),
                                       std::make_unique<eng::RectTransform>());
        Stretch(root);
    }
    eng::Vector3 cameraBefore;

    eng::GameObject* root = nullptr;
    eng::GameObject* lock = nullptr;
    TutorialMap* map = nullptr;
};

} // namespace gametest
