/*
 * Puts a line of speech on the bubble, keeps a copy for Speech() even without a text component,
 * and replays the opening animation.
 */
#include "game/merge/screens/SpeechBubbleUI_Merge.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void SpeechBubbleUI_Merge::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("text_Speech", text_Speech);
}

void SpeechBubbleUI_Merge::ShowSpeech(const std::string& speech) {
    shown_ = speech;
    if (eng::Text* text = text_Speech.Get()) {
        text->SetText(speech);
    }
    gameObject()->SetActive(true);
    // The assigned animator wins; the one on this object is the fallback, and without either the
    // bubble still shows.
    eng::Animator* animator = Ani.Get();
    if (animator == nullptr) {
        animator = GetComponent<eng::Animator>();
    }
    if (animator != nullptr) {
        animator->Play("Show Bubble", 0, 0.f);
    }
}
