/*
 * Declares the dialogue box and the scenario step that feeds it. The step owns the list of lines
 * and the tap state, while the box only displays the line it is given.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/tutorial/screens/TutorialEntity.h"

#include <string>
#include <vector>

namespace eng {
class Image;
class Text;
} // namespace eng
class TutorialEntityClickWait;

// The dialogue box: a line of text and a portrait on the left or the right.
class TutorialConversation : public eng::Behaviour {
public:
    // The numbers are spelled out because these values pass through Serialize; renumbering them
    // would change what stored data means.
    enum class AudienceType : int { User = 1, Trader = 2 };
    enum class DescParamType : int { None = 0, SeasonalThemeName = 1, SeasonalThemeTutorial = 2 };

    // One line of dialogue.
    struct ConversationData {
        std::string DescKey;
        bool IsCharImg = false;
        bool IsRight = false;
        AudienceType CharType = AudienceType::User;
        DescParamType DescParam = DescParamType::None;
        void Serialize(eng::Fields& f);
    };

    TutorialConversation() = default;
    // Copies by hand, so a new setting must be added here as well or copies will lack it.
    TutorialConversation(const TutorialConversation& other)
        : eng::Behaviour(other), obj_Char(other.obj_Char), img_Char_L(other.img_Char_L), img_Char_R(other.img_Char_R),
          text_Desc(other.text_Desc) {}

    eng::Ref<eng::GameObject> obj_Char;
    // Also the source of the right image's sprite, see Set.
    eng::Ref<eng::Image> img_Char_L;
    eng::Ref<eng::Image> img_Char_R;
    eng::Ref<eng::Text> text_Desc;

    void Set(const ConversationData& line);
    static std::string GetDesc(const ConversationData& line);

    void Serialize(eng::Fields& f) override;
};

// Plays its lines in the box, one per tap; a tap counts only 0.7 s after its line appeared.
class TutorialEntityConversation : public TutorialEntity {
public:
    TutorialEntityConversation() = default;
    // Leaves out isNext and started_, so a copy of a running step begins as one not yet started.
    TutorialEntityConversation(const TutorialEntityConversation& other)
        : TutorialEntity(other), TutoConversation(other.TutoConversation), Conversations(other.Conversations),
          highlightClick(other.highlightClick) {}

    // May be null: the step then shows nothing but still takes one tap per line.
    eng::Ref<TutorialConversation> TutoConversation;
    std::vector<TutorialConversation::ConversationData> Conversations;
    eng::Ref<TutorialEntityClickWait> highlightClick;
    bool isNext = false;

    void StartEntity() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    // Holds a reference into Conversations across its waits, so the list must not change while it
    // runs.
    eng::Routine Lines();
    bool started_ = false;
};
