/*
 * Provides what layout groups have in common: collecting the children to arrange, storing the
 * group's own sizes, and placing a child along one axis. CalculateLayoutInputHorizontal has to run
 * first, as it rebuilds the child list. Axis 0 is horizontal and 1 vertical throughout. Changes
 * request a rebuild through LayoutRebuilder rather than moving children on the spot.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UICast.h"
#include "engine/ui/UIService.h"

namespace eng {
namespace {
// A child is left out only if it has an ignorer and all of its ignorers agree; a single one that
// says no keeps it in the layout.
bool IgnoresLayout(const GameObject* go) {
    bool any = false;
    for (const auto& c : go->Components()) {
        if (const auto* ignorer = FastCast<const ILayoutIgnorer>(c.get())) {
            if (!ignorer->ignoreLayout()) {
                return false;
            }
            any = true;
        }
    }
    return any;
}

float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

// The child list and computed sizes aren't copied, as they describe the other group's children.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other), ILayoutElement(other), ILayoutGroup(other), IRectTransformDimensionsListener(other),
      padding_(other.padding_), childAlignment_(other.childAlignment_) {}

LayoutGroup::~LayoutGroup() = default;

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    const Transform* t = transform();
    if (t == nullptr) {
        return;
    }
    for (int i = 0; i < t->ChildCount(); ++i) {
        auto* rect = FastCast<RectTransform>(t->GetChild(i));
        if (rect == nullptr || !rect->gameObject()->activeInHierarchy() || IgnoresLayout(rect->gameObject())) {
            continue;
        }
        rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    // The mask keeps the index within the two slots.
    totalMinSize_[axis & 1] = totalMin;
    totalPreferredSize_[axis & 1] = totalPreferred;
    totalFlexibleSize_[axis & 1] = totalFlexible;
}

// The alignment counts row by row in threes: the remainder gives the column and the quotient the
// row. Value 5 gives 1 horizontally and 0.5 vertically, which is right and middle.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Shares out the space left over by the alignment. In a width of 200 with padding 10 on both sides
// and 100 of content, the surplus is 80, so centred content starts at 10 + 40 = 50. Content that
// is too large makes the surplus negative and, unless aligned to the start, begins before the
// padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt != nullptr ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.f;
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const {
    if (rect == nullptr) {
        return;
    }
    // Without a given size the child keeps its current one on this axis.
    Vector2 size = rect->sizeDelta();
    SetChildAlongAxisWithScale(rect, axis, pos, AxisOf(size, axis), scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) const {
    if (rect == nullptr) {
        return;
    }
    axis &= 1;
    Vector2 sizeDelta = rect->sizeDelta();
    AxisOf(sizeDelta, axis) = size;
    Vector2 position = rect->anchoredPosition();
    const Vector2 pivot = rect->pivot();
    // Anchored at the top-left: x grows right from the left edge, y grows down from the top edge.
    AxisOf(position, axis) =
        axis == 0 ? pos + size * pivot.x * scaleFactor : -pos - size * (1.f - pivot.y) * scaleFactor;
    rect->SetPlacement(Vector2::Up(), Vector2::Up(), position, sizeDelta);
}

// Tells whether the direct parent holds no active layout group; groups further up aren't looked
// at.
bool LayoutGroup::isRootLayoutGroup() const {
    const Transform* parent = transform() != nullptr ? transform()->Parent() : nullptr;
    if (parent == nullptr) {
        return true;
    }
    for (const auto& c : parent->gameObject()->Components()) {
        if (FastCast<const ILayoutGroup>(c.get()) == nullptr) {
            continue;
        }
        const auto* b = FastCast<const Behaviour>(c.get());
        // A group that isn't a Behaviour can't be switched off, so it counts as active.
        if (b == nullptr || b->isActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

// A nested group leaves the request to its parent's group, which is the one arranging it.
void LayoutGroup::OnRectTransformDimensionsChange() {
    if (isRootLayoutGroup()) {
        SetDirty();
    }
}

void LayoutGroup::OnEnable() {
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // The group is no longer active here, so SetDirty would do nothing; the request is made
    // directly while the UI service exists.
    if (UIService::Find() != nullptr) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void LayoutGroup::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("padding", padding_);
    fields.Field("childAlignment", childAlignment_);
    SetDirty();
}

} // namespace eng
