/*
 * Fills one stat row from a stat, a value and a weapon grade. SetInfo drives it: the stat picks
 * the icon and the name key, the value becomes both the text and the gauge position, and the grade
 * picks the gauge colour and the range the gauge is measured against. The widget references come
 * from serialized fields, and a missing one is skipped without stopping the rest of the row.
 */
#include "game/sniper/screens/SniperContents_Weapon_Info.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/Config.h"
#include "game/framework/TableRowsSniper.h"
#include "game/root/GameIconNames.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"

#include <algorithm>
#include <cmath>

void SniperContents_Weapon_Info::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Name", text_Name);
    f.Field("text_Value", text_Value);
    f.Field("slider_Gauge", slider_Gauge);
    f.Field("img_Gauge", img_Gauge);
}

const char* SniperContents_Weapon_Info::IconName(E_STAT stat) {
    switch (stat) {
    case E_STAT::ZOOM_SPEED:
        return "Common_Icon_SNiperInfo03";
    case E_STAT::BULLET_COUNT:
        return "Common_Icon_SNiperInfo02";
    case E_STAT::HP:
        return "Common_Icon_SNiperInfo04";
    case E_STAT::DAMAGE:
    default:
        return "Common_Icon_SNiperInfo01";
    }
}

const char* SniperContents_Weapon_Info::NameKey(E_STAT stat) {
    switch (stat) {
    case E_STAT::ZOOM_SPEED:
        return "str_zoon_speed";
    case E_STAT::BULLET_COUNT:
        return "str_bullet_count";
    case E_STAT::HP:
        return "str_add_gp";
    case E_STAT::DAMAGE:
    default:
        return "str_damage";
    }
}

// The position is linear and then clamped: 15 in a range of 10 to 30 gives 5 / 20 = 0.25, while 50
// in the same range gives 2 and is cut to 1.
float SniperContents_Weapon_Info::GaugeValue(float value, float min, float max) {
    // Written as !(min < max) rather than min >= max so that a NaN bound is rejected too; this
    // also keeps the division below from having a zero divisor.
    if (!(min < max) || !std::isfinite(value)) {
        return 0.f;
    }
    return std::clamp((value - min) / (max - min), 0.f, 1.f);
}

// Infinity and NaN show as "0", which agrees with the empty gauge GaugeValue returns for them.
std::string SniperContents_Weapon_Info::ValueText(float value) {
    return std::isfinite(value) ? SniperSystem::GetNodeStatValueString(value) : std::string("0");
}

void SniperContents_Weapon_Info::SetInfo(E_STAT stat, float value, SniperSystem::E_SNIPER_GRADE grade) {
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetSprite(ProjectUtility::GetSprite(SpriteName{Atlas::Atlas_UI_Common, IconName(stat)}));
    }
    if (eng::Text* name = text_Name.Get()) {
        name->SetText(ProjectUtility::GetLocal(NameKey(stat)));
    }
    if (eng::Text* text = text_Value.Get()) {
        text->SetText(ValueText(value));
    }
    const Config* config = Config::Instance();
    // Any grade other than EPIC takes the rare colour. Without a Config the gauge keeps the colour
    // it already has.
    if (eng::Image* gauge = img_Gauge.Get(); gauge != nullptr && config != nullptr) {
        gauge->color =
            config->GetImageColor(grade == SniperSystem::E_SNIPER_GRADE::EPIC ? "ImageColor_SniperEpic_Progress"
                                                                              : "ImageColor_SniperRare_Progress");
    }
    GameRoot& root = Root();
    // Stays 0 when the grade has no range for this stat, so a row that is filled again shows an
    // empty gauge instead of its earlier position.
    float at = 0.f;
    // The numeric value of E_STAT is the lookup key here, so renumbering the enum would select
    // other ranges.
    if (const Sniper_Ability_MaxData* range = root.SniperSystem().GetAbilityRange(grade, static_cast<int>(stat))) {
        at = GaugeValue(value, range->_min, range->_max);
    }
    if (eng::Slider* slider = slider_Gauge.Get()) {
        slider->SetValue(at);
    }
}
