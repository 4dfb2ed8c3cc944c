#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ILocalizeRefresh.h"

#include <string>

namespace eng {
class Image;
class Text;
} // namespace eng
class LocalizeString;

// The face of an ad button: the player's ad tickets while they hold some, a free mark under ad-free, else
// the watch-ad label (or the owner's text).
class ButtonAdsTicket : public eng::Behaviour, public ILocalizeRefresh {
public:
    ButtonAdsTicket() = default;
    ButtonAdsTicket(const ButtonAdsTicket& other)
        : eng::Behaviour(other), text_Value(other.text_Value), img_Icon(other.img_Icon), adsCost(other.adsCost),
          adsText(other.adsText), isAdsTextForce(other.isAdsTextForce), isAdFreeIconOnly(other.isAdFreeIconOnly) {}
    ~ButtonAdsTicket() override;

    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Image> img_Icon;
    int adsCost = 1;
    std::string adsText;
    bool isAdsTextForce = false;
    bool isAdFreeIconOnly = false;

    // Shows text in place of the watch label (isForce: even in place of the ticket count).
    void SetAdsText(const std::string& text, bool isForce);
    void SetAdFreeIconOnly(bool isIconOnly);
    void SetCost(int cost);
    void RedrawValue();
    void RefreshText() override { RedrawValue(); }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Ref<LocalizeString> localize;
    bool isLocalSet = false;
    bool registered_ = false;
    eng::CompositeDisposable subscriptions_;
};
