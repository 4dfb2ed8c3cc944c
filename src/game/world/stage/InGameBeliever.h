#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"
#include "game/world/stage/InGameCharacter.h"

#include <string>

class Facility_Base;
struct Facility_InfoData;

namespace eng {
class SpriteRenderer;
}

// A worker of the idle world. Assigned to a facility's work slot it walks there and repeats the facility's
// loop while it stays: fetch the input from the facility that makes it, work, carry the product to the
// facility's currency spot and credit its value. Chapel believers pray for Cohesion, LuckySlot believers
// spin for coins, Gate believers wait and Altar believers stand. Ad believers (the workman buff's) are the
// same with a flag; initiations borrow believers as an audience.
class InGameBeliever : public InGameCharacter {
public:
    // ---- template field
    eng::Ref<eng::SpriteRenderer> sp_Currency;

    bool IsAdsBeliever = false;
    eng::Ref<Facility_Base> targetFacility;
    int targetSlotID = -1;
    float workTimer = 0.f;
    bool isPauseWork = false;
    bool isMoveToGate = false;
    E_CHARACTER_STATE pauseState = E_CHARACTER_STATE::Idle;
    E_WORK_TYPE curWorkType = E_WORK_TYPE::NONE;
    E_WORK_TYPE lastWorkType = E_WORK_TYPE::NONE;
    bool isWorkMoveReserved = false;
    float pickupWaitReadyTime = -1.f;
    bool IsInit = false;

    void InitBeliever();
    void InitTarget();
    void InitWork();
    // No facility, or the Gate.
    bool IsReady() const;
    void StartTargetFacility(Facility_Base* facility, int slotID);
    void StartWork();
    void ChangeNextWorkPos();
    void SetPauseWork(bool isPause);
    void StartMoveToInitiationPos(int facilityIdx, int order);
    void ReStartMoveToWork();
    // The end of a cycle: the product's value, the prayer's Cohesion or the spin's coin.
    void SetWorkEnd();
    void EnterWorkType(E_WORK_TYPE workType, const Facility_InfoData& facilityInfo);
    void UpdateWorkPlay(const Facility_InfoData& facilityInfo);
    void TryResumeFromPickupWait(const Facility_InfoData& facilityInfo);
    static float GetWorkGaugePercent(E_WORK_TYPE workType, float timer, const Facility_InfoData* facilityInfo);
    eng::Vector3 FindAvailableCurrencyPosAvoidingPickupWait(Facility_Base* producerFacility, int preferredSlotID);
    std::string GetWorkAniName() const;

    void Serialize(eng::Fields& f) override;

protected:
    void UpdateWork() override;
    void UpdateMove() override;

private:
    // What a pick-up takes: the consumer's value per cycle times the delivery multiplier.
    static eng::BigInteger PickupAmount(const Facility_InfoData& info);
    // Takes the input and goes on to the work slot.
    void PayPickup(int need, const eng::BigInteger& amount);
    void UpdateSpin();
    void UpdatePray();
    // The walk of a moving step, once.
    void WalkForStep(eng::Vector3 to, E_WORK_TYPE next);
    void ShowCarried(int currencyId);
    void HideCarried();
    void ShowGauge();
    // Puts the gauge over the believer unless it follows the believer by itself this frame.
    void PlaceGauge();
    void HideGauge();
    void ShowMoneyEffect(int currencyId, const eng::BigInteger& amount, bool isBuff);
    static float StepLength(float seconds);

    // The step to take up again after an initiation: goods paid for or carried are not lost.
    E_WORK_TYPE resumeWorkType_ = E_WORK_TYPE::NONE;
};
