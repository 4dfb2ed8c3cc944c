/*
 * Runs the idle world as a game mode: it loads the stage, the lord and the believers, and answers
 * the merge, battle and ads rules on the world's behalf. Load opens the UI and requests the stage,
 * and the stage's callback then requests the lord, who needs the stage's path finder and position.
 * Templates arrive in callbacks that hold a Ref to the world, so a world that died meanwhile is
 * noticed and the new object is released. Awake subscribes to the rule systems; because more than
 * one world may be subscribed, handlers check that this world is the running one or holds the
 * engine in question. UnLoad gives back the UI, the stage and both believer lists.
 */
#include "game/world/stage/InGameBase.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/stage/BattleManager.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_Creatures.h"
#include "game/world/stage/Facility_Dungeon.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameBeliever.h"
#include "game/world/stage/InGameLord.h"

#include <string>

namespace {

// Where a new character waits, out of sight, until it is placed.
const eng::Vector3 kOffStage{9999.f, 9999.f, 0.f};
// GetFacility and SetActiveFacility take plain ints, so the enum values are cast once here.
constexpr int kGate = static_cast<int>(FacilitySystem::FacilityType::Gate);
constexpr int kDungeon = static_cast<int>(FacilitySystem::FacilityType::Dungeon);
constexpr const char* kFirstStage = "Stage_01";

// Null when no asset service is current; the callers here test for that before use.
eng::AssetService* Assets() {
    return eng::Engine::CurrentService<eng::AssetService>();
}

// Compares addresses with the world the InGameSystem names as current. Without a GameRoot no world
// counts as running, so the handlers that ask here stay silent.
bool IsRunningWorld(const InGameBase& world) {
    GameRoot* r = GameRoot::Instance();
    return r != nullptr && r->InGameSystem().GetInGame<InGameBase>() == &world;
}

// Null in three cases: no stage loaded yet, another world is running, or the stage itself gives no
// den. Callers need only the one null test.
Facility_Creatures* RunningDen(const InGameBase& world) {
    InGameBaseStage* loaded = world.Stage();
    return loaded != nullptr && IsRunningWorld(world) ? loaded->GetFacility_Creatures() : nullptr;
}

// The world's Dungeon, running or not.
Facility_Dungeon* OwnDungeon(const InGameBase& world) {
    InGameBaseStage* loaded = world.Stage();
    // The lookup returns a general facility, so the dynamic_cast also yields null when that index
    // holds something other than a Facility_Dungeon.
    return loaded != nullptr ? dynamic_cast<Facility_Dungeon*>(loaded->GetFacility(BattleSystem::kDungeonFacility))
                             : nullptr;
}

// The engine the battle rules hold, when it stands in this world's Dungeon.
BattleManager* HeldEngine(const InGameBase& world) {
    GameRoot* r = GameRoot::Instance();
    Facility_Dungeon* dungeon = OwnDungeon(world);
    if (r == nullptr || dungeon == nullptr || dungeon->BattleManager() == nullptr) {
        return nullptr;
    }
    BattleManager* held = r->BattleSystem().GetBattleManager();
    // A battle system can hold an engine that stands in a different world. Comparing it with this
    // world's own lets just the owning world react, so a request is not run once per subscribed
    // world.
    return held == dungeon->BattleManager() ? held : nullptr;
}

// The merge rules reach the den and its board through the running world only.
void WatchMergeRules(InGameBase& world, MergeSystem& merge) {
    // The query is a struct owned by the asker and filled in place. When this world has no running
    // den it is left untouched, so hasDen keeps the value the asker gave it.
    merge.DenQueried
        .Subscribe(eng::BindToLife(world,
                                   [&world](MergeDenQuery* const& query) {
                                       Facility_Creatures* den = RunningDen(world);
                                       if (query != nullptr && den != nullptr) {
                                           query->hasDen = true;
                                           query->board = den->mergeManager;
                                       }
                                   }))
        .AddTo(&world);
    merge.MergeModeSwitchRequested
        .Subscribe(eng::BindToLife(world,
                                   [&world](const MergeModeSwitch& to) {
                                       Facility_Creatures* den = RunningDen(world);
                                       if (den == nullptr) {
                                           return;
                                       }
                                       den->SetMergeMode(to.isMerge, to.isTrialBattle);
                                       if (InGameBaseStage* loaded = world.Stage()) {
                                           // The den and the Dungeon take turns: isMerge true
                                           // switches the Dungeon off, isMerge false switches it
                                           // back on. The stage is fetched again and tested
                                           // because SetMergeMode has run in between.
                                           loaded->SetActiveFacility(kDungeon, !to.isMerge);
                                       }
                                   }))
        .AddTo(&world);
}

// Turns a request value into the matching engine call. Of the request's fields, AddToDeck uses
// managerIdx and slot, RemoveFromDeck uses managerIdx alone, and the other kinds read neither.
// There is no default case, so a kind added to the enum does nothing until it gets a case here.
void RunEngineRequest(BattleManager& engine, const BattleEngineRequest& request) {
    using Kind = BattleEngineRequest::Kind;
    switch (request.kind) {
    case Kind::Init:
        engine.Init();
        break;
    case Kind::SyncDeck:
        engine.SyncBattleChar();
        break;
    case Kind::AddToDeck:
        engine.AddSelectCharacter(request.managerIdx, request.slot);
        break;
    case Kind::RemoveFromDeck:
        engine.RemoveSelectCharacter(request.managerIdx);
        break;
    case Kind::StopBattle:
        engine.StopBattle();
        break;
    case Kind::BattleOut:
        engine.BattleOut();
        break;
    }
}

// Asked for an engine, the running world names its Dungeon's; what the rules then ask of the engine they
// hold goes to it through the world it stands in.
void WatchBattleRules(InGameBase& world, BattleSystem& battle) {
    // Answers with the Dungeon's engine before the rules hold one, so the test is for the running
    // world and not HeldEngine. The answer may still be null when the Dungeon has no engine.
    battle.EngineQueried
        .Subscribe(eng::BindToLife(world,
                                   [&world](BattleEngineQuery* const& query) {
                                       Facility_Dungeon* dungeon = IsRunningWorld(world) ? OwnDungeon(world) : nullptr;
                                       if (query != nullptr && dungeon != nullptr) {
                                           query->engine = dungeon->BattleManager();
                                       }
                                   }))
        .AddTo(&world);
    battle.EngineRequested
        .Subscribe(eng::BindToLife(world,
                                   [&world](const BattleEngineRequest& request) {
                                       if (BattleManager* engine = HeldEngine(world)) {
                                           RunEngineRequest(*engine, request);
                                       }
                                   }))
        .AddTo(&world);
    // The asker passes the address of its own bool. With no held engine in this world nothing is
    // written, so the asker's starting value stands as the answer.
    battle.BattleRunningQueried
        .Subscribe(eng::BindToLife(world,
                                   [&world](bool* const& running) {
                                       BattleManager* engine = HeldEngine(world);
                                       if (engine != nullptr && running != nullptr) {
                                           *running = engine->isBattleStart;
                                       }
                                   }))
        .AddTo(&world);
    battle.DungeonDoorsShutRequested
        .Subscribe(eng::BindToLife(world,
                                   [&world](const eng::Unit&) {
                                       Facility_Dungeon* dungeon = IsRunningWorld(world) ? OwnDungeon(world) : nullptr;
                                       if (dungeon != nullptr) {
                                           dungeon->ShowDoor(false, false);
                                       }
                                   }))
        .AddTo(&world);
}

} // namespace

// The base class fields go first, then CharacterRoot, the parent under which the lord and all
// believers are created.
void InGameBase::Serialize(eng::Fields& f) {
    InGameMode::Serialize(f);
    f.Field("CharacterRoot", CharacterRoot);
}

// Hands the object back to the asset service, and destroys it directly when there is no service or
// the service does not take it. Null is accepted, so callbacks can pass on a failed load without a
// test. It needs no world, which is why the callbacks can call it after the world is gone.
void InGameBase::Release(eng::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    eng::AssetService* assets = Assets();
    if (assets == nullptr || !assets->ReleaseInstance(object)) {
        eng::Object::Destroy(object);
    }
}

std::string InGameBase::StageAddress(int stageIdx) {
    const std::string address = eng::Format("Stage_{0:D2}", stageIdx);
    eng::AssetService* assets = Assets();
    // The index is padded to two digits: 7 gives Stage_07 and 12 gives Stage_12. An address the
    // catalogue lacks falls back to the first stage. The first stage's own address is exempt from
    // the fallback, since replacing it with itself would change nothing.
    if (assets != nullptr && assets->Catalogue().FindAddress(address) == nullptr && address != kFirstStage) {
        // Without its template the world would never come up and the loading cover would stay.
        eng::Log::Warning("[InGameBase] no stage template '" + address + "'; " + kFirstStage + " is loaded");
        return kFirstStage;
    }
    return address;
}

// ---- the mode ----

void InGameBase::Load() {
    // The UI opens before the asset service is looked up, so it does not wait for the stage
    // template.
    LoadUI();
    GameRoot& root = Root();
    eng::AssetService* assets = Assets();
    if (assets == nullptr) {
        return;
    }
    // The load may finish after this world is destroyed. The callback therefore captures a Ref,
    // which then reads as null, and not the raw this pointer.
    eng::Ref<InGameBase> self(this);
    assets->InstantiateAsync(StageAddress(root.UserData().Curstageidx), nullptr, [self](eng::GameObject* object) {
        InGameBase* world = self.Get();
        if (world == nullptr) {
            Release(object);
            return;
        }
        InGameBaseStage* loaded = object != nullptr ? object->GetComponent<InGameBaseStage>() : nullptr;
        if (loaded == nullptr) {
            eng::Log::Error("[InGameBase] the stage template gave no stage; the idle world stays empty");
            return;
        }
        // The order matters: the stage is stored and linked back to the world before Set runs, and
        // LoadLord comes last because its callback reads the path finder and the lord's position
        // from the stored stage.
        world->stage = loaded;
        loaded->inGameBase = world;
        loaded->Set();
        world->LoadLord();
    });
}

void InGameBase::LoadUI() {
    GameRoot& root = Root();
    root.UISystem().OpenUI<HUDTotal>();
}

void InGameBase::UnLoad(bool nextStage) {
    UnLoadUI(nextStage);
    // The stage's own UnLoad has to run while its object still exists; ReleaseStage gives that
    // object back right after.
    if (InGameBaseStage* loaded = stage.Get()) {
        loaded->UnLoad();
    }
    ReleaseStage();
    for (const eng::Ref<InGameBeliever>& believer : list_Believers) {
        // A believer destroyed earlier leaves a null Ref in the list. It is passed on as null,
        // which Release ignores.
        Release(believer.Get() != nullptr ? believer->gameObject() : nullptr);
    }
    for (const eng::Ref<InGameBeliever>& believer : list_AdsBelievers) {
        Release(believer.Get() != nullptr ? believer->gameObject() : nullptr);
    }
    list_Believers.clear();
    list_AdsBelievers.clear();
    // The three pickup containers describe the same believers and must be emptied together, or a
    // leftover id would block a later entry.
    pickupWaiters_.clear();
    pickupWaiterIds_.clear();
    pickupWaiterOrder_.clear();
    stage = nullptr;
}

void InGameBase::NotePickupWait(InGameBeliever* believer) {
    // Keyed by instance id, not address: a new believer may take a freed one's address.
    if (believer == nullptr || !pickupWaiterIds_.insert(believer->GetInstanceID()).second) {
        return;
    }
    // The Ref and the id are appended at the same index in two parallel vectors. The id is stored
    // on its own because it can no longer be read from the believer once that is destroyed.
    pickupWaiters_.emplace_back(believer);
    pickupWaiterOrder_.push_back(believer->GetInstanceID());
}

// Drops believers that are gone or no longer waiting, and returns the rest in the order they were
// noted. The returned reference is the live list: a later NotePickupWait or another call here may
// change or move it, so a caller should not do either while looping over it.
const std::vector<eng::Ref<InGameBeliever>>& InGameBase::PickupWaiters() {
    size_t kept = 0;
    for (size_t i = 0; i < pickupWaiters_.size(); ++i) {
        const InGameBeliever* b = pickupWaiters_[i].Get();
        if (b == nullptr || b->curWorkType != InGameCharacter::E_WORK_TYPE::PICKUP_WAIT) {
            // Forgetting the id lets the same believer be noted again the next time it waits.
            pickupWaiterIds_.erase(pickupWaiterOrder_[i]);
            continue;
        }
        // Survivors slide down over the gaps in both vectors. With A, B, C and B no longer
        // waiting, A stays at 0, C moves from 2 to 1, kept ends at 2 and the resize cuts the old
        // tail.
        pickupWaiters_[kept] = pickupWaiters_[i];
        pickupWaiterOrder_[kept] = pickupWaiterOrder_[i];
        ++kept;
    }
    pickupWaiters_.resize(kept);
    pickupWaiterOrder_.resize(kept);
    return pickupWaiters_;
}

void InGameBase::ReleaseStage() {
    // Clearing the Ref afterwards makes a second call harmless, so OnDestroy can follow an UnLoad
    // that has already released the stage.
    if (InGameBaseStage* loaded = stage.Get()) {
        Release(loaded->gameObject());
    }
    stage = nullptr;
}

void InGameBase::Awake() {
    InGameMode::Awake();
    // A world made on its own (the stage's own tests) wakes without a root.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    // Only the running world's workers answer the workman buff.
    workmanWatch_ = root->AdsSystem().WorkmanRunChanged.Subscribe(eng::BindToLife(*this, [this](const bool& running) {
        if (Root().InGameSystem().GetInGame<InGameBase>() != this) {
            return;
        }
        if (running) {
            StartAdsBeliever();
        } else {
            StopAdsBeliever();
        }
    }));
    // A new chapter gives the running world's lord new lines.
    auto refreshLord = eng::BindToLife(*this, [this](const int&) {
        if (Root().InGameSystem().GetInGame<InGameBase>() != this) {
            return;
        }
        if (InGameLord* lord = GetLord()) {
            lord->RefreshAllSpeech();
        }
    });
    root->MissionSystem().ChapterDone.Subscribe(refreshLord).AddTo(this);
    WatchMergeRules(*this, root->MergeSystem());
    WatchBattleRules(*this, root->BattleSystem());
}

void InGameBase::OnDestroy() {
    workmanWatch_.Dispose();
    ReleaseStage();
}

// ---- characters ----

void InGameBase::LoadLord() {
    eng::AssetService* assets = Assets();
    if (assets == nullptr) {
        return;
    }
    eng::Ref<InGameBase> self(this);
    assets->InstantiateAsync("InGameLord", kOffStage, eng::Quaternion::Identity(), CharacterRoot.Get(),
                             [self](eng::GameObject* object) {
                                 InGameBase* world = self.Get();
                                 InGameLord* lord = object != nullptr ? object->GetComponent<InGameLord>() : nullptr;
                                 // Either the world died during the load or the template holds no
                                 // InGameLord. In both cases nobody would own the new object, so
                                 // it is released here.
                                 if (world == nullptr || lord == nullptr) {
                                     Release(object);
                                     return;
                                 }
                                 world->Lord = lord;
                                 InGameBaseStage* loaded = world->stage.Get();
                                 // The stage may have been unloaded while the lord was loading;
                                 // Init then receives a null path finder, and the lord stays at
                                 // kOffStage because no position can be read.
                                 lord->Init(loaded != nullptr ? loaded->IngameAstar.Get() : nullptr);
                                 lord->InitLord();
                                 if (loaded != nullptr && loaded->tr_LordPos) {
                                     lord->transform()->SetPosition(loaded->tr_LordPos->Position());
                                 }
                             });
}

// Hands compCB a believer that is switched off, either one reused from the list or a newly made
// one. The callback has to activate it: until then the search below finds the same believer again
// on the next call. If the load fails, compCB is not called.
void InGameBase::LoadBeliever(std::function<void(InGameBeliever*)> compCB, bool isWaitForCompletion) {
    for (const eng::Ref<InGameBeliever>& ref : list_Believers) {
        if (InGameBeliever* believer = ref.Get(); believer != nullptr && !believer->gameObject()->activeSelf()) {
            if (compCB) {
                compCB(believer);
            }
            return;
        }
    }
    eng::AssetService* assets = Assets();
    if (assets == nullptr) {
        return;
    }
    eng::Ref<InGameBase> self(this);
    auto operation =
        assets->InstantiateAsync("InGameBeliever", kOffStage, eng::Quaternion::Identity(), CharacterRoot.Get(),
                                 [self, compCB = std::move(compCB)](eng::GameObject* object) {
                                     InGameBase* world = self.Get();
                                     InGameBeliever* believer =
                                         object != nullptr ? object->GetComponent<InGameBeliever>() : nullptr;
                                     if (world == nullptr || believer == nullptr) {
                                         Release(object);
                                         return;
                                     }
                                     world->list_Believers.emplace_back(believer);
                                     // Switched off before Init and before the callback, so a new
                                     // believer reaches compCB in the same state as a reused one.
                                     object->SetActive(false);
                                     InGameBaseStage* loaded = world->stage.Get();
                                     believer->Init(loaded != nullptr ? loaded->IngameAstar.Get() : nullptr);
                                     believer->InitBeliever();
                                     // The believer is already in the list, so the numbering
                                     // starts at 1: the first is named Believer_1.
                                     object->SetName("Believer_" + std::to_string(world->list_Believers.size()));
                                     if (compCB) {
                                         compCB(believer);
                                     }
                                 });
    if (isWaitForCompletion) {
        // Blocks until the load is complete, for callers that need the believer at once.
        operation.WaitForCompletion();
    }
}

// Makes a new ads believer on each call. Unlike LoadBeliever it does not look for a hidden one to
// reuse; StartAdsBeliever does that before it calls here.
void InGameBase::LoadAdsBeliever(std::function<void(InGameBeliever*)> compCB, bool /*isWaitForCompletion*/) {
    eng::AssetService* assets = Assets();
    if (assets == nullptr) {
        return;
    }
    eng::Ref<InGameBase> self(this);
    assets->InstantiateAsync("InGameBelieverAds", kOffStage, eng::Quaternion::Identity(), CharacterRoot.Get(),
                             [self, compCB = std::move(compCB)](eng::GameObject* object) {
                                 InGameBase* world = self.Get();
                                 InGameBeliever* believer =
                                     object != nullptr ? object->GetComponent<InGameBeliever>() : nullptr;
                                 if (world == nullptr || believer == nullptr) {
                                     Release(object);
                                     return;
                                 }
                                 world->list_AdsBelievers.emplace_back(believer);
                                 object->SetActive(false);
                                 InGameBaseStage* loaded = world->stage.Get();
                                 believer->Init(loaded != nullptr ? loaded->IngameAstar.Get() : nullptr);
                                 believer->InitBeliever();
                                 // Set before compCB runs, so the callback already sees the
                                 // believer marked as an ads one.
                                 believer->IsAdsBeliever = true;
                                 object->SetName("AdsBeliever_" + std::to_string(world->list_AdsBelievers.size()));
                                 if (compCB) {
                                     compCB(believer);
                                 }
                             });
}

// Brings the number of ads believers up to InitAdsBelieverCount, reusing those in the list first.
// With 3 wanted, 1 made and 1 loading, order 0 is placed, order 1 is left to the load under way
// and order 2 starts a new load.
void InGameBase::StartAdsBeliever() {
    GameRoot& root = Root();
    const int wanted = root.AdsSystem().InitAdsBelieverCount;
    for (int order = 0; order < wanted; ++order) {
        // Read anew in each pass because a load that completes at once grows the list inside the
        // loop. It then moves one place from pending to made, so their sum stays right.
        const int made = static_cast<int>(list_AdsBelievers.size());
        if (order < made) {
            InGameBeliever* believer = list_AdsBelievers[static_cast<size_t>(order)].Get();
            // A believer that already has a facility is working and must not be sent back to the
            // gate. An entry whose believer is gone still takes up its place in the list.
            if (believer == nullptr || believer->targetFacility) {
                continue;
            }
            PlaceAdsBeliever(believer, order);
            continue;
        }
        // A load already under way fills this place: a quick restart never makes more than wanted.
        if (order < made + pendingAdsLoads_) {
            continue;
        }
        ++pendingAdsLoads_;
        eng::Ref<InGameBase> self(this);
        LoadAdsBeliever(
            [self, order](InGameBeliever* believer) {
                InGameBase* world = self.Get();
                if (world == nullptr) {
                    return;
                }
                // By now LoadAdsBeliever has put the believer in the list, so its place counts as
                // made and no longer as pending. The clamp keeps the counter from going below
                // zero.
                world->pendingAdsLoads_ = std::max(0, world->pendingAdsLoads_ - 1);
                GameRoot& r = Root();
                // The buff ended while it loaded: it stays hidden until the next one.
                if (!r.AdsSystem().IsBuff(ConfigEnums::E_ADSBUFF_TYPE::WORKMAN)) {
                    return;
                }
                world->PlaceAdsBeliever(believer, order);
            },
            false);
    }
}

// Stands the believer at the gate's work position for its order, shows it, and gives it to the
// facility that FindFacilityMinWorkCount picks. Without a gate it appears where it was, and
// without a suitable facility it stays idle with no work.
void InGameBase::PlaceAdsBeliever(InGameBeliever* believer, int order) {
    InGameBaseStage* loaded = stage.Get();
    Facility_Base* gate = loaded != nullptr ? loaded->GetFacility(kGate) : nullptr;
    if (gate != nullptr) {
        believer->transform()->SetPosition(gate->GetWorkPos(order));
    }
    // Activated before the state change and the assignment, so that both act on a believer that
    // stands in the world.
    believer->gameObject()->SetActive(true);
    believer->ChangeState(InGameCharacter::E_CHARACTER_STATE::Idle, false, true);
    if (loaded != nullptr) {
        if (Facility_Base* facility = loaded->FindFacilityMinWorkCount()) {
            facility->AddBeliever(believer);
        }
    }
}

void InGameBase::StopAdsBeliever() {
    for (const eng::Ref<InGameBeliever>& ref : list_AdsBelievers) {
        InGameBeliever* believer = ref.Get();
        if (believer == nullptr) {
            continue;
        }
        if (Facility_Base* facility = believer->targetFacility.Get()) {
            // The facility lets go of the believer while targetFacility still names it; InitTarget
            // follows after that. The object is only hidden and stays in the list, so the next
            // buff can reuse it without a load.
            facility->RemoveWorkBeliever(believer);
        }
        believer->InitTarget();
        believer->gameObject()->SetActive(false);
    }
}

// Returns the first match in list order, or null. Ads believers are not searched, and a match may
// be switched off, since only its target is tested.
InGameBeliever* InGameBase::GetFacilityBeliever(int facilityIdx) const {
    for (const eng::Ref<InGameBeliever>& ref : list_Believers) {
        InGameBeliever* believer = ref.Get();
        if (believer != nullptr && believer->targetFacility && believer->targetFacility->idx == facilityIdx) {
            return believer;
        }
    }
    return nullptr;
}

// The first ready one in list order, so earlier believers are preferred; null when all are busy or
// hidden.
InGameBeliever* InGameBase::GetReadyBeliever() const {
    for (const eng::Ref<InGameBeliever>& ref : list_Believers) {
        // Only one that stands in the world: a switched-off object has no place to walk from.
        if (InGameBeliever* believer = ref.Get();
            believer != nullptr && believer->gameObject()->activeSelf() && believer->IsReady()) {
            return believer;
        }
    }
    return nullptr;
}

// The same choice as GetReadyBeliever, made among the ads believers. Those hidden after the buff
// ended fail the activeSelf test and are not given work.
InGameBeliever* InGameBase::GetReadyAdsBeliever() const {
    for (const eng::Ref<InGameBeliever>& ref : list_AdsBelievers) {
        // Only one that stands in the world: a switched-off object has no place to walk from.
        if (InGameBeliever* believer = ref.Get();
            believer != nullptr && believer->gameObject()->activeSelf() && believer->IsReady()) {
            return believer;
        }
    }
    return nullptr;
}
