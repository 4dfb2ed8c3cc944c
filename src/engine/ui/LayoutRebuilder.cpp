#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"
#include "engine/ui/UIService.h"

#include <vector>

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

template <class I>
std::vector<Ref<Component>> UsableOf(const RectTransform* rect) {
    std::vector<Ref<Component>> out;
    for (const auto& c : rect->gameObject()->Components()) {
        if (FastCast<I>(c.get()) != nullptr && Usable(c.get())) {
            out.emplace_back(c.get());
        }
    }
    return out;
}

// Sizes are computed bottom-up: a parent's sizes depend on its children's.
template <class Action>
void PerformCalculation(RectTransform* rect, Action&& action) {
    if (rect == nullptr || rect->gameObject() == nullptr) {
        return;
    }
    const auto elements = UsableOf<ILayoutElement>(rect);
    // Without an element or a group here the subtree has nothing for this pass (deeper controllers are
    // their own roots).
    if (elements.empty() && !HasUsable<ILayoutGroup>(rect)) {
        return;
    }
    for (int i = 0; i < rect->ChildCount(); ++i) {
        PerformCalculation(FastCast<RectTransform>(rect->GetChild(i)), action);
    }
    for (const auto& ref : elements) {
        if (auto* e = FastCast<ILayoutElement>(ref.Get())) {
            action(*e);
        }
    }
}

// Placement runs top-down: a controller sets its children's rects, then they place theirs. Self
// controllers (fitters) go first so groups see the fitted size.
template <class Action>
void PerformControl(RectTransform* rect, Action&& action) {
    if (rect == nullptr || rect->gameObject() == nullptr) {
        return;
    }
    const auto controllers = UsableOf<ILayoutController>(rect);
    if (controllers.empty()) {
        return;
    }
    for (const auto& ref : controllers) {
        if (auto* c = FastCast<ILayoutSelfController>(ref.Get())) {
            action(*c);
        }
    }
    for (const auto& ref : controllers) {
        auto* c = FastCast<ILayoutController>(ref.Get());
        if (c != nullptr && FastCast<ILayoutSelfController>(c) == nullptr) {
            action(*c);
        }
    }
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
