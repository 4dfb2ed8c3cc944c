/*
 * Fills the dialogue box and plays a scenario's lines in it, one tap at a time. StartEntity shows
 * the box and starts the Lines routine, which passes each line to Set; Set gets the text from
 * GetDesc and picks the portrait. Update and Lines share isNext: Update raises it on a release,
 * and Lines clears it after the lock and then waits for it.
 */
#include "game/tutorial/screens/TutorialConversation.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/tutorial/rules/TutorialSteps.h"
#include "game/tutorial/screens/TutorialEntityClickWait.h"

namespace {

constexpr double kLineLockSeconds = 0.7;

eng::Sprite* Portrait(std::string_view name) {
    return AtlasManager::HasInstance() ? AtlasManager::Instance()->GetSprite(Atlas::Atlas_UI_Info, name) : nullptr;
}

} // namespace

void TutorialConversation::ConversationData::Serialize(eng::Fields& f) {
    f.Field("DescKey", DescKey);
    f.Field("IsCharImg", IsCharImg);
    f.Field("IsRight", IsRight);
    f.Field("CharType", CharType);
    f.Field("DescParam", DescParam);
}

void TutorialConversation::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_Char", obj_Char);
    f.Field("img_Char_L", img_Char_L);
    f.Field("img_Char_R", img_Char_R);
    f.Field("text_Desc", text_Desc);
}

// DescKey serves three ways: as the plain text, as the fallback when the current theme has no
// tutorial text, or as the format that takes the season's theme name.
std::string TutorialConversation::GetDesc(const ConversationData& line) {
    GameRoot& root = Root();
    if (line.DescParam == DescParamType::None) {
        return ProjectUtility::GetLocal(line.DescKey);
    }
    SeasonalSystem& seasons = root.SeasonalSystem();
    if (line.DescParam == DescParamType::SeasonalThemeTutorial) {
        const Seasonal_ThemeData* theme = seasons.GetCurThemeInfo();
        if (theme != nullptr && !theme->_tutorial_desc.empty()) {
            return ProjectUtility::GetLocal(theme->_tutorial_desc);
        }
        return ProjectUtility::GetLocal(line.DescKey);
    }
    const Seasonal_DateData* season = seasons.GetActiveSeasonInfo();
    // Between seasons the next one supplies the name; with neither, the name stays empty and the
    // line is still formatted.
    if (season == nullptr) {
        season = seasons.GetNextSeasonInfo();
    }
    std::string name;
    if (season != nullptr) {
        if (const Seasonal_ThemeData* theme = seasons.GetThemeInfo(season->_theme_index)) {
            name = ProjectUtility::GetLocal(theme->_name);
        }
    }
    return ProjectUtility::GetLocalFormat(line.DescKey, name);
}

void TutorialConversation::Set(const ConversationData& line) {
    if (text_Desc.Get() != nullptr) {
        text_Desc->SetText(GetDesc(line));
    }
    if (obj_Char.Get() != nullptr) {
        obj_Char->SetActive(line.IsCharImg);
    }
    if (img_Char_L.Get() != nullptr) {
        img_Char_L->gameObject()->SetActive(!line.IsRight);
        // The sprite is chosen on the left image even when the right one is shown, because the
        // right image copies it below. A CharType other than these two leaves the old sprite in
        // place.
        if (line.CharType == AudienceType::User) {
            img_Char_L->SetSprite(Portrait("Tuto_Cha01"));
        } else if (line.CharType == AudienceType::Trader) {
            img_Char_L->SetSprite(Portrait("Tuto_Cha02"));
        }
    }
    if (img_Char_R.Get() != nullptr) {
        img_Char_R->gameObject()->SetActive(line.IsRight);
        // Must follow the left image's update, or the right side would show the previous line's
        // portrait.
        if (img_Char_L.Get() != nullptr) {
            img_Char_R->SetSprite(img_Char_L->sprite());
        }
    }
}

void TutorialEntityConversation::Serialize(eng::Fields& f) {
    TutorialEntity::Serialize(f);
    f.Field("TutoConversation", TutoConversation);
    f.Field("Conversations", Conversations);
    f.Field("highlightClick", highlightClick);
}

void TutorialEntityConversation::StartEntity() {
    TutorialEntity::StartEntity();
    if (highlightClick.Get() != nullptr) {
        highlightClick->SetTarget();
    }
    if (TutoConversation.Get() != nullptr) {
        TutoConversation->gameObject()->SetActive(true);
    }
    // Set before the routine starts; until then Update ignores releases.
    started_ = true;
    StartCoroutine(Lines());
}

eng::Routine TutorialEntityConversation::Lines() {
    for (const TutorialConversation::ConversationData& line : Conversations) {
        if (TutoConversation.Get() != nullptr) {
            TutoConversation->Set(line);
        }
        co_await eng::WaitForSeconds(kLineLockSeconds);
        // Drops a tap made during the lock. A release at 0.3 s sets isNext, this clears it at 0.7
        // s, and the player has to tap again.
        isNext = false;
        co_await eng::WaitUntil([this] { return isNext; });
    }
    // Reached after the last line's tap, or without any tap when Conversations is empty.
    Done();
}

void TutorialEntityConversation::Update() {
    if (started_ && !isNext && tutorialsteps::ReleasedThisFrame()) {
        isNext = true;
    }
}
