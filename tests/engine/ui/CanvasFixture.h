#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

// An engine with a null renderer of a known screen, and helpers to build UI trees.
class CanvasFixture : public ::testing::Test {
protected:
    explicit CanvasFixture(eng::Vector2Int screen = {1080, 1920}) : renderer(screen) {
        eng::RenderService::Current()->SetRenderer(&renderer);
    }
    ~CanvasFixture() override { eng::RenderService::Current()->SetRenderer(nullptr); }

    eng::Canvas* MakeCanvas(const std::string& name = "Canvas", eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::RectTransform::CreateObject(name, parent);
        return go->AddComponent<eng::Canvas>();
    }

    static eng::RectTransform* Rt(eng::GameObject* go) { return dynamic_cast<eng::RectTransform*>(go->transform()); }
    static eng::RectTransform* Rt(eng::Component* c) { return Rt(c->gameObject()); }

    // A rect under parent with point anchors at anchor (pivot too) and the given size.
    static eng::RectTransform* MakeRect(const std::string& name, eng::Transform* parent, eng::Vector2 size,
                                        eng::Vector2 anchor = {0.5f, 0.5f}, eng::Vector2 position = {}) {
        eng::RectTransform* rt = Rt(eng::RectTransform::CreateObject(name, parent));
        rt->SetPivot(anchor);
        rt->SetPlacement(anchor, anchor, position, size);
        return rt;
    }

    eng::Engine engine;
    eng::NullRenderer renderer;
};

// Rects compare within a hundredth of a unit.
inline void ExpectRectNear(const eng::Rect& actual, const eng::Rect& expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// The rect of a child in its parent's space: its local rect moved to its local position.
inline eng::Rect RectInParent(const eng::RectTransform* rt) {
    const eng::Rect r = rt->rect();
    const eng::Vector3 p = rt->LocalPosition();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}
