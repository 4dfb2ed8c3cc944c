#pragma once

#include "engine/base/Vector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/TypeName.h"
#include "game/ui_common/Effect.h"

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Plays effects by class, pooled. For now an instance is a bare object carrying the effect component
// (the effect templates, parents and group canvases come with the effect work); every request is kept in
// Requests so callers can be checked.
class EffectSystem {
public:
    struct Request {
        std::string effect; // the class name
        eng::Vector3 position;
        float scale = 1.f;
        bool followed = false;
    };

    // A pooled effect of class T at a world position: a free instance is reused, else a new one is made.
    // onLoad fills it once it runs.
    template <class T>
    void MultiPlay(eng::Vector3 pos, float scale = 1.f, std::function<void(T*)> onLoad = {},
                   eng::Transform* follow = nullptr) {
        Record({std::string(TypeNameOf<T>()), pos, scale, follow != nullptr});
        T* effect = TakeFree<T>();
        if (effect == nullptr) {
            eng::GameObject* object = eng::GameObject::Create(std::string(TypeNameOf<T>()));
            effect = object->AddComponent<T>();
            Keep(object);
        }
        eng::GameObject* object = effect->gameObject();
        object->transform()->SetPosition(pos);
        object->transform()->SetLocalScale({scale, scale, scale});
        object->SetActive(true);
        if (onLoad) {
            onLoad(effect);
        }
    }

    // Files an ended instance under its class for the next request.
    void ReturnMultiEffect(Effect* effect);
    // Ends and forgets every effect (a scene change or a reload).
    void Clear();

    // Live instances, for tests and tools.
    std::size_t InstanceCount() const;

    // The latest requests, oldest first (at most kKeptRequests, so a long session can't grow it).
    std::vector<Request> Requests;
    static constexpr std::size_t kKeptRequests = 256;

private:
    void Record(Request request);
    // Keeps a new instance, forgetting those destroyed meanwhile.
    void Keep(eng::GameObject* object);

    template <class T>
    T* TakeFree() {
        auto it = free_.find(std::type_index(typeid(T)));
        if (it == free_.end()) {
            return nullptr;
        }
        while (!it->second.empty()) {
            eng::Ref<Effect> ref = it->second.back();
            it->second.pop_back();
            if (T* effect = dynamic_cast<T*>(ref.Get())) {
                return effect;
            }
        }
        return nullptr;
    }

    std::vector<eng::Ref<eng::GameObject>> live_;
    std::unordered_map<std::type_index, std::vector<eng::Ref<Effect>>> free_;
};
