/*
 * Moves the people of an initiation scene and keeps its accounts: it checks that a scene may
 * start, takes the cost, walks lord, believers and followers to the facility and sends them back.
 * Gather fills the references the walking steps read, so it comes before them. Arrivals return
 * through callbacks that hold the cast weakly and raise the flags a scene can wait on.
 * SendEveryoneBack lifts the work pause that GatherAudience set.
 */
#include "game/world/stage/InitiationCast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "game/data/UserDataSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/stage/CharacterDirInfo.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/FollowerCamp.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameBeliever.h"
#include "game/world/stage/InGameFollower.h"
#include "game/world/stage/InGameLord.h"

#include <algorithm>

namespace {

using State = InGameCharacter::E_CHARACTER_STATE;
using Dir = InGameCharacter::E_CHARACTER_DIR;
constexpr int kGate = static_cast<int>(FacilitySystem::FacilityType::Gate);

} // namespace

bool InitiationCast::CanStart(int facilityIdx) {
    GameRoot& root = Root();
    InGameBase* world = ProjectUtility::GetIngameBase();
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    if (world == nullptr || stage == nullptr || world->GetLord() == nullptr || root.UserData().CurMode == nullptr) {
        return false;
    }
    const CharacterSystem& characters = root.CharacterSystem();
    if (characters.IsFollowerChanging) {
        return false;
    }
    // The exact cost is enough: with a cost of 100, a holding of 99 fails and 100 passes.
    if (root.UserData().CurMode->StageData.GetCurrency(ConfigEnums::CurrencyID::Cohesion) <
        eng::BigInteger(kCohesionCost)) {
        return false;
    }
    // Both are asked: the follower count is game data, while the active followers are the figures
    // GatherFollowers can walk.
    const FollowerCamp* camp = stage->GetFollowerCamp();
    if (root.FollowerCampSystem().GetFollowerCount() < 1 || camp == nullptr || camp->GetActiveFollowers().empty()) {
        return false;
    }
    // The believer cap matters at the Gate alone; another facility passes here even when the cap
    // is reached.
    return facilityIdx != kGate || !characters.IsMaxVesk();
}

// With 3 places, orders 0, 1 and 2 get their own and order 5 is clamped to index 2. An empty list
// gives null, which also keeps the clamp's upper bound from falling below 0.
eng::Transform* InitiationCast::FollowerPlace(const std::vector<eng::Ref<eng::Transform>>& places, int order) {
    if (places.empty()) {
        return nullptr;
    }
    return places[static_cast<size_t>(std::clamp(order, 0, static_cast<int>(places.size()) - 1))].Get();
}

// The lord comes from the world and the camp from the stage, so a missing parent leaves its child
// null too. What was found stays stored even when the result is false.
bool InitiationCast::Gather(Facility_Base& facility) {
    facility_ = &facility;
    world = ProjectUtility::GetIngameBase();
    stage = ProjectUtility::GetIngameStage();
    lord = world.Get() != nullptr ? world->GetLord() : nullptr;
    camp = stage.Get() != nullptr ? stage->GetFollowerCamp() : nullptr;
    return world.Get() != nullptr && stage.Get() != nullptr && lord.Get() != nullptr && camp.Get() != nullptr;
}

void InitiationCast::PayCohesion() {
    GameRoot& root = Root();
    // Payment is a reward of a negative amount. Nothing here checks the balance; that is
    // CanStart's part.
    root.UserData().SetReward(ConfigEnums::CurrencyID::Cohesion, eng::BigInteger(-kCohesionCost), true);
}

void InitiationCast::LordWalkTo(eng::Vector3 to) {
    InGameLord* walker = lord.Get();
    if (walker == nullptr) {
        // Without a lord the walk counts as done, so a routine waiting on the flag is not held up.
        lordArrived = true;
        return;
    }
    lordArrived = false;
    // Needs the cast to be owned by a shared_ptr; otherwise this pointer is empty and the arrival
    // would never set the flag.
    std::weak_ptr<InitiationCast> weak = weak_from_this();
    walker->ChangeState(State::Move, false, true);
    walker->MoveToAction(
        to,
        [walker, weak] {
            walker->curDir = Dir::Front;
            walker->ChangeState(State::Idle, false, true);
            if (auto cast = weak.lock()) {
                cast->lordArrived = true;
            }
        },
        true);
}

void InitiationCast::GatherAudience() {
    GameRoot& root = Root();
    Facility_Base* place = facility_.Get();
    InGameBase* at = world.Get();
    if (place == nullptr || at == nullptr) {
        return;
    }
    // A negative gain counts as 0. With a gain of 5 and 3 work places the size is 3, so only the
    // first three believers are considered.
    const int gateValue = std::max(0, root.FacilitySystem().GetFacilityGainValue(kGate).ToInt32());
    const int size = std::min(gateValue, place->GetWorkPosCount());
    const std::vector<eng::Ref<InGameBeliever>>& believers = at->Believers();
    audience.clear();
    for (int i = 0; i < size && i < static_cast<int>(believers.size()); ++i) {
        InGameBeliever* believer = believers[static_cast<size_t>(i)].Get();
        // A skipped believer is not replaced by a later one: if number 1 of 3 is inactive, numbers
        // 0 and 2 walk to positions 0 and 2 and position 1 stays free.
        if (believer == nullptr || !believer->gameObject()->activeSelf()) {
            continue;
        }
        believer->SetPauseWork(true);
        believer->StartMoveToInitiationPos(place->idx, i);
        // Remembered so that SendEveryoneBack resumes exactly the believers paused here.
        audience.emplace_back(believer);
    }
}

void InitiationCast::GatherFollowers(const std::vector<eng::Ref<eng::Transform>>& places, Arrival onArrive) {
    FollowerCamp* from = camp.Get();
    if (from == nullptr) {
        return;
    }
    firstArrived = false;
    const std::vector<InGameFollower*> followers = from->GetActiveFollowers();
    // The chosen one is the follower of order 0, the same whose arrival sets firstArrived.
    target = followers.empty() ? nullptr : followers.front();
    std::weak_ptr<InitiationCast> weak = weak_from_this();
    for (int k = 0; k < static_cast<int>(followers.size()); ++k) {
        InGameFollower* follower = followers[static_cast<size_t>(k)];
        // Ends tweens still running on the transform, which would otherwise pull against the new
        // walk.
        eng::DOKill(follower->transform());
        follower->ChangeState(State::Move, false, true);
        const eng::Transform* spot = FollowerPlace(places, k);
        const CharacterDirInfo* facing = spot != nullptr ? spot->GetComponent<CharacterDirInfo>() : nullptr;
        const bool turns = facing != nullptr;
        const Dir dir = turns ? facing->workDir : Dir::Front;
        // Without a place the follower walks to where it already stands, so its arrival still goes
        // through the same callback.
        const eng::Vector3 to = spot != nullptr ? spot->Position() : follower->transform()->Position();
        // Kept by the follower's own move.
        follower->MoveToAction(
            to,
            [follower, k, turns, dir, weak, onArrive] {
                // The facing was read before the walk, so it applies even when the cast has gone
                // by then.
                if (turns) {
                    follower->curDir = dir;
                }
                auto cast = weak.lock();
                // With the scene gone nobody else would end the walking state, so the follower is
                // set to stand here. While the cast lives, the state after arrival is left to
                // onArrive.
                if (cast == nullptr) {
                    follower->ChangeState(State::Idle, false, true);
                    return;
                }
                if (k == 0) {
                    cast->firstArrived = true;
                }
                if (onArrive) {
                    onArrive(*follower, k);
                }
            },
            true);
    }
}

void InitiationCast::SendEveryoneBack() {
    for (const eng::Ref<InGameBeliever>& ref : audience) {
        if (InGameBeliever* believer = ref.Get()) {
            believer->SetPauseWork(false);
            believer->ReStartMoveToWork();
        }
    }
    // Emptied so that a second call does not restart believers who are already back at work.
    audience.clear();
    if (FollowerCamp* home = camp.Get()) {
        home->AllBackToCamp();
    }
    InGameBaseStage* at = stage.Get();
    if (at != nullptr && at->tr_LordPos) {
        // Clears lordArrived again, so from here the flag tells of the walk home.
        LordWalkTo(at->tr_LordPos->Position());
    }
}

void InitiationCast::LogHostageUse(const char* useType) const {
    GameRoot& root = Root();
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("use_type", useType);
    // Counted at the moment of the call, so it matters whether the used follower has been removed
    // before it.
    params.emplace_back("remain_hostage", root.FollowerCampSystem().GetFollowerCount());
    // A 1 or 0 from the package flag, not a number of places.
    params.emplace_back("hostage_capacity", root.ShopSystem().IsPackageFollowerAdd.Value() ? 1 : 0);
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_hostage_use", params);
}
