/*
 * Fills the chapter bubble from the mission state and places it over a facility. SetInfo comes
 * first: it stores the facility, picks the anchor to follow and draws once. After that RedrawInfo
 * can be called whenever missions, chapter or Gate level change, as nothing here subscribes to
 * them. Each redraw ends hidden, with the speech line, or with the progress display, and the last
 * two are swapped as a pair.
 */
#include "game/world/stage/ChapterUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/Facility_Creatures.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/PanelHelpers.h"

#include <string>

namespace {

constexpr int kGate = static_cast<int>(FacilitySystem::FacilityType::Gate);
// The Gate's level from which the chapters play.
constexpr int kGateLevelOfChapters = 2;

// Null when the tables are not loaded or have no such chapter. RedrawInfo relies on the second
// case to recognise the last chapter.
const Chapter_InfoData* ChapterRow(int chapter) {
    const Tables* tables = Tables::Instance();
    const Table<Chapter_InfoData>* table = tables != nullptr ? tables->GetTable<Chapter_InfoData>() : nullptr;
    return table != nullptr ? table->GetData(chapter) : nullptr;
}

} // namespace

void ChapterUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("obj_Progress", obj_Progress);
    f.Field("img_Progress", img_Progress);
    f.Field("text_Value", text_Value);
    f.Field("obj_Reddot", obj_Reddot);
    f.Field("obj_Speech", obj_Speech);
    f.Field("text_Speech", text_Speech);
}

void ChapterUI::SetInfo(Facility_Base* facility) {
    _facility = facility;
    if (facility == nullptr) {
        return;
    }
    const Facility_BaseLink* link = facility->baseLink.Get();
    // A facility without a link or without a chapter anchor still gets its bubble, at its own
    // transform.
    Init(link != nullptr && link->tr_Pos_ChapterUI ? link->tr_Pos_ChapterUI.Get() : facility->transform(), false,
         false);
    TrackingPos = true;
    RedrawInfo();
}

void ChapterUI::RedrawInfo() {
    GameRoot& root = Root();
    if (_facility.Get() == nullptr) {
        return;
    }
    MissionSystem& missions = root.MissionSystem();
    const int chapter = missions.GetChapter();
    const Chapter_InfoData* row = ChapterRow(chapter);
    const int total = row != nullptr ? row->_mission_count : 0;
    const int cleared = missions.GetClearCount();
    if (chapter == 1) {
        // This gate applies to chapter 1 alone; later chapters go straight to the progress display
        // whatever the Gate's level is.
        if (root.FacilitySystem().GetFacility_Level(kGate) < kGateLevelOfChapters) {
            panel::SetActive(gameObject(), false);
            return;
        }
        // Until the first mission is cleared the speech replaces the progress, and the creatures
        // facility is given its own speech and lock model. The return keeps HideSpeech below from
        // undoing this; the first redraw with a cleared mission runs on and swaps the progress
        // back in.
        if (cleared == 0) {
            panel::SetActive(gameObject(), true);
            ShowSpeech("str_tutorial_1_9");
            InGameBaseStage* stage = ProjectUtility::GetIngameStage();
            if (Facility_Creatures* creatures = stage != nullptr ? stage->GetFacility_Creatures() : nullptr) {
                creatures->ShowActiveSpeechCharacter();
                if (Facility_BaseLink* link = creatures->baseLink.Get()) {
                    panel::SetActive(link->obj_Model_MergeLock.Get(), true);
                }
            }
            return;
        }
    }
    HideSpeech();
    if (eng::Image* fill = img_Progress.Get()) {
        // A chapter without missions (or without its row) shows a full bubble.
        fill->SetFillAmount(total > 0 ? static_cast<float>(cleared) / static_cast<float>(total) : 1.f);
    }
    if (eng::Text* text = text_Value.Get()) {
        text->SetText(std::to_string(cleared) + "/" + std::to_string(total));
    }
    // With 5 missions, 4 cleared leaves the badge off and 5 turns it on, provided a row for the
    // following chapter exists. A total of 0 passes the first test too.
    panel::SetActive(obj_Reddot, cleared >= total && ChapterRow(chapter + 1) != nullptr);
    panel::SetActive(gameObject(), true);
}

void ChapterUI::ShowSpeech(std::string_view localKey) {
    if (obj_Speech.Get() == nullptr) {
        return;
    }
    if (eng::Text* text = text_Speech.Get()) {
        text->SetText(ProjectUtility::GetLocal(localKey));
    }
    panel::SetActive(obj_Speech, true);
    panel::SetActive(obj_Progress, false);
}

void ChapterUI::HideSpeech() {
    if (obj_Speech.Get() == nullptr) {
        return;
    }
    panel::SetActive(obj_Speech, false);
    panel::SetActive(obj_Progress, true);
}
