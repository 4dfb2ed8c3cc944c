#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

#include <string_view>

class Facility_Base;

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

// The chapter bubble over the facility the next chapter unlocks: the current chapter's cleared missions
// over its total with a fill and a badge once all are cleared (no badge in the last chapter), or the first
// chapter's speech line while the game is just starting.
class ChapterUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"ChapterUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::FacilityUI};

    // ---- template fields
    eng::Ref<eng::GameObject> obj_Progress;
    eng::Ref<eng::Image> img_Progress;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::GameObject> obj_Reddot;
    eng::Ref<eng::GameObject> obj_Speech;
    eng::Ref<eng::Text> text_Speech;

    // Stands over the facility (its chapter anchor) and follows it.
    void SetInfo(Facility_Base* facility);
    void RedrawInfo();
    void ShowSpeech(std::string_view localKey);
    void HideSpeech();
    Facility_Base* Facility() const { return _facility.Get(); }

    void Serialize(eng::Fields& f) override;

private:
    eng::Ref<Facility_Base> _facility;
};
