/*
 * Follow reads the hole's anchors afresh on each call, clamps and snaps them, and gives Place four
 * rectangles that together cover the screen outside the hole. No earlier position is kept, so a
 * moved or hidden hole takes effect at the next LateUpdate.
 */
#include "game/tutorial/screens/TutorialMaskDim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/rules/TutorialSteps.h"

#include <algorithm>
#include <cmath>

namespace {

// Zero offsets make the panel fill exactly its anchor rectangle. Values are written only when they
// differ, so a hole at rest leaves the panels untouched.
void Place(eng::RectTransform* panel, bool shown, eng::Vector2 min, eng::Vector2 max) {
    if (panel == nullptr) {
        return;
    }
    if (panel->gameObject()->activeSelf() != shown) {
        panel->gameObject()->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    if (panel->anchorMin() != min || panel->anchorMax() != max) {
        panel->SetAnchors(min, max);
    }
    if (panel->offsetMin() != eng::Vector2{0.f, 0.f} || panel->offsetMax() != eng::Vector2{0.f, 0.f}) {
        panel->SetOffsetMin({0.f, 0.f});
        panel->SetOffsetMax({0.f, 0.f});
    }
}

// To the nearest whole pixel of a screen `pixels` long: panels that meet between pixels leave a row or column
// half drawn by each, which shows as a seam in the dim.
float Snap(float at, float pixels) {
    return pixels > 0.f ? std::round(at * pixels) / pixels : at;
}

} // namespace

void TutorialMaskDim::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("hole", hole);
    f.Field("top", top);
    f.Field("bottom", bottom);
    f.Field("left", left);
    f.Field("right", right);
}

void TutorialMaskDim::Follow() {
    eng::RectTransform* h = hole.Get();
    const bool shown = h != nullptr && h->gameObject()->activeSelf();
    eng::Vector2 lo{0.f, 0.f};
    eng::Vector2 hi{0.f, 0.f};
    if (shown) {
        lo = {std::clamp(h->anchorMin().x, 0.f, 1.f), std::clamp(h->anchorMin().y, 0.f, 1.f)};
        // Clamping from lo rather than 0 keeps hi from falling below it: a hole off the right
        // edge, 1.2 to 1.5, becomes 1 to 1, never a negative width.
        hi = {std::clamp(h->anchorMax().x, lo.x, 1.f), std::clamp(h->anchorMax().y, lo.y, 1.f)};
        const eng::Vector2 screen = tutorialsteps::ScreenSize();
        lo = {Snap(lo.x, screen.x), Snap(lo.y, screen.y)};
        hi = {Snap(hi.x, screen.x), Snap(hi.y, screen.y)};
    }
    // Top and bottom take the full width and the sides only the band from lo.y to hi.y, so the
    // panels meet without overlapping.
    Place(top.Get(), shown, {0.f, hi.y}, {1.f, 1.f});
    Place(bottom.Get(), shown, {0.f, 0.f}, {1.f, lo.y});
    Place(left.Get(), shown, {0.f, lo.y}, {lo.x, hi.y});
    Place(right.Get(), shown, {hi.x, lo.y}, {1.f, hi.y});
}
