/*
 * Puts the given text on the label, or does nothing when the reference yields no label.
 */
#include "game/ads/ButtonAdsTicket.h"

#include "engine/ui/Text.h"

void ButtonAdsTicket::SetAdsText(const std::string& text, bool /*isForce*/) {
    if (eng::Text* label = text_Ads.Get()) {
        label->SetText(text);
    }
}

void ButtonAdsTicket::Serialize(eng::Fields& f) {
    f.Field("text_Ads", text_Ads);
}
