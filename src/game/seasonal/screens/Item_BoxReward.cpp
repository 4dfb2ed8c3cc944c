/*
 * Copies ready-made texts and an icon into one row of a box's contents, hiding the chance part
 * when there is no chance to show.
 */
#include "game/seasonal/screens/Item_BoxReward.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/screens/ShopViews.h"

void Item_BoxReward::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Name", text_Name);
    f.Field("text_Max", text_Max);
    f.Field("obj_Rate", obj_Rate);
    f.Field("obj_Line", obj_Line);
    f.Field("text_RateTitle", text_RateTitle);
    f.Field("text_Rate", text_Rate);
}

void Item_BoxReward::SetInfo(eng::Sprite* icon, const std::string& name, const std::string& max,
                             const std::string& rate) {
    // A null icon keeps the sprite the image already has.
    if (icon != nullptr) {
        ShopViews::SetSprite(img_Icon, icon);
    }
    ShopViews::SetText(text_Name, name);
    ShopViews::SetText(text_Max, max);
    // An empty rate means no chance is given, so the rate object and its line disappear together
    // and the old rate text stays unseen.
    ShopViews::SetActive(obj_Rate, !rate.empty());
    ShopViews::SetActive(obj_Line, !rate.empty());
    if (!rate.empty()) {
        ShopViews::SetText(text_Rate, rate);
    }
}
