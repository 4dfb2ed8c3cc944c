/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position, and
 * carries changes down the tree. Setters store their fields and end in Apply, which moves the
 * transform, then goes on to child rects and listeners when size or pivot differ from the last
 * applied values. Moves made directly on the transform arrive in OnLocalChanged, which works the
 * other way and derives the anchored position; applying_ tells the two directions apart. All rects
 * share two counters, one for size and pivot changes and one for subtree stamps.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UICast.h"
#include "engine/ui/UIService.h"

#include <algorithm>

namespace eng {
namespace {
uint32_t gGeometryVersion = 1;
// Shared by all rects, so stamps can be compared between rects: the later change has the larger
// number.
uint64_t gSubtreeClock = 0;

float AxisValue(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
} // namespace

// The applied size and pivot restart at -1, so the copy's first Apply on an object normally counts
// as a change and reaches its children.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other), anchorMin_(other.anchorMin_), anchorMax_(other.anchorMax_), pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_), sizeDelta_(other.sizeDelta_), size_(other.size_) {}

GameObject* RectTransform::CreateObject(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), parent, Component::Make<RectTransform>());
}

uint32_t RectTransform::GeometryVersion() {
    return gGeometryVersion;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Apply();
}

void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Apply();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    anchoredPosition_ = {v.x, v.y};
    const Vector3 lp = LocalPosition();
    if (lp.z != v.z) {
        // Apply keeps the current z, so depth is written here first. The flag stops OnLocalChanged
        // from replacing the new anchored position with one derived from the old x and y.
        applying_ = true;
        SetLocalPosition({lp.x, lp.y, v.z});
        applying_ = false;
    }
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Apply();
}

// Per axis, a size delta of 100 with pivot 0.5 at position 20 gives a lower offset of 20 - 50 =
// -30 and an upper one of 20 + 50 = 70.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. From offsets -30 and 70, a
// new minimum of -10 shrinks the size delta to 80 and moves the position to 20 + 20 * 0.5 = 30, so
// the maximum is still 30 + 40 = 70.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Apply();
}

// Reads the size stored by the last Apply and computes nothing from the parent. Size 100 with
// pivot 0.25 spans -25 to 75.
Rect RectTransform::rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = {r.XMin(), r.YMin(), 0.f};
    corners[1] = {r.XMin(), r.YMax(), 0.f};
    corners[2] = {r.XMax(), r.YMax(), 0.f};
    corners[3] = {r.XMax(), r.YMin(), 0.f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) {
        corners[i] = TransformPoint(corners[i]);
    }
}

// Solves ComputeSize for the size delta: in a parent 400 wide with anchors at 0.25 and 0.75, a
// width of 300 needs a delta of 300 - 200 = 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    SetAxis(sizeDelta_, a, size - AxisValue(ParentSize(), a) * (AxisValue(anchorMax_, a) - AxisValue(anchorMin_, a)));
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.f : 0.f;
    SetAxis(anchorMin_, a, anchor);
    SetAxis(anchorMax_, a, anchor);
    SetAxis(sizeDelta_, a, size);
    const float p = AxisValue(pivot_, a);
    // The position is that of the pivot, measured from the edge. For the right edge with inset 10,
    // size 100 and pivot 0.5 it is -10 - 50 = -60, so the rect spans -110 to -10.
    SetAxis(anchoredPosition_, a, end ? -inset - size * (1.f - p) : inset + size * p);
    Apply();
}

Rect RectTransform::ParentRect() const {
    const auto* parent = FastCast<const RectTransform>(Parent());
    return parent != nullptr ? parent->rect() : Rect{};
}

Vector2 RectTransform::ParentSize() const {
    return ParentRect().Size();
}

Vector2 RectTransform::ComputeSize() const {
    return Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

// The pivot picks a point between the anchors: anchors 0 and 1 with pivot 0.5 in a parent spanning
// -200 to 200 give -200 + 400 * 0.5 = 0. A pivot outside 0 to 1 extrapolates.
Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 anchor = {Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
                            Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return parent.Position() + Vector2::Scale(parent.Size(), anchor);
}

int RectTransform::AddDimensionsChangedListener(std::function<void(RectTransform&)> callback) {
    if (!callback) {
        // Real ids start at 1, so removing id 0 matches nothing.
        return 0;
    }
    listeners_.push_back({nextListenerId_, std::move(callback)});
    return nextListenerId_++;
}

void RectTransform::RemoveDimensionsChangedListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void RectTransform::RefreshFromParent() {
    Apply();
}

void RectTransform::MarkSubtreeChanged() {
    const uint64_t stamp = ++gSubtreeClock;
    for (Transform* t = this; t != nullptr; t = t->Parent()) {
        auto* rect = FastCast<RectTransform>(t);
        if (rect == nullptr) {
            // The walk ends at the first ancestor that is not a rect; rects above it keep their
            // stamps.
            break;
        }
        rect->subtreeStamp_ = stamp;
    }
}

void RectTransform::OnLocalChanged() {
    // Stamped before the applying_ check, so moves made by Apply itself count as changes too.
    MarkSubtreeChanged();
    if (applying_) {
        return;
    }
    // Someone moved the transform directly (a tween of the position, SetPosition): the anchored
    // position follows, as the local position is the truth for that move.
    const Vector3 lp = LocalPosition();
    const Vector2 ref = AnchorReference();
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::OnParentChanged() {
    MarkSubtreeChanged();
    Apply();
    if (UIService* ui = UIService::Current()) {
        ui->OnHierarchyChanged(this);
    }
}

void RectTransform::OnChildrenChanged() {
    MarkSubtreeChanged();
    // A group here lays out its children again (a rect without a controller is left alone); the pass
    // that draws them orders them again (a child that left is told to nobody else).
    if (UIService* ui = UIService::Find()) {
        ui->MarkChildrenChanged(gameObject());
        LayoutRebuilder::MarkLayoutForRebuild(this);
    }
}

void RectTransform::Apply() {
    size_ = ComputeSize();
    // Without an object the size is still kept up to date, but nothing is placed or told.
    if (gameObject() == nullptr) {
        return;
    }
    const Vector2 ref = AnchorReference();
    const Vector3 lp = LocalPosition();
    const Vector3 want{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z};
    if (want.x != lp.x || want.y != lp.y) {
        applying_ = true;
        SetLocalPosition(want);
        applying_ = false;
    }
    const bool sizeChanged = !(size_ == appliedSize_);
    const bool pivotChanged = !(pivot_ == appliedPivot_);
    if (!sizeChanged && !pivotChanged) {
        return;
    }
    // Recorded before children and listeners run, so a listener that comes back into Apply without
    // a further change returns above instead of recursing.
    appliedSize_ = size_;
    appliedPivot_ = pivot_;
    ++gGeometryVersion;
    MarkSubtreeChanged();
    // Children are placed inside this rect: its size and pivot move their anchor points.
    const int n = ChildCount();
    for (int i = 0; i < n; ++i) {
        if (auto* child = FastCast<RectTransform>(GetChild(i))) {
            child->Apply();
        }
    }
    // Child rects are already placed at this point, and a change of pivot alone does not reach the
    // listeners.
    if (sizeChanged) {
        NotifyDimensionsChanged();
    }
}

void RectTransform::NotifyDimensionsChanged() {
    GameObject* go = gameObject();
    // A listener may add or remove components; walk a snapshot of handles.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->Components()) {
        if (FastCast<IRectTransformDimensionsListener>(c.get()) != nullptr) {
            targets.emplace_back(c.get());
        }
    }
    for (const auto& ref : targets) {
        if (auto* listener = FastCast<IRectTransformDimensionsListener>(ref.Get())) {
            listener->OnRectTransformDimensionsChange();
        }
    }
    if (listeners_.empty()) {
        return;
    }
    // Callbacks may add or remove listeners while this copy is walked; one removed during the loop
    // still gets this call.
    const auto callbacks = listeners_;
    for (const auto& l : callbacks) {
        l.callback(*this);
    }
}

void RectTransform::Serialize(Fields& fields) {
    Transform::Serialize(fields);
    fields.Field("anchorMin", anchorMin_);
    fields.Field("anchorMax", anchorMax_);
    fields.Field("pivot", pivot_);
    fields.Field("anchoredPosition", anchoredPosition_);
    fields.Field("sizeDelta", sizeDelta_);
    // Loading writes the fields directly; bring the placement in line with them.
    Apply();
}

} // namespace eng
