/*
 * Shows one line of a level table, and lets the highlight be moved on its own through SetCurrent
 * without rewriting the texts.
 */
#include "game/seasonal/screens/Item_ModifyLevel.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

void Item_ModifyLevel::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_Bg_Normal", obj_Bg_Normal);
    f.Field("obj_Bg_Current", obj_Bg_Current);
    f.Field("text_Level", text_Level);
    f.Field("text_Value", text_Value);
    f.Field("img_Icon", img_Icon);
}

void Item_ModifyLevel::SetInfo(int lv, const std::string& value, bool current, eng::Sprite* icon) {
    level = lv;
    ShopViews::SetText(text_Level, SeasonalScreenViews::LevelText(lv));
    ShopViews::SetText(text_Value, value);
    // A null icon leaves the image's present sprite in place.
    if (icon != nullptr) {
        ShopViews::SetSprite(img_Icon, icon);
    }
    SetCurrent(current);
}

// The two backgrounds are switched as opposites, so exactly one is asked to show; change the mark
// through here to keep isCurrent in step with them.
void Item_ModifyLevel::SetCurrent(bool current) {
    isCurrent = current;
    ShopViews::SetActive(obj_Bg_Current, current);
    ShopViews::SetActive(obj_Bg_Normal, !current);
}
