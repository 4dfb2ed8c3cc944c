#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector.h"
#include "engine/core/Component.h"

#include <string_view>

namespace eng {

// Position, rotation and scale of a GameObject relative to its parent, and its place among its siblings.
// The hierarchy itself (who owns whom) lives in GameObject; this is its spatial view.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other) = default;

    Transform* Parent() const;
    // Moves this object under a new parent (null: the scene root). With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a path of names separated by '/' ("Panel/btn_Yes"); inactive children count.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* parent) const;
    void DetachChildren();

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;
    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulers);

    // Counts every change of this transform's local values; renderers and layout compare it to know
    // when to refresh. Changes of a parent are not counted here (walk the chain when it matters).
    uint32_t Version() const { return version_; }
    // When this transform's local values or parent last changed, on one clock shared by every transform
    // (main thread). The newest stamp along the parent chain tells whether the world pose may have moved
    // since a given moment: caches keep the clock's value when they fill and compare.
    uint64_t ChangeStamp() const { return stamp_; }
    uint64_t WorldChangeStamp() const;
    // The clock's current value (the stamp the last change got).
    static uint64_t StampClock();

protected:
    // Hooks for subclasses (RectTransform): called after the local values or the parent changed.
    virtual void OnLocalChanged() {}
    virtual void OnParentChanged() {}
    // Called on a parent when its children changed: one added, removed or moved, shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    Vector3 localPosition_{};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_{1.f, 1.f, 1.f};
    uint32_t version_ = 0;
    uint64_t stamp_ = NextStamp();
    static uint64_t NextStamp();
};

} // namespace eng
