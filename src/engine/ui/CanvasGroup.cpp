#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

#include <cmath>

namespace eng {
namespace {
// Only ever counts up; nothing but equality of its values matters, so one clock serves every engine.
uint64_t interactionClock = 0;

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
            stop = stop || g->ignoreParentGroups();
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

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable_ != interactable) {
        interactable_ = interactable;
        ++interactionClock;
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignoreParentGroups_ != ignore) {
        ignoreParentGroups_ = ignore;
        ++interactionClock;
    }
}

uint64_t CanvasGroup::InteractionClock() {
    return interactionClock;
}

void CanvasGroup::OnEnable() {
    ++interactionClock;
}

void CanvasGroup::OnDisable() {
    ++interactionClock;
}

void CanvasGroup::DestroyDeferred() {
    // The group stops counting at once, not at the end of the frame.
    Behaviour::DestroyDeferred();
    ++interactionClock;
}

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
        allow = g.interactable_;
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
    fields.Field("interactable", interactable_);
    fields.Field("blocksRaycasts", blocksRaycasts);
    fields.Field("ignoreParentGroups", ignoreParentGroups_);
    // The loader and the tools write the flags through here.
    ++interactionClock;
}

} // namespace eng
