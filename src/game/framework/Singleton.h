#pragma once

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/TypeName.h"

#include <string>

// A scene object reached through one slot per engine (AtlasManager). Its object survives scene loads.
// Instance() gives the slot; when it is empty it takes the component of an object named after the type, or
// creates such an object. A new engine starts with an empty slot. Subclasses that override Awake call
// Singleton::Awake first.
template <class T>
class Singleton : public eng::Behaviour {
public:
    static T* Instance() {
        if (eng::Engine::Current() == nullptr) {
            eng::Log::Error("[Singleton] " + std::string(TypeNameOf<T>()) + " asked for without an engine");
            return nullptr;
        }
        eng::Ref<T>& slot = eng::Engine::Get().Service<Slot>().live;
        if (T* live = slot.Get()) {
            return live;
        }
        const std::string name(TypeNameOf<T>());
        if (eng::GameObject* found = eng::GameObject::Find(name)) {
            if (T* existing = found->GetComponent<T>()) {
                slot = existing;
                return existing;
            }
        }
        eng::GameObject* object = eng::GameObject::Create(name);
        T* created = object->AddComponent<T>();
        // Awake may have filled the slot already.
        if (slot.Get() == nullptr) {
            slot = created;
        }
        return created;
    }

    // True while a live instance fills the slot of the running engine.
    static bool HasInstance() {
        const Slot* slot = eng::Engine::FindCurrentService<Slot>();
        return slot != nullptr && slot->live.Get() != nullptr;
    }

protected:
    void Awake() override {
        eng::Ref<T>& slot = eng::Engine::Get().Service<Slot>().live;
        if (slot.Get() == nullptr) {
            slot = static_cast<T*>(this);
        }
        eng::GameObject* root = gameObject();
        while (root->Parent() != nullptr) {
            root = root->Parent();
        }
        eng::GameObject::DontDestroyOnLoad(root);
    }

private:
    struct Slot final : eng::EngineService {
        eng::Ref<T> live;
    };
};
