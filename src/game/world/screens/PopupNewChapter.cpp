/*
 * Fills the popup for the current chapter from the first facility that needs it, moves the focus
 * to that facility, then plays the sound and reports the chapter before it as cleared. All of this
 * happens in OnShowBefore, so the mission system must already be on the new chapter when the popup
 * is shown.
 */
#include "game/world/screens/PopupNewChapter.h"

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/stage/Facility_Creatures.h"
#include "game/world/stage/InGameBaseStage.h"

void PopupNewChapter::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_ChapterTitle", text_ChapterTitle);
    f.Field("img_UnlockIcon_1", img_UnlockIcon_1);
    f.Field("img_UnlockIcon_2", img_UnlockIcon_2);
    f.Field("text_UnlockValue_1", text_UnlockValue_1);
    f.Field("text_UnlockValue_2", text_UnlockValue_2);
}

void PopupNewChapter::OnShowBefore() {
    UIBase::OnShowBefore();
    GameRoot& root = Root();
    const int curChapter = root.MissionSystem().GetChapter();
    if (eng::Text* title = text_ChapterTitle.Get()) {
        title->SetText(ProjectUtility::GetLocalFormat("str_chapter_unlock", curChapter));
    }
    const Tables* tables = Tables::Instance();
    const Table<Facility_InfoData>* facilities = tables != nullptr ? tables->GetTable<Facility_InfoData>() : nullptr;
    const Facility_InfoData* unlocked = nullptr;
    if (facilities != nullptr) {
        // Takes the first match in table order, so when several facilities need the same chapter,
        // the earliest row is the one announced.
        for (const Facility_InfoData& row : facilities->mDataList) {
            if (row._build_need_chapter_idx == curChapter) {
                unlocked = &row;
                break;
            }
        }
    }
    // Only the title has been set at this point. The icons, the focus, the sound and the analytics
    // event all come later and so depend on a matching facility.
    if (unlocked == nullptr) {
        return;
    }
    focusIdx = unlocked->_idx;
    // The second icon and text show the currency tied to the facility, derived from its index and
    // not from the chapter.
    const ConfigEnums::CurrencyID currency = ProjectUtility::GetFacilityCurrencyID(focusIdx);
    if (eng::Image* icon = img_UnlockIcon_1.Get()) {
        icon->SetSprite(ProjectUtility::GetFacilityIcon(focusIdx));
    }
    if (eng::Image* icon = img_UnlockIcon_2.Get()) {
        icon->SetSprite(ProjectUtility::GetCurrencyIcon(currency));
    }
    if (eng::Text* value = text_UnlockValue_1.Get()) {
        value->SetText(ProjectUtility::GetLocal(unlocked->_facility_title));
    }
    if (eng::Text* value = text_UnlockValue_2.Get()) {
        value->SetText(ProjectUtility::GetCurrencyName(currency));
    }
    if (focusIdx != -1) {
        ProjectUtility::SetFacilityFocus(focusIdx, -1.f);
    }
    // Reaching chapter 2 also hides the creatures' active speech character. The stage and its
    // creatures are tested separately, since either may be absent.
    if (curChapter == 2) {
        if (InGameBaseStage* stage = ProjectUtility::GetIngameStage()) {
            if (Facility_Creatures* creatures = stage->GetFacility_Creatures()) {
                creatures->HideActiveSpeechCharacter();
            }
        }
    }
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("chapter_open");
    }
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    // The event is about the chapter just finished, one below the current one: on reaching chapter
    // 3, idx is "2,-1" and the type is looked up for chapter 2.
    params.emplace_back("idx", eng::Format("{0},-1", curChapter - 1));
    params.emplace_back("type", root.ShopPackageSystem().GetChapterClearType(curChapter - 1));
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_chapter_clear", params);
}
