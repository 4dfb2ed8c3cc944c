/*
 * Moves one believer through its job: the walk to a facility slot, the repeated work there and the
 * credit at the end of each round. StartTargetFacility stores facility and slot and starts the
 * walk, whose arrival calls StartWork; from then on UpdateWork chooses the loop by facility index.
 * The LuckySlot and the Chapel have one timer each, while the rest go through steps held in
 * curWorkType. EnterWorkType runs once when a step changes, UpdateWorkPlay times the standing
 * steps, and the walking steps end in their arrival action. An initiation interrupts this through
 * StartMoveToInitiationPos and hands back through ReStartMoveToWork, with resumeWorkType_ carrying
 * the unfinished step across.
 */
#include "game/world/stage/InGameBeliever.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/TableRowsWorld.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/stage/CooltimeUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/Facility_Casino.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Type = FacilitySystem::FacilityType;
using WorkType = InGameCharacter::E_WORK_TYPE;
using State = InGameCharacter::E_CHARACTER_STATE;
using CurrencyID = ConfigEnums::CurrencyID;

// Facility indices are plain ints in the tables and on the facilities, so the enum values are
// converted once here for the comparisons below.
constexpr int kGate = static_cast<int>(Type::Gate);
constexpr int kChapel = static_cast<int>(Type::Chapel);
constexpr int kSawmill = static_cast<int>(Type::Sawmill);
constexpr int kAltar = static_cast<int>(Type::Altar);
constexpr int kLuckySlot = static_cast<int>(Type::LuckySlot);
// A step of no length still ends: in its first frame.
constexpr float kShortestStep = 0.0001f;
// Gauge shares of one cycle with an input: pick-up, work, drop.
constexpr float kPickupShare = 0.25f;
constexpr float kWorkShare = 0.5f;
// The three shares add up to 1, so the gauge is full exactly when the drop ends. A change to one
// needs a matching change in another.
constexpr float kDropShare = 0.25f;
// Believers waiting on one stock take it one after another, each after a delay up to this long.
constexpr float kMaxPickupDelay = 0.5f;
// Length of a prayer while there is at most one believer and the Sawmill is not open; it replaces
// the table's prayer time.
constexpr float kEarlyPraySeconds = 2.f;
// Cohesion stock from which the Chapel gauge changes colour.
constexpr int kCohesionFull = 100;
constexpr float kMoneyEffectScale = 0.5f;

// Either source is enough, and both together still count as one buff: SetWorkEnd doubles once, it
// does not multiply by four.
bool GoodsBuff() {
    GameRoot& root = Root();
    return (root.AdsSystem().IsBuffGoods.Value() || root.ShopSystem().IsPackageCurrency2x.Value());
}

// Without a current mode the stock reads as zero, so a pick-up with a positive price goes into
// waiting instead of being paid.
eng::BigInteger Stock(int currency) {
    GameRoot& root = Root();
    if (root.UserData().CurMode == nullptr) {
        return 0;
    }
    return root.UserData().CurMode->StageData.GetCurrency(currency);
}

// Also used for payments: PayPickup passes a negative amount.
void Credit(int currency, const eng::BigInteger& amount) {
    GameRoot& root = Root();
    root.UserData().SetReward(static_cast<CurrencyID>(currency), amount, true);
}

// Clip names for facilities whose work looks the same from every side, hence no direction suffix.
// GetWorkAniName deals with the Chapel and the Quarry before it looks here, and an index missing
// from the table falls back to the idle clip.
const std::unordered_map<int, const char*>& WorkAnimations() {
    static const std::unordered_map<int, const char*> names{
        {static_cast<int>(Type::Sawmill), "Work_MakeGun"},
        {static_cast<int>(Type::Laboratory), "Work_Distillery"},
        {static_cast<int>(Type::Library), "Work_Refinery"},
        {static_cast<int>(Type::LuckySlot), "Work_Slot"},
        {static_cast<int>(Type::GunSmithing), "Work_GunSmithing"},
        {static_cast<int>(Type::BlastFurnace), "Work_Gold"},
        {static_cast<int>(Type::CigarFactory), "Work_Cigar"},
        {static_cast<int>(Type::LighterFactory), "Work_Lighter"},
        {static_cast<int>(Type::CocktailBar), "Work_CockTail"},
        {static_cast<int>(Type::Restaurant), "Work_Cooking"},
        {static_cast<int>(Type::StashHouse), "Work_Drug"},
        {static_cast<int>(Type::RingFactory), "Work_GoldRing"},
        {static_cast<int>(Type::FireBlastFactory), "Work_FireBlast"},
        {static_cast<int>(Type::LuxuryBuffet), "Work_Fryingpan"},
    };
    return names;
}

} // namespace

void InGameBeliever::Serialize(eng::Fields& f) {
    InGameCharacter::Serialize(f);
    f.Field("sp_Currency", sp_Currency);
}

// The result is also a divisor in GetWorkGaugePercent, where a zero length with a zero timer would
// give no valid number.
float InGameBeliever::StepLength(float seconds) {
    return seconds <= 0.f ? kShortestStep : seconds;
}

// ---- assignment ----

void InGameBeliever::InitBeliever() {
    InitTarget();
    // The callbacks hold a reference instead of the bare pointer, because the believer may be gone
    // by the time the gauge is loaded; Get() then gives null and they do nothing.
    eng::Ref<InGameBeliever> self(this);
    LoadUI(
        [self](CooltimeUI* ui) {
            InGameBeliever* believer = self.Get();
            if (believer == nullptr) {
                return;
            }
            Facility_Base* facility = believer->targetFacility.Get();
            // StartWork sets this icon too, but can do so only if the gauge exists by then. A
            // believer that was already working when the gauge arrived gets its icon here.
            if (believer->curState == State::Work && facility != nullptr) {
                ui->SetIcon(ProjectUtility::GetFacilityValueIcon(facility->idx, false));
            }
            // Sent to the Gate before the gauge arrived: it takes the waiting look now.
            if (facility != nullptr && facility->idx == kGate) {
                ui->SetSleep(true);
                believer->ShowGauge();
            }
            believer->IsInit = true;
        },
        [self] {
            // Without its gauge the believer still works; whoever waits for it must not wait for ever.
            if (InGameBeliever* believer = self.Get()) {
                believer->IsInit = true;
            }
        });
}

// Cuts the believer loose from its facility: the walk is stopped, the state goes back to Idle and
// InitWork clears the step data, including anything kept for a return from an initiation.
void InGameBeliever::InitTarget() {
    targetFacility = nullptr;
    targetSlotID = -1;
    curWorkType = WorkType::NONE;
    lastWorkType = WorkType::NONE;
    isWorkMoveReserved = false;
    resumeWorkType_ = WorkType::NONE;
    eng::DOKill(transform());
    ClearMove();
    curState = State::Idle;
    HideGauge();
    InitWork();
}

// Resets the cycle but leaves facility and slot as they are. With both work types at NONE, the
// step loop does nothing until StartWork sets a first step.
void InGameBeliever::InitWork() {
    resumeWorkType_ = WorkType::NONE;
    curWorkType = WorkType::NONE;
    lastWorkType = WorkType::NONE;
    isWorkMoveReserved = false;
    workTimer = 0.f;
    HideCarried();
}

bool InGameBeliever::IsReady() const {
    const Facility_Base* facility = targetFacility.Get();
    return facility == nullptr || facility->idx == kGate;
}

// Facility and slot are stored before any of the early returns, so even a paused believer knows
// its place and ReStartMoveToWork can pass the same pair in again.
void InGameBeliever::StartTargetFacility(Facility_Base* facility, int slotID) {
    targetFacility = facility;
    targetSlotID = slotID;
    const bool atGate = facility != nullptr && facility->idx == kGate;
    if (CooltimeUI* ui = ui_Cooltime()) {
        if (atGate) {
            ui->SetSleep(true);
            ShowGauge();
        } else {
            HideGauge();
            ui->SetSleep(false);
            ui->SetChangeProgressColor(false);
        }
    }
    if (facility == nullptr || slotID == -1) {
        ChangeState(State::Idle, false, true);
        return;
    }
    if (isPauseWork) {
        // Taken up again when the pause ends.
        return;
    }
    // Arrival actions are kept by this believer's own move, so they never outlive it.
    MoveToAction(
        facility->GetWorkPos(slotID),
        [this] {
            // Read again on arrival rather than captured at the start, so the choice below follows
            // the facility the believer has now.
            Facility_Base* at = targetFacility.Get();
            if (at == nullptr) {
                return;
            }
            if (at->idx == kAltar) {
                ChangeState(State::Idle, false, true);
            } else if (at->idx == kGate) {
                GameRoot& root = Root();
                // While an initiation is running, a believer reaching the Gate stands idle instead
                // of taking the waiting state.
                const bool initiation = root.CharacterSystem().IsFollowerChanging;
                ChangeState(initiation ? State::Idle : State::Wait, false, true);
            } else {
                StartWork();
            }
        },
        true);
}

void InGameBeliever::StartWork() {
    ChangeState(State::Work, false, true);
    SetAni(GetWorkAniName(), true);
    isWorkMoveReserved = false;
    curWorkType = WorkType::MOVE_TO_PICKUP;
    // Being different from curWorkType, this makes the next UpdateWork call EnterWorkType for the
    // first step. The timer is left alone: the timed steps zero it when they begin, while a prayer
    // or a spin goes on from the value it had.
    lastWorkType = WorkType::NONE;
    Facility_Base* facility = targetFacility.Get();
    if (resumeWorkType_ != WorkType::NONE && facility != nullptr) {
        // Back from an initiation: input already paid goes to the work slot, goods carried to the drop.
        curWorkType = resumeWorkType_;
        // StartMoveToInitiationPos hid the carried icon, so it is shown again: the product on the
        // way to the drop, the input on the way to the work slot. A facility without an input has
        // -1 there, and ShowCarried ignores that.
        if (const Facility_InfoData* info = facility->FacilityInfo()) {
            ShowCarried(curWorkType == WorkType::MOVE_TO_DROP ? info->_gain_currency_idx
                                                              : info->_gain_currency_need_idx);
        }
    }
    // Cleared after one use, otherwise the next StartWork would skip the pick-up again.
    resumeWorkType_ = WorkType::NONE;
    if (CooltimeUI* ui = ui_Cooltime(); ui != nullptr && facility != nullptr) {
        ui->SetIcon(ProjectUtility::GetFacilityValueIcon(facility->idx, false));
    }
    if (facility != nullptr && facility->idx == kLuckySlot) {
        if (auto* casino = dynamic_cast<Facility_Casino*>(facility)) {
            casino->PlaySlotAni(targetSlotID);
        }
    }
}

// Called after each prayer. With no empty slot (-1) the believer stays and restarts its clip;
// otherwise the facility is asked to move it.
void InGameBeliever::ChangeNextWorkPos() {
    Facility_Base* facility = targetFacility.Get();
    if (facility == nullptr) {
        return;
    }
    if (facility->GetWorkEmptySlotID(false) == -1) {
        SetAni(GetWorkAniName(), true);
        return;
    }
    facility->ChangeWorkPosBeliever(this);
}

// ---- the loops ----

void InGameBeliever::UpdateMove() {
    // The base class moves the believer first, so the gauge is placed over the new position and
    // does not trail by a frame.
    InGameCharacter::UpdateMove();
    PlaceGauge();
}

void InGameBeliever::UpdateWork() {
    Facility_Base* facility = targetFacility.Get();
    if (facility == nullptr || isPauseWork) {
        return;
    }
    if (facility->idx == kLuckySlot) {
        UpdateSpin();
        return;
    }
    if (facility->idx == kChapel) {
        UpdatePray();
        return;
    }
    const Facility_InfoData* info = facility->FacilityInfo();
    if (info == nullptr) {
        return;
    }
    const Facility_InfoData& row = *info;
    // The new step is recorded before EnterWorkType runs, because that call may change curWorkType
    // itself. Without an input, MOVE_TO_PICKUP turns into MOVE_TO_WORKSLOT inside it; recorded
    // afterwards, the two fields would be equal on the next frame and the walk to the work slot
    // would never start.
    if (curWorkType != lastWorkType) {
        lastWorkType = curWorkType;
        EnterWorkType(curWorkType, row);
    }
    UpdateWorkPlay(row);
}

void InGameBeliever::WalkForStep(eng::Vector3 to, E_WORK_TYPE next) {
    // One walk at a time: the flag stays set until arrival. Arrival clears it, sets the next step
    // and returns to the Work state, and the following UpdateWork then sees the changed step and
    // enters it.
    if (isWorkMoveReserved) {
        return;
    }
    isWorkMoveReserved = true;
    MoveToAction(
        to,
        [this, next] {
            isWorkMoveReserved = false;
            curWorkType = next;
            ChangeState(State::Work, true, false);
        },
        true);
}

void InGameBeliever::EnterWorkType(E_WORK_TYPE workType, const Facility_InfoData& facilityInfo) {
    Facility_Base* facility = targetFacility.Get();
    if (facility == nullptr) {
        return;
    }
    const std::string idle = "Idle_" + std::string(Name(curDir));
    switch (workType) {
    case WorkType::MOVE_TO_PICKUP: {
        const int need = facilityInfo._gain_currency_need_idx;
        InGameBaseStage* stage = ProjectUtility::GetIngameStage();
        // With no input, or no facility found that makes it, the cycle goes straight to the work
        // slot, with no pick-up and no payment.
        Facility_Base* producer = need != -1 && stage != nullptr ? stage->FindFacilityByCurrencyIdx(need) : nullptr;
        if (producer == nullptr) {
            isWorkMoveReserved = false;
            curWorkType = WorkType::MOVE_TO_WORKSLOT;
            return;
        }
        // The believer's slot number at its own facility also chooses the spot at the producer.
        // FindAvailableCurrencyPosAvoidingPickupWait relies on this when it marks spots as taken.
        WalkForStep(producer->GetCurrencyPos(targetSlotID), WorkType::PICKUP);
        return;
    }
    case WorkType::PICKUP:
    case WorkType::DROP:
        workTimer = 0.f;
        SetAni(idle, true);
        return;
    case WorkType::PICKUP_WAIT:
        // However the wait began (a restored step, say), the drop-spot search must see it.
        if (InGameBase* world = ProjectUtility::GetIngameBase()) {
            world->NotePickupWait(this);
        }
        // A waiting believer stands still, so any running tween and walk reservation are dropped.
        // A ready time of -1 means that no delay has been drawn yet.
        eng::DOKill(transform());
        isWorkMoveReserved = false;
        pickupWaitReadyTime = -1.f;
        SetAni(idle, true);
        return;
    case WorkType::MOVE_TO_WORKSLOT:
        WalkForStep(facility->GetWorkPos(targetSlotID), WorkType::WORK);
        return;
    case WorkType::WORK:
        workTimer = 0.f;
        SetAni(GetWorkAniName(), true);
        // The input is used up from here on, so its icon goes; the product's icon appears when the
        // work step ends.
        HideCarried();
        return;
    case WorkType::MOVE_TO_DROP:
        WalkForStep(FindAvailableCurrencyPosAvoidingPickupWait(facility, targetSlotID), WorkType::DROP);
        return;
    case WorkType::NONE:
        return;
    }
}

void InGameBeliever::UpdateWorkPlay(const Facility_InfoData& facilityInfo) {
    if (isPauseWork) {
        return;
    }
    // Waiting returns before the timer and the gauge are touched, so a gauge shown during the
    // pick-up keeps its last value, 0.25 when that step ran to its end.
    if (curWorkType == WorkType::PICKUP_WAIT) {
        TryResumeFromPickupWait(facilityInfo);
        return;
    }
    if (curWorkType != WorkType::PICKUP && curWorkType != WorkType::WORK && curWorkType != WorkType::DROP) {
        return;
    }
    GameRoot& root = Root();
    const FacilitySystem& facilities = root.FacilitySystem();
    const float factor =
        facilityInfo._idx == kSawmill && facilities.IsTutorial_Gun_Work_Time ? facilities.Tutorial_Gun_Work_Time : 1.f;
    // The factors multiply: with a step length of 4 and a BuffGameSpeed of 2, the step is over
    // after 2 seconds of frame time.
    workTimer += factor * eng::Time::DeltaTime() * root.AdsSystem().BuffGameSpeed;
    if (CooltimeUI* ui = ui_Cooltime()) {
        ShowGauge();
        ui->SetPercent(GetWorkGaugePercent(curWorkType, workTimer, &facilityInfo));
        PlaceGauge();
        ui->SetBuffGlow(GoodsBuff());
    }
    const ::CharacterSystem& characters = root.CharacterSystem();
    // Pick-up and drop share the delivery time; only the work step has its own length.
    const float length =
        StepLength(curWorkType == WorkType::WORK ? static_cast<float>(characters.vesk_facility_work_time)
                                                 : characters.vesk_facility_delivery_time);
    if (workTimer < length) {
        return;
    }
    // Time beyond the step's length is dropped, not carried into the next step.
    workTimer = 0.f;
    switch (curWorkType) {
    case WorkType::PICKUP: {
        const int need = facilityInfo._gain_currency_need_idx;
        if (need == -1) {
            curWorkType = WorkType::MOVE_TO_WORKSLOT;
            return;
        }
        const eng::BigInteger amount = PickupAmount(facilityInfo);
        // A stock equal to the amount is enough. When it falls short, the waiter is noted at once,
        // so a believer looking for a drop spot later in the same frame already steers around it.
        if (Stock(need) < amount) {
            curWorkType = WorkType::PICKUP_WAIT;
            if (InGameBase* world = ProjectUtility::GetIngameBase()) {
                world->NotePickupWait(this);
            }
            return;
        }
        PayPickup(need, amount);
        return;
    }
    case WorkType::WORK:
        curWorkType = WorkType::MOVE_TO_DROP;
        ShowCarried(facilityInfo._gain_currency_idx);
        return;
    case WorkType::DROP:
        curWorkType = WorkType::MOVE_TO_PICKUP;
        // The product is credited at the end of the drop, not when the work step ends, so a cycle
        // broken off before this point has paid out nothing yet.
        SetWorkEnd();
        HideGauge();
        HideCarried();
        return;
    default:
        return;
    }
}

eng::BigInteger InGameBeliever::PickupAmount(const Facility_InfoData& info) {
    GameRoot& root = Root();
    return root.FacilitySystem().GetFacilityCurrencyValue(info._idx) *
           root.FacilitySystem().vesk_facility_to_facility_delivery_value;
}

// Does not check the stock itself: both callers compare it with this same amount just before. The
// step must change here too, or the input would be paid for again.
void InGameBeliever::PayPickup(int need, const eng::BigInteger& amount) {
    Credit(need, -amount);
    ShowMoneyEffect(need, -amount, false);
    curWorkType = WorkType::MOVE_TO_WORKSLOT;
    ShowCarried(need);
}

void InGameBeliever::TryResumeFromPickupWait(const Facility_InfoData& facilityInfo) {
    GameRoot& root = Root();
    // No input is taken while an initiation runs; the believer keeps waiting and its delay stands
    // still.
    if (root.CharacterSystem().IsFollowerChanging) {
        return;
    }
    const int need = facilityInfo._gain_currency_need_idx;
    if (need == -1) {
        curWorkType = WorkType::MOVE_TO_WORKSLOT;
        return;
    }
    const eng::BigInteger amount = PickupAmount(facilityInfo);
    // Checked every frame, also during the delay. If two believers wait for 10 and the stock holds
    // 10, the first to finish its delay takes it; the other then finds too little, loses its delay
    // and draws a new one when the stock recovers.
    if (Stock(need) < amount) {
        pickupWaitReadyTime = -1.f;
        return;
    }
    // The first frame with enough stock draws the delay and later frames count it down. A draw of
    // 0.25 with frames of 0.1 seconds goes 0.25, 0.15, 0.05, -0.05 and pays on the fourth frame. A
    // value at or below zero pays at once and is reset, so a negative value seen here means that
    // nothing has been drawn.
    if (pickupWaitReadyTime < 0.f) {
        pickupWaitReadyTime = eng::Random::Range(0.f, kMaxPickupDelay);
    } else {
        pickupWaitReadyTime -= eng::Time::DeltaTime();
    }
    if (pickupWaitReadyTime > 0.f) {
        return;
    }
    pickupWaitReadyTime = -1.f;
    PayPickup(need, amount);
}

void InGameBeliever::UpdateSpin() {
    GameRoot& root = Root();
    workTimer += eng::Time::DeltaTime() * root.AdsSystem().BuffGameSpeed;
    Facility_Base* facility = targetFacility.Get();
    // For the LuckySlot the facility's currency value is the length of a spin in seconds, not its
    // payout; SetWorkEnd pays a fixed 1.
    const float length =
        facility != nullptr && facility->idx == kLuckySlot
            ? facility->CurrencyValueThisFrame()
            : static_cast<float>(root.FacilitySystem().GetFacilityCurrencyValue(kLuckySlot).ToDouble());
    if (CooltimeUI* ui = ui_Cooltime()) {
        ShowGauge();
        ui->SetValue(workTimer, length);
        PlaceGauge();
        ui->SetBuffGlow(false);
    }
    // A spin of no length would pay every frame.
    if (!(length > 0.f) || length > workTimer) {
        return;
    }
    workTimer = 0.f;
    SetWorkEnd();
}

void InGameBeliever::UpdatePray() {
    GameRoot& root = Root();
    const float speed = root.ShopSystem().IsPackageChapelSpeed2x.Value() ? 2.f : 1.f;
    // The package's factor and the game speed multiply: at game speed 1, an early prayer of 2
    // seconds takes 1 second with the package.
    workTimer += speed * eng::Time::DeltaTime() * root.AdsSystem().BuffGameSpeed;
    const ::CharacterSystem& characters = root.CharacterSystem();
    // Both conditions must hold. A second believer or an open Sawmill switches length and reward
    // to the regular values together.
    const bool early = characters.GetBelieverCount() <= 1 && !root.FacilitySystem().IsOpenFacility(kSawmill);
    const float length = early ? kEarlyPraySeconds : static_cast<float>(characters.vesk_chapel_pray_time);
    if (CooltimeUI* ui = ui_Cooltime()) {
        ShowGauge();
        ui->SetValue(workTimer, length);
        PlaceGauge();
        ui->SetBuffGlow(false);
        // Reaching the threshold changes the colour only; the prayer goes on and is credited below
        // as before.
        ui->SetChangeProgressColor(Stock(static_cast<int>(CurrencyID::Cohesion)) >= kCohesionFull);
    }
    // A prayer of no length would pay every frame.
    if (!(length > 0.f) || length > workTimer) {
        return;
    }
    const int amount = early ? characters.vesk_chapel_pray_value_before_Sawmill : characters.vesk_chapel_pray_value;
    Credit(static_cast<int>(CurrencyID::Cohesion), amount);
    workTimer = 0.f;
    ChangeNextWorkPos();
    ShowMoneyEffect(static_cast<int>(CurrencyID::Cohesion), amount, false);
}

// Reached at the end of a drop and of a spin. UpdatePray credits its Cohesion by itself and does
// not come through here.
void InGameBeliever::SetWorkEnd() {
    Facility_Base* facility = targetFacility.Get();
    const Facility_InfoData* info = facility != nullptr ? facility->FacilityInfo() : nullptr;
    GameRoot& root = Root();
    if (info == nullptr) {
        return;
    }
    const int gain = info->_gain_currency_idx;
    // Handled before the producer lookup: a spin gives 1 whatever the goods buff says, because the
    // facility's value is its duration.
    if (info->_idx == kLuckySlot) {
        Credit(gain, 1);
        facility->Redraw_FacilityUI();
        ShowMoneyEffect(gain, 1, false);
        if (auto* casino = dynamic_cast<Facility_Casino*>(facility)) {
            casino->ShowSlotEff(targetSlotID);
        }
        return;
    }
    if (gain == -1) {
        return;
    }
    // The credit is read from the currency's first producer.
    const int producer = ProjectUtility::GetCurrencyIdxByFacilityIdx(gain);
    if (producer == -1) {
        return;
    }
    eng::BigInteger value = root.FacilitySystem().GetFacilityCurrencyValue(producer);
    // Read once, so the credited amount and the look of the effect agree: a value of 50 is
    // credited and shown as 100 with the buff mark.
    const bool doubled = GoodsBuff();
    if (doubled) {
        value *= 2;
    }
    Credit(gain, value);
    facility->Redraw_FacilityUI();
    ShowMoneyEffect(gain, value, doubled);
}

// ---- gauge, drop spot and animation ----

float InGameBeliever::GetWorkGaugePercent(E_WORK_TYPE workType, float timer, const Facility_InfoData* facilityInfo) {
    const bool withInput = facilityInfo != nullptr && facilityInfo->_gain_currency_need_idx != -1;
    const float p = withInput ? kPickupShare : 0.f;
    // Without an input the pick-up's share goes to the drop, so the gauge still ends at 1. Halfway
    // through a drop it reads 0.25 + 0.5 + 0.25 * 0.5 = 0.875 with an input, and 0 + 0.5 + 0.5 *
    // 0.5 = 0.75 without.
    const float q = withInput ? kDropShare : kDropShare + kPickupShare;
    GameRoot& root = Root();
    const float delivery = StepLength(root.CharacterSystem().vesk_facility_delivery_time);
    const float work = StepLength(static_cast<float>(root.CharacterSystem().vesk_facility_work_time));
    // The timer may run past the step's length in its last frame; the clamp keeps the gauge from
    // spilling into the next share.
    const float d = std::clamp(timer / delivery, 0.f, 1.f);
    const float w = std::clamp(timer / work, 0.f, 1.f);
    switch (workType) {
    case WorkType::PICKUP:
        return p * d;
    case WorkType::WORK:
        return p + kWorkShare * w;
    case WorkType::DROP:
        return p + kWorkShare + q * d;
    default:
        return 0.f;
    }
}

// Chooses where to put the product down so that the believer does not stand on one waiting there
// for input. It marks the spots held by waiters, then takes the first free one from the preferred
// slot onwards.
eng::Vector3 InGameBeliever::FindAvailableCurrencyPosAvoidingPickupWait(Facility_Base* producerFacility,
                                                                        int preferredSlotID) {
    if (producerFacility == nullptr) {
        return {};
    }
    const int m = producerFacility->GetCurrencyPosCount();
    InGameBase* world = ProjectUtility::GetIngameBase();
    InGameBaseStage* stage = world != nullptr ? world->Stage() : nullptr;
    // With a single spot there is nothing to choose, and without a stage the consumers' suppliers
    // can't be looked up.
    if (m <= 1 || stage == nullptr) {
        return producerFacility->GetCurrencyPos(preferredSlotID);
    }
    std::vector<bool> occupied(static_cast<size_t>(m), false);
    // Whether a consumer's input comes from this producer, once per consumer: the tables are keyed by name.
    std::vector<std::pair<const Facility_Base*, bool>> supplied;
    const auto suppliedHere = [&](const Facility_Base* consumer) {
        for (const auto& [known, here] : supplied) {
            if (known == consumer) {
                return here;
            }
        }
        const Facility_InfoData* info = consumer->FacilityInfo();
        const Facility_Base* supplier =
            info != nullptr ? stage->FindFacilityByCurrencyIdx(info->_gain_currency_need_idx) : nullptr;
        const bool here = supplier != nullptr && supplier->idx == producerFacility->idx;
        supplied.emplace_back(consumer, here);
        return here;
    };
    // Only believers waiting for their input hold a slot: the world keeps those apart from the rest.
    for (const eng::Ref<InGameBeliever>& ref : world->PickupWaiters()) {
        const InGameBeliever* other = ref.Get();
        // The step is tested again because an entry in the list does not prove that the believer
        // is still waiting.
        if (other == nullptr || other == this || other->curWorkType != WorkType::PICKUP_WAIT) {
            continue;
        }
        const Facility_Base* consumer = other->targetFacility.Get();
        if (consumer == nullptr || !suppliedHere(consumer)) {
            continue;
        }
        // The waiter's slot number counts slots at its own facility, which may have more of them
        // than this producer has spots.
        if (other->targetSlotID >= 0 && other->targetSlotID < m) {
            occupied[static_cast<size_t>(other->targetSlotID)] = true;
        }
    }
    const int start = std::clamp(preferredSlotID, 0, m - 1);
    int chosen = start;
    for (int i = 0; i < m; ++i) {
        // Wraps round the end: with 4 spots, a preferred slot of 2 and spots 2 and 3 taken, it
        // tries 2, 3 and 0 and takes 0. If all are taken, the starting slot is kept and shared.
        const int slot = (start + i) % m;
        if (!occupied[static_cast<size_t>(slot)]) {
            chosen = slot;
            break;
        }
    }
    return producerFacility->GetCurrencyPos(chosen);
}

// The order of the tests matters: facilities that are not currency facilities idle, the Chapel and
// the Quarry have clips per direction, and the rest go by the table. Without a base link the
// believer faces left, and without a facility the name is empty.
std::string InGameBeliever::GetWorkAniName() const {
    const Facility_Base* facility = targetFacility.Get();
    if (facility == nullptr) {
        return {};
    }
    const Facility_BaseLink* link = facility->baseLink.Get();
    const E_CHARACTER_DIR dir = link != nullptr ? link->GetWorkDir(targetSlotID) : E_CHARACTER_DIR::Left;
    const std::string facing(Name(dir));
    const int idx = facility->idx;
    if (!FacilitySystem::IsCurrencyFacility(idx, true, true)) {
        return "Idle_" + facing;
    }
    if (idx == kChapel) {
        return "Work_Gun_" + facing;
    }
    if (idx == static_cast<int>(Type::Quarry)) {
        return "Work_Cultivation_" + facing;
    }
    const auto& names = WorkAnimations();
    auto it = names.find(idx);
    return it != names.end() ? std::string(it->second) : "Idle_" + facing;
}

void InGameBeliever::ShowCarried(int currencyId) {
    const Facility_Base* facility = targetFacility.Get();
    eng::SpriteRenderer* icon = sp_Currency.Get();
    // A currency of -1 stands for none in the tables, so callers can pass such a field unchecked;
    // the icon is then left as it was.
    if (facility == nullptr || currencyId <= 0 || !FacilitySystem::IsCurrencyFacility(facility->idx, false, true)) {
        return;
    }
    if (icon != nullptr) {
        if (AtlasManager::HasInstance()) {
            // The number is padded to two digits: currency 7 asks for Item_Currency07.
            icon->SetSprite(AtlasManager::Instance()->GetSprite(Atlas::Atlas_Character,
                                                                eng::Format("Item_Currency{0:D2}", currencyId)));
        }
        icon->gameObject()->SetActive(true);
    }
}

void InGameBeliever::HideCarried() {
    if (eng::SpriteRenderer* icon = sp_Currency.Get(); icon != nullptr && icon->gameObject()->activeSelf()) {
        icon->gameObject()->SetActive(false);
    }
}

void InGameBeliever::ShowGauge() {
    // The timed loops call this every frame; the activeSelf test lets only the first call after a
    // hide do the work.
    if (CooltimeUI* ui = ui_Cooltime(); ui != nullptr && !ui->gameObject()->activeSelf()) {
        ui->Show();
        // Its own tracking starts with the next frame's pass; this frame it shows where the believer is.
        ui->UpdatePos();
    }
}

void InGameBeliever::PlaceGauge() {
    CooltimeUI* ui = ui_Cooltime();
    // A shown gauge that tracks its anchor places itself later in this frame's pass (it came after its
    // believer); placing it here as well walked both their chains twice a frame for every working believer.
    // A hidden one is placed by whatever shows it, so the walkers between their jobs skip it.
    if (ui != nullptr && ui->gameObject()->activeInHierarchy() &&
        !(ui->TrackingPos && ui->isActiveAndEnabled() && ui->HasStarted())) {
        ui->UpdatePos();
    }
}

void InGameBeliever::HideGauge() {
    if (CooltimeUI* ui = ui_Cooltime(); ui != nullptr && ui->gameObject()->activeSelf()) {
        ui->Hide();
    }
}

void InGameBeliever::ShowMoneyEffect(int currencyId, const eng::BigInteger& amount, bool isBuff) {
    // Without a UI root the effect hangs on the believer's own transform.
    eng::Transform* anchor = tr_UIRoot.Get() != nullptr ? tr_UIRoot.Get() : transform();
    ProjectUtility::ShowMoneyEffectUI(static_cast<CurrencyID>(currencyId), amount, anchor->Position(), anchor, false,
                                      kMoneyEffectScale, isBuff);
}

// ---- initiation audience ----

void InGameBeliever::SetPauseWork(bool isPause) {
    if (isPause) {
        isPauseWork = true;
        // The state must be saved before the change to Idle, or Idle is what would come back. Step
        // and timer are left alone, and UpdateWork returns early during the pause, so a timed step
        // goes on from where it stopped.
        pauseState = curState;
        ChangeState(State::Idle, false, true);
        HideGauge();
        return;
    }
    isPauseWork = false;
    ChangeState(pauseState, false, true);
}

// Sends the believer to watch at another facility. targetFacility and targetSlotID stay unchanged,
// since ReStartMoveToWork needs them for the way back.
void InGameBeliever::StartMoveToInitiationPos(int facilityIdx, int order) {
    eng::DOKill(transform());
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    Facility_Base* facility = stage != nullptr ? stage->GetFacility(facilityIdx) : nullptr;
    if (facility == nullptr) {
        return;
    }
    // Remembered before the walk: what this believer had paid for or was carrying stays its own.
    switch (curWorkType) {
    case WorkType::MOVE_TO_WORKSLOT:
    case WorkType::WORK:
        resumeWorkType_ = WorkType::MOVE_TO_WORKSLOT;
        break;
    case WorkType::MOVE_TO_DROP:
    case WorkType::DROP:
        resumeWorkType_ = WorkType::MOVE_TO_DROP;
        break;
    default:
        resumeWorkType_ = WorkType::NONE;
        break;
    }
    isWorkMoveReserved = false;
    ChangeState(State::Move, false, true);
    eng::Ref<Facility_Base> place(facility);
    MoveToAction(
        facility->GetWorkPos(order),
        [this, place, order] {
            const Facility_Base* at = place.Get();
            const Facility_BaseLink* link = at != nullptr ? at->baseLink.Get() : nullptr;
            // The direction is set before the clip name is built from it, so the audience claps
            // facing the way its slot prescribes.
            curDir = link != nullptr ? link->GetWorkDir(order) : E_CHARACTER_DIR::Left;
            ChangeState(State::Idle, false, true);
            SetAni("Clap_" + std::string(Name(curDir)), true);
        },
        true);
    HideCarried();
    // Marks the believer as borrowed; ReStartMoveToWork does nothing without it.
    isMoveToGate = true;
}

void InGameBeliever::ReStartMoveToWork() {
    Facility_Base* facility = targetFacility.Get();
    if (facility == nullptr || !isMoveToGate) {
        return;
    }
    // Cleared first, so a second call does not start the walk again. On arrival StartWork reads
    // resumeWorkType_, so InitWork or InitTarget must not run in between: both wipe it.
    isMoveToGate = false;
    eng::DOKill(transform());
    ChangeState(State::Move, false, true);
    StartTargetFacility(facility, targetSlotID);
}
