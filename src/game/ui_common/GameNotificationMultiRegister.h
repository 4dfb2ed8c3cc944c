#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/ui_common/NotificationViewData.h"

#include <vector>

// Shows a red dot while any of several badge entries is on.
class GameNotificationMultiRegister : public eng::Behaviour {
public:
    using Data = NotificationViewData;
    using Category = GameNotificationSystem::NotificationCategory;

    GameNotificationMultiRegister() = default;
    // A copy follows the same entries but is not bound yet.
    GameNotificationMultiRegister(const GameNotificationMultiRegister& other)
        : eng::Behaviour(other), redDot(other.redDot), listNoti(other.listNoti) {}

    eng::Ref<eng::GameObject> redDot;
    std::vector<Data> listNoti;

    // Rebinds the first listed entry of the category (unless it binds itself) to new targets.
    void Init(Category category, int targetIdx, int targetSubIdx);
    // Follows one more entry.
    void Add(Category category, int targetIdx, int targetSubIdx, bool reverse);
    void UpdateActive();
    void UpdateRedDotPos(eng::Vector3 worldPos);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Subscribes listNoti[index] to its entry; the empty handle when the entry does not exist.
    eng::Disposable Bind(size_t index);

    eng::CompositeDisposable disposables;
    // The entries bound at creation, for the view's whole life.
    eng::CompositeDisposable lifetime;
};
