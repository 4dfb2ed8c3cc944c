/*
 * Derives a canvas scale from the screen size and the chosen scale mode, along with the matching
 * sprite pixels per unit. Both computations leave the settings untouched, so they can be repeated
 * for every screen size. Enabling the component asks the canvas on the same object to refit rather
 * than writing a scale into it.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIService.h"

#include <cmath>

namespace eng {
namespace {
// Dividing a DPI by this gives pixels per unit: 96 DPI in points is 96 / 72, a scale of about
// 1.33.
float UnitsPerInch(CanvasScaler::Unit unit) {
    switch (unit) {
    case CanvasScaler::Unit::Centimeters:
        return 2.54f;
    case CanvasScaler::Unit::Millimeters:
        return 25.4f;
    case CanvasScaler::Unit::Inches:
        return 1.f;
    case CanvasScaler::Unit::Points:
        return 72.f;
    case CanvasScaler::Unit::Picas:
        return 6.f;
    }
    return 72.f;
}

bool Usable(float v) {
    return std::isfinite(v) && v > 0.f;
}
} // namespace

float CanvasScaler::ComputeScaleFactor(Vector2Int screen) const {
    // One flag serves all messages, so a component logs only the first problem it meets.
    auto bad = [&](const char* what) {
        if (!warned_) {
            warned_ = true;
            Log::Warning(std::string("CanvasScaler on '") + Name() + "': " + what + "; using scale 1");
        }
        return 1.f;
    };
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return Usable(scaleFactor) ? scaleFactor : bad("the scale factor is not positive");
    case ScaleMode::ScaleWithScreenSize: {
        if (!Usable(referenceResolution.x) || !Usable(referenceResolution.y)) {
            return bad("the reference resolution is not positive");
        }
        // An empty screen is no setting error, so it is not logged; going on would take the log of
        // zero below.
        if (screen.x <= 0 || screen.y <= 0) {
            return 1.f;
        }
        const float sx = static_cast<float>(screen.x) / referenceResolution.x;
        const float sy = static_cast<float>(screen.y) / referenceResolution.y;
        switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // With an 800x600 reference on 1600x600, the ratios are 2 and 1: Expand picks 1 and
            // shows extra width, Shrink picks 2 and leaves 300 units of height.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
        }
        // Blending in log space keeps a 2x wider screen and a 2x taller one symmetric.
        const float match = Mathf::Clamp01(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.f);
        // Ratios 2 and 0.5 at match 0.5 have logs 1 and -1, which average to 0 and give scale 1; a
        // linear blend would give 1.25.
        const float logWeighted = Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), match);
        return std::exp2(logWeighted);
    }
    case ScaleMode::ConstantPhysicalSize: {
        const float target = UnitsPerInch(physicalUnit);
        return Usable(fallbackScreenDPI) ? fallbackScreenDPI / target : bad("the screen DPI is not positive");
    }
    }
    return 1.f;
}

float CanvasScaler::ComputeReferencePixelsPerUnit() const {
    const float ppu = Usable(referencePixelsPerUnit) ? referencePixelsPerUnit : 100.f;
    if (uiScaleMode == ScaleMode::ConstantPhysicalSize && Usable(defaultSpriteDPI)) {
        // 100 pixels per unit in points at a sprite DPI of 96 gives 100 * 72 / 96 = 75.
        return ppu * UnitsPerInch(physicalUnit) / defaultSpriteDPI;
    }
    return ppu;
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = GetComponent<Canvas>(); canvas != nullptr && canvas->isActiveAndEnabled()) {
        if (UIService* ui = UIService::Current()) {
            canvas->FitToScreen(ui->ScreenSize());
        }
    }
}

// The warning flag is runtime state and stays out of the saved fields.
void CanvasScaler::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("uiScaleMode", uiScaleMode);
    fields.Field("scaleFactor", scaleFactor);
    fields.Field("referenceResolution", referenceResolution);
    fields.Field("screenMatchMode", screenMatchMode);
    fields.Field("matchWidthOrHeight", matchWidthOrHeight);
    fields.Field("physicalUnit", physicalUnit);
    fields.Field("fallbackScreenDPI", fallbackScreenDPI);
    fields.Field("defaultSpriteDPI", defaultSpriteDPI);
    fields.Field("referencePixelsPerUnit", referencePixelsPerUnit);
}

} // namespace eng
