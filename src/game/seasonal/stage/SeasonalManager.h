#pragma once

#include "game/seasonal/stage/SeasonalCharacter.h"

// A seasonal manager standing on the stage: shown while the player owns it; a tap offers its facility's
// automation, takes its coin or shows its info.
class SeasonalManager : public SeasonalCharacter {
public:
    // ---- template fields
    int idx = 1001;
    eng::Ref<eng::Transform> tr_Pos_UI;

    void Set();
    void Redraw();
    int GetFacilityIdx() const;
    bool IsCoinManager() const;
    void OnClickCharacter();
    void OnClick_TakeCoin();
    void OnClick_ManagerInfo();
    void OnClick_Auto();
    void PlayJump();

    bool IsOpen() const { return isOpen; }
    eng::Transform* Pos_UI() { return tr_Pos_UI.Get() != nullptr ? tr_Pos_UI.Get() : transform(); }

    void Serialize(eng::Fields& f) override;

private:
    bool isOpen = false;
};
