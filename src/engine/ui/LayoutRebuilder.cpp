#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"
#include "engine/ui/UIService.h"

#include <cstddef>

namespace eng {
namespace {
bool Usable(const Component* c) {
    const auto* b = FastCast<const Behaviour>(c);
    return b == nullptr || b->isActiveAndEnabled();
}

template <class I>
bool HasUsable(const RectTransform* rect) {
    if (rect == nullptr || rect->gameObject() == nullptr) {
        return false;
    }
    for (const auto& c : rect->gameObject()->Components()) {
        if (FastCast<const I>(c.get()) != nullptr && Usable(c.get())) {
            return true;
        }
    }
    return false;
}

// The usable components of rect that are an I, visited in component order. Indexed rather than iterated:
// a layout step that adds a component must not invalidate the walk. Runs at every node of every rebuild,
// so it keeps no list of its own.
template <class I, class Visit>
void ForEachUsable(const RectTransform* rect, Visit&& visit) {
    const auto& components = rect->gameObject()->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (I* found = FastCast<I>(components[i].get()); found != nullptr && Usable(components[i].get())) {
            visit(*found);
        }
    }
}

// Sizes are computed bottom-up: a parent's sizes depend on its children's.
template <class Action>
void PerformCalculation(RectTransform* rect, Action&& action) {
    if (rect == nullptr || rect->gameObject() == nullptr) {
        return;
    }
    // Without an element or a group here the subtree has nothing for this pass (deeper controllers are
    // their own roots).
    if (!HasUsable<ILayoutElement>(rect) && !HasUsable<ILayoutGroup>(rect)) {
        return;
    }
    for (int i = 0; i < rect->ChildCount(); ++i) {
        PerformCalculation(FastCast<RectTransform>(rect->GetChild(i)), action);
    }
    ForEachUsable<ILayoutElement>(rect, action);
}

// Placement runs top-down: a controller sets its children's rects, then they place theirs. Self
// controllers (fitters) go first so groups see the fitted size.
template <class Action>
void PerformControl(RectTransform* rect, Action&& action) {
    if (rect == nullptr || rect->gameObject() == nullptr || !HasUsable<ILayoutController>(rect)) {
        return;
    }
    ForEachUsable<ILayoutController>(rect, [&](ILayoutController& c) {
        if (auto* self = FastCast<ILayoutSelfController>(&c)) {
            action(*self);
        }
    });
    ForEachUsable<ILayoutController>(rect, [&](ILayoutController& c) {
        if (FastCast<ILayoutSelfController>(&c) == nullptr) {
            action(c);
        }
    });
    for (int i = 0; i < rect->ChildCount(); ++i) {
        PerformControl(FastCast<RectTransform>(rect->GetChild(i)), action);
    }
}
} // namespace

RectTransform* LayoutRebuilder::FindLayoutRoot(RectTransform* rect) {
    RectTransform* root = rect;
    while (root != nullptr) {
        auto* parent = FastCast<RectTransform>(root->Parent());
        if (!HasUsable<ILayoutGroup>(parent)) {
            break;
        }
        root = parent;
    }
    return root;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root == nullptr || root->gameObject() == nullptr) {
        return;
    }
    UIService* ui = UIService::Current();
    if (ui != nullptr) {
        ui->BeginRebuild();
    }
    PerformCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
    if (ui != nullptr) {
        ui->EndRebuild();
    }
}

void LayoutRebuilder::RebuildLayoutIfDirty(RectTransform* rect) {
    if (rect == nullptr || rect->gameObject() == nullptr) {
        return;
    }
    // Without the UI's bookkeeping nothing says what changed: lay it out.
    UIService* ui = UIService::Find();
    if (ui == nullptr || ui->TakeDirtyLayout(rect)) {
        ForceRebuildLayoutImmediate(rect);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect == nullptr) {
        return;
    }
    UIService* ui = UIService::Find();
    if (ui == nullptr) {
        ui = UIService::Current();
    }
    if (ui == nullptr || ui->IsRebuildingLayout()) {
        return;
    }
    RectTransform* root = FindLayoutRoot(rect);
    if (root == rect && !HasUsable<ILayoutController>(rect)) {
        return; // nothing here lays anything out
    }
    ui->MarkLayoutRootForRebuild(root);
}

} // namespace eng
