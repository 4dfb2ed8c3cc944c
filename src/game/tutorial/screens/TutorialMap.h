#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <deque>
#include <functional>

namespace eng {
class Button;
class Canvas;
} // namespace eng
class TutorialEntity;

// The root of a scenario template: plays its steps (TutorialEntity, one per child, in hierarchy order) one
// after another, reports each finished one and ends the tutorial after the last.
class TutorialMap : public eng::Behaviour {
public:
    TutorialMap() = default;
    TutorialMap(const TutorialMap& other) : eng::Behaviour(other), skipBtn(other.skipBtn) {}

    eng::Ref<eng::Button> skipBtn;
    std::deque<eng::Ref<TutorialEntity>> scenario;
    eng::Ref<eng::GameObject> touchLockObj;
    int tutoNum = 0;
    int scenarioSize = 0;
    int scenarioCurSize = 0;
    eng::Ref<TutorialEntity> curEntity;
    eng::RoutineHandle runCoroutine;
    std::function<void()> skipAction;

    void Init(int Tuto_Idx) { tutoNum = Tuto_Idx; }
    // Collects the steps and starts them; false when the template holds none.
    bool StartMap();
    void SyncTouchLock();
    void OnClickSkip();
    // True while the Settings popup stands over the scenario: its taps belong to that popup.
    bool IsCovered() const { return covered_; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    eng::Routine Run();
    void Begin(TutorialEntity* step);
    void SendFinished();

    eng::Ref<eng::Canvas> canvas_;
    int ownOrder_ = 0;
    bool covered_ = false;
};
