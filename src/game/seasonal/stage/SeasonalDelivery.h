#pragma once

#include "engine/base/BigInteger.h"
#include "game/seasonal/stage/SeasonalCharacter.h"

class InGameSeasonalStage;
class SeasonalDeliveryUI;
class SeasonalFacility;

// A delivery cat of the seasonal stage, one per facility. It holds one end point for life and fetches
// the stock of whichever open facility has the most, then hands it to the collector at its end point.
class SeasonalDelivery : public SeasonalCharacter {
public:
    enum class E_STATE : int { SHOW = 0, WAIT = 1, TO_START = 2, PICKUP = 3, TO_END = 4, PUT = 5 };

    // ---- template fields
    eng::Ref<eng::GameObject> obj_Carry;
    eng::Ref<eng::GameObject> obj_Unlock;
    eng::Ref<eng::Transform> tr_Pos_UI;

    void Set(InGameSeasonalStage* stage, SeasonalFacility* spawnFacility);
    void SetEndPos(bool isWarp);
    void Redraw();
    void OpenBox();
    void RedrawBox();

    bool IsBox() const { return isBox; }
    E_STATE State() const { return state; }
    const eng::BigInteger& CarryStock() const { return carryStock; }
    int EndIdx() const { return endIdx; }
    SeasonalFacility* SpawnFacility() const { return spawnFacility.Get(); }
    SeasonalFacility* TargetFacility() const { return targetFacility.Get(); }
    // The share of the current pick-up or drop-off done, 0..1; empty while no gauge shows.
    float GaugeRatio() const { return gaugeRatio; }
    eng::Transform* Pos_UI();
    SeasonalDeliveryUI* DeliveryUI() const { return ui_Delivery.Get(); }

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool IsFacilityOpen() const;
    void LoadUI();
    void HideUI();
    void ReserveEndPos();
    void SetWait();
    void SetCarry(bool isCarry);
    void StartPickUp();
    void StartPut();
    void PlayPutStream();
    bool IsWorkDone();
    void ReleaseTargetFacility();
    void UpdateShow();
    void UpdateWait();
    void UpdatePickUp();
    void UpdatePut();

    eng::Ref<InGameSeasonalStage> stage;
    eng::Ref<SeasonalFacility> spawnFacility;
    eng::Ref<SeasonalFacility> targetFacility;
    E_STATE state = E_STATE::WAIT;
    eng::BigInteger carryStock;
    eng::Ref<eng::Transform> tr_End;
    int endIdx = -1;
    float workTimer = 0.f;
    float gaugeRatio = 0.f;
    bool isBox = false;
    eng::Ref<SeasonalDeliveryUI> ui_Delivery;
};
