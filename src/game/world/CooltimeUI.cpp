/*
 * Drives a gauge widget: fill amount, gauge colour, icon, and the objects for sleep and buff glow.
 * Callers push state in through the setters, and each one skips a reference that is null, so a
 * template may leave parts out.
 */
#include "game/world/CooltimeUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/framework/Config.h"

#include <cmath>

namespace {

eng::Color NamedColor(bool image, const char* key) {
    const Config* config = Config::Instance();
    if (config == nullptr) {
        return eng::Color::White();
    }
    return image ? config->GetImageColor(key) : config->GetTextColor(key);
}

void SetActive(const eng::Ref<eng::GameObject>& object, bool value) {
    // Leaves an object that already has the wanted state untouched, so repeated calls cause no
    // further SetActive.
    if (eng::GameObject* go = object.Get(); go != nullptr && go->activeSelf() != value) {
        go->SetActive(value);
    }
}

} // namespace

void CooltimeUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("obj_Progress", obj_Progress);
    f.Field("obj_BuffGlow", obj_BuffGlow);
    f.Field("img_CoolTime", img_CoolTime);
    f.Field("img_Icon", img_Icon);
    f.Field("objSleep", objSleep);
}

void CooltimeUI::SetIcon(eng::Sprite* icon) {
    if (eng::Image* image = img_Icon.Get()) {
        image->SetSprite(icon);
    }
}

void CooltimeUI::SetValue(float value, float maxValue) {
    // No positive maximum (a spin or prayer of no length): nothing to show.
    SetPercent(maxValue > 0.f && std::isfinite(maxValue) ? value / maxValue : 0.f);
}

void CooltimeUI::SetPercent(float percent) {
    if (eng::Image* image = img_CoolTime.Get()) {
        image->SetFillAmount(percent);
    }
}

void CooltimeUI::SetChangeProgressColor(bool isFull) {
    if (eng::Image* image = img_CoolTime.Get()) {
        image->color = isFull ? NamedColor(true, "ImageColor_Faith_Full") : NamedColor(false, "TextColor_Gauge");
    }
}

void CooltimeUI::SetSleep(bool isSleep) {
    SetActive(obj_Progress, !isSleep);
    SetActive(objSleep, isSleep);
}

void CooltimeUI::SetBuffGlow(bool isBuffGlow) {
    SetActive(obj_BuffGlow, isBuffGlow);
    if (eng::Image* image = img_CoolTime.Get()) {
        // SetChangeProgressColor writes this same colour, so whichever of the two ran last decides
        // what shows.
        image->color = isBuffGlow ? NamedColor(false, "TextColor_Gauge_Buff") : NamedColor(false, "TextColor_Gauge");
    }
}
