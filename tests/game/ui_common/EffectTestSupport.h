#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/UISystem.h"
#include "game/root/UtilityTestSupport.h"
#include "game/ui_common/EffectSystem.h"

namespace fxtest {

// A live root with the UI roots start-up would give it: a screen canvas with its screens' root, a world
// canvas, and a world camera at z -10 (size 5 on the 1080 x 1920 screen). The effects come from the
// shipped templates.
class EffectFixture : public utiltest::UtilityFixture {
public:
    void SetUp() override {
        UtilityFixture::SetUp();
        // A root that starts with UI roots hands over to the shipped template: these come after its start.
        engine.Step(1.0 / 60.0);
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
        camera = cameraObject->AddComponent<eng::Camera>();

        eng::GameObject* canvasObject = eng::RectTransform::CreateObject("MainCanvas", root->transform());
        mainCanvas = canvasObject->AddComponent<eng::Canvas>();
        mainUI = eng::RectTransform::CreateObject("MainUI", canvasObject->transform())->transform();
        Stretch(mainUI);
        eng::GameObject* worldObject = eng::RectTransform::CreateObject("WorldCanvas", root->transform());
        worldCanvas = worldObject->AddComponent<eng::Canvas>();
        worldCanvas->renderMode = eng::RenderMode::WorldSpace;
        worldCanvas->worldCamera = camera;
        root->MainCanvas = mainCanvas;
        root->WorldCanvas = worldCanvas;
        root->UISystem().SetMainUI(mainUI);
        root->UISystem().SetWorldCanvas(worldCanvas);
    }

    static void Stretch(eng::Transform* t) {
        if (auto* rect = dynamic_cast<eng::RectTransform*>(t)) {
            rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
            rect->SetSizeDelta({0.f, 0.f});
        }
    }
    void Frames(int count, double dt = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            engine.Step(dt);
        }
    }
    EffectSystem& Effects() { return root->EffectSystem(); }

    eng::Camera* camera = nullptr;
    eng::Canvas* mainCanvas = nullptr;
    eng::Transform* mainUI = nullptr;
    eng::Canvas* worldCanvas = nullptr;
};

} // namespace fxtest
