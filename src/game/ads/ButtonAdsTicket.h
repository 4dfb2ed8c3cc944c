#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class Text;
}

// The face of a watch-ad button. Ad tickets are not built yet, so the face shows the text it is given.
class ButtonAdsTicket : public eng::Behaviour {
public:
    ButtonAdsTicket() = default;
    ButtonAdsTicket(const ButtonAdsTicket& other) : eng::Behaviour(other), text_Ads(other.text_Ads) {}

    eng::Ref<eng::Text> text_Ads;

    // Shows text in place of the ticket count (isForce: even while tickets are held).
    void SetAdsText(const std::string& text, bool isForce);

    void Serialize(eng::Fields& f) override;
};
