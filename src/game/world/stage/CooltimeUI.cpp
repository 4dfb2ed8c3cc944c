#include "game/world/stage/CooltimeUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/framework/Config.h"

#include <cmath>
#include <string_view>

namespace {

eng::Color NamedColor(bool image, const char* key) {
    const Config* config = Config::Instance();
    if (config == nullptr) {
        return eng::Color::White();
    }
    return image ? config->GetImageColor(key) : config->GetTextColor(key);
}

void SetActive(const eng::Ref<eng::GameObject>& object, bool value) {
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
    if (isFull) {
        SetGaugeColor(true, "ImageColor_Faith_Full");
    } else {
        SetGaugeColor(false, "TextColor_Gauge");
    }
}

void CooltimeUI::SetGaugeColor(bool image, const char* key) {
    eng::Image* gauge = img_CoolTime.Get();
    if (gauge == nullptr) {
        return;
    }
    // Working believers ask for the same colour every frame; the named lookup runs only when it changes (or
    // when something else painted the gauge meanwhile).
    if (gaugeKey_ != nullptr && std::string_view(gaugeKey_) == key && gauge->color == gaugeColor_) {
        return;
    }
    gauge->color = NamedColor(image, key);
    // Without settings the colour is a stand-in: asked again next time.
    gaugeKey_ = Config::Instance() != nullptr ? key : nullptr;
    gaugeColor_ = gauge->color;
}

void CooltimeUI::SetSleep(bool isSleep) {
    SetActive(obj_Progress, !isSleep);
    SetActive(objSleep, isSleep);
}

void CooltimeUI::SetBuffGlow(bool isBuffGlow) {
    SetActive(obj_BuffGlow, isBuffGlow);
    SetGaugeColor(false, isBuffGlow ? "TextColor_Gauge_Buff" : "TextColor_Gauge");
}
