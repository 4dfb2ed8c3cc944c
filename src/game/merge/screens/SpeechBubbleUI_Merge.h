#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

#include <string>

namespace eng {
class Text;
}

// The speech bubble over the merge board's facility: the tutorial line that fits the board.
class SpeechBubbleUI_Merge : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"SpeechBubbleUI_Merge", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::SpeechBubble};

    eng::Ref<eng::Text> text_Speech;

    // Shows the text and plays "Show Bubble".
    void ShowSpeech(const std::string& speech);
    const std::string& Speech() const { return shown_; }

    void Serialize(eng::Fields& f) override;

private:
    std::string shown_;
};
