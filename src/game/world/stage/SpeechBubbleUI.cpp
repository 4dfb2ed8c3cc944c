/*
 * Puts a text in the bubble and replays its animation when the text changes.
 */
#include "game/world/stage/SpeechBubbleUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void SpeechBubbleUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("text_Speech", text_Speech);
}

void SpeechBubbleUI::ShowSpeech(const std::string& speech) {
    // Kept before shown_ is overwritten, for the comparison below. Hiding does not reset shown_,
    // so the same text shown again later does not replay.
    const std::string previous = shown_;
    shown_ = speech;
    if (eng::Text* text = text_Speech.Get()) {
        text->SetText(speech);
    }
    gameObject()->SetActive(true);
    if (speech != previous) {
        eng::Animator* animator = Ani.Get();
        if (animator == nullptr) {
            animator = GetComponent<eng::Animator>();
        }
        if (animator != nullptr) {
            // Layer 0 from time 0, so a bubble still animating starts over.
            animator->Play("Show Bubble", 0, 0.f);
        }
    }
}
