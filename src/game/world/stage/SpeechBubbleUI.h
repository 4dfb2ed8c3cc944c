#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

#include <string>

namespace eng {
class Text;
}

// The lord's speech bubble. Its owner hides it.
class SpeechBubbleUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"SpeechBubbleUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::SpeechBubble};

    eng::Ref<eng::Text> text_Speech;

    // Shows the text; a new text replays "Show Bubble", the same one only activates the bubble.
    void ShowSpeech(const std::string& speech);

    void Serialize(eng::Fields& f) override;

private:
    std::string shown_;
};
