/*
 * Runs a follower's initiation countdown. StartInitiation stores the length and the callback,
 * Update adds frame time and feeds the gauge, and CompleteInitiation ends the countdown and runs
 * the callback. The gauge is optional throughout: without it the countdown still runs and
 * completes.
 */
#include "game/world/stage/InGameFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/root/ProjectUtility.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/stage/CooltimeUI.h"

#include <utility>

void InGameFollower::InitFollower() {
    LoadUI({});
}

void InGameFollower::StartInitiation(float cooltime, bool isCreateBeliever, std::function<void()> onComplete) {
    // Starting again during a countdown replaces the callback, and the earlier one is dropped
    // without being run.
    onInitiationComplete = std::move(onComplete);
    InitiationTimer = 0.f;
    isInitiation = true;
    InitiationCooltime = cooltime;
    if (CooltimeUI* ui = ui_Cooltime()) {
        ui->SetSleep(false);
        ui->SetPercent(0.f);
        ui->TrackingPos = true;
        ui->SetIcon(isCreateBeliever ? ProjectUtility::GetFacilityValueIcon(
                                           static_cast<int>(FacilitySystem::FacilityType::Gate), false)
                                     : ProjectUtility::GetCurrencyIcon(ConfigEnums::CurrencyID::Meat));
        ui->Show();
        ui->UpdatePos();
    }
}

void InGameFollower::CompleteInitiation() {
    isInitiation = false;
    InitiationTimer = 0.f;
    if (CooltimeUI* ui = ui_Cooltime(); ui != nullptr && ui->gameObject()->activeSelf()) {
        ui->Hide();
    }
    // Taken out first: the callback may start the next countdown.
    std::function<void()> done = std::move(onInitiationComplete);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onInitiationComplete = nullptr;
    if (done) {
        done();
    }
}

void InGameFollower::Update() {
    InGameCharacter::Update();
    if (!isInitiation) {
        return;
    }
    InitiationTimer += eng::Time::DeltaTime();
    // A cooltime of 0 or less counts as full, which avoids the division. With a cooltime of 4, a
    // timer at 1 gives 0.25.
    const float percent = InitiationCooltime > 0.f ? InitiationTimer / InitiationCooltime : 1.f;
    if (CooltimeUI* ui = ui_Cooltime()) {
        ui->SetPercent(percent);
    }
    if (InitiationTimer >= InitiationCooltime) {
        CompleteInitiation();
    }
}
