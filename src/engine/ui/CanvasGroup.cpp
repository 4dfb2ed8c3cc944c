#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

#include <cmath>

namespace eng {
namespace {
// Visits the enabled groups from the object up; fn returns false to stop. The walk also stops after a
// group that ignores its parents.
template <class Fn>
void VisitGroups(const GameObject* object, Fn&& fn) {
    for (const GameObject* go = object; go != nullptr; go = go->Parent()) {
        bool stop = false;
        for (const CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) {
                continue;
            }
            if (!fn(*g)) {
                return;
            }
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) {
            return;
        }
    }
}

float SafeAlpha(float a) {
    return std::isfinite(a) ? Mathf::Clamp01(a) : 1.f;
}
} // namespace

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float alpha = 1.f;
    VisitGroups(object, [&](const CanvasGroup& g) {
        alpha *= SafeAlpha(g.alpha);
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object) {
    bool allow = true;
    VisitGroups(object, [&](const CanvasGroup& g) {
        allow = g.interactable;
        return allow;
    });
    return allow;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* object) {
    bool blocks = true;
    VisitGroups(object, [&](const CanvasGroup& g) {
        blocks = g.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

void CanvasGroup::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("alpha", alpha);
    fields.Field("interactable", interactable);
    fields.Field("blocksRaycasts", blocksRaycasts);
    fields.Field("ignoreParentGroups", ignoreParentGroups);
}

} // namespace eng
