#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/ui_common/NotificationViewData.h"

// Shows a red dot while one badge entry is on, unless a second ("ignored") entry is on.
class GameNotificationIgnoreRegister : public eng::Behaviour {
public:
    using Data = NotificationViewData;

    GameNotificationIgnoreRegister() = default;
    // A copy follows the same entries but is not bound yet.
    GameNotificationIgnoreRegister(const GameNotificationIgnoreRegister& other)
        : eng::Behaviour(other), redDot(other.redDot), notiData(other.notiData), ignoreData(other.ignoreData) {}

    eng::Ref<eng::GameObject> redDot;
    Data notiData;
    Data ignoreData;

    void Init();
    void UpdateActive();
    void UpdateRedDotPos(eng::Vector3 worldPos);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Disposable BindShown();
    eng::Disposable BindIgnored();

    eng::CompositeDisposable disposables;
    eng::CompositeDisposable lifetime;
};
