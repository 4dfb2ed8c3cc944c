#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "game/seasonal/stage/SeasonalCharacter.h"

class SeasonalCharacterUI;

// The stage's coin-ads character: visible while the coin supply is open, tappable when its coins are
// ready. It redraws when the supply changes, and once a second only while its bubble counts down.
class SeasonalCoinAds : public SeasonalCharacter {
public:
    eng::Ref<eng::Transform> tr_Pos_UI;

    SeasonalCoinAds() { artAddress = "Seasonal_Coin"; }

    void Set();
    void Redraw();
    void OnClickCharacter();
    // The coin supply popup when its coins are ready; a taken supply redraws the HUD offer.
    void OnClick_Supply();
    bool IsCanTake() const { return isCanTake; }
    eng::Transform* Pos_UI() { return tr_Pos_UI.Get() != nullptr ? tr_Pos_UI.Get() : transform(); }
    SeasonalCharacterUI* CharacterUI() const { return ui_Character.Get(); }

    void Serialize(eng::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RedrawGlow(bool canTake);

    eng::Ref<eng::GameObject> obj_Glow;
    eng::CompositeDisposable supplyWatch_;
    float timer = 0.f;
    bool isCanTake = false;
    // The supply is open and its coins are not ready: the bubble shows the time left.
    bool isCountingDown = false;
    eng::Ref<SeasonalCharacterUI> ui_Character;
};
