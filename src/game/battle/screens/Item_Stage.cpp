/*
 * Draws one stage marker by comparing its own stage with the current one. SetId switches the
 * layers on or off, stops an earlier blink and starts a new one if the marker is the current
 * stage.
 */
#include "game/battle/screens/Item_Stage.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace {
void Show(eng::GameObject* obj, bool isShow) {
    if (obj != nullptr) {
        obj->SetActive(isShow);
    }
}
} // namespace

void Item_Stage::SetId(int stageId, int curStage) {
    id = stageId;
    Show(obj_Boss.Get(), false);
    Show(img_BG.Get() != nullptr ? img_BG->gameObject() : nullptr, true);
    // With current stage 5, markers 1 to 5 show the inner image, 5 also shows the progress image,
    // and 6 is left with its background.
    Show(img_Inner.Get() != nullptr ? img_Inner->gameObject() : nullptr, curStage >= stageId);
    Show(img_Progress.Get() != nullptr ? img_Progress->gameObject() : nullptr, stageId == curStage);
    eng::Image* inner = img_Inner.Get();
    if (inner == nullptr) {
        return;
    }
    // The blink loops without end, so it must be killed before the colour is reset, or it would go
    // on fading a marker that is no longer current.
    eng::DOKill(inner);
    inner->color = eng::Color::White();
    if (stageId == curStage) {
        // One way takes 0.75 seconds, so a full blink out and back takes 1.5.
        eng::DOFade(inner, 0.f, kBlinkSeconds).SetEase(eng::Ease::InOutQuad).SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void Item_Stage::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_Boss", obj_Boss);
    f.Field("img_BG", img_BG);
    f.Field("img_Inner", img_Inner);
    f.Field("img_Progress", img_Progress);
}
