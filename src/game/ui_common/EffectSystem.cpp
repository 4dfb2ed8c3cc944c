/*
 * Plays effects by class, either as one kept instance or as pooled copies, and owns the lists that
 * track them. A request first looks for an instance it already has; failing that, it resolves a
 * parent and instantiates the class's template asynchronously, and the completion plays it. Pooled
 * effects move between the in-use list and their class's free list, and flags and an index stored
 * on the effect mirror its place. Completions check the anchor and the generation before touching
 * the system, so a request that outlives the system or a Clear only releases its instance. Parent
 * holders are found or made on demand and then reused.
 */
#include "game/ui_common/EffectSystem.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"

#include <algorithm>
#include <utility>

EffectSystem::EffectSystem() : anchor_(std::make_unique<eng::Object>("EffectSystem")) {}

// Does not run Clear. Once anchor_ is gone, pending completions read null from their handle and
// release what they were given.
EffectSystem::~EffectSystem() = default;

// ---- effects by class

void EffectSystem::PlaySingle(const ClassSpec& effectClass, eng::Vector3 worldPos, eng::Transform* followTrans,
                              TypedHooks hooks) {
    // The entry exists from the first request on, not from the end of the load, so a second
    // request never instantiates a second copy.
    if (auto it = EffectDic.find(effectClass.type); it != EffectDic.end()) {
        // Still loading, or destroyed elsewhere: the callback hears nothing.
        Effect* effect = it->second.instance.Get();
        if (effect != nullptr) {
            if (!effect->gameObject()->activeSelf()) {
                effect->gameObject()->SetActive(true);
            }
            effect->Play(worldPos, followTrans);
        }
        // On this path the callback runs even when effect is null, so callers of Play must accept
        // a null pointer.
        if (hooks.onLoad) {
            hooks.onLoad(effect);
        }
        return;
    }
    if (effectClass.path.path.empty()) {
        return;
    }
    auto* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr) {
        return;
    }
    // Added only after the checks above, so a request that stops there leaves no entry and a later
    // one can try again. It must precede the instantiation, because the completion looks the entry
    // up.
    EffectDic.emplace(effectClass.type, SingleEntry{});
    eng::Transform* parent = ResolveParent(effectClass);
    eng::Ref<eng::Object> anchor(anchor_.get());
    // The target may be destroyed during the load. The handle then reads null and the effect plays
    // at worldPos without following.
    eng::Ref<eng::Transform> follow(followTrans);
    const uint64_t generation = generation_;
    const std::type_index type = effectClass.type;
    // Only the view is captured, so the text behind it must outlive the load.
    const std::string_view name = effectClass.name;
    assets->InstantiateAsync(
        std::string(effectClass.path.path), parent, false,
        [this, anchor, follow, generation, type, name, worldPos, hooks = std::move(hooks)](eng::GameObject* go) {
            if (go == nullptr) {
                // The entry stays loading: later requests of the class play nothing.
                return;
            }
            // The anchor test comes first because generation_ is read through this, which is
            // invalid once the system is gone. A request made at generation 0 and completed after
            // one Clear compares 0 with 1 and is dropped.
            if (anchor.Get() == nullptr || generation != generation_) {
                Release(go);
                return;
            }
            Effect* effect = hooks.take(go);
            auto it = EffectDic.find(type);
            if (effect == nullptr || it == EffectDic.end()) {
                eng::Log::Warning("[EffectSystem] the template of " + std::string(name) + " has no " +
                                  std::string(name) + " component; it plays nothing");
                Release(go);
                return;
            }
            // Stored before the effect plays and the callback runs, so that Get finds the instance
            // from inside either.
            it->second.instance = effect;
            effect->Play(worldPos, follow.Get());
            if (hooks.onLoad) {
                hooks.onLoad(effect);
            }
        });
}

Effect* EffectSystem::TakeFree(std::type_index type, bool& listed) {
    // Indexing creates an empty list on the class's first request, so FreeList stops returning
    // null even before an instance has come back.
    std::deque<eng::Ref<Effect>>& free = MultiEffectDic[type];
    listed = !free.empty();
    if (!listed) {
        return nullptr;
    }
    Effect* effect = free.front().Get();
    free.pop_front();
    // A free instance destroyed elsewhere leaves the list, and its request plays nothing.
    if (effect != nullptr) {
        // The flag must drop as the entry leaves the list. Left set, AddInUse would skip the
        // effect and ReturnTo would never file it again.
        effect->inFreeList_ = false;
    }
    return effect;
}

void EffectSystem::StartFree(Effect* effect, eng::Vector3 worldPos, float scale, eng::Transform* followTrans) {
    effect->transform()->SetLocalScale({scale, scale, scale});
    effect->Play(worldPos, followTrans);
    effect->gameObject()->SetActive(true);
}

void EffectSystem::PlayPooled(const ClassSpec& effectClass, eng::Vector3 worldPos, float scale,
                              eng::Transform* followTrans, TypedHooks hooks) {
    if (effectClass.path.path.empty()) {
        return;
    }
    auto* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr) {
        return;
    }
    eng::Transform* parent = ResolveParent(effectClass);
    eng::Ref<eng::Object> anchor(anchor_.get());
    eng::Ref<eng::Transform> follow(followTrans);
    const uint64_t generation = generation_;
    const std::string_view name = effectClass.name;
    assets->InstantiateAsync(
        std::string(effectClass.path.path), parent, false,
        [this, anchor, follow, generation, name, worldPos, scale, hooks = std::move(hooks)](eng::GameObject* go) {
            // Nothing was recorded for this request, so after a failed load the next one simply
            // tries again.
            if (go == nullptr) {
                return;
            }
            if (anchor.Get() == nullptr || generation != generation_) {
                Release(go);
                return;
            }
            Effect* effect = hooks.take(go);
            if (effect == nullptr) {
                eng::Log::Warning("[EffectSystem] the template of " + std::string(name) + " has no " +
                                  std::string(name) + " component; it plays nothing");
                Release(go);
                return;
            }
            effect->Play(worldPos, follow.Get());
            effect->transform()->SetLocalScale({scale, scale, scale});
            go->SetActive(true);
            // The callback runs before the effect is listed as in use. If it hands the effect
            // back, ReturnTo marks it free and AddInUse then leaves it out.
            if (hooks.onLoad) {
                hooks.onLoad(effect);
            }
            AddInUse(effect);
        });
}

void EffectSystem::AddInUse(Effect* effect) {
    effect->systemAnchor_ = anchor_.get();
    effect->system_ = this;
    // Ended already (its fill-in ended it): it is free, not in use.
    if (effect->inFreeList_) {
        return;
    }
    // The stored index counts only if that slot really holds this effect. This keeps an effect
    // from being listed twice, while a stale index falls through and gets a new slot.
    if (effect->inUseIndex_ >= 0 && effect->inUseIndex_ < static_cast<int>(forceCollect_.size()) &&
        forceCollect_[effect->inUseIndex_].Get() == effect) {
        return;
    }
    effect->inUseIndex_ = static_cast<int>(forceCollect_.size());
    forceCollect_.emplace_back(effect);
}

void EffectSystem::RemoveInUse(Effect* effect) {
    const int index = effect->inUseIndex_;
    effect->inUseIndex_ = -1;
    if (index < 0 || index >= static_cast<int>(forceCollect_.size()) || forceCollect_[index].Get() != effect) {
        return;
    }
    // The last one takes the freed place, so a return costs the same however many effects play.
    if (index != static_cast<int>(forceCollect_.size()) - 1) {
        // Order is not kept. Removing B from A, B, C, D moves D into slot 1, sets its index to 1
        // and leaves A, D, C.
        forceCollect_[index] = forceCollect_.back();
        // The last entry may belong to a destroyed effect. It moves like the others, but has no
        // index to update.
        if (Effect* moved = forceCollect_[index].Get()) {
            moved->inUseIndex_ = index;
        }
    }
    forceCollect_.pop_back();
}

// Files by run-time class, so a caller that holds only a base pointer still reaches the list of
// the actual effect type.
void EffectSystem::ReturnMultiEffect(Effect* target) {
    if (target != nullptr) {
        ReturnTo(std::type_index(typeid(*target)), target);
    }
}

void EffectSystem::ReturnTo(std::type_index type, Effect* target) {
    if (target == nullptr || target->gameObject() == nullptr) {
        return;
    }
    // Leaving the in-use list and switching off come before the duplicate check, so a repeated
    // return still ends with the effect unlisted and inactive.
    RemoveInUse(target);
    target->gameObject()->SetActive(false);
    // Handing the same instance back twice must not give it to two requests.
    if (target->inFreeList_) {
        return;
    }
    // True only while the effect sits in a free list: set here, and reset by TakeFree and Clear.
    target->inFreeList_ = true;
    target->systemAnchor_ = anchor_.get();
    target->system_ = this;
    MultiEffectDic[type].emplace_back(target);
}

Effect* EffectSystem::SingleInstance(std::type_index type) const {
    auto it = EffectDic.find(type);
    return it != EffectDic.end() ? it->second.instance.Get() : nullptr;
}

const std::deque<eng::Ref<Effect>>* EffectSystem::FreeList(std::type_index type) const {
    auto it = MultiEffectDic.find(type);
    return it != MultiEffectDic.end() ? &it->second : nullptr;
}

// Uses no member state, so a completion can call it after the system has been destroyed.
void EffectSystem::Release(eng::GameObject* instance) {
    if (instance == nullptr) {
        return;
    }
    auto* assets = eng::Engine::FindCurrentService<eng::AssetService>();
    if (assets == nullptr || !assets->ReleaseInstance(instance)) {
        eng::Object::Destroy(instance);
    }
}

// Effects in use must end first: those that return to the pool land in the free lists, which are
// released further down.
void EffectSystem::Clear() {
    // Each effect in use ends once. Their ends take them out of the list, so a copy is walked.
    const std::vector<eng::Ref<Effect>> inUse = forceCollect_;
    for (const eng::Ref<Effect>& ref : inUse) {
        if (Effect* effect = ref.Get()) {
            effect->OnForceCollect();
        }
    }
    // An effect whose end callback replaced the return to the pool can still be listed. Its index
    // is reset to match the emptied list.
    for (const eng::Ref<Effect>& ref : forceCollect_) {
        if (Effect* effect = ref.Get()) {
            effect->inUseIndex_ = -1;
        }
    }
    forceCollect_.clear();

    for (auto& [type, entry] : EffectDic) {
        if (Effect* effect = entry.instance.Get()) {
            Release(effect->gameObject());
        }
    }
    EffectDic.clear();
    for (auto& [type, free] : MultiEffectDic) {
        for (const eng::Ref<Effect>& ref : free) {
            if (Effect* effect = ref.Get()) {
                effect->inFreeList_ = false;
                Release(effect->gameObject());
            }
        }
    }
    MultiEffectDic.clear();

    GameRoot& root = Root();
    for (FloatingHolder& floating : effectFloatingParents) {
        if (eng::GameObject* holder = floating.holder.Get()) {
            root.UISystem().UnregisterFloatingParent(floating.type);
            eng::Object::Destroy(holder);
        }
    }
    effectFloatingParents.clear();

    ClearBattleEffectPools();
    // Bumped last, so requests made by end callbacks during this call still carry the old number
    // and are dropped too.
    ++generation_;
}

// ---- parents

eng::Transform* EffectSystem::ResolveParent(const ClassSpec& effectClass) {
    GameRoot& root = Root();
    eng::Transform* rootTransform = root.transform();
    eng::Transform* base = nullptr;
    // ui wins when both flags are set.
    if (effectClass.path.ui) {
        base = root.UISystem().UIRootT();
    } else if (effectClass.path.worldUI) {
        eng::Canvas* canvas = root.UISystem().WorldCanvas();
        base = canvas != nullptr ? canvas->transform() : nullptr;
    } else {
        base = rootTransform;
    }
    // Without a UI root or world canvas, the effect goes under the root object.
    if (base == nullptr) {
        base = rootTransform;
    }
    // A floating depth takes precedence over a group. A group counts only under the UI root or
    // world canvas.
    if (effectClass.path.worldUI && effectClass.floatingDepth >= 0) {
        return GetOrCreateEffectFloatingParent(effectClass.type, effectClass.name, effectClass.floatingDepth, base);
    }
    if (effectClass.hasGroup && (effectClass.path.ui || effectClass.path.worldUI)) {
        return GetOrCreateUIGroupParent(base, effectClass.group.groupName, effectClass.group.SortOrder());
    }
    return base;
}

eng::Transform* EffectSystem::GetOrCreateEffectFloatingParent(std::type_index type, std::string_view typeName,
                                                              int depth, eng::Transform* worldCanvasTransform) {
    for (FloatingHolder& floating : effectFloatingParents) {
        if (floating.type == type) {
            if (eng::GameObject* holder = floating.holder.Get()) {
                return holder->transform();
            }
        }
    }
    // No live holder was found, so this drops only dead entries and keeps one per class.
    std::erase_if(effectFloatingParents, [type](const FloatingHolder& f) { return f.type == type; });
    eng::GameObject* holder = eng::GameObject::Create(std::string(typeName));
    eng::Transform* t = holder->transform();
    t->SetParent(worldCanvasTransform, true);
    t->SetPosition({0.f, 0.f, 0.f});
    // The world origin can have a nonzero depth in the canvas's space, so local z is flattened
    // while x and y stay.
    const eng::Vector3 local = t->LocalPosition();
    t->SetLocalPosition({local.x, local.y, 0.f});
    t->SetLocalScale({1.f, 1.f, 1.f});
    effectFloatingParents.push_back({type, eng::Ref<eng::GameObject>(holder)});
    GameRoot& root = Root();
    root.UISystem().RegisterFloatingParent(type, std::string(typeName), depth, holder);
    return t;
}

eng::Transform* EffectSystem::GetOrCreateUIGroupParent(eng::Transform* baseParent, std::string_view groupName,
                                                       int sortOrder) {
    // The parent's id keeps equal group names under different parents apart: id 12 and group Hit
    // give the key 12_Hit.
    const int baseId = baseParent != nullptr ? baseParent->gameObject()->GetInstanceID() : 0;
    std::string key = std::to_string(baseId);
    key += '_';
    key += groupName;
    // A cached holder returns without new settings, so the first request fixes the group's sort
    // order, even if a later class names another tier.
    if (auto it = uiEffectGroupParents.find(key); it != uiEffectGroupParents.end()) {
        if (eng::Transform* held = it->second.Get()) {
            return held;
        }
    }
    // An existing child with the group's name is adopted with its layout untouched, and gains a
    // canvas only if it has none.
    eng::Transform* holder = FindDirectChild(baseParent, groupName);
    eng::Canvas* canvas = nullptr;
    if (holder != nullptr) {
        canvas = holder->gameObject()->GetComponent<eng::Canvas>();
        if (canvas == nullptr) {
            canvas = holder->gameObject()->AddComponent<eng::Canvas>();
        }
    } else {
        eng::GameObject* made = eng::RectTransform::CreateObject(std::string(groupName), baseParent);
        holder = made->transform();
        holder->SetLocalScale({1.f, 1.f, 1.f});
        holder->SetLocalPosition({0.f, 0.f, 0.f});
        if (auto* rect = dynamic_cast<eng::RectTransform*>(holder)) {
            // Anchors at opposite corners with zero offsets stretch the holder over its whole
            // parent.
            rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
            rect->SetOffsetMin({0.f, 0.f});
            rect->SetOffsetMax({0.f, 0.f});
        }
        canvas = made->AddComponent<eng::Canvas>();
    }
    ApplyGroupCanvasSettings(canvas, sortOrder);
    uiEffectGroupParents[key] = holder;
    return holder;
}

eng::Transform* EffectSystem::FindDirectChild(eng::Transform* parent, std::string_view name) {
    if (parent == nullptr) {
        return nullptr;
    }
    eng::GameObject* child = parent->gameObject()->FindChild(name);
    return child != nullptr ? child->transform() : nullptr;
}

void EffectSystem::ApplyGroupCanvasSettings(eng::Canvas* canvas, int sortOrder) {
    if (canvas == nullptr) {
        return;
    }
    // Pixel snapping follows the canvas above.
    if (eng::GameObject* parent = canvas->gameObject()->Parent()) {
        if (auto* above = parent->GetComponentInParent<eng::Canvas>(true)) {
            canvas->pixelPerfect = above->pixelPerfect;
        }
    }
    // Lets the nested canvas sort by its own order instead of its parent's. A group that names no
    // tier arrives here with the HUD's 5000.
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortOrder;
}
