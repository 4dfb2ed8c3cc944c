#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// An engine with an event system on the default 1080 x 1920 screen, and helpers that build widgets in
// screen pixels and play gestures through the real input injection, one engine frame at a time.
class WidgetFixture : public ::testing::Test {
public:
    static constexpr double kDt = 1.0 / 60.0;

    WidgetFixture() { eventSystem = eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>(); }

    eng::InputSystem& input() { return engine.Service<eng::InputSystem>(); }

    eng::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        eng::GameObject* go = eng::RectTransform::CreateObject(name);
        auto* canvas = go->AddComponent<eng::Canvas>();
        canvas->sortingOrder = sortingOrder;
        go->AddComponent<eng::GraphicRaycaster>();
        return canvas;
    }

    static eng::RectTransform* Rt(eng::GameObject* go) { return dynamic_cast<eng::RectTransform*>(go->transform()); }
    static eng::RectTransform* Rt(const eng::Component* c) { return Rt(c->gameObject()); }

    // A rect anchored at the parent's bottom-left corner: on a screen canvas, center is in pixels.
    static eng::RectTransform* MakeRect(const std::string& name, eng::Transform* parent, eng::Vector2 center,
                                        eng::Vector2 size) {
        eng::RectTransform* rt = Rt(eng::RectTransform::CreateObject(name, parent));
        rt->SetAnchors(eng::Vector2::Zero(), eng::Vector2::Zero());
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        return rt;
    }

    eng::Image* MakeImage(const std::string& name, eng::Transform* parent, eng::Vector2 center, eng::Vector2 size) {
        return MakeRect(name, parent, center, size)->gameObject()->AddComponent<eng::Image>();
    }

    // A button whose clicks are logged by name in clicks.
    eng::Button* MakeButton(const std::string& name, eng::Transform* parent, eng::Vector2 center,
                            eng::Vector2 size = {200.f, 100.f}) {
        eng::Image* image = MakeImage(name, parent, center, size);
        auto* button = image->gameObject()->AddComponent<eng::Button>();
        button->onClick.AddListener([this, name]() { clicks.push_back(name); });
        return button;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(kDt);
        }
    }
    // Runs frames until every injected event has been applied (and routed).
    void Play() {
        for (int guard = 0; guard < 1000 && !input().IsScriptIdle(); ++guard) {
            engine.Step(kDt);
        }
    }
    // One frame first so new canvases have taken the screen's size, then the gesture.
    void Tap(eng::Vector2 at, int finger = -1) {
        Step();
        input().Tap(at, finger);
        Play();
    }
    void Drag(eng::Vector2 from, eng::Vector2 to, int frames, int finger = -1) {
        Step();
        input().Drag(from, to, frames, finger);
        Play();
    }

    eng::Engine engine;
    eng::EventSystem* eventSystem = nullptr;
    std::vector<std::string> clicks;
};
