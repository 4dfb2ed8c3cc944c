#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class HUD_ItemPackage_Seasonal;

namespace eng {
class Canvas;
class GameObject;
class GraphicRaycaster;
class Image;
class RectTransform;
} // namespace eng

// Points the player at one package button: a dim cover over the whole screen with the button lifted above it
// and a finger on it, so only that button can be tapped. It goes when the button is tapped or hidden.
class SeasonalPackageGuide : public eng::Behaviour {
public:
    static constexpr int SORTING_ORDER = 30000;
    static constexpr float kMargin = 500.f;
    static constexpr eng::Color COLOR_DIM{0.f, 0.f, 0.f, 0.6f};

    SeasonalPackageGuide() = default;
    SeasonalPackageGuide(const SeasonalPackageGuide& other) : eng::Behaviour(other), rt_Finger(other.rt_Finger) {}

    eng::Ref<eng::RectTransform> rt_Finger;

    void Show(HUD_ItemPackage_Seasonal* target);
    void Hide();
    bool IsShow() const { return target.Get() != nullptr; }
    HUD_ItemPackage_Seasonal* Target() const { return target.Get(); }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static eng::Canvas* SetCanvas(eng::GameObject* object, int sortingOrder);
    void SetBlock(bool isShow);

    eng::Ref<eng::Canvas> canvas_Block;
    eng::Ref<eng::Image> img_Block;
    eng::Ref<HUD_ItemPackage_Seasonal> target;
    eng::Ref<eng::Canvas> targetCanvas;
    eng::Ref<eng::GraphicRaycaster> targetRaycaster;
    int hideListener = 0;
};
