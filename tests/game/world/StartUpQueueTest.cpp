/*
 * Checks what happens when the game world is entered, in two parts that share the world fixture
 * but load no stage. The first part calls InitPopups and follows its queue of start-up steps:
 * inInitPopups stays true while a step waits, and frames are stepped so that popups can open and
 * close. The saved Gate record, the session count and version, and a pending trial decide which
 * steps run. The second part gives an inactive mode object a real camera and controller, then
 * reads back the limits that SetCameraZoom and the stage's padding write to them.
 */
#include "WorldTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/framework/Config.h"
#include "game/framework/UISystem.h"
#include "game/root/GameComponents.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/PopupUpdateReward.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameCameraPadding.h"

namespace {

class StartUpQueueTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterGameComponents();
    }
    void TearDown() override {
        // The app version is shared by the whole process, so it is put back here; otherwise later
        // tests would also run as version 9.0.0.
        eng::DeviceInfo::SetAppVersion(previousVersion);
        WorldFixture::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Clock and engine move by the same step, so waits measured by either one stay in
            // agreement.
            clock.Advance(1.0 / 60.0);
            engine.Step(1.0 / 60.0);
        }
    }
    InGameSystem& Modes() { return root->InGameSystem(); }
    TutorialSystem& Tutorials() { return root->TutorialSystem(); }
    // A second session after an update: the queue has the update reward to show.
    void Updated() {
        Data().AddRecordCount(Config::RecordCountKeys::GameSessionCount, 2);
        Data().Version = "1.0.0";
        eng::DeviceInfo::SetAppVersion("9.0.0");
    }

    // Read while the fixture is constructed, before a test can call Updated().
    std::string previousVersion = eng::DeviceInfo::AppVersion();
};

TEST_F(StartUpQueueTest, ANewGameStartsTheFirstPlayTutorial) {
    EXPECT_FALSE(Modes().ReadyInGame());
    Modes().InitPopups();
    // No frame has been stepped yet, so the tutorial is marked cleared within the InitPopups call
    // itself.
    EXPECT_TRUE(Tutorials().IsClearTuto(1));
    EXPECT_FALSE(Modes().inInitPopups());
    EXPECT_TRUE(Modes().ReadyInGame());
}

TEST_F(StartUpQueueTest, WithTheGateOpenThereIsNoFirstPlayTutorial) {
    Open(1, 1, 1);
    Modes().InitPopups();
    EXPECT_FALSE(Tutorials().IsClearTuto(1));
    EXPECT_FALSE(Modes().inInitPopups());
}

TEST_F(StartUpQueueTest, TheUpdateRewardHoldsTheQueueUntilItCloses) {
    Open(1, 1, 1);
    Updated();
    Modes().InitPopups();
    EXPECT_TRUE(Modes().inInitPopups());
    Frames(3);
    PopupUpdateReward* popup = root->UISystem().GetUI<PopupUpdateReward>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Modes().inInitPopups());
    popup->Hide();
    // Hiding alone does not move the queue on at once; a second of frames lets the popup finish
    // closing.
    Frames(60);
    EXPECT_FALSE(Modes().inInitPopups());
}

TEST_F(StartUpQueueTest, APendingSeasonalTrialReplacesEveryOtherStep) {
    Updated();
    // The Gate is not open and an update is recorded, so the tutorial and the reward would both be
    // due. The trial is used up and neither of them follows.
    root->BattleSystem().seasonalTrialManagerIdx = 1;
    Modes().InitPopups();
    Frames(3);
    EXPECT_FALSE(root->BattleSystem().IsPendingSeasonalTrial());
    EXPECT_FALSE(Tutorials().IsClearTuto(1));
    EXPECT_EQ(root->UISystem().GetUI<PopupUpdateReward>(), nullptr);
    EXPECT_FALSE(Modes().inInitPopups());
}

TEST_F(StartUpQueueTest, AbandoningTheQueueEndsIt) {
    Open(1, 1, 1);
    Updated();
    Modes().InitPopups();
    ASSERT_TRUE(Modes().inInitPopups());
    // Stops the test before an empty callback would be called.
    ASSERT_TRUE(Modes().NextActionClear);
    Modes().NextActionClear();
    EXPECT_FALSE(Modes().inInitPopups());
}

class ModeCameraTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<eng::Camera>();
        camera->orthographic = true;
        controller = cameraObject->AddComponent<PanAndZoom>();
        controller->cam = camera;
        // Made inactive so it does not load a stage: only its camera work is under test.
        eng::GameObject* modeObject = eng::GameObject::Create("InGameBase");
        // Comes before AddComponent, so the mode is never active, not even for a moment.
        modeObject->SetActive(false);
        mode = modeObject->AddComponent<InGameBase>();
        mode->ingameCamera = controller;
        root->InGameSystem().RegisteInGame(mode);
    }
    eng::Camera* camera = nullptr;
    PanAndZoom* controller = nullptr;
    InGameBase* mode = nullptr;
};

TEST_F(ModeCameraTest, ZoomLimitsAndTheEntryView) {
    // With 0 as the third argument the far limit comes out one above the default: 10 gives 11. The
    // last argument applies the default size to the camera at once.
    mode->SetCameraZoom(6.f, 10.f, 0.f, true);
    EXPECT_FLOAT_EQ(controller->zoomInMax, 6.f);
    EXPECT_FLOAT_EQ(controller->zoomOutMax, 11.f);
    EXPECT_FLOAT_EQ(controller->zoomOutSizeDefault, 10.f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.f);
    // A far limit that is given is taken as it is, and without the last flag the camera keeps its
    // size of 10 although the default is now 8.
    mode->SetCameraZoom(6.f, 8.f, 20.f, false);
    EXPECT_FLOAT_EQ(controller->zoomOutMax, 20.f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.f);
    EXPECT_EQ(mode->MainCamera(), camera);

    auto* padding = eng::GameObject::Create("Stage")->AddComponent<InGameCameraPadding>();
    padding->SetCamera();
    EXPECT_FLOAT_EQ(controller->boundMinX, -28.f);
    EXPECT_FLOAT_EQ(controller->boundMaxX, 47.f);
    EXPECT_FLOAT_EQ(controller->boundMinY, -30.f);
    EXPECT_FLOAT_EQ(controller->boundMaxY, 35.f);
    EXPECT_FLOAT_EQ(controller->zoomInMax, 6.f);
    EXPECT_FLOAT_EQ(controller->zoomOutMax, 15.f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.f);
    EXPECT_EQ(camera->transform()->Position().x, 0.f);
    EXPECT_EQ(camera->transform()->Position().y, 2.f);
    EXPECT_NEAR(padding->GetMergeCameraY(true), 1.73f, 1e-6f);
    EXPECT_FLOAT_EQ(padding->GetMergeCameraY(false), 1.3f);
    EXPECT_FLOAT_EQ(padding->GetMergeCameraZoomSize(true), 6.f);
    EXPECT_FLOAT_EQ(padding->GetMergeCameraZoomSize(false), 5.7f);
}

TEST_F(ModeCameraTest, AStageIndexWithoutATemplateFallsBackToTheFirstStage) {
    EXPECT_EQ(InGameBase::StageAddress(1), "Stage_01");
    // Each index is padded to two digits for the name, so 3 is logged as Stage_03 and 12 as
    // Stage_12 before the fallback is returned.
    eng::ScopedLogCapture log;
    EXPECT_EQ(InGameBase::StageAddress(3), "Stage_01");
    EXPECT_TRUE(log.Contains("Stage_03"));
    EXPECT_EQ(InGameBase::StageAddress(12), "Stage_01");
    EXPECT_TRUE(log.Contains("Stage_12"));
}

} // namespace
