#pragma once

#include "../world/StageTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/framework/UISystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/WorldUiFakes.h"

#include <memory>
#include <string>

namespace paneltest {

// The idle world on Stage_01 with its floating panels and the main HUD loaded from the shipped templates, a
// camera over the origin, and a piggy bank that writes down what it is given.
class PanelFixture : public worldtest::StageFixture {
public:
    void SetUp() override {
        StageFixture::SetUp();
        auto piggyBank = std::make_unique<gametest::RecordingPiggyBank>();
        piggy = piggyBank.get();
        root->ReplaceSystem<PiggyBankSystem>(std::move(piggyBank));
        piggy->Init();
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
        camera = cameraObject->AddComponent<eng::Camera>();
        camera->orthographicSize = 10.f;
    }
    // The world with the panels in place.
    bool Play() {
        if (!LoadWorld()) {
            return false;
        }
        Frames(5);
        return WorldStage().FacilityUpgradeUI() != nullptr && root->UISystem().GetUI<HUDTotal>() != nullptr;
    }
    // Seconds from now, as the build records keep them.
    static eng::DateTime In(double seconds) { return TimeSystem::GetCurTime().AddSeconds(seconds); }

    gametest::RecordingPiggyBank* piggy = nullptr;
    eng::Camera* camera = nullptr;
};

} // namespace paneltest
