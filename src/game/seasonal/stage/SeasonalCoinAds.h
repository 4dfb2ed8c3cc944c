#pragma once

#include "game/seasonal/stage/SeasonalCharacter.h"

class SeasonalCharacterUI;

// The stage's coin-ads character: visible while the coin supply is open, tappable when its coins are
// ready.
class SeasonalCoinAds : public SeasonalCharacter {
public:
    eng::Ref<eng::Transform> tr_Pos_UI;

    SeasonalCoinAds() { artAddress = "Seasonal_Coin"; }

    void Set();
    void Redraw();
    void OnClickCharacter();
    // The coin supply popup when its coins are ready; a taken supply redraws the character and the HUD offer.
    void OnClick_Supply();
    bool IsCanTake() const { return isCanTake; }
    eng::Transform* Pos_UI() { return tr_Pos_UI.Get() != nullptr ? tr_Pos_UI.Get() : transform(); }
    SeasonalCharacterUI* CharacterUI() const { return ui_Character.Get(); }

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RedrawGlow(bool canTake);

    eng::Ref<eng::GameObject> obj_Glow;
    float timer = 0.f;
    bool isCanTake = false;
    eng::Ref<SeasonalCharacterUI> ui_Character;
};
