#include "game/ui_common/EffectSystem.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <utility>

void EffectSystem::Keep(eng::GameObject* object) {
    std::erase_if(live_, [](const eng::Ref<eng::GameObject>& ref) { return ref.Get() == nullptr; });
    live_.emplace_back(object);
}

void EffectSystem::ReturnMultiEffect(Effect* effect) {
    if (effect == nullptr) {
        return;
    }
    if (effect->gameObject() != nullptr) {
        effect->gameObject()->SetActive(false);
    }
    std::vector<eng::Ref<Effect>>& pool = free_[std::type_index(typeid(*effect))];
    // Handing the same instance back twice must not give it to two requests.
    if (std::none_of(pool.begin(), pool.end(), [effect](const eng::Ref<Effect>& e) { return e.Get() == effect; })) {
        pool.emplace_back(effect);
    }
}

void EffectSystem::Clear() {
    for (eng::Ref<eng::GameObject>& object : live_) {
        if (eng::GameObject* go = object.Get()) {
            eng::Object::Destroy(go);
        }
    }
    live_.clear();
    free_.clear();
}

std::size_t EffectSystem::InstanceCount() const {
    std::size_t count = 0;
    for (const eng::Ref<eng::GameObject>& object : live_) {
        if (object.Get() != nullptr) {
            ++count;
        }
    }
    return count;
}
