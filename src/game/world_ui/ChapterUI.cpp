/*
 * Places a chapter bubble at a facility and writes the chapter number that the facility's table
 * row asks for. SetInfo anchors and activates the bubble before it draws the text.
 */
#include "game/world_ui/ChapterUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsWorld.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/world/Facility_Base.h"
#include "game/world/Facility_BaseLink.h"

#include <string>

void ChapterUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("text_Info", text_Info);
}

void ChapterUI::SetInfo(Facility_Base* facility) {
    facility_ = facility;
    if (facility == nullptr) {
        return;
    }
    const Facility_BaseLink* link = facility->baseLink.Get();
    // Prefers the anchor set on the facility's link and falls back to the facility's own transform
    // when the link or the anchor is missing.
    Init(link != nullptr && link->tr_Pos_ChapterUI ? link->tr_Pos_ChapterUI.Get() : facility->transform(), true, false);
    gameObject()->SetActive(true);
    RedrawInfo();
}

void ChapterUI::RedrawInfo() {
    const Facility_Base* facility = facility_.Get();
    const Facility_InfoData* info = facility != nullptr ? facility->FacilityInfo() : nullptr;
    if (eng::Text* text = text_Info.Get(); text != nullptr && info != nullptr) {
        text->SetText(ProjectUtility::GetLocalFormat("str_chapter_num", info->_build_need_chapter_idx));
    }
}
