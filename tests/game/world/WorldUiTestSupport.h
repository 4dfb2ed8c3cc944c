/*
 * Extends the world fixture for UI tests by replacing the ad network, piggy bank, tutorials and
 * shop with test doubles. The base setup builds and initialises the whole game first, and the
 * doubles then take the place of systems in the running root. Tests steer the doubles through the
 * members at the end and choose a starting chapter with AtChapter.
 */
#pragma once

#include "game/data/MissionData.h"
#include "game/world/WorldTestSupport.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/rules/OfflineSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "sdk/PlatformServices.h"
#include "support/game/WorldUiFakes.h"

#include <memory>
#include <string>

namespace worlduitest {

// The idle world's fixture with the chapter, unlock, offline and task systems at hand, a scripted ad network,
// a store that sells, and recording piggy bank and tutorials.
class WorldUiFixture : public worldtest::WorldFixture {
public:
    void SetUp() override {
        WorldFixture::SetUp();
        engine.Service<sdk::PlatformServices>().SetAdNetwork(&ads);
        auto piggyBank = std::make_unique<gametest::RecordingPiggyBank>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. Ownership
        // passes to the root, so the pointer is only for looking and must not be deleted.
        piggy = piggyBank.get();
        root->ReplaceSystem<PiggyBankSystem>(std::move(piggyBank));
        // Called by hand, as the base SetUp has already run InitGameSystem.
        piggy->Init();
        auto tutorialSystem = std::make_unique<gametest::RecordingTutorialSystem>();
        tutorials = tutorialSystem.get();
        root->ReplaceSystem<TutorialSystem>(std::move(tutorialSystem));
        auto shopSystem = std::make_unique<gametest::SellingShopSystem>();
        shop = shopSystem.get();
        root->ReplaceSystem<ShopSystem>(std::move(shopSystem));
    }

    void TearDown() override {
        // The network is a member of this class and is destroyed before the base's engine, so the
        // service must let go of it first.
        engine.Service<sdk::PlatformServices>().SetAdNetwork(nullptr);
        WorldFixture::TearDown();
    }

    MissionSystem& Missions() { return root->MissionSystem(); }
    ContentsOpenSystem& Contents() { return root->ContentsOpenSystem(); }
    TaskMissionSystem& Tasks() { return root->TaskMissionSystem(); }
    OfflineSystem& Offline() { return root->OfflineSystem(); }
    MissionData& Mission() { return Stage().Missiondata; }

    // The chapter, with the missions cleared; the systems rebuilt from it.
    void AtChapter(int chapter, std::initializer_list<int> cleared = {}) {
        // Starts from an empty list, so a second call in one test doesn't inherit cleared
        // missions. The two Init calls come last because they build from the chapter and missions
        // set here.
        Mission().Chaptermissions.clear();
        Mission().Chapter.SetValue(chapter);
        for (int idx : cleared) {
            MissionValueData& m = Mission().Chaptermissions.GetOrAdd(idx);
            m.Idx = idx;
            m.Isclear = true;
        }
        Missions().InitMissionData();
        Tasks().InitTaskMissionData();
    }

    gametest::ScriptedAdNetwork ads;
    gametest::RecordingPiggyBank* piggy = nullptr;
    gametest::RecordingTutorialSystem* tutorials = nullptr;
    gametest::SellingShopSystem* shop = nullptr;
};

} // namespace worlduitest
