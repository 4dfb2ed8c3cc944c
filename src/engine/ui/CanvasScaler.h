#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"

namespace eng {

// Sets the scale factor of the root canvas on its object from the screen size, so screens authored for
// a reference resolution fit any window. Nested canvases ignore it.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize
    float scaleFactor = 1.f;
    // ScaleWithScreenSize
    Vector2 referenceResolution{800.f, 600.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 = match the width, 1 = the height; in between blends in log space.
    float matchWidthOrHeight = 0.f;
    // ConstantPhysicalSize (desktops report no DPI: the fallback is used)
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96.f;
    float defaultSpriteDPI = 96.f;
    float referencePixelsPerUnit = 100.f;

    // The canvas scale for a screen of that size (1 for a bad setting, with one log line).
    float ComputeScaleFactor(Vector2Int screen) const;
    // Sprite pixels per canvas unit the canvas gets.
    float ComputeReferencePixelsPerUnit() const;

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    mutable bool warned_ = false;
};

} // namespace eng
