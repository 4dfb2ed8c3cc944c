#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/root/IHud.h"

namespace eng {
class Button;
class Image;
class Text;
} // namespace eng

// The HUD's believer counter: believers over their maximum. A tap takes the camera to the Gate and taps it.
class HudVesk : public eng::Behaviour, public IHud {
public:
    // ---- template fields
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Button> btn;

    ConfigEnums::CurrencyID GetCurrencyID() const override { return ConfigEnums::CurrencyID::None; }
    // The icon's own position (not its rectangle's centre); the origin without an icon.
    eng::Vector3 GetIconPos() const override;
    void Refresh() override;
    // Both values are delivered at once, whatever the flag.
    void Subscribe(bool isSkipLatestValue) override;
    void Unsubscribe() override;

    void OnClick();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::CompositeDisposable disposable;
};
