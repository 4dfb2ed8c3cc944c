/*
 * Draws the amount waiting at a facility as an icon with a shortened number; a view reference that
 * is not set is simply skipped.
 */
#include "game/seasonal/stage/SeasonalStockUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/VsUtility.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"

void SeasonalStockUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("obj_Stock", obj_Stock);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Stock", text_Stock);
}

void SeasonalStockUI::SetStock(const eng::BigInteger& value) {
    if (eng::GameObject* stock = obj_Stock.Get()) {
        stock->SetActive(value > 0);
    }
    if (eng::Image* icon = img_Icon.Get()) {
        // When the sprite cannot be found, the icon keeps the one it already has instead of going
        // blank.
        if (eng::Sprite* sprite = SeasonalScreenViews::DynamicSprite("Dynamic_Icon_Spawner")) {
            icon->SetSprite(sprite);
        }
    }
    if (eng::Text* text = text_Stock.Get()) {
        text->SetText(VsUtility::CalculateMoneyToStringKMBT(value, true));
    }
}
