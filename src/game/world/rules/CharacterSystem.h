#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "game/root/GameSystem.h"

// The idle world's believer numbers: how many the stage has and may have, how many work where, and the
// timing constants of work, prayer and walking read from Define. The counts live in the save (the stage's
// total and each facility record's count; the Gate's record holds the unassigned believers); this adds the
// rules for moving one between the Gate and a facility and for the cap.
class CharacterSystem : public GameSystem {
public:
    // Clears the initiation lock, reads the seven Define constants (checked) and refreshes the cap.
    void Init() override;
    // The cap from the Gate's rank and level.
    void RefreshBelieverMaxCount();

    // The stage's believers in total (0 before the save is loaded).
    int GetBelieverCount() const;
    void AddBelieverCount(int count);
    void SetBelieverCount(int count);
    // At or above the cap.
    bool IsMaxVesk() const;
    // Believers assigned to facilities other than the Gate.
    int GetBelieverWorkCount() const;
    // One believer moves from the Gate's count to the facility's; nothing while the Gate holds none.
    void AddFacilityBelieverCount(int idx);
    // One believer moves back from the facility's count to the Gate's; nothing while it holds none.
    void RemoveFacilityBelieverCount(int idx);

    // Seconds of one prayer and the Cohesion it yields (early: while the stage has at most one believer and
    // the Sawmill is closed).
    int vesk_chapel_pray_time = 0;
    int vesk_chapel_pray_value = 0;
    int vesk_chapel_pray_value_before_Sawmill = 0;
    // Seconds of the work step, and of the pick-up and drop steps.
    int vesk_facility_work_time = 0;
    float vesk_facility_delivery_time = 0.f;
    int facility_build_time_skip_value = 0;
    // Walking speed in world units per second.
    float vesk_move_speed = 0.f;

    // The stage's believer cap; the same object for the whole run, so screens may stay subscribed.
    eng::ReactiveProperty<int> BelieverMaxCount{0};
    // True while a gate or altar initiation runs.
    bool IsFollowerChanging = false;
};
