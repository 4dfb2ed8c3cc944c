#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/IEventSystemHandler.h"

#include <vector>

namespace eng {

// Delivers UI events to the handler interfaces of an object's components. Only active and enabled
// behaviours (and plain components of active objects) receive events.
//   ExecuteEvents::Execute(go, data, &IPointerClickHandler::OnPointerClick);
//   GameObject* handler = ExecuteEvents::ExecuteHierarchy(hit, data, &IPointerDownHandler::OnPointerDown);
class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    // Whether the object has a component that would take an event of handler type H now.
    template <class H>
    static bool CanHandleEvent(const GameObject* target) {
        if (target == nullptr) {
            return false;
        }
        for (H* h : target->GetComponents<H>()) {
            if (ShouldSendTo(dynamic_cast<Component*>(h))) {
                return true;
            }
        }
        return false;
    }

    // The object itself or its nearest parent that can handle H; null when none can.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go != nullptr; go = go->Parent()) {
            if (CanHandleEvent<H>(go)) {
                return go;
            }
        }
        return nullptr;
    }

    // Calls fn on every component of target that handles H, in component order. True when there was
    // at least one. Handlers may add or remove components and destroy objects while this runs.
    template <class H, class Data, class Arg>
    static bool Execute(GameObject* target, Data& data, void (H::*fn)(Arg&)) {
        if (target == nullptr) {
            return false;
        }
        std::vector<Ref<Component>> handlers;
        for (H* h : target->GetComponents<H>()) {
            auto* c = dynamic_cast<Component*>(h);
            if (ShouldSendTo(c)) {
                handlers.emplace_back(c);
            }
        }
        for (const Ref<Component>& ref : handlers) {
            Component* c = ref.Get();
            if (c == nullptr || !ShouldSendTo(c)) {
                continue;
            }
            if (H* h = dynamic_cast<H*>(c)) {
                (h->*fn)(data);
            }
        }
        return !handlers.empty();
    }

    // Sends to the first object from root upwards that can handle H; returns that object (or null).
    template <class H, class Data, class Arg>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (H::*fn)(Arg&)) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler == nullptr) {
            return nullptr;
        }
        Ref<GameObject> keep(handler);
        Execute(handler, data, fn);
        return keep.Get();
    }

private:
    static bool ShouldSendTo(const Component* c) {
        if (c == nullptr || c->gameObject() == nullptr || !c->gameObject()->activeInHierarchy()) {
            return false;
        }
        const auto* b = dynamic_cast<const Behaviour*>(c);
        return b == nullptr || b->isActiveAndEnabled();
    }
};

} // namespace eng
