/*
 * Builds, links, searches, copies and frees the tree of scene nodes. A node is owned by its
 * parent's child list or, for a root, by its scene's root list; parent_, scene_ and transform_ are
 * plain back pointers that must be kept in step with that ownership. Create, Instantiate and
 * DontDestroyOnLoad all end in AttachTo, which sets the links, stores the node and only then lets
 * UpdateActiveInHierarchy run Awake and OnEnable. Destruction goes the other way: NotifyDestroy
 * sends the callbacks while the node is still linked, then Detach or RemoveDestroyed takes it out
 * and frees it with its subtree.
 */
#include "engine/core/GameObject.h"

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/RemovalBuffers.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformChangeLog.h"

#include <algorithm>
#include <unordered_map>

namespace eng {
namespace {

// Points references that target the original subtree at the matching copies.
class RefRemapper final : public FieldsVisitor {
public:
    explicit RefRemapper(const std::vector<std::pair<const Object*, Object*>>& pairs) {
        copies_.reserve(pairs.size());
        copies_.insert(pairs.begin(), pairs.end());
    }
    // A target that isn't in the map lies outside the cloned subtree, so its slot is left alone
    // and the copy shares that object with the original.
    void Reference(std::string_view, RefSlot& slot) override {
        const Object* target = slot.Get();
        if (target == nullptr) {
            return;
        }
        if (auto it = copies_.find(target); it != copies_.end()) {
            slot.Set(it->second);
        }
    }

private:
    // Original to copy; a clone looks up every reference of every copied component.
    std::unordered_map<const Object*, Object*> copies_;
};

} // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components, the Transform last (it is the first component).
    children_.Clear();
    // Popping from the back works only while the Transform stays at index 0: Create pushes it
    // first, and CloneTree inserts at the front when it has to make one.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        Log::Error("GameObject::Create: no engine is running");
        return nullptr;
    }
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    if (!transform) {
        transform = Component::Make<Transform>();
    }
    // The raw pointer is taken before the move into components_ empties the unique_ptr; the list
    // owns the Transform from then on.
    go->transform_ = transform.get();
    transform->gameObject_ = go.get();
    go->components_.push_back(std::move(transform));
    GameObject* raw = go.get();
    GameObject* parentObject = parent != nullptr ? parent->gameObject() : nullptr;
    // A parent's scene wins over the active scene, so a child is never stored in one scene while
    // marked with another.
    Scene* scene = parentObject != nullptr ? parentObject->scene_ : engine->ActiveScene();
    raw->AttachTo(parentObject, scene, std::move(go));
    return raw;
}

// A refused component is freed on return, since the caller has already given up ownership.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) {
        return nullptr;
    }
    // A behaviour is never a Transform: only other components need their type asked.
    if (component->asBehaviour_ == nullptr && FastCast<Transform>(component.get()) != nullptr) {
        Log::Warning("AddComponent: '" + Name() + "' already has a Transform");
        return nullptr;
    }
    // The owner is set before any callback runs, so Awake can already reach its game object and
    // sibling components.
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // On an inactive object nothing runs here; UpdateActiveInHierarchy calls Awake and OnEnable
    // once the object becomes active.
    if (activeInHierarchy_) {
        if (Behaviour* b = raw->asBehaviour_) {
            b->RunAwake();
            b->RunEnable();
        }
    }
    return raw;
}

GameObject* GameObject::GetChild(int index) const {
    // With 3 children, 0 to 2 are valid. The negative test has to come before the cast, which
    // would turn -1 into a huge index.
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Looks one level down only and doesn't test activity, so hidden children match as well.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->Name() == name) {
            return c.get();
        }
    }
    return nullptr;
}

// Changes only the object's own flag and lets the hierarchy state follow from it. Under an
// inactive parent, SetActive(true) stores the flag but runs no callbacks; they come when the
// parent is activated.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    UpdateActiveInHierarchy();
    NotifyParentOfChildren();
}

// A parent marked removing_ is about to be freed with its batch, so it isn't told about changes
// among its children.
void GameObject::NotifyParentOfChildren() const {
    if (parent_ != nullptr && parent_->transform_ != nullptr && !parent_->removing_) {
        parent_->transform_->OnChildrenChanged();
    }
}

void GameObject::UpdateActiveInHierarchy() {
    // A root has no parent to ask, so it counts as active only while its scene is loaded.
    const bool parentActive = parent_ != nullptr ? parent_->activeInHierarchy_ : (scene_ != nullptr && scene_->loaded_);
    const bool now = activeSelf_ && parentActive;
    // An unchanged result ends the walk, because the children's state depends on this one. If the
    // parent is off and this object is switched off too, the value stays false and the subtree
    // isn't visited.
    if (now == activeInHierarchy_) {
        return;
    }
    // Stored before the callbacks, so a nested SetActive compares against the new state, and the
    // checks below can tell that a callback changed it.
    activeInHierarchy_ = now;
    // Index loops: callbacks may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Behaviour* b = components_[i]->asBehaviour_) {
            if (now) {
                b->RunAwake();
                // Awake may have deactivated us again.
                if (activeInHierarchy_) {
                    b->RunEnable();
                }
            } else {
                b->RunDisable();
            }
        }
        if (activeInHierarchy_ != now) {
            return; // a callback changed our state; that change already walked the rest
        }
    }
    // Children come after this object's own components and read the activeInHierarchy_ just stored
    // here, so parents are both enabled and disabled before their children.
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->UpdateActiveInHierarchy();
    }
}

// Unlinks the object and hands its ownership to the caller. The parent is told after the object
// has left the list but before parent_ is cleared, since the notification goes through parent_.
// scene_ keeps its old value until AttachTo replaces it.
std::unique_ptr<GameObject> GameObject::Detach() {
    ChildList* list = OwnerList(parent_, scene_);
    std::unique_ptr<GameObject> self = list != nullptr ? list->Take(this) : nullptr;
    NotifyParentOfChildren();
    parent_ = nullptr;
    return self;
}

void GameObject::RemoveDestroyed(const std::vector<Ref<GameObject>>& objects) {
    // The engine's kept lists (see RemovalBuffers); the engine runs this, so it is there.
    RemovalBuffers& buffers = Engine::Get().Service<RemovalBuffers>();
    BorrowedList<GameObject*> alive(buffers.alive);
    alive->reserve(objects.size());
    for (const auto& ref : objects) {
        // The flag also filters duplicates: a second Ref to the same object finds removing_ set
        // and is skipped. Refs that have gone null drop out here too.
        if (GameObject* go = ref.Get(); go != nullptr && !go->removing_) {
            go->removing_ = true;
            alive->push_back(go);
        }
    }
    // Each owner list once; an object under another one of the batch goes with it.
    BorrowedList<std::pair<ChildList*, GameObject*>> owners(buffers.owners);
    // Needs a separate loop, as every flag must be set before ancestors are tested. For a batch of
    // A, its child B and an unrelated C, B finds A flagged and is skipped, so only the owners of A
    // and C are recorded.
    for (GameObject* go : *alive) {
        bool covered = false;
        for (const GameObject* p = go->parent_; p != nullptr && !covered; p = p->parent_) {
            covered = p->removing_;
        }
        if (covered) {
            continue;
        }
        if (ChildList* list = OwnerList(go->parent_, go->scene_)) {
            // Rows of one list come together; a few owners are searched, many are sorted out below.
            const auto owner = std::make_pair(list, go->parent_);
            // Up to 16 entries, a linear search keeps repeats out. From the 17th on, entries are
            // pushed unchecked and may repeat.
            if (owners->size() > 16 || std::find(owners->begin(), owners->end(), owner) == owners->end()) {
                owners->push_back(owner);
            }
        } else {
            go->removing_ = false; // owned by nothing we can reach; as a single destroy would, leave it
        }
    }
    // At 16 or fewer, each entry passed the search, so there is nothing to remove. Above that,
    // sorting brings equal pairs together, which std::unique needs.
    if (owners->size() > 16) {
        std::sort(owners->begin(), owners->end());
        owners->erase(std::unique(owners->begin(), owners->end()), owners->end());
    }
    BorrowedList<std::unique_ptr<GameObject>> dead(buffers.dead);
    dead->reserve(alive->size());
    for (const auto& [list, parent] : *owners) {
        list->TakeRemoving(*dead);
    }
    // Runs after all lists have been emptied, so a parent reacting to the change doesn't meet dead
    // children in another list. None of these parents was flagged itself, because objects with a
    // flagged ancestor were skipped above.
    for (const auto& [list, parent] : *owners) {
        if (parent != nullptr && parent->transform_ != nullptr) {
            parent->transform_->OnChildrenChanged();
        }
    }
    // dead empties here, freeing every subtree.
}

// Takes ownership of the object and links it under parent, or at the root of scene when parent is
// null. A negative index appends; otherwise it is the position in the owner's list.
void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self, int index) {
    parent_ = parent;
    // The scene argument counts only for roots. This must precede OwnerList, which reads scene_ to
    // find the root list.
    SetSceneRecursive(parent != nullptr ? parent->scene_ : scene);
    auto* list = OwnerList(parent, scene_);
    if (list == nullptr) {
        Log::Error("GameObject: '" + Name() + "' has no scene to live in; it was dropped");
        NotifyDestroy();
        return;
    }
    if (index < 0) {
        list->PushBack(std::move(self));
    } else {
        list->Insert(static_cast<size_t>(index), std::move(self));
    }
    if (transform_ != nullptr) {
        // The log is given the old stamp, so this has to happen before the next line overwrites
        // it.
        TransformChangeLog::NoteChange(*transform_, transform_->stamp_);
        transform_->stamp_ = Transform::NextStamp();
        transform_->OnParentChanged();
    }
    // Comes after the object is stored and its transform updated, so Awake and OnEnable see it in
    // its final place. A move that leaves the active state unchanged runs neither.
    UpdateActiveInHierarchy();
    NotifyParentOfChildren();
}

// Each node keeps its own scene_, so moving a subtree means rewriting the pointer in every
// descendant.
void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) {
        c->SetSceneRecursive(scene);
    }
}

void GameObject::DestroyDeferred() {
    // Repeated calls in a frame queue the object once. NotifyDestroy sets the same flag across the
    // subtree, so a later Destroy on one of its children does nothing.
    if (pendingDestroy_) {
        return;
    }
    pendingDestroy_ = true;
    if (Engine* e = Engine::Current()) {
        e->QueueDestroy(this);
    }
}

void GameObject::NotifyDestroy() {
    pendingDestroy_ = true;
    // OnDisable for the whole subtree first, then OnDestroy parent before children.
    if (activeInHierarchy_) {
        // Clearing activeSelf_ forces the computed state to false whatever the parent's state is,
        // which sends OnDisable down the subtree. In the recursive calls below, the children are
        // then already inactive and skip this block.
        activeSelf_ = false;
        UpdateActiveInHierarchy();
    }
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Behaviour* b = components_[i]->asBehaviour_) {
            b->RunDestroy();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->NotifyDestroy();
    }
}

void GameObject::DestroyNow() {
    // Callbacks run before Detach, so OnDisable and OnDestroy can still reach the parent and
    // scene. After Detach the local self owns this object, so no member may be used once it goes
    // out of scope.
    NotifyDestroy();
    std::unique_ptr<GameObject> self = Detach();
    // self is freed here, with its subtree.
}

// Copies one node and recurses, adding each original and its copy to map for the later remapping.
// The result has no scene and isn't active, so no callbacks run yet. The caller must take
// ownership of the returned pointer.
GameObject* GameObject::CloneTree(const GameObject* original, std::vector<std::pair<const Object*, Object*>>& map) {
    auto* copy = new GameObject(original->Name());
    copy->tag_ = original->tag_;
    copy->layer_ = original->layer_;
    copy->activeSelf_ = original->activeSelf_;
    map.emplace_back(original, copy);
    // The extra place is for the Transform inserted below when the original's couldn't be cloned.
    copy->components_.reserve(original->components_.size() + 1);
    copy->children_.Reserve(original->children_.size());
    for (const auto& c : original->components_) {
        std::unique_ptr<Component> cc = c->Clone();
        if (!cc) {
            Log::Warning(std::string("Instantiate: component ") + c->TypeName() + " of '" + original->Name() +
                         "' can't be copied; the copy goes without it");
            continue;
        }
        cc->gameObject_ = copy;
        map.emplace_back(c.get(), cc.get());
        if (auto* t = FastCast<Transform>(cc.get()); t != nullptr && c.get() == original->transform_) {
            copy->transform_ = t;
        }
        copy->components_.push_back(std::move(cc));
    }
    if (copy->transform_ == nullptr) {
        auto t = Component::Make<Transform>();
        t->gameObject_ = copy;
        copy->transform_ = t.get();
        copy->components_.Insert(0, std::move(t));
    }
    for (const auto& child : original->children_) {
        GameObject* cc = CloneTree(child.get(), map);
        // Linked directly rather than through AttachTo, which would send notifications from a
        // half-built tree.
        cc->parent_ = copy;
        copy->children_.PushBack(std::unique_ptr<GameObject>(cc));
    }
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (original == nullptr) {
        Log::Warning("Instantiate: the original is null");
        return nullptr;
    }
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        return nullptr;
    }
    std::vector<std::pair<const Object*, Object*>> map;
    std::unique_ptr<GameObject> copy(CloneTree(original, map));
    copy->SetName(original->Name() + "(Clone)");
    RefRemapper remap(map);
    // Waits for the whole tree, since a component may refer to a sibling that is cloned after it,
    // and runs before AttachTo so that Awake already sees the remapped references. The map holds
    // game objects too; the cast skips them.
    for (auto& [from, to] : map) {
        if (auto* c = FastCast<Component>(to)) {
            c->Serialize(remap);
        }
    }
    GameObject* raw = copy.get();
    GameObject* parentObject = parent != nullptr ? parent->gameObject() : nullptr;
    // The parent's scene comes first, then the original's if it is still loaded, then the active
    // scene.
    Scene* scene =
        parentObject != nullptr
            ? parentObject->scene_
            : (original->scene_ != nullptr && original->scene_->loaded_ ? original->scene_ : engine->ActiveScene());
    // Read before AttachTo, because Awake and OnEnable run in there and may move the original.
    Vector3 worldPos = original->transform_->Position();
    Quaternion worldRot = original->transform_->Rotation();
    raw->AttachTo(parentObject, scene, std::move(copy));
    if (worldPositionStays) {
        raw->transform_->SetPosition(worldPos);
        raw->transform_->SetRotation(worldRot);
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine* engine = Engine::Current();
    if (engine == nullptr || nameOrPath.empty()) {
        return nullptr;
    }
    const auto slash = nameOrPath.find('/');
    for (Scene* scene : engine->LoadedScenes()) {
        for (const auto& root : scene->roots_) {
            // For "A/B/C" the root must be named "A" and its transform is asked for "B/C". A name
            // with a slash is always treated as a path and never reaches the search by name below.
            if (slash != std::string_view::npos) {
                if (root->Name() == nameOrPath.substr(0, slash) && root->activeInHierarchy_) {
                    Transform* t = root->transform_->Find(nameOrPath.substr(slash + 1));
                    if (t != nullptr && t->gameObject()->activeInHierarchy_) {
                        return t->gameObject();
                    }
                }
                continue;
            }
            GameObject* found = nullptr;
            // Inactive branches are skipped whole. Returning false from the lambda stops the walk
            // at the first match, so an earlier root or a parent wins over later objects of the
            // same name.
            root->VisitHierarchy(false, [&](const GameObject* go) {
                if (go->Name() == nameOrPath) {
                    found = const_cast<GameObject*>(go);
                    return false;
                }
                return true;
            });
            if (found != nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

// Results are ordered by scene, then by root, with parents before their children; inactive objects
// are left out.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        return out;
    }
    for (Scene* scene : engine->LoadedScenes()) {
        for (const auto& root : scene->roots_) {
            root->VisitHierarchy(false, [&](const GameObject* go) {
                if (go->tag_ == tag) {
                    out.push_back(const_cast<GameObject*>(go));
                }
                return true;
            });
        }
    }
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Collects every match before taking the first, so the cost is a full scan of the loaded
    // scenes even when an early object matches.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    Engine* engine = Engine::Current();
    if (object == nullptr || engine == nullptr) {
        return;
    }
    // Only roots sit in a scene's own list, so a child passed in brings its whole tree along.
    while (object->parent_ != nullptr) {
        object = object->parent_;
    }
    if (object->scene_ == engine->PersistentScene()) {
        return;
    }
    auto self = object->Detach();
    if (self) {
        object->AttachTo(nullptr, engine->PersistentScene(), std::move(self));
    }
}

// The one place that decides who owns a node: the parent if there is one, else the scene's roots.
// Null means neither exists, and callers must check for it.
ChildList* GameObject::OwnerList(GameObject* parent, Scene* scene) {
    if (parent != nullptr) {
        return &parent->children_;
    }
    return scene != nullptr ? &scene->roots_ : nullptr;
}

} // namespace eng
