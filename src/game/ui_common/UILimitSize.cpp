/*
 * Holds a RectTransform's sizeDelta within minSize and maxSize on each axis. Enabling, a dimension
 * change and validation refresh the cached rect first and then call Clamp, which gives up when the
 * rect is null.
 */
#include "game/ui_common/UILimitSize.h"

#include <algorithm>

void UILimitSize::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("minSize", minSize);
    f.Field("maxSize", maxSize);
}

void UILimitSize::Cache() {
    rectTransform = dynamic_cast<eng::RectTransform*>(transform());
}

void UILimitSize::Awake() {
    Cache();
}

void UILimitSize::OnEnable() {
    Cache();
    Clamp();
}

void UILimitSize::OnRectTransformDimensionsChange() {
    if (isActiveAndEnabled()) {
        Cache();
        Clamp();
    }
}

void UILimitSize::OnValidate() {
    // Lowering the minimum before Clamp runs gives it ordered limits: a minimum of 300 with a
    // maximum of 200 becomes 200.
    minSize.x = std::min(minSize.x, maxSize.x);
    minSize.y = std::min(minSize.y, maxSize.y);
    Cache();
    Clamp();
}

void UILimitSize::Clamp() {
    eng::RectTransform* rect = rectTransform.Get();
    // Setting the size tells this component again; one pass is enough.
    if (rect == nullptr || clamping_) {
        return;
    }
    auto limit = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    const eng::Vector2 size = rect->sizeDelta();
    const eng::Vector2 clamped{limit(size.x, minSize.x, maxSize.x), limit(size.y, minSize.y, maxSize.y)};
    // Writes only on a real change: with the default limits a width of 1200 becomes 1000, while
    // 400 is left alone.
    if (clamped.x != size.x || clamped.y != size.y) {
        clamping_ = true;
        rect->SetSizeDelta(clamped);
        clamping_ = false;
    }
}
