#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "game/root/GameSystem.h"
#include "game/tutorial/rules/TutorialIdent.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class TutorialRegister;

// Runs the guided scenarios over the live game, one at a time, and remembers in the save which ones were
// started. Further requests wait in arrival order. Also holds the registry of on-screen targets the steps
// point at.
class TutorialSystem : public GameSystem {
public:
    static constexpr int Tutorial_Start = 1;
    static constexpr int Tutorial_Merge = 2;
    static constexpr int Tutorial_Altar = 3;
    static constexpr int Tutorial_Manager = 4;
    static constexpr int Tutorial_ManagerKey = 5;
    static constexpr int Tutorial_Battle = 6;
    static constexpr int Tutorial_MergeItemShop = 7;
    static constexpr int Tutorial_SeasonalOpen = 8;
    static constexpr int Tutorial_SeasonalEnter = 9;
    static constexpr int Tutorial_SeasonalStepReward = 10;
    static constexpr int Tutorial_SniperOpen = 11;
    static constexpr int Tutorial_SniperPlay = 12;
    static constexpr int Tutorial_SniperUpgrade = 13;
    static constexpr int Tutorial_DungeonBuild = 14;
    // The cheat panel's key: no template, it only holds the running state until a mode change.
    static constexpr int Tutorial_Test = 9999;

    struct WaitTuto {
        int id = 0;
        std::function<void()> EndCb;
    };

    TutorialSystem();

    // Asks for a scenario. A seen one is skipped unless forced; either way cb runs once, when the scenario
    // ends or at once when none plays.
    virtual void StartTutorial(int key, std::function<void()> cb = {}, bool isForce = false);
    // The same through the UI's pending actions "Tutorial_{key}": starts once no popup, page or load is
    // in the way, if isValid still holds then (false drops the request).
    virtual void StartTutorialReady(int key, std::function<bool()> isValid);
    // At once, past the queue and the seen test (the cheat panel).
    void StartTutorialScenario(int key);
    void EndTuto();
    void StartNextTutorial();

    // With a negative key, true while a scenario object exists; else only while that key's does. False
    // while a started scenario's template is still loading.
    virtual bool IsActive(int compareKey = -1) const;
    bool IsClearTuto(int key) const;
    void TutoClear(std::string_view keyText);
    void TutoClear(int key) { TutoClear(std::to_string(key)); }
    void InitTuto(std::string_view keyText);
    void AddTutoEndCallback(int key, std::function<void()> action);
    // A mode change or a reload: drops every waiting request and ends a running scenario.
    void ClearTutorialForSceneChange();

    // ---- targets
    void ClearRegisiter() { registerDic.clear(); }
    // The first registration of an ident wins until it is removed.
    void AddRegister(TutorialIdent ident, TutorialRegister* reg);
    // Empties the entry only when it is reg's own.
    void RemoveRegister(TutorialIdent ident, const TutorialRegister* reg);
    TutorialRegister* GetRegister(TutorialIdent ident);
    bool IsDynamaicTarget(TutorialIdent /*ident*/) const { return false; }
    eng::GameObject* GetTarget(TutorialIdent /*ident*/, int /*targetIdx*/, int /*targetSubIdx*/) const {
        return nullptr;
    }
    // The object a step points at: the registered component's Target, or null.
    eng::GameObject* FindTarget(TutorialIdent ident, int targetIdx, int targetSubIdx);

    // The runner publishes the touch lock of each step it starts; others only read it.
    void SetTouchLocked(bool locked) { IsTouchLocked = locked; }
    // The running scenario reports whether the Settings popup stands over it (its taps then belong to that
    // popup); a scenario that is not the running one is not heard.
    void SetScenarioCovered(const eng::GameObject* scenario, bool covered);
    bool IsScenarioCovered() const;

    std::map<TutorialIdent, eng::Ref<TutorialRegister>> registerDic;
    std::map<int, std::string> LoadMapData;
    eng::Ref<eng::GameObject> Active_ScenarioMap;
    std::deque<WaitTuto> WaitTutorials;
    std::function<void()> OnActiveTutoEnd;
    int ActiveTutorialKey = -1;
    // From a scenario's start (before its template has loaded) until its end.
    bool IsTuto = false;
    // While the running step shows its scenario's touch lock: the camera ignores wheel and pinch.
    bool IsTouchLocked = false;
    std::map<int, std::function<void()>> dict_TutoEndCallback;

private:
    bool IsSeen(int key) const;
    void AddSeen(int key);
    void Begin(int key, std::function<void()> cb);
    void OnMapLoaded(int key, unsigned generation, eng::GameObject* instance);
    void ReadyAction(int key, std::function<bool()> isValid);
    void PollReady(const std::string& identifier);

    // Bumped at every start and end, so a template that arrives after its scenario was ended is let go.
    unsigned generation_ = 0;
    bool scenarioCovered_ = false;
    std::map<std::string, eng::Disposable> readyPolls_;
};
