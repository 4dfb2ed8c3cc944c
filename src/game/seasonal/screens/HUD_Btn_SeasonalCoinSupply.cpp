/*
 * Slides the coin offer in and out of the HUD and turns a tap into the supply popup. isShow flips
 * at once, while the object's active state follows it only when the slide-out ends. No clock runs
 * here: HudSeasonal::CheckCoinSupply polls the rules and calls Show or Hide, and a tap asks the
 * rules again before it opens anything.
 */
#include "game/seasonal/screens/HUD_Btn_SeasonalCoinSupply.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupCharacterAdsSupply.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

#include <string>

namespace views = SeasonalScreenViews;

namespace {

// Null for a missing object and for one whose transform is not a RectTransform; callers then skip
// the slide.
eng::RectTransform* RectOf(eng::GameObject* object) {
    return object != nullptr ? dynamic_cast<eng::RectTransform*>(object->transform()) : nullptr;
}

} // namespace

void HUD_Btn_SeasonalCoinSupply::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn", btn);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Value", text_Value);
    f.Field("obj_Time", obj_Time);
}

void HUD_Btn_SeasonalCoinSupply::Awake() {
    ShopViews::Bind(btn, *this, [this] { OnClick(); });
}

void HUD_Btn_SeasonalCoinSupply::Show() {
    SeasonalSystem* seasons = views::Seasons();
    const int coins = seasons != nullptr ? seasons->GetCoinSupplyValue() : 0;
    // Leaves before isShow is set, so the HUD's next check tries again instead of taking an empty
    // offer for a shown one.
    if (coins <= 0) {
        return;
    }
    isShow = true;
    ShopViews::SetSprite(img_Icon, ProjectUtility::GetCurrencyIcon(ConfigEnums::CurrencyID::Seasonal_Coin));
    ShopViews::SetText(text_Value, std::to_string(coins));
    ShopViews::SetActive(obj_Time, false);
    eng::GameObject* object = gameObject();
    object->SetActive(true);
    if (eng::RectTransform* rect = RectOf(object)) {
        // Stops a slide-out that may still be running, or two tweens would write the same x.
        eng::DOKill(rect);
        eng::Vector2 at = rect->anchoredPosition();
        at.x = kHiddenX;
        rect->SetAnchoredPosition(at);
        eng::DOAnchorPosX(rect, kShownX, kSlideSeconds).SetEase(eng::Ease::OutQuad);
    }
}

void HUD_Btn_SeasonalCoinSupply::Hide() {
    isShow = false;
    eng::GameObject* object = gameObject();
    eng::RectTransform* rect = RectOf(object);
    // With nothing to slide or nothing on screen, the object goes off directly. That also covers a
    // hidden parent: the button does not come back with it.
    if (rect == nullptr || !object->activeInHierarchy()) {
        object->SetActive(false);
        return;
    }
    eng::DOKill(rect);
    eng::Ref<HUD_Btn_SeasonalCoinSupply> self(this);
    eng::DOAnchorPosX(rect, kHiddenX, kSlideSeconds).SetEase(eng::Ease::InQuad).OnComplete([self] {
        // The button may be gone by now, or a Show during the slide may have set isShow again;
        // then the object stays on.
        if (HUD_Btn_SeasonalCoinSupply* button = self.Get(); button != nullptr && !button->IsShow()) {
            button->gameObject()->SetActive(false);
        }
    });
}

void HUD_Btn_SeasonalCoinSupply::OnClick() {
    GameRoot& root = Root();
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    // The HUD looks only at intervals, so the button can still be on screen when the supply is no
    // longer ready. Such a tap puts it away.
    if (!seasons->IsCoinSupplyTime()) {
        if (isShow) {
            Hide();
        }
        return;
    }
    eng::Ref<HUD_Btn_SeasonalCoinSupply> self(this);
    root.UISystem().OpenUI<PopupCharacterAdsSupply>([self](PopupCharacterAdsSupply* popup) {
        popup->SetInfo(
            0,
            [self](bool isReward) {
                HUD_Btn_SeasonalCoinSupply* button = self.Get();
                // A refusal leaves the offer standing for another tap.
                if (!isReward || button == nullptr) {
                    return;
                }
                // The stage's coin character hears the take from the supply itself.
                button->Hide();
            },
            static_cast<int>(VsAdxProp::AdRewardType::Seasonal_CoinSupply));
    });
}
