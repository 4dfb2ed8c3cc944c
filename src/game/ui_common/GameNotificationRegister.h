#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/Text.h"
#include "game/root/GameNotificationSystem.h"

// Shows a red dot for one badge entry, optionally with its count. With awakeRegit it binds itself when
// created (waiting for its category to appear when the badges are not built yet); otherwise its owner binds
// it through Init.
class GameNotificationRegister : public eng::Behaviour {
public:
    using Category = GameNotificationSystem::NotificationCategory;

    GameNotificationRegister() = default;
    // A copy is unbound: the subscriptions belong to the original.
    GameNotificationRegister(const GameNotificationRegister& other);

    bool awakeRegit = false;
    Category category = Category::HavePost;
    int targetIdx = -1;
    int targetSubIdx = -1;
    eng::Ref<eng::GameObject> redDot;
    eng::Ref<eng::Text> reddotCount;
    // Show the dot while the entry is off.
    bool reverse = false;
    // Also follow every entry of the category.
    bool anyCheckInCategory = false;

    void Init(int target, int subTarget);
    void Init(Category of, int target, int subTarget, bool invert);
    void UpdateActive();
    void SetReddot(eng::GameObject* dot) { redDot = dot; }
    void SetCategory(Category of) { category = of; }
    // Back to unbound, with the dot hidden.
    void RemoveRegist();
    void UpdateRedDotPos(eng::Vector3 worldPos);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe(const GameNotificationSystem::Entry& entry);
    void WatchCategory(GameNotificationSystem& badges);
    void ShowDot(bool value);

    eng::CompositeDisposable disposables;
    eng::CompositeDisposable nulldisposables;
};
