/*
 * Reduces the layout elements on one object to a single min, preferred or flexible size per axis.
 * The single-size getters each hand a captureless lambda to GetLayoutProperty, which walks the
 * components once per property. GetSizes picks by the same priority rules for three sizes in one
 * walk. The selection rules therefore exist twice, and a change to one copy must be made in the
 * other or the two routes will disagree.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"

#include <climits>
#include <cmath>

namespace eng {

// A missing rect or object gives 0, not defaultValue; the default is returned when no element
// offers a usable value. Any usable value replaces the default, even a smaller one, because
// maxPriority starts at the lowest int.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
    if (rect == nullptr || rect->gameObject() == nullptr) {
        return 0.f;
    }
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (const auto& c : rect->gameObject()->Components()) {
        const auto* element = FastCast<const ILayoutElement>(c.get());
        if (element == nullptr) {
            continue;
        }
        // Components that aren't a Behaviour have no enabled state, so they count regardless.
        if (const auto* b = FastCast<const Behaviour>(c.get()); b != nullptr && !b->isActiveAndEnabled()) {
            continue;
        }
        const int priority = element->layoutPriority();
        if (priority < maxPriority) {
            continue;
        }
        const float v = property(*element);
        // Written as a negated comparison so NaN fails it too; infinity is dropped by the second
        // test. Skipping before maxPriority is touched lets a lower priority still answer: -1 at
        // priority 1 and 30 at priority 0 gives 30.
        if (!(v >= 0.f) || !std::isfinite(v)) {
            continue; // no opinion (negative or not a number)
        }
        // A higher priority wins even with a smaller value: 80 at priority 0, then 20 at priority
        // 1, gives 20.
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

// The outputs are zeroed before the null check, so callers can read them after an early return.
void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
    min = preferred = flexible = 0.f;
    if (rect == nullptr || rect->gameObject() == nullptr) {
        return;
    }
    // Each size keeps its own best priority, since an element may have a usable min but a negative
    // preferred size. One shared priority would let that element block others from sizes it has no
    // say in.
    struct Best {
        float value = 0.f;
        int priority = INT_MIN;
        void Offer(float v, int p) {
            if (p < priority || !(v >= 0.f) || !std::isfinite(v)) {
                return;
            }
            if (p > priority) {
                value = v;
                priority = p;
            } else if (v > value) {
                value = v;
            }
        }
    } bestMin, bestPreferred, bestFlexible;
    for (const auto& c : rect->gameObject()->Components()) {
        const auto* e = FastCast<const ILayoutElement>(c.get());
        if (e == nullptr) {
            continue;
        }
        if (const auto* b = FastCast<const Behaviour>(c.get()); b != nullptr && !b->isActiveAndEnabled()) {
            continue;
        }
        const int p = e->layoutPriority();
        if (axis == 0) {
            bestMin.Offer(e->minWidth(), p);
            bestPreferred.Offer(e->preferredWidth(), p);
            bestFlexible.Offer(e->flexibleWidth(), p);
        } else {
            bestMin.Offer(e->minHeight(), p);
            bestPreferred.Offer(e->preferredHeight(), p);
            bestFlexible.Offer(e->flexibleHeight(), p);
        }
    }
    min = bestMin.value;
    // Preferred never falls below min, matching GetPreferredSize: min 40 and preferred 25 gives
    // 40. Flexible is left unclamped.
    preferred = std::max(bestMin.value, bestPreferred.value);
    flexible = bestFlexible.value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.f);
}

// Min and preferred are resolved separately, so the two values may come from different elements
// before the larger is taken.
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (axis == 0) {
        return std::max(GetLayoutProperty(
                            rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.f),
                        GetLayoutProperty(
                            rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.f));
    }
    return std::max(GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.f),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.f);
}

} // namespace eng
