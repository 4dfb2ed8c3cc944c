/*
 * Keeps an object's local pose, derives its world pose by walking up the parents, and moves
 * objects within the hierarchy. World values are not cached here: each read climbs the chain, and
 * each world setter converts its argument into the parent's space and goes through the matching
 * local setter. The local setters share one sequence of storing the value, raising the version,
 * telling the change log, taking a new stamp and calling the hook. Reparenting passes ownership
 * through GameObject and moves the counter behind ParentChangeCount. The clock and that counter
 * are plain globals, so all this belongs on the main thread.
 */
#include "engine/core/Transform.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParentClock.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformChangeLog.h"

#include <algorithm>

namespace eng {
namespace {
// Only ever counts up; nothing but the order of its values matters, so one clock serves every engine.
uint64_t stampClock = 0;
// Raised in SetParent once the object is attached again, so a refused or needless move leaves
// caches valid.
uint64_t parentChanges = 0;

// Divides per component and gives 0 for a zero divisor, so a flattened axis yields no infinity or
// NaN: {6, 4, 2} by {2, 0, 1} is {3, 0, 2}.
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    auto d = [](float x, float y) { return y != 0.f ? x / y : 0.f; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
} // namespace

uint64_t ParentChangeCount() {
    return parentChanges;
}

// Increments before returning, so a stamp is above every earlier one and equals StampClock() until
// the next change.
uint64_t Transform::NextStamp() {
    return ++stampClock;
}

uint64_t Transform::StampClock() {
    return stampClock;
}

// The newest stamp among this transform and its ancestors: own 5, parent 9, grandparent 2 gives 9.
// The cost grows with the depth, and ancestors without a transform are skipped.
uint64_t Transform::WorldChangeStamp() const {
    uint64_t newest = stamp_;
    for (const GameObject* go = gameObject() != nullptr ? gameObject()->parent_ : nullptr; go != nullptr;
         go = go->parent_) {
        if (go->transform_ != nullptr && go->transform_->stamp_ > newest) {
            newest = go->transform_->stamp_;
        }
    }
    return newest;
}

Transform* Transform::Parent() const {
    GameObject* go = gameObject();
    return go != nullptr && go->parent_ != nullptr ? go->parent_->transform_ : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (go == nullptr || parent == Parent()) {
        return;
    }
    // Such a move would close the parent chain into a loop, and the walks up to the root would
    // never end.
    if (parent != nullptr && (parent == this || parent->IsChildOf(this))) {
        Log::Warning("SetParent: '" + go->Name() + "' can't be put under itself or its own child");
        return;
    }
    // Read before Detach, while the old parent chain still defines the world pose.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    Scene* scene = go->scene_;
    // From here until AttachTo this local pointer owns the object; returning in between would
    // destroy it.
    std::unique_ptr<GameObject> self = go->Detach();
    if (!self) {
        return;
    }
    GameObject* parentObject = parent != nullptr ? parent->gameObject() : nullptr;
    // An object going to the root needs a scene to own it; when its own is gone or unloaded, the
    // active scene takes it.
    if (parentObject == nullptr && (scene == nullptr || !scene->IsLoaded()) && Engine::Current() != nullptr) {
        scene = Engine::Current()->ActiveScene();
    }
    go->AttachTo(parentObject, scene, std::move(self));
    ++parentChanges;
    // The setters convert against the new parent, so they must run after AttachTo.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Transform* p = Parent();
        // World scale 6 under a parent whose world scale is 2 becomes local scale 3.
        SetLocalScale(p != nullptr ? SafeDivide(worldScale, p->LossyScale()) : worldScale);
    }
    ++version_;
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (Transform* p = t->Parent()) {
        t = p;
    }
    return const_cast<Transform*>(t);
}

int Transform::ChildCount() const {
    return gameObject() != nullptr ? gameObject()->ChildCount() : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* child = gameObject() != nullptr ? gameObject()->GetChild(index) : nullptr;
    return child != nullptr ? child->transform_ : nullptr;
}

// Gives 0 both for the first sibling and when the object is in no list.
int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    const ChildList* list = go != nullptr ? GameObject::OwnerList(go->parent_, go->scene_) : nullptr;
    return list != nullptr ? std::max(list->IndexOf(go), 0) : 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (go == nullptr) {
        return;
    }
    ChildList* list = GameObject::OwnerList(go->parent_, go->scene_);
    const int from = list != nullptr ? list->IndexOf(go) : -1;
    if (from < 0) {
        return;
    }
    // An index out of range goes to the nearest end: in a list of 4, 9 becomes 3 and -2 becomes 0.
    // The list holds at least this object, so the upper bound is never below 0.
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) {
        return;
    }
    list->Move(static_cast<size_t>(from), static_cast<size_t>(to));
    ++version_;
    OnParentChanged();
    go->NotifyParentOfChildren();
}

void Transform::SetAsLastSibling() {
    // Any index past the end will do, since SetSiblingIndex clamps it to the last place.
    SetSiblingIndex(1 << 30);
}

// Walks down one name at a time and stops with null at the first name not found. Empty parts are
// skipped, so "Panel//btn_Yes" works like "Panel/btn_Yes", and a path without any name gives null,
// not this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t != nullptr) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) {
            continue;
        }
        GameObject* child = t->gameObject()->FindChild(part);
        t = child != nullptr ? child->transform_ : nullptr;
    }
    return const_cast<Transform*>(t == this ? nullptr : t);
}

// A transform counts as a child of itself, as the walk starts at this one.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        if (t == parent) {
            return true;
        }
    }
    return false;
}

void Transform::DetachChildren() {
    while (ChildCount() > 0) {
        GetChild(ChildCount() - 1)->SetParent(nullptr, true);
    }
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    ++version_;
    // The log needs the stamp from before this change to tell whether the transform is already
    // listed, so this call must come before the new stamp is taken.
    TransformChangeLog::NoteChange(*this, stamp_);
    stamp_ = NextStamp();
    OnLocalChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    ++version_;
    TransformChangeLog::NoteChange(*this, stamp_);
    stamp_ = NextStamp();
    OnLocalChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    // Kept-size panels write the same scale every frame; an unchanged one must not look like a change.
    if (s == localScale_) {
        return;
    }
    localScale_ = s;
    ++version_;
    TransformChangeLog::NoteChange(*this, stamp_);
    stamp_ = NextStamp();
    OnLocalChanged();
}

// Applies scale, then rotation, then position, and hands the result to the parent. With scale 2,
// position 10 and no rotation, 3 becomes 16 at the root.
Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 out = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
    if (Transform* parent = Parent()) {
        return parent->TransformPoint(out);
    }
    return out;
}

// Undoes TransformPoint from the root down: the ancestors first, then position, rotation and
// scale, so 16 in that example returns to 3. An axis with scale 0 can't be undone and gives 0.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 local = p;
    if (Transform* parent = Parent()) {
        local = parent->InverseTransformPoint(p);
    }
    return SafeDivide(Quaternion::Inverse(localRotation_) * (local - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(Rotation()) * d;
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(p) : p);
}

// Each ancestor multiplies from the left, as quaternion products don't commute and the root's
// rotation must apply last.
Quaternion Transform::Rotation() const {
    Quaternion q = localRotation_;
    for (Transform* t = Parent(); t != nullptr; t = t->Parent()) {
        q = t->localRotation_ * q;
    }
    return q;
}

void Transform::SetRotation(const Quaternion& q) {
    Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * q : q);
}

// Multiplies the scales axis by axis and leaves rotations out, so it only approximates the world
// scale when a rotated child sits under an unevenly scaled parent.
Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (Transform* t = Parent(); t != nullptr; t = t->Parent()) {
        s = Vector3::Scale(s, t->localScale_);
    }
    return s;
}

// A local delta is turned by the world rotation but not scaled, so its length stays in world
// units.
void Transform::Translate(const Vector3& delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

// Multiplying on the right turns the object about its own axes.
void Transform::Rotate(const Vector3& eulers) {
    SetLocalRotation(localRotation_ * Quaternion::Euler(eulers));
}

} // namespace eng
