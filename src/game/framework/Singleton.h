#pragma once

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/TypeName.h"

#include <string>

// A scene object reached through a static slot (AtlasManager, the game root). Its object survives
// scene loads. Instance() gives the slot; when it is empty it takes the component of an object named
// after the type, or creates such an object. Subclasses that override Awake call Singleton::Awake first.
template <class T>
class Singleton : public eng::Behaviour {
public:
    static T* Instance() {
        if (T* live = slot_.Get()) {
            return live;
        }
        if (eng::Engine::Current() == nullptr) {
            eng::Log::Error("[Singleton] " + std::string(TypeNameOf<T>()) + " asked for without an engine");
            return nullptr;
        }
        const std::string name(TypeNameOf<T>());
        if (eng::GameObject* found = eng::GameObject::Find(name)) {
            if (T* existing = found->GetComponent<T>()) {
                slot_ = existing;
                return existing;
            }
        }
        eng::GameObject* object = eng::GameObject::Create(name);
        T* created = object->AddComponent<T>();
        if (slot_.Get() == nullptr) {
            slot_ = created;
        }
        return created;
    }

    // True while a live instance fills the slot.
    static bool HasInstance() { return slot_.Get() != nullptr; }

protected:
    void Awake() override {
        if (slot_.Get() == nullptr) {
            slot_ = static_cast<T*>(this);
        }
        eng::GameObject* root = gameObject();
        while (root->Parent() != nullptr) {
            root = root->Parent();
        }
        eng::GameObject::DontDestroyOnLoad(root);
    }

private:
    static inline eng::Ref<T> slot_;
};
