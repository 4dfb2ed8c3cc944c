#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ILocalizeRefresh.h"
#include "game/world/stage/InGameCharacter.h"

#include <string>

class Facility_Base;
class SpeechBubbleUI;

// The lord of the idle world. He walks to the Gate and the Altar for initiations and carries the speech bubble
// the tutorials and guides talk through. In chapter 1 his lines follow the Cohesion: the guide to the Gate's
// initiation at 100 Cohesion, the Chapel's when it can refill it, and the two Altar hints, each shown once
// until his lines are re-evaluated. Every bubble operation waits for the bubble to have arrived.
class InGameLord : public InGameCharacter, public ILocalizeRefresh {
public:
    static constexpr const char* AltarTutoKey_6_1 = "str_tutorial_6_1";
    static constexpr const char* AltarTutoKey_6_2 = "str_tutorial_6_2";

    SpeechBubbleUI* UI_SpeechBubble() const { return ui_SpeechBubble.Get(); }
    bool IsSpeechBubbleReady() const { return ui_SpeechBubble.Get() != nullptr; }
    // The bubble exists and shows.
    bool IsActiveSpeechUI() const { return IsActiveSpeechBubble(); }
    bool IsActiveSpeechBubble() const;
    // The altar hint the bubble shows now; empty when it shows none.
    const std::string& LastAltarTutorialSpeechKey() const { return _lastAltarTutorialSpeechKey; }

    // The mode calls it right after it made the lord: his gauge and his bubble.
    void InitLord();
    void ShowSpeechBubble(const std::string& localKey);
    void HideSpeechBubble();
    // Forgets the altar hint, hides the bubble and works out what to say again.
    void RefreshAllSpeech();
    void RefreshAltarTutorialSpeech();
    void RefreshTutorialGuideSpeech();
    // Hides the bubble only when it shows an altar hint.
    void ClearAltarTutorialSpeechOnly();
    bool ShouldShowAltarTutorial6_1(Facility_Base* altar) const;
    bool ShouldShowAltarTutorial6_2(Facility_Base* altar) const;
    void SubscribeCohesion();
    // A language change shows an altar hint again in the new language.
    void RefreshText() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<SpeechBubbleUI> ui_SpeechBubble;
    std::string _lastAltarTutorialSpeechKey;
    eng::CompositeDisposable _cohesionDisposable;
};
