#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/framework/ConfigEnums.h"

// The HUD's ad-supply offer: watch an ad for a share of the cost the player is short of. The offers come
// with the ads; until then the button stays hidden and every offer is dropped.
class HUD_Btn_AdSupply : public eng::Behaviour {
public:
    // Offers the reward unless an offer shows or the cool time runs.
    void SetAdsInfo(int /*facilityIdx*/, ConfigEnums::CurrencyID /*currency*/, const eng::BigInteger& /*amount*/) {
        Hide();
    }
    // Replaces the current offer at once.
    void ReshowAdsInfo(int /*facilityIdx*/, ConfigEnums::CurrencyID /*currency*/, const eng::BigInteger& /*amount*/) {
        Hide();
    }
    // Withdraws the current offer.
    void ResetAdsupply() { Hide(); }

protected:
    void Awake() override { Hide(); }

private:
    void Hide() {
        if (gameObject()->activeSelf()) {
            gameObject()->SetActive(false);
        }
    }
};
