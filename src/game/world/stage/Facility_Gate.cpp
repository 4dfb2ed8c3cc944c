/*
 * Runs the scene that turns a camp follower into a believer. StartInitiation makes the checks and
 * raises IsFollowerChanging, then a coroutine carries the scene through its waits: the first
 * arrival, the countdown, the loading of the new figure and a short pause at the end. The
 * coroutine and its callbacks share one InitiationCast, whose flags the waits poll. The follower
 * and believer counts change after the new figure has loaded and initialised, and the changing
 * flag drops again either there or as soon as gathering the cast fails.
 */
#include "game/world/stage/Facility_Gate.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/Config.h"
#include "game/framework/SoundPlayer.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/stage/CooltimeUI.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBeliever.h"
#include "game/world/stage/InGameFollower.h"
#include "game/world/stage/InGameLord.h"
#include "game/world/stage/InitiationCast.h"

#include <memory>

namespace {

using State = InGameCharacter::E_CHARACTER_STATE;
constexpr int kCreatures = static_cast<int>(FacilitySystem::FacilityType::Creatures);
constexpr int kStartTutorial = 1;
// While the stage is this small and has no merge board, every gate initiation refills the camp.
constexpr int kEarlyRefillBelievers = 2;
constexpr double kLastWaitSeconds = 1.0;

} // namespace

void Facility_Gate::Serialize(eng::Fields& f) {
    Facility_Base::Serialize(f);
    f.Field("list_Pos_Followers", list_Pos_Followers);
}

void Facility_Gate::Init() {
    Facility_Base::Init();
}

eng::Transform* Facility_Gate::GetFollowerTrans(int order) const {
    // Uses the same place lookup as the scene's cast, so both agree on which place belongs to an
    // order.
    return InitiationCast::FollowerPlace(list_Pos_Followers, order);
}

bool Facility_Gate::StartInitiation() {
    GameRoot& root = Root();
    if (!InitiationCast::CanStart(idx)) {
        return false;
    }
    // Raised before the coroutine starts, so it already holds during the scene's first steps. From
    // here on the coroutine has to lower it, on the failed gathering as well as at the end.
    root.CharacterSystem().IsFollowerChanging = true;
    if (!root.TutorialSystem().IsActive(-1)) {
        ProjectUtility::SetFacilityFocus(idx, -1.f, {});
    }
    StartCoroutine(Coroutine_StartInitiation());
    return true;
}

eng::Routine Facility_Gate::Coroutine_StartInitiation() {
    // A handle on the root, which the show's waits may outlast at shutdown: after each wait a gone root ends
    // the show.
    const eng::Ref<GameRoot> root(&Root());
    // Shared, because the wait conditions and the load callback hold the cast too and can run
    // after this coroutine has moved on.
    auto cast = std::make_shared<InitiationCast>();
    // Nothing has been paid or moved yet at this point, so a failed gathering only has to lower
    // the flag and bring the initiation UI back.
    if (!cast->Gather(*this)) {
        root->CharacterSystem().IsFollowerChanging = false;
        root->FacilitySystem().SetActiveInitiationUI(true);
        co_return;
    }
    cast->Lord()->HideSpeechBubble();
    cast->PayCohesion();
    const Facility_BaseLink* link = baseLink.Get();
    // The lord walks to the base link's load position when there is one, otherwise to the Gate
    // itself.
    cast->LordWalkTo(link != nullptr && link->tr_Pos_Load ? link->tr_Pos_Load->Position() : transform()->Position());
    cast->GatherAudience();
    cast->GatherFollowers(list_Pos_Followers, [](InGameFollower& follower, int order) {
        if (order == 0) {
            // The chosen one signs: standing, but with the contract animation.
            follower.ChangeState(State::Idle, false, false);
            follower.SetAni("Work_Contract", true);
        } else {
            follower.ChangeState(State::Idle, false, true);
        }
    });
    auto arrived = eng::WaitUntil([cast] { return cast->firstArrived; });
    co_await arrived;
    if (root.IsNull()) {
        co_return;
    }

    const FollowerCampSystem& campRules = root->FollowerCampSystem();
    // With no believer on the stage the countdown takes the fixed 3 seconds; from the first
    // believer on it takes follower_to_vesk_time from the camp's rules.
    const float seconds = root->CharacterSystem().GetBelieverCount() == 0
                              ? kFirstCountdownSeconds
                              : static_cast<float>(campRules.follower_to_vesk_time);
    // The follower is handed this callback while the cast refers to the follower, so the callback
    // holds the cast weakly and does not prolong its life.
    std::weak_ptr<InitiationCast> weak = cast;
    if (InGameFollower* target = cast->Target()) {
        target->StartInitiation(seconds, true, [weak] {
            if (auto c = weak.lock()) {
                c->countdownDone = true;
            }
        });
    } else {
        // Without a target no countdown will report back, so it counts as done at once; otherwise
        // the wait below would not end.
        cast->countdownDone = true;
    }
    auto counted = eng::WaitUntil([cast] { return cast->countdownDone; });
    co_await counted;
    if (root.IsNull()) {
        co_return;
    }

    // The follower becomes a believer where it stood.
    auto newBeliever = std::make_shared<eng::Ref<InGameBeliever>>();
    if (InGameBase* world = cast->World()) {
        world->LoadBeliever(
            [cast, newBeliever](InGameBeliever* believer) {
                if (believer == nullptr) {
                    return;
                }
                *newBeliever = believer;
                if (InGameFollower* target = cast->Target()) {
                    // The position is taken over before the follower is hidden and the believer
                    // shown, so the new figure appears exactly where the old one stood.
                    believer->transform()->SetPosition(target->transform()->Position());
                    target->gameObject()->SetActive(false);
                }
                believer->gameObject()->SetActive(true);
                believer->ChangeState(State::Idle, false, true);
                if (SoundPlayer* sound = SoundPlayer::Instance()) {
                    sound->PlaySound("hostage_soldato");
                }
            },
            true);
    }
    // Arrival alone is not enough: the steps below use the believer's gauge, facility and
    // animation, so the wait also asks for IsInit.
    auto ready = eng::WaitUntil([newBeliever] {
        const InGameBeliever* believer = newBeliever->Get();
        return believer != nullptr && believer->IsInit;
    });
    co_await ready;
    co_await eng::WaitForEndOfFrame();
    if (root.IsNull()) {
        co_return;
    }

    InGameBeliever* believer = newBeliever->Get();
    if (believer != nullptr) {
        if (CooltimeUI* gauge = believer->ui_Cooltime()) {
            gauge->SetSleep(true);
            gauge->UpdatePos();
            gauge->gameObject()->SetActive(true);
        }
    }
    // One follower becomes one believer: a camp of 4 beside 1 believer turns into 3 and 2. The
    // refill test further down reads the believer count after this step.
    root->FollowerCampSystem().AddFollowerCount(-1);
    root->CharacterSystem().AddBelieverCount(1);
    if (believer != nullptr) {
        AddBeliever(believer);
        // Whether AddBeliever found a place shows in the believer's target facility: it is this
        // Gate only when a place was given.
        if (believer->targetFacility.Get() != this) {
            // No free place at the Gate: the believer is counted there all the same and waits beside it, so the
            // saved counts keep it.
            root->CharacterSystem().AddFacilityBelieverCount(idx);
            believer->StartTargetFacility(this, -1);
            believer->ChangeState(State::Wait, false, true);
        }
    }
    // The new believer is already counted, so going from 0 to 1 and from 1 to 2 refills the camp,
    // while going from 2 to 3 does not. An open Creatures facility stops the refill at any count.
    if (root->CharacterSystem().GetBelieverCount() <= kEarlyRefillBelievers &&
        !root->FacilitySystem().IsOpenFacility(kCreatures)) {
        root->FollowerCampSystem().FullRechargeFollowerCount(false);
    }
    cast->SendEveryoneBack();
    // Lowered only after everyone has been sent back, so the flag covers the whole time the scene
    // directs the figures.
    root->CharacterSystem().IsFollowerChanging = false;
    root->FacilitySystem().SetActiveInitiationUI(true);
    if (believer != nullptr) {
        believer->SetAni("Show", true);
    }
    root->TaskMissionSystem().AddTaskMissionValue(ConfigEnums::E_TASK_MISSION_TYPE::FOLLOWER_TO_BELIEVER, -1, 1);
    cast->LogHostageUse("soldato");
    co_await eng::WaitForSeconds(kLastWaitSeconds);
    if (root.IsNull()) {
        co_return;
    }
    // The lord's bubble was hidden at the start of the scene; its speech is refreshed here, except
    // while the start tutorial is active.
    if (!root->TutorialSystem().IsActive(kStartTutorial)) {
        if (InGameLord* lord = cast->Lord()) {
            lord->RefreshAllSpeech();
        }
    }
}
