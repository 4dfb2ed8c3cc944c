/*
 * Plays one tutorial scenario at a time and keeps the save's list of seen keys. StartTutorial
 * queues a request, calls back at once or goes to Begin, which loads the template; OnMapLoaded
 * hands the instance to a runner through ScreenRequests, and EndTuto releases it, runs the
 * callbacks and starts the next waiting request. StartTutorialReady puts a wait for free screens
 * in front of that path. IsTuto gates the queue from Begin to EndTuto, and generation_ ties a late
 * load to the start that asked for it.
 */
#include "game/tutorial/rules/TutorialSystem.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/reactive/Observable.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ScreenRequests.h"
#include "game/tutorial/rules/TutorialMaps.h"
#include "game/tutorial/rules/TutorialRegister.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kReadyPollSeconds = 0.5;

// Names both the pending UI action and its entry in readyPolls_, so the two must keep using this
// one text.
std::string ReadyIdentifier(int key) {
    return "Tutorial_" + std::to_string(key);
}

} // namespace

const std::map<int, std::string>& TutorialTemplateAddresses() {
    static const std::map<int, std::string> addresses = {
        {TutorialSystem::Tutorial_Start, "Tutorial_Start"},
        {TutorialSystem::Tutorial_Merge, "Tutorial_Merge"},
        {TutorialSystem::Tutorial_Altar, "Tutorial_Altar"},
        {TutorialSystem::Tutorial_Manager, "Tutorial_Manager"},
        {TutorialSystem::Tutorial_ManagerKey, "Tutorial_ManagerKey"},
        {TutorialSystem::Tutorial_Battle, "Tutorial_Battle"},
        {TutorialSystem::Tutorial_MergeItemShop, "Tutorial_MergeItemShop"},
        {TutorialSystem::Tutorial_SeasonalOpen, "Tutorial_SeasonalOpen"},
        {TutorialSystem::Tutorial_SeasonalEnter, "Tutorial_SeasonalEnter"},
        {TutorialSystem::Tutorial_SeasonalStepReward, "Tutorial_SeasonalStepReward"},
        {TutorialSystem::Tutorial_SniperOpen, "Tutorial_SniperOpen"},
        {TutorialSystem::Tutorial_SniperPlay, "Tutorial_SniperPlay"},
        {TutorialSystem::Tutorial_SniperUpgrade, "Tutorial_SniperUpgrade"},
        {TutorialSystem::Tutorial_DungeonBuild, "Tutorial_DungeonBuild"},
    };
    return addresses;
}

// Begin looks up addresses in this copy, not in the static map.
TutorialSystem::TutorialSystem() : LoadMapData(TutorialTemplateAddresses()) {}

// ---- the seen list

bool TutorialSystem::IsSeen(int key) const {
    GameRoot& root = Root();
    const std::vector<std::string>& seen = root.UserData().Tutorial;
    // The save holds keys as text and whole strings are compared, so key 4 matches "4" but not
    // "14".
    return std::find(seen.begin(), seen.end(), std::to_string(key)) != seen.end();
}

bool TutorialSystem::IsClearTuto(int key) const {
    return IsSeen(key);
}

void TutorialSystem::AddSeen(int key) {
    TutoClear(std::to_string(key));
}

void TutorialSystem::TutoClear(std::string_view keyText) {
    GameRoot& root = Root();
    std::vector<std::string>& seen = root.UserData().Tutorial;
    // Keeps the list free of duplicates and saves only when it really changed.
    if (std::find(seen.begin(), seen.end(), keyText) != seen.end()) {
        return;
    }
    seen.emplace_back(keyText);
    root.UserData().Save(false);
}

void TutorialSystem::InitTuto(std::string_view keyText) {
    GameRoot& root = Root();
    std::vector<std::string>& seen = root.UserData().Tutorial;
    auto it = std::find(seen.begin(), seen.end(), keyText);
    if (it == seen.end()) {
        return;
    }
    // Removing one entry is enough, because TutoClear does not add a key twice. Afterwards the
    // scenario can play again without force.
    seen.erase(it);
    root.UserData().Save(false);
}

void TutorialSystem::AddTutoEndCallback(int key, std::function<void()> action) {
    if (!action) {
        return;
    }
    std::function<void()>& slot = dict_TutoEndCallback[key];
    if (!slot) {
        slot = std::move(action);
        return;
    }
    // Wraps the earlier action and the new one into a single function, so several actions for one
    // key run in the order they were added: A, then B, then C becomes ((A, B), C).
    slot = [first = std::move(slot), second = std::move(action)] {
        first();
        second();
    };
}

// ---- requests

void TutorialSystem::StartTutorial(int key, std::function<void()> cb, bool isForce) {
    GameRoot& root = Root();
    // With this flag set nothing plays and the key is not marked as seen; the callback still runs
    // so its caller can go on.
    if (root.IsIOS_IAP_Review) {
        if (cb) {
            cb();
        }
        return;
    }
    // Tested before the seen list, so even a seen key waits its turn and its callback does not run
    // in the middle of another scenario.
    if (IsTuto) {
        WaitTutorials.push_back({key, std::move(cb)});
        return;
    }
    if (!IsSeen(key)) {
        // Marked at the start, not the end: a scenario that is cut short counts as seen, and a
        // second request for the same key, queued meanwhile, only gets its callback.
        AddSeen(key);
        Begin(key, std::move(cb));
        return;
    }
    if (isForce) {
        Begin(key, std::move(cb));
        return;
    }
    // Seen and not forced: nothing plays, so this request's own callback runs now, and whatever waits
    // gets its turn.
    if (cb) {
        cb();
    }
    StartNextTutorial();
}

void TutorialSystem::StartNextTutorial() {
    // The request leaves the queue before it starts, since StartTutorial can call back into this
    // method. With a seen 4 and an unseen 5 waiting, 4 runs its callback, the nested call begins
    // 5, and IsTuto then stops both loops.
    while (!IsTuto && !WaitTutorials.empty()) {
        WaitTuto next = std::move(WaitTutorials.front());
        WaitTutorials.pop_front();
        StartTutorial(next.id, std::move(next.EndCb), false);
    }
}

void TutorialSystem::StartTutorialScenario(int key) {
    AddSeen(key);
    Begin(key, {});
}

void TutorialSystem::Begin(int key, std::function<void()> cb) {
    OnActiveTutoEnd = std::move(cb);
    // Set before the template loads, so requests that arrive during the load are queued.
    IsTuto = true;
    ActiveTutorialKey = key;
    const unsigned generation = ++generation_;
    auto address = LoadMapData.find(key);
    if (address == LoadMapData.end()) {
        // The cheat panel's key: the state holds until a mode change ends it.
        return;
    }
    GameRoot& root = Root();
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr || root.UISystem().UIRootT() == nullptr) {
        eng::Log::Warning("[TutorialSystem] no UI to play tutorial " + std::to_string(key) + " in; it ends at once");
        EndTuto();
        return;
    }
    assets->InstantiateAsync(
        address->second, root.UISystem().UIRootT(),
        eng::BindToLife(
            *this, [this, key, generation](eng::GameObject* instance) { OnMapLoaded(key, generation, instance); },
            [](eng::GameObject* instance) {
                // Captures nothing from the system, so it can let the loaded instance go without
                // touching it. An instance the service does not release is destroyed directly.
                if (eng::AssetService* a = eng::Engine::CurrentService<eng::AssetService>(); instance != nullptr) {
                    if (a == nullptr || !a->ReleaseInstance(instance)) {
                        eng::GameObject::Destroy(instance);
                    }
                }
            }));
}

void TutorialSystem::OnMapLoaded(int key, unsigned generation, eng::GameObject* instance) {
    // The key alone cannot tell two starts apart. If key 4 begins as generation 1, ends (2) and
    // begins again (3), the first load arrives with a matching key and IsTuto set; only 1 against
    // 3 shows that it is stale.
    if (generation != generation_ || !IsTuto || ActiveTutorialKey != key) {
        // Ended while it loaded (a mode change): nothing to play.
        if (instance != nullptr) {
            eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
            if (assets == nullptr || !assets->ReleaseInstance(instance)) {
                eng::GameObject::Destroy(instance);
            }
        }
        return;
    }
    if (instance == nullptr) {
        eng::Log::Error("[TutorialSystem] tutorial " + std::to_string(key) + " did not load; it ends at once");
        EndTuto();
        return;
    }
    // Must be set before the request is raised: SetScenarioCovered listens only to this object,
    // and EndTuto releases the scenario through it.
    Active_ScenarioMap = instance;
    scenarioCovered_ = false;
    using Outcome = TutorialScenarioRequest::Outcome;
    // Stays NoRunner when nobody answers. The callback refers to this local variable, so a runner
    // has to report before Raise returns.
    Outcome outcome = Outcome::NoRunner;
    GameRoot& root = Root();
    root.ScreenRequests().Raise(
        TutorialScenarioRequest{instance, key, [&outcome](Outcome played) { outcome = played; }});
    if (outcome == Outcome::NoRunner) {
        eng::Log::Error("[TutorialSystem] tutorial " + std::to_string(key) + " has no TutorialMap; it ends at once");
        EndTuto();
    } else if (outcome == Outcome::NoStep) {
        eng::Log::Error("[TutorialSystem] tutorial " + std::to_string(key) + " has no step; it ends at once");
        EndTuto();
    }
}

void TutorialSystem::SetScenarioCovered(const eng::GameObject* scenario, bool covered) {
    // The null test matters because Active_ScenarioMap is null between scenarios, and a null
    // caller would otherwise match it.
    if (scenario != nullptr && scenario == Active_ScenarioMap.Get()) {
        scenarioCovered_ = covered;
    }
}

bool TutorialSystem::IsScenarioCovered() const {
    return scenarioCovered_ && Active_ScenarioMap.Get() != nullptr;
}

void TutorialSystem::EndTuto() {
    // Kept aside because ActiveTutorialKey is reset below, while the start tutorial's follow-up
    // still needs the key.
    const int endedKey = ActiveTutorialKey;
    IsTouchLocked = false;
    scenarioCovered_ = false;
    // Makes a load that is still under way stale, so OnMapLoaded discards its instance.
    ++generation_;
    if (eng::GameObject* map = Active_ScenarioMap.Get()) {
        Active_ScenarioMap = nullptr;
        eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
        if (assets == nullptr || !assets->ReleaseInstance(map)) {
            eng::GameObject::Destroy(map);
        }
    }
    if (auto extra = dict_TutoEndCallback.find(endedKey); extra != dict_TutoEndCallback.end()) {
        // Moved out and erased before it runs, so the action may add a new one for the same key.
        // IsTuto is still true here, so a tutorial it asks for is queued.
        std::function<void()> action = std::move(extra->second);
        dict_TutoEndCallback.erase(extra);
        if (action) {
            action();
        }
    }
    ActiveTutorialKey = -1;
    // Cleared before the request's own callback, so a tutorial asked for there can begin at once.
    IsTuto = false;
    GameRoot& root = Root();
    root.MergeSystem().EndFirstMergeTutorial();
    // One call per request: taken out before it runs, so a second end never repeats it.
    if (std::function<void()> cb = std::exchange(OnActiveTutoEnd, {})) {
        cb();
    }
    if (endedKey == Tutorial_Start) {
        root.ScreenRequests().Raise(ChapterGuideRequest{});
    }
    StartNextTutorial();
    // Popups get their turn only when no further scenario has begun; otherwise that scenario's own
    // end does this.
    if (!IsTuto && WaitTutorials.empty()) {
        root.UISystem().CheckQueueOpenPopup();
    }
}

bool TutorialSystem::IsActive(int compareKey) const {
    if (Active_ScenarioMap.Get() == nullptr) {
        return false;
    }
    return compareKey < 0 || compareKey == ActiveTutorialKey;
}

void TutorialSystem::ClearTutorialForSceneChange() {
    // Both are tested because a loading scenario and the test key have IsTuto set but no scenario
    // object.
    if (!IsTuto && Active_ScenarioMap.Get() == nullptr) {
        return;
    }
    // Emptied first, since EndTuto would otherwise start the next waiting scenario during the
    // change.
    WaitTutorials.clear();
    EndTuto();
}

// ---- waiting for the screens

void TutorialSystem::StartTutorialReady(int key, std::function<bool()> isValid) {
    GameRoot& root = Root();
    if (IsSeen(key)) {
        return;
    }
    const std::string identifier = ReadyIdentifier(key);
    UISystem& ui = root.UISystem();
    ui.OpenUIReady(identifier, eng::BindToLife(*this, [this, key, isValid] { ReadyAction(key, isValid); }));
    // No pending entry means nothing is waiting, so no timer is needed.
    if (!ui.pendingUIActions.ContainsKey(identifier)) {
        return;
    }
    eng::Disposable& poll = readyPolls_[identifier];
    // A poll still running for this key serves the new request too, so repeated calls do not stack
    // timers.
    if (!poll.IsDisposed()) {
        return;
    }
    poll = eng::Observable<>::Interval(kReadyPollSeconds)
               .Subscribe(eng::BindToLife(*this, [this, identifier](const int64_t&) { PollReady(identifier); }));
}

void TutorialSystem::PollReady(const std::string& identifier) {
    GameRoot& root = Root();
    // The poll ends itself once its action has left the queue. Its disposed entry stays in the
    // map, where a later StartTutorialReady fills it again.
    if (!root.UISystem().pendingUIActions.ContainsKey(identifier)) {
        if (auto it = readyPolls_.find(identifier); it != readyPolls_.end()) {
            it->second.Dispose();
        }
        return;
    }
    root.UISystem().CheckQueueOpenPopup();
}

void TutorialSystem::ReadyAction(int key, std::function<bool()> isValid) {
    GameRoot& root = Root();
    // Checked again because the tutorial may have been started by another route while this action
    // waited.
    if (IsSeen(key)) {
        return;
    }
    if (isValid && !isValid()) {
        return;
    }
    if (!IsTuto && root.UISystem().GetOpenPageCount() == 0) {
        StartTutorial(key, {}, false);
        return;
    }
    // Puts itself back under the same identifier, so the running poll finds it and the next try
    // comes with a later check of the queue.
    root.UISystem().pendingUIActions.Set(ReadyIdentifier(key),
                                         eng::BindToLife(*this, [this, key, isValid] { ReadyAction(key, isValid); }));
}

// ---- targets

void TutorialSystem::AddRegister(TutorialIdent ident, TutorialRegister* reg) {
    if (ident == TutorialIdent::None || reg == nullptr) {
        return;
    }
    // An ident's entry stays once made: list rows register and go many times a second.
    eng::Ref<TutorialRegister>& entry = registerDic[ident];
    // An entry whose registrant is gone reads as null and is free for the next one.
    if (entry.Get() == nullptr) {
        entry = reg;
    }
}

void TutorialSystem::RemoveRegister(TutorialIdent ident, const TutorialRegister* reg) {
    auto it = registerDic.find(ident);
    // Only the reference is emptied; the map entry remains for the next registrant.
    if (it != registerDic.end() && it->second.Get() == reg) {
        it->second = nullptr;
    }
}

TutorialRegister* TutorialSystem::GetRegister(TutorialIdent ident) {
    auto it = registerDic.find(ident);
    return it != registerDic.end() ? it->second.Get() : nullptr;
}

eng::GameObject* TutorialSystem::FindTarget(TutorialIdent ident, int targetIdx, int targetSubIdx) {
    if (IsDynamaicTarget(ident)) {
        return GetTarget(ident, targetIdx, targetSubIdx);
    }
    TutorialRegister* reg = GetRegister(ident);
    // Null when nobody is registered under the ident or when the registrant's Target is empty, so
    // callers must expect no object.
    return reg != nullptr ? reg->Target.Get() : nullptr;
}
