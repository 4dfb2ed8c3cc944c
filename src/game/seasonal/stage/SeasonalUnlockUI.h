#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

#include <functional>

namespace eng {
class Button;
class Image;
class Text;
} // namespace eng

// The touch panel over a locked seasonal facility: its name, its price in seasonal money and the purchase.
class SeasonalUnlockUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"SeasonalUnlockUI", true};

    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Button> btn_Unlock;
    eng::Ref<eng::Image> img_PriceIcon;
    eng::Ref<eng::Text> text_Price;

    // Draws at once and again on every change of the seasonal money.
    void SetInfo(int facilityIdx, std::function<void()> onUnlock);
    void Redraw();
    void OnClick_Unlock();
    int FacilityIdx() const { return facilityIdx; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int facilityIdx = -1;
    std::function<void()> onUnlock;
    eng::CompositeDisposable disposable;
};
