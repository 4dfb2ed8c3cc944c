/*
 * Plays the Altar's sacrifice as one long coroutine, from the walk-in through the countdown,
 * judgement, drum and shark to the payout. StartInitiation checks that the scene may run, raises
 * IsFollowerChanging and aims the camera; the coroutine lowers that flag when the cast can't be
 * gathered or when the scene is paid out. A shared InitiationCast holds the actors and the flags
 * that the waits poll. Cohesion is paid near the start, the follower and the Meat change hands
 * after the last wait. Init has to note the drum's resting place before a show moves it, because
 * ResetDrum puts it back there.
 */
#include "game/world/stage/Facility_Altar.h"

#include "engine/anim/Animator.h"
#include "engine/base/Quaternion.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/SoundPlayer.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameFollower.h"
#include "game/world/stage/InGameLord.h"
#include "game/world/stage/InitiationCast.h"
#include "game/world/stage/SpeechBubbleUI.h"

#include <memory>

namespace {

using State = InGameCharacter::E_CHARACTER_STATE;
// The camera takes in the altar and its audience from a little to the left, wider than usual.
constexpr float kFocusShiftX = -1.5f;
constexpr float kFocusSize = 13.f;
// The lord stands this far right of the victim for the judgement.
constexpr float kJudgementShiftX = 0.5f;
constexpr int kDrumOrderAtRest = 0;
constexpr int kDrumOrderInShow = 3;
constexpr float kDrumSortDelay = 0.1f;
// The drum's flight: a hop to the left and down with five quick spins.
const eng::Vector3 kDrumFlight{-6.f, -1.15f, 0.f};
constexpr float kDrumJumpPower = 3.f;
constexpr float kDrumFlightSeconds = 1.3f;
constexpr float kDrumSpinSeconds = 0.33333334f;
// Five spins take about 1.67 s, longer than the 1.3 s flight. The beats after take-off add up to
// 0.5 + 0.5 + 0.3 = 1.3 s, so the spin is still running when the show ends and ResetDrum has to
// stop it.
constexpr int kDrumSpins = 5;
// The judgement's beats, in seconds of game time.
constexpr float kLaughSeconds = 0.5833333f;
constexpr float kDrumBeatSeconds = 0.4f;
constexpr float kVanishSeconds = 0.85f;
constexpr float kFlightWaitSeconds = 0.5f;
constexpr float kBiteSeconds = 0.5f;
constexpr float kLastSeconds = 0.3f;
constexpr float kMeatEffectScale = 0.7f;

void PlaySound(const char* key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

} // namespace

void Facility_Altar::Serialize(eng::Fields& f) {
    Facility_Base::Serialize(f);
    f.Field("list_Pos_Followers", list_Pos_Followers);
    f.Field("ani_Shark", ani_Shark);
    f.Field("ani_Drum", ani_Drum);
    f.Field("parent_Drum", parent_Drum);
    f.Field("sortingGroup_Drum", sortingGroup_Drum);
}

void Facility_Altar::Init() {
    Facility_Base::Init();
    // The copy constructor does not carry vec_DrumPos over, so each instance needs its own Init
    // before ResetDrum can restore anything useful.
    if (eng::Transform* drum = parent_Drum.Get()) {
        vec_DrumPos = drum->LocalPosition();
    }
    if (eng::SortingGroup* group = sortingGroup_Drum.Get()) {
        group->sortingOrder = kDrumOrderAtRest;
    }
}

eng::Transform* Facility_Altar::GetFollowerTrans(int order) const {
    return InitiationCast::FollowerPlace(list_Pos_Followers, order);
}

// True means the scene has begun, not that the Meat has been granted; that happens at the end of
// the coroutine.
bool Facility_Altar::StartInitiation() {
    GameRoot& root = Root();
    if (!InitiationCast::CanStart(idx)) {
        return false;
    }
    // Stays raised for the whole show. A new exit from the coroutine must lower it again while the
    // root is alive.
    root.CharacterSystem().IsFollowerChanging = true;
    const Facility_BaseLink* link = baseLink.Get();
    const eng::Vector3 anchor =
        link != nullptr && link->tr_Pos_UnlockUI ? link->tr_Pos_UnlockUI->Position() : transform()->Position();
    ProjectUtility::SetCameraFocus({anchor.x + kFocusShiftX, anchor.y, anchor.z}, kFocusSize);
    StartCoroutine(Coroutine_StartInitiation());
    return true;
}

eng::Routine Facility_Altar::Coroutine_StartInitiation() {
    // A handle on the root, which the show's waits may outlast at shutdown: after each wait a gone root ends
    // the show.
    const eng::Ref<GameRoot> root(&Root());
    auto cast = std::make_shared<InitiationCast>();
    // Undoes what StartInitiation raised and brings the gauge back. Cohesion is paid after this
    // check, so a failed gathering costs nothing.
    if (!cast->Gather(*this)) {
        root->CharacterSystem().IsFollowerChanging = false;
        root->FacilitySystem().SetActiveInitiationUI(true);
        co_return;
    }
    cast->PayCohesion();
    const Facility_BaseLink* link = baseLink.Get();
    cast->LordWalkTo(link != nullptr && link->tr_Pos_Load ? link->tr_Pos_Load->Position() : transform()->Position());
    // Read before the bubble is hidden, so the end of the show can put it back as it was.
    const bool speechWasShown = cast->Lord()->IsActiveSpeechUI();
    cast->Lord()->HideSpeechBubble();
    cast->GatherAudience();
    cast->GatherFollowers(list_Pos_Followers,
                          [](InGameFollower& follower, int) { follower.ChangeState(State::Idle, false, true); });
    auto arrived = eng::WaitUntil([cast] { return cast->firstArrived; });
    co_await arrived;

    // The follower holds the countdown callback and may keep it past the show. A weak handle
    // neither keeps the cast alive nor writes to one that is gone.
    std::weak_ptr<InitiationCast> weak = cast;
    InGameFollower* target = cast->Target();
    if (root.IsNull()) {
        co_return;
    }
    if (target != nullptr) {
        target->StartInitiation(static_cast<float>(root->FollowerCampSystem().follower_to_meat_time), false, [weak] {
            if (auto c = weak.lock()) {
                c->countdownDone = true;
            }
        });
        target->SetAni("Judgement_Scared", true);
    } else {
        // With no target there is no countdown to report back, and the wait below would never end.
        cast->countdownDone = true;
    }
    auto counted = eng::WaitUntil([cast] { return cast->countdownDone; });
    co_await counted;

    // The lord steps up beside the victim.
    target = cast->Target();
    if (InGameLord* lord = cast->Lord(); lord != nullptr && target != nullptr) {
        InGameBase* world = cast->World();
        eng::Transform* characters = world != nullptr ? world->CharacterRoot.Get() : nullptr;
        eng::Vector3 at = target->transform()->Position();
        if (characters != nullptr) {
            // The shift is made in the character root's own space, so it scales with the stage:
            // under a root scaled by 2, the 0.5 becomes 1 world unit.
            const eng::Vector3 local = characters->InverseTransformPoint(at);
            at = characters->TransformPoint({local.x + kJudgementShiftX, local.y, local.z});
        } else {
            at.x += kJudgementShiftX;
        }
        cast->LordWalkTo(at);
    } else {
        // Nobody walks in this case, so the flag is set by hand to let the wait pass.
        cast->lordArrived = true;
    }
    auto lordThere = eng::WaitUntil([cast] { return cast->lordArrived; });
    co_await lordThere;

    if (InGameLord* lord = cast->Lord()) {
        lord->SetAni("Judgement_Boss", true);
    }
    PlaySound("male_laugh");
    co_await Config::WaitForSeconds(kLaughSeconds);

    if (eng::Animator* drum = ani_Drum.Get()) {
        drum->Play("Drum", 0, 0.f);
    }
    // The delayed call holds its own handle, so it finds null if the drum goes before the 0.1 s
    // are up.
    eng::Ref<eng::SortingGroup> group = sortingGroup_Drum;
    eng::DOTween::DelayedCall(
        kDrumSortDelay,
        [group] {
            if (eng::SortingGroup* g = group.Get()) {
                g->sortingOrder = kDrumOrderInShow;
            }
        },
        true);
    co_await Config::WaitForSeconds(kDrumBeatSeconds);

    if (InGameFollower* victim = cast->Target()) {
        victim->gameObject()->SetActive(false);
    }
    co_await Config::WaitForSeconds(kVanishSeconds);

    if (InGameLord* lord = cast->Lord()) {
        lord->SetAni("Judgement_Boss", true);
    }
    co_await Config::WaitForSeconds(kLaughSeconds);

    PlaySound("whoosh");
    if (eng::Transform* drum = parent_Drum.Get()) {
        eng::DOLocalJump(drum, kDrumFlight, kDrumJumpPower, 1, kDrumFlightSeconds).SetEase(eng::Ease::Linear);
        // FastBeyond360 makes the tween go the full turn; the shortest way to 360 degrees would be
        // no turn at all.
        eng::DOLocalRotate(drum, {0.f, 0.f, 360.f}, kDrumSpinSeconds, eng::RotateMode::FastBeyond360)
            .SetLoops(kDrumSpins, eng::LoopType::Restart);
    }
    co_await Config::WaitForSeconds(kFlightWaitSeconds);

    if (eng::Animator* shark = ani_Shark.Get()) {
        shark->Play("Shark", 0, 0.f);
    }
    PlaySound("review_shark");
    co_await Config::WaitForSeconds(kBiteSeconds);

    // Hidden 1.0 s after take-off, before the 1.3 s flight is over, so the drum is not seen
    // landing.
    if (eng::Transform* drum = parent_Drum.Get()) {
        drum->gameObject()->SetActive(false);
    }
    co_await Config::WaitForSeconds(kLastSeconds);

    // The last wait is behind, so everything below happens in one go. A show that ends here takes
    // no follower and gives no Meat.
    if (root.IsNull()) {
        co_return;
    }
    root->FollowerCampSystem().AddFollowerCount(-1);
    // Read once, so the amount granted and the amount floating up are the same.
    const eng::BigInteger meat = root->FacilitySystem().GetFacilityGainValue(idx);
    root->UserData().SetReward(ConfigEnums::CurrencyID::Meat, meat, true);
    const eng::Vector3 effectAt =
        link != nullptr && link->tr_Pos_UnlockUI ? link->tr_Pos_UnlockUI->Position() : transform()->Position();
    ProjectUtility::ShowMoneyEffectUI(ConfigEnums::CurrencyID::Meat, meat, effectAt, nullptr, false, kMeatEffectScale,
                                      false);
    cast->SendEveryoneBack();
    root->CharacterSystem().IsFollowerChanging = false;
    root->FacilitySystem().SetActiveInitiationUI(true);
    root->TaskMissionSystem().AddTaskMissionValue(ConfigEnums::E_TASK_MISSION_TYPE::FOLLOWER_TO_CURRENCY, -1, 1);
    cast->LogHostageUse("can");
    ResetDrum();
    if (InGameLord* lord = cast->Lord()) {
        if (SpeechBubbleUI* bubble = lord->UI_SpeechBubble()) {
            bubble->gameObject()->SetActive(speechWasShown);
        }
    }
}

void Facility_Altar::ResetDrum() {
    eng::Transform* drum = parent_Drum.Get();
    if (drum != nullptr) {
        // The tweens go first: a spin or jump still running would overwrite the resting pose on
        // its next step.
        eng::DOKill(drum);
        drum->SetLocalPosition(vec_DrumPos);
        drum->SetLocalRotation(eng::Quaternion::Identity());
    }
    if (eng::SortingGroup* group = sortingGroup_Drum.Get()) {
        eng::Transform* own = group->transform();
        own->SetLocalPosition({0.f, 0.f, 0.f});
        own->SetLocalRotation(eng::Quaternion::Identity());
        own->SetLocalScale({1.f, 1.f, 1.f});
        group->sortingOrder = kDrumOrderAtRest;
    }
    // Shown last, so the drum reappears already in place and sorted at rest.
    if (drum != nullptr) {
        drum->gameObject()->SetActive(true);
    }
}
