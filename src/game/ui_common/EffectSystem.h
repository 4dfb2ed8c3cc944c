#pragma once

#include "engine/base/Vector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/TypeName.h"
#include "game/root/GameSystem.h"
#include "game/ui_common/Effect.h"

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Plays effects by class, pooled. For now an instance is a bare object named after the effect class and
// carrying its component (the effect templates, parents, group canvases and following a target come with the
// effect work).
class EffectSystem : public GameSystem {
public:
    // A pooled effect of class T at a world position: a free instance is reused, else a new one is made.
    // onLoad fills it once it runs.
    template <class T>
    void MultiPlay(eng::Vector3 pos, float scale = 1.f, std::function<void(T*)> onLoad = {},
                   eng::Transform* /*follow*/ = nullptr) {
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

private:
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
