#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "game/seasonal/stage/SeasonalCharacter.h"

class SeasonalCharacterUI;

// A seasonal manager standing on the stage: shown while the player owns it; its bubble and a tap offer its
// facility's automation, take its coin or show its info.
class SeasonalManager : public SeasonalCharacter {
public:
    // ---- template fields
    int idx = 1001;
    eng::Ref<eng::Transform> tr_Pos_UI;

    void Set();
    void LoadUI();
    void Redraw();
    void RedrawBubble(int facilityIdx);
    void RedrawCoinBubble();
    int GetFacilityIdx() const;
    bool IsCoinManager() const;
    void OnClickCharacter();
    void OnClick_TakeCoin();
    void OnClick_ManagerInfo();
    void OnClick_Auto();
    void MoveCoinToHud();
    void PlayJump();

    bool IsOpen() const { return isOpen; }
    eng::Transform* Pos_UI() { return tr_Pos_UI.Get() != nullptr ? tr_Pos_UI.Get() : transform(); }
    SeasonalCharacterUI* CharacterUI() const { return ui_Character.Get(); }

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool isOpen = false;
    float timer = 0.f;
    eng::Ref<SeasonalCharacterUI> ui_Character;
    eng::CompositeDisposable disposable;
};
