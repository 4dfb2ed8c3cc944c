#include "game/ui_common/TextEffectUI_Battle_Skill.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void TextEffectUI_Battle_Skill::SetAni_SkillIcon(eng::Sprite* icon, float delay, bool isAni) {
    Icon = eng::Ref<eng::Sprite>(icon);
    Delay = delay;
    Animated = isAni;
    if (eng::Image* image = img_Icon.Get()) {
        image->SetSprite(icon);
        image->gameObject()->SetActive(icon != nullptr);
    }
}

void TextEffectUI_Battle_Skill::Serialize(eng::Fields& f) {
    Effect::Serialize(f);
    f.Field("img_Icon", img_Icon);
}
