#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/IHud.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
} // namespace eng

// A HUD currency label. It registers with HudSystem when created and follows its currency from its first
// frame: gems as plain digits, Cohesion as a percentage with a bar (and a one-off effect when the bar fills),
// the ad tickets hidden while there are none, everything else in short K/M/B/T form. The reward path
// unsubscribes it while a reward flies (the label keeps its number) and the fly-in subscribes it again on
// arrival.
class HudGoods : public eng::Behaviour, public IHud {
public:
    using CurrencyID = ConfigEnums::CurrencyID;

    // ---- template fields
    CurrencyID currencyID = CurrencyID::None;
    E_HudGoodsScope hudScope = E_HudGoodsScope::Common;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Button> btn;
    eng::Ref<eng::Slider> slider;

    // The last bar value seen; 1 at first, so a bar already full when first drawn plays no effect.
    float _beSliderValue = 1.f;

    CurrencyID GetCurrencyID() const override { return currencyID; }
    E_HudGoodsScope GetHudScope() const { return hudScope; }
    std::optional<E_HudGoodsScope> GetGoodsScope() const override { return hudScope; }
    // The centre of the icon, in world space; the origin without an icon.
    eng::Vector3 GetIconPos() const override;
    void Refresh() override;
    void Subscribe(bool isSkipLatestValue) override;
    void Unsubscribe() override;

    void OnClick();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::CompositeDisposable disposable;
};
