#pragma once

#include "engine/base/Vector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/TypeName.h"
#include "game/framework/UIAttributes.h"
#include "game/root/GameSystem.h"
#include "game/ui_common/BattleEffectKey.h"
#include "game/ui_common/Effect.h"
#include "game/ui_common/EffectAttributes.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {
class Canvas;
class Image;
class Sprite;
} // namespace eng

class Fx_GoodsHit;

// Plays visual effects by class for the whole game: single-instance effects (Play<T>, one instance per
// class kept for good) and pooled ones (MultiPlay<T>, any number at once, ended instances reused first
// in, first out). A class's EffectPath attribute names its template and its parent: the UI root (or a
// group holder with a canvas of its own under it), a floating holder on the world canvas, or the root
// object. The same service keeps the battle effect pools and the flying icons.
//
// Instantiation is asynchronous. A completion that arrives after Clear, or whose parent has gone, plays
// nothing and leaves nothing behind.
class EffectSystem : public GameSystem {
public:
    EffectSystem();
    ~EffectSystem() override;
    EffectSystem(const EffectSystem&) = delete;
    EffectSystem& operator=(const EffectSystem&) = delete;

    // ---- effects by class
    template <class T>
    void Play(eng::Vector3 worldPos, std::function<void(T*)> OnLoad = {}, eng::Transform* followTrans = nullptr) {
        PlaySingle(Spec<T>(), worldPos, followTrans, Hooks<T>(std::move(OnLoad)));
    }
    template <class T>
    void MultiPlay(eng::Vector3 worldPos, float scale = 1.f, std::function<void(T*)> OnLoad = {},
                   eng::Transform* followTrans = nullptr) {
        // A free instance plays at once; only a new one needs the class's template and a late callback.
        bool listed = false;
        if (Effect* effect = TakeFree(std::type_index(typeid(T)), listed)) {
            StartFree(effect, worldPos, scale, followTrans);
            if (OnLoad) {
                // Free lists hold only instances of their class.
                OnLoad(static_cast<T*>(effect));
            }
            AddInUse(effect);
            return;
        }
        if (!listed) {
            PlayPooled(Spec<T>(), worldPos, scale, followTrans, Hooks<T>(std::move(OnLoad)));
        }
    }
    // Files an ended instance as free under its own class.
    void ReturnMultiEffect(Effect* target);
    // The same, filed under T.
    template <class T>
    void ReturnMultiEffect(T* target) {
        ReturnTo(std::type_index(typeid(T)), target);
    }
    template <class T>
    void Stop() {
        if (Effect* effect = SingleInstance(std::type_index(typeid(T)))) {
            effect->Stop();
        }
    }
    // T's single instance; null without one or while it loads.
    template <class T>
    T* Get() {
        return dynamic_cast<T*>(SingleInstance(std::type_index(typeid(T))));
    }
    // Ends every effect in use, then releases every instance, holder and battle effect (a scene change or
    // a reload). The next request of each class instantiates anew.
    void Clear();

    // ---- parents
    template <class T>
    eng::Transform* ResolveEffectInstantiateParent() {
        return ResolveParent(Spec<T>());
    }
    eng::Transform* GetOrCreateEffectFloatingParent(std::type_index type, std::string_view typeName, int depth,
                                                    eng::Transform* worldCanvasTransform);
    eng::Transform* GetOrCreateUIGroupParent(eng::Transform* baseParent, std::string_view groupName, int sortOrder);
    static eng::Transform* FindDirectChild(eng::Transform* parent, std::string_view name);
    static void ApplyGroupCanvasSettings(eng::Canvas* canvas, int sortOrder);

    // ---- battle and sniper effects
    void ShowBattleStaticEffect(BattleEffectKey key, eng::Vector3 worldPos, float scale);
    void ShowBattleProjectileEffect(BattleEffectKey key, eng::Vector3 worldPos, eng::Vector3 endPos, float duration,
                                    float scale, float hideTime, std::function<void()> onArrive, float endScale);
    void PlayBattleProjectileMove(eng::GameObject* inst, eng::Vector3 endPos, float duration, float scale,
                                  float hideTime, std::function<void()> onArrive, float endScale);
    std::vector<eng::Ref<eng::GameObject>>& GetOrCreateBattleEffectPool(BattleEffectKey key);
    eng::Transform* GetIngameEffectParent();
    BattleEffectTrail& GetBattleEffectTrail(eng::GameObject* inst);
    void ClearBattleEffectTrail(eng::GameObject* inst);
    void PlayBattleEffectTrailWidth(eng::GameObject* inst, float scale, float endScale, float duration);
    void ClearBattleEffectPools();

    void ShowBattleHitEffect(eng::Vector3 worldPos, float scale);
    void ShowBattleCriticalHitEffect(eng::Vector3 worldPos, float scale);
    void ShowBattleBombEffect(eng::Vector3 worldPos, float scale);
    void ShowBattleBazookaHitEffect(eng::Vector3 worldPos, float scale);
    void ShowBattleSnipeHitEffect(eng::Vector3 worldPos, float scale);
    void ShowSniperBombEffect(eng::Vector3 worldPos, float scale);
    void ShowSniperSparkEffect(eng::Vector3 worldPos, float scale);
    void ShowSniperShotEffect(eng::Vector3 worldPos, bool isHeadShot);
    void ShowBattleMachineGunEffect(eng::Vector3 worldPos, eng::Vector3 endPos, float duration, float scale,
                                    float hideTime);
    void ShowBattleRifleEffect(eng::Vector3 worldPos, eng::Vector3 endPos, float duration, float scale, float hideTime);
    void ShowBattleSnipeBulletEffect(eng::Vector3 worldPos, eng::Vector3 endPos, float duration, float scale,
                                     float hideTime);
    void ShowBattleBazookaEffect(eng::Vector3 worldPos, eng::Vector3 endPos, float duration, float scale,
                                 float hideTime);
    void ShowSniperEnemyBulletEffect(eng::Vector3 worldPos, eng::Vector3 endPos, float duration, float scale,
                                     float endScale, float hideTime, std::function<void()> onArrive);

    // ---- flying icons and goods hits (every tween has the id "Effect")
    static constexpr const char* kFlightTweenId = "Effect";
    eng::Image* GetImageObj();
    eng::Image* CreateImageObj();
    eng::Transform* GetImageParent();
    void SetImagePool(eng::Image* image);
    // count icons pop, scatter and fly to the end; onComplete runs once, when the first one arrives.
    void StartMoveCustomIcon(eng::Sprite* sprite, eng::Vector3 wStartPos, eng::Vector3 wEndPos, int count, float scale,
                             bool isRefreshHud, std::function<void()> onComplete = {});
    void StartMoveContentOpenIcon(eng::Sprite* targetIcon, eng::Vector3 wStartPos, eng::Vector3 wEndPos, float scale,
                                  std::function<void()> onComplete = {});
    void StartMoveCurveIcon(eng::Sprite* sprite, eng::Vector3 worldStartPos, eng::Vector3 worldEndPos, int count,
                            float scale, float duration, float interval);
    void ShowGoodsHitEffect(eng::Vector2 pos, float scale);

    // ---- what is kept (tests and tools read it)
    // A class's free instances, oldest return first; null when the class has no list.
    const std::deque<eng::Ref<Effect>>* FreeList(std::type_index type) const;
    template <class T>
    const std::deque<eng::Ref<Effect>>* FreeList() const {
        return FreeList(std::type_index(typeid(T)));
    }
    // The pooled instances in use: each is ended by Clear.
    const std::vector<eng::Ref<Effect>>& InUse() const { return forceCollect_; }
    const std::vector<eng::Ref<eng::Image>>& FlyingImages() const { return list_EffImg; }
    const std::deque<eng::Ref<eng::Image>>& FreeImages() const { return list_EffImgPool; }
    const std::vector<eng::Ref<Fx_GoodsHit>>& GoodsHits() const { return list_EffGoodsHit; }
    const std::unordered_map<BattleEffectKey, std::vector<eng::Ref<eng::GameObject>>>& BattleEffectPools() const {
        return battleEffectPools;
    }

private:
    // What the effect system needs to know of a class, read from its attributes.
    struct ClassSpec {
        std::type_index type;
        std::string_view name;
        EffectPathAttribute path;
        // -1 without a floating depth.
        int floatingDepth = -1;
        bool hasGroup = false;
        EffectUIGroupAttribute group;
    };
    // The class's component on a new instance, and the caller's fill-in.
    struct TypedHooks {
        std::function<Effect*(eng::GameObject*)> take;
        std::function<void(Effect*)> onLoad;
    };
    struct SingleEntry {
        eng::Ref<Effect> instance;
    };

    template <class T>
    static ClassSpec Spec() {
        ClassSpec effectClass{std::type_index(typeid(T)), TypeNameOf<T>(), {}, FloatingDepthOf<T>(), false, {}};
        if constexpr (HasEffectPath<T>) {
            effectClass.path = T::EffectPath;
        }
        if constexpr (HasEffectUIGroup<T>) {
            effectClass.hasGroup = true;
            effectClass.group = T::EffectUIGroup;
        }
        return effectClass;
    }
    template <class T>
    static TypedHooks Hooks(std::function<void(T*)> onLoad) {
        TypedHooks hooks;
        hooks.take = [](eng::GameObject* go) -> Effect* { return go->GetComponent<T>(); };
        if (onLoad) {
            hooks.onLoad = [fn = std::move(onLoad)](Effect* e) { fn(dynamic_cast<T*>(e)); };
        }
        return hooks;
    }

    void PlaySingle(const ClassSpec& effectClass, eng::Vector3 worldPos, eng::Transform* followTrans, TypedHooks hooks);
    // Instantiates a new pooled instance.
    void PlayPooled(const ClassSpec& effectClass, eng::Vector3 worldPos, float scale, eng::Transform* followTrans,
                    TypedHooks hooks);
    // The first free instance of the class, taken off its list. Null with listed true when that entry was
    // destroyed (the request plays nothing); null with listed false when the list is empty.
    Effect* TakeFree(std::type_index type, bool& listed);
    void StartFree(Effect* effect, eng::Vector3 worldPos, float scale, eng::Transform* followTrans);
    eng::Transform* ResolveParent(const ClassSpec& effectClass);
    Effect* SingleInstance(std::type_index type) const;
    void ReturnTo(std::type_index type, Effect* target);
    void AddInUse(Effect* effect);
    void RemoveInUse(Effect* effect);
    // Gives an instance back to the asset service, or destroys it when the service did not make it.
    static void Release(eng::GameObject* instance);
    // Forgets icons in flight that were destroyed with their holder.
    void DropDeadFlyingImages();
    // Lives exactly as long as the system: callbacks that can outlive a frame hold a handle to it and do
    // nothing once it reads null.
    std::unique_ptr<eng::Object> anchor_;
    // Bumped by Clear, so completions of requests made before it are dropped.
    uint64_t generation_ = 0;

    std::unordered_map<std::type_index, SingleEntry> EffectDic;
    std::unordered_map<std::type_index, std::deque<eng::Ref<Effect>>> MultiEffectDic;
    std::vector<eng::Ref<Effect>> forceCollect_;
    std::unordered_map<std::string, eng::Ref<eng::Transform>> uiEffectGroupParents;
    struct FloatingHolder {
        std::type_index type;
        eng::Ref<eng::GameObject> holder;
    };
    std::vector<FloatingHolder> effectFloatingParents;
    eng::Ref<eng::Transform> tr_EffImgParent;
    eng::Ref<eng::Transform> tr_IngameEffectParent;
    std::vector<eng::Ref<eng::Image>> list_EffImg;
    // list_EffImg's instance ids in its order, and where each sits: a landing icon leaves the list without a
    // scan of every icon in flight.
    std::vector<int> flyingIds_;
    std::unordered_map<int, size_t> flyingAt_;
    std::deque<eng::Ref<eng::Image>> list_EffImgPool;
    std::vector<eng::Ref<Fx_GoodsHit>> list_EffGoodsHit;
    std::unordered_map<BattleEffectKey, std::vector<eng::Ref<eng::GameObject>>> battleEffectPools;
    // By the instance's id: a destroyed instance's record stays until the pools are cleared.
    std::unordered_map<int, BattleEffectTrail> battleEffectTrails;
};
