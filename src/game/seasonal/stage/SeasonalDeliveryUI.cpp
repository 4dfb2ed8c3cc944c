/*
 * Drives the two parts of a floating panel, a fill gauge and a load readout, each turned on by the
 * setter that fills it and off by its own hide method. No extra flags are kept: whether a part
 * shows is read back from its game object. References are tested one by one, so a part left
 * unbound does not stop the others from updating.
 */
#include "game/seasonal/stage/SeasonalDeliveryUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/VsUtility.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"

#include <algorithm>

void SeasonalDeliveryUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("obj_Progress", obj_Progress);
    f.Field("img_Gauge", img_Gauge);
    f.Field("obj_Currency", obj_Currency);
    f.Field("img_CurrencyIcon", img_CurrencyIcon);
    f.Field("text_Currency", text_Currency);
}

void SeasonalDeliveryUI::HideProgress() {
    if (eng::GameObject* progress = obj_Progress.Get()) {
        progress->SetActive(false);
    }
}

void SeasonalDeliveryUI::HideCurrency() {
    if (eng::GameObject* currency = obj_Currency.Get()) {
        currency->SetActive(false);
    }
}

void SeasonalDeliveryUI::HideAll() {
    HideProgress();
    HideCurrency();
}

void SeasonalDeliveryUI::SetProgress(float ratio) {
    if (eng::GameObject* progress = obj_Progress.Get()) {
        progress->SetActive(true);
    }
    if (eng::Image* gauge = img_Gauge.Get()) {
        gauge->SetFillAmount(std::clamp(ratio, 0.f, 1.f));
    }
}

void SeasonalDeliveryUI::SetCurrency(const eng::BigInteger& value) {
    if (eng::GameObject* currency = obj_Currency.Get()) {
        currency->SetActive(true);
    }
    if (eng::Image* icon = img_CurrencyIcon.Get()) {
        // When the lookup gives no sprite, the icon keeps the one it has and the amount is still
        // written.
        if (eng::Sprite* sprite = SeasonalScreenViews::DynamicSprite("Dynamic_Icon_Spawner")) {
            icon->SetSprite(sprite);
        }
    }
    if (eng::Text* text = text_Currency.Get()) {
        text->SetText(VsUtility::CalculateMoneyToStringKMBT(value, true));
    }
}

bool SeasonalDeliveryUI::IsProgressShown() const {
    // An unbound object counts as not shown; otherwise the answer is the object's own active flag.
    return obj_Progress.Get() != nullptr && obj_Progress->activeSelf();
}

bool SeasonalDeliveryUI::IsCurrencyShown() const {
    return obj_Currency.Get() != nullptr && obj_Currency->activeSelf();
}
