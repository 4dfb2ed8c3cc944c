#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "game/world/stage/InGameMode.h"

#include <functional>
#include <unordered_set>
#include <vector>

class InGameBaseStage;
class InGameBeliever;
class InGameLord;

namespace eng {
class GameObject;
class Transform;
} // namespace eng

// The idle world's mode: the root component of the scene "InGameBase". It opens the main HUD, instantiates
// the stage of the player's stage index and makes and recycles the walking characters: believers, the ad
// believers of the workman buff, and the lord. Believer objects are never destroyed while the mode runs; one
// that leaves work is switched off and reused.
class InGameBase : public InGameMode {
public:
    // ---- template field
    eng::Ref<eng::Transform> CharacterRoot;

    InGameBaseStage* Stage() const { return stage.Get(); }
    InGameLord* GetLord() const { return Lord.Get(); }
    const std::vector<eng::Ref<InGameBeliever>>& Believers() const { return list_Believers; }
    const std::vector<eng::Ref<InGameBeliever>>& AdsBelievers() const { return list_AdsBelievers; }
    // Believers that have begun waiting for their input: where a drop may not go. The drop-spot search
    // reads these instead of every believer; those no longer waiting leave the list as it is read.
    void NotePickupWait(InGameBeliever* believer);
    const std::vector<eng::Ref<InGameBeliever>>& PickupWaiters();

    void Load() override;
    void LoadUI() override;
    void UnLoad(bool nextStage) override;
    void LoadLord();
    // An inactive believer at once, else a new one when its template has loaded (at once with
    // isWaitForCompletion).
    void LoadBeliever(std::function<void(InGameBeliever*)> compCB, bool isWaitForCompletion);
    void LoadAdsBeliever(std::function<void(InGameBeliever*)> compCB, bool isWaitForCompletion);
    // The workman buff's workers come (its start, or a set-up while it runs) and go (its end).
    void StartAdsBeliever();
    void StopAdsBeliever();
    InGameBeliever* GetFacilityBeliever(int facilityIdx) const;
    InGameBeliever* GetReadyBeliever() const;
    InGameBeliever* GetReadyAdsBeliever() const;

    // The stage template of a stage index: "Stage_01" for 1; Stage_01 when the index has none.
    static std::string StageAddress(int stageIdx);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceAdsBeliever(InGameBeliever* believer, int order);
    void ReleaseStage();
    static void Release(eng::GameObject* object);

    eng::Ref<InGameBaseStage> stage;
    std::vector<eng::Ref<InGameBeliever>> list_Believers;
    std::vector<eng::Ref<InGameBeliever>> list_AdsBelievers;
    std::vector<eng::Ref<InGameBeliever>> pickupWaiters_;
    // The instance ids of pickupWaiters_, as a set and in its order (a gone believer's Ref no longer tells).
    std::unordered_set<int> pickupWaiterIds_;
    std::vector<int> pickupWaiterOrder_;
    eng::Ref<InGameLord> Lord;
    // Ad believers whose template is still loading: they count towards the buff's number.
    int pendingAdsLoads_ = 0;
    eng::Disposable workmanWatch_;
};
