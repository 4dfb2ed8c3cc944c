#pragma once

#include "engine/core/ChildList.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/FastCast.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Scene;
class Behaviour;

// The engine's scene node: a name, tag, layer, active flag, a Transform and components, and the
// children it owns. Create objects with GameObject::Create; destroy them with Object::Destroy.
class GameObject : public Object {
public:
    // Creates an active object under parent (or at the root of the active scene). transform may be a
    // Transform subclass (RectTransform for UI); null makes a plain Transform.
    static GameObject* Create(std::string name, Transform* parent = nullptr,
                              std::unique_ptr<Transform> transform = nullptr);
    // Clones the original and its subtree under parent (or the original's scene root). References between
    // objects inside the subtree are remapped to the copies. The copy is named "<name>(Clone)".
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // Finds an active object by name anywhere in the loaded scenes, or by path from a root ("A/B").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Keeps a root object alive across single-mode scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(Component::Make<T>(std::forward<Args>(args)...)));
    }
    // Attaches a component made elsewhere (the template loader); runs its Awake/OnEnable when active.
    Component* AddComponent(std::unique_ptr<Component> component);

    // Lookups run per component many times a frame (hit boxes under a shot, groups up a hierarchy), so
    // they cast through FastCast rather than dynamic_cast.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = FastCast<T>(c.get()); t != nullptr && !c->pendingDestroy_) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = FastCast<T>(c.get()); t != nullptr && !c->pendingDestroy_) {
                out.push_back(t);
            }
        }
        return out;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Depth-first in hierarchy order, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject* go) {
            found = go->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject* go) {
            for (T* t : go->GetComponents<T>()) {
                out.push_back(t);
            }
            return true;
        });
        return out;
    }
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go != nullptr; go = go->Parent()) {
            if (includeInactive || go->activeInHierarchy_) {
                if (T* t = go->GetComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    const ComponentList& Components() const { return components_; }

    GameObject* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // A direct child by name (the first match), or null.
    GameObject* FindChild(std::string_view name) const;

    bool IsPendingDestroy() const { return pendingDestroy_; }

protected:
    void DestroyDeferred() override;
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Component;
    friend class Engine;
    friend class Scene;
    friend class ChildList;
    explicit GameObject(std::string name);

    // Calls fn(object) depth-first; fn returns false to stop.
    template <class Fn>
    bool VisitHierarchy(bool includeInactive, Fn&& fn) const {
        if (!includeInactive && !activeInHierarchy_) {
            return true;
        }
        if (!fn(this)) {
            return false;
        }
        for (const auto& child : children_) {
            if (!child->VisitHierarchy(includeInactive, fn)) {
                return false;
            }
        }
        return true;
    }

    // Ownership moves between parents, scene roots and the destroy path through these.
    std::unique_ptr<GameObject> Detach();
    // Frees objects whose destruction has been announced (NotifyDestroy), taking each parent's dead
    // children out in one pass: emptying a long list is linear, not a search per row.
    static void RemoveDestroyed(const std::vector<Ref<GameObject>>& objects);
    // Tells the parent's transform that its children changed (added, removed, moved, shown or hidden).
    void NotifyParentOfChildren() const;
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self, int index = -1);
    void UpdateActiveInHierarchy();
    static ChildList* OwnerList(GameObject* parent, Scene* scene);
    void NotifyDestroy();
    void SetSceneRecursive(Scene* scene);
    static GameObject* CloneTree(const GameObject* original, std::vector<std::pair<const Object*, Object*>>& map);

    ComponentList components_;
    ChildList children_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // Where this object is stored in its owner's list (see ChildList).
    size_t place_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool removing_ = false; // in a RemoveDestroyed batch
};

// Component templates that need GameObject's definition.
template <class T>
T* Component::GetComponent() const {
    return gameObject_ != nullptr ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ != nullptr ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ != nullptr ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ != nullptr ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T, class... Args>
std::unique_ptr<T> Component::Make(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->cloner_ = &Component::CloneAs<T>;
    return c;
}
template <class T>
std::unique_ptr<Component> Component::CloneAs(const Component& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        auto copy = std::make_unique<T>(static_cast<const T&>(source));
        copy->cloner_ = &Component::CloneAs<T>;
        copy->typeName_ = source.typeName_;
        return copy;
    } else {
        return nullptr;
    }
}

} // namespace eng
