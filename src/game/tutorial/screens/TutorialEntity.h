#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace eng {
class RectTransform;
} // namespace eng
class UIBase;

// One step of a scenario. The runner (TutorialMap) activates its object, calls StartEntity and polls
// Complete once a frame. Every setting is authored on the scenario's template.
class TutorialEntity : public eng::Behaviour {
public:
    TutorialEntity() = default;
    TutorialEntity(const TutorialEntity& other) : eng::Behaviour(other), activeList(other.activeList) {}

    // Shown while the step runs; the runner hides them when it ends.
    std::vector<eng::Ref<eng::GameObject>> activeList;

    bool Complete() const { return complete_; }
    virtual void StartEntity();
    virtual void Done() { complete_ = true; }

    void Serialize(eng::Fields& f) override;

private:
    bool complete_ = false;
};

// Shows or hides the main HUD.
class TutorialEntityActiveHud : public TutorialEntity {
public:
    bool isActive = false;
    bool isAni = true;
    void StartEntity() override;
    void Serialize(eng::Fields& f) override;
};

// Moves the running mode's camera to a point (or the seasonal stage's goal).
class TutorialEntityCameraFocus : public TutorialEntity {
public:
    enum class E_CAMERA_FOCUS_TYPE : int { NONE = 0, SEASONAL_GOAL = 1 };
    E_CAMERA_FOCUS_TYPE focusTarget = E_CAMERA_FOCUS_TYPE::NONE;
    eng::Vector2 targetPos;
    float focusSize = 10.f;
    bool isImmediately = false;
    void StartEntity() override;
    void Serialize(eng::Fields& f) override;
};

// Hides every open popup but the ones that must stay.
class TutorialEntityCloseAllPopup : public TutorialEntity {
public:
    void StartEntity() override;
};

// Glides the idle camera to a facility.
class TutorialEntityFacilityFocus : public TutorialEntity {
public:
    int focusTarget = -1;
    float focusSize = -1.f;
    void StartEntity() override;
    void Serialize(eng::Fields& f) override;
};

// Hides the scenario's mask (a Focus step leaves it up).
class TutorialEntityHideMask : public TutorialEntity {
public:
    TutorialEntityHideMask() = default;
    TutorialEntityHideMask(const TutorialEntityHideMask& other) : TutorialEntity(other), maskTrans(other.maskTrans) {}
    eng::Ref<eng::RectTransform> maskTrans;
    void StartEntity() override;
    void Serialize(eng::Fields& f) override;
};

// Waits some seconds of game time.
class TutorialEntityWaitTime : public TutorialEntity {
public:
    float waitTime = 0.f;
    void StartEntity() override;
    void Serialize(eng::Fields& f) override;

private:
    eng::Routine Wait();
};

// Waits until a screen is shown (showWait) or hidden.
class TutorialEntityWaitUIBase : public TutorialEntity {
public:
    enum class UIBaseType : int {
        None = 0,
        MergeMissionPopup = 1,
        MergeMissionRewardPopup = 2,
        PageManager = 3,
        PageGachaInfo = 4,
        PopupManagerInfo = 5,
        PopupManagerMatching = 6,
        PopupBattleEntry = 7,
        PopupBattleResult = 8,
        PopupBattle = 9,
        PopupMergeItemShop = 10,
        PopupSeasonalEntry = 11,
        PopupSeasonalReward = 12,
        PopupSniperEnter = 13,
        PageSniperMain = 14,
        PopupSniperResult = 15,
    };
    TutorialEntityWaitUIBase() = default;
    TutorialEntityWaitUIBase(const TutorialEntityWaitUIBase& other)
        : TutorialEntity(other), uiBaseType(other.uiBaseType), showWait(other.showWait), openskip(other.openskip),
          uiBase(other.uiBase) {}
    UIBaseType uiBaseType = UIBaseType::None;
    bool showWait = true;
    bool openskip = false;
    eng::Ref<UIBase> uiBase;
    void StartEntity() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;
    void Update() override;

private:
    // True when the type names a screen this build has; the screen (or null) in found.
    bool Lookup(UIBase*& found);
    void OnScreen(UIBase* screen);
    void Wait();
    void Unhook();
    int showHook_ = 0;
    int hideHook_ = 0;
    bool waiting_ = false;
    bool asked_ = false;
};
