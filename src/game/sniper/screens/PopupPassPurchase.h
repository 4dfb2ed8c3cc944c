#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/sniper/rules/SniperPassSystem.h"

#include <functional>
#include <vector>

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

class ItemArticle;

// The offer of one paid pass track: its title (for VIP the pass rifle too), every reward the track holds summed
// over the steps, and the store's buy button while the track is not bought. The shop grants the purchase; the
// popup only runs its caller's action and closes.
class PopupPassPurchase : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupPassPurchase"};
    using Track = SniperPassSystem::E_PASS_TRACK;

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::GameObject> obj_Vip;
    std::vector<eng::Ref<ItemArticle>> list_Rewards;
    eng::Ref<eng::Button> btn_Buy_Premium;
    eng::Ref<eng::Text> text_Price_Premium;
    eng::Ref<eng::Button> btn_Buy_Vip;
    eng::Ref<eng::Text> text_Price_Vip;

    void SetInfo(Track track, std::function<void()> callback);
    Track GetTrack() const { return track; }
    void OnClick_Buy();

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    Track track = Track::PREMIUM;
    std::function<void()> callback;
};
