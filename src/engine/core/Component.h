#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Behaviour;
class GameObject;
class Transform;
class Fields;

// Something attached to a GameObject. Components are owned by their object and live as long as it does,
// unless destroyed on their own.
class Component : public Object {
public:
    Component() = default;
    // Copies are detached: Instantiate attaches the copy to the cloned object.
    Component(const Component& other) : Object(other) {}
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Serialised fields, declared once per type. The template loader, Instantiate's reference remapping
    // and the data checker all walk them through this visitor.
    virtual void Serialize(Fields& fields);

    // The registered type name (set by the factory that made the component).
    const char* TypeName() const { return typeName_; }
    // Set by the factory that made the component; the text must outlive it (registry names do).
    void SetTypeName(const char* name) { typeName_ = name != nullptr ? name : "Component"; }

    // Creates a T with a cloner, so Instantiate can copy it.
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args);
    std::unique_ptr<Component> Clone() const;

protected:
    void DestroyDeferred() override;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Behaviour;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& source);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    const char* typeName_ = "Component";
    bool pendingDestroy_ = false;
    // This component as a Behaviour (set by Behaviour's constructors), so the life-cycle walks over every
    // component of every object need no dynamic_cast.
    Behaviour* asBehaviour_ = nullptr;
};

} // namespace eng
