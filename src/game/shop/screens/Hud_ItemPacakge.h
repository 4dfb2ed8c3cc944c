#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"

class HudPackageGroup;

namespace eng {
class Button;
class Image;
} // namespace eng

// A HUD button that advertises one package: it works out by itself whether the package may show now (bought,
// shown by the shop, exposed, unlocked, its effect not yet on) and opens the package's offer screen.
class Hud_ItemPacakge : public eng::Behaviour {
public:
    Hud_ItemPacakge() = default;
    Hud_ItemPacakge(const Hud_ItemPacakge& other)
        : eng::Behaviour(other), packageIdx(other.packageIdx), img_Icon(other.img_Icon), btn_Pack(other.btn_Pack) {}

    int packageIdx = -1;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Button> btn_Pack;

    int PackageIdx() const { return packageIdx; }
    bool IsEligible() const { return _isEligible; }

    void SetPacakge(int packIdx);
    void BindGroup(HudPackageGroup* group);
    void SetEligible(bool eligible);
    void ApplyHudVisibility(bool visible);
    void CB_Purchase();
    void OnClick_Pack();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SubscribePackage();
    void SubscribeAdFreeActive();

    eng::Ref<HudPackageGroup> _packageGroup;
    bool _isEligible = false;
    bool _lastAdFreeActive = false;
    eng::CompositeDisposable _disposable;
};
