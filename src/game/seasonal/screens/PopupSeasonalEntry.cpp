#include "game/seasonal/screens/PopupSeasonalEntry.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/world/screens/HUDTotal.h"

#include <cmath>

namespace {

using EntryState = SeasonalSystem::E_ENTRY_STATE;

} // namespace

void PopupSeasonalEntry::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("text_Title_Shadow", text_Title_Shadow);
    f.Field("obj_Time", obj_Time);
    f.Field("text_RemainTime", text_RemainTime);
    f.Field("obj_Reward", obj_Reward);
    f.Field("obj_Wait", obj_Wait);
    f.Field("text_WaitTime", text_WaitTime);
    f.Field("btn_Entry", btn_Entry);
}

void PopupSeasonalEntry::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* entry = btn_Entry.Get()) {
        entry->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Entry(); }));
    }
}

void PopupSeasonalEntry::OnShowBefore() {
    UIBase::OnShowBefore();
    isEnter = false;
    Redraw();
    const Seasonal_ThemeData* theme = GetEntryThemeInfo();
    if (theme != nullptr && !theme->_entry_sfx.empty()) {
        if (SoundPlayer* sound = SoundPlayer::Instance()) {
            sound->PlaySound(theme->_entry_sfx);
        }
    }
}

const Seasonal_ThemeData* PopupSeasonalEntry::GetEntryThemeInfo() const {
    GameRoot& root = Root();
    SeasonalSystem& seasons = root.SeasonalSystem();
    if (seasons.IsCurSeasonActive()) {
        return seasons.GetCurThemeInfo();
    }
    const Seasonal_DateData* season = seasons.GetActiveSeasonInfo();
    if (season == nullptr) {
        season = seasons.GetNextSeasonInfo();
    }
    return season != nullptr ? seasons.GetThemeInfo(season->_theme_index) : nullptr;
}

void PopupSeasonalEntry::Redraw() {
    GameRoot& root = Root();
    isWait = root.SeasonalSystem().GetEntryState() == EntryState::WAIT;
    if (eng::GameObject* reward = obj_Reward.Get()) {
        reward->SetActive(!isWait);
    }
    if (eng::GameObject* wait = obj_Wait.Get()) {
        wait->SetActive(isWait);
    }
    if (eng::Button* entry = btn_Entry.Get()) {
        entry->gameObject()->SetActive(!isWait);
    }
    const Seasonal_ThemeData* theme = GetEntryThemeInfo();
    if (text_Title.Get() != nullptr && theme != nullptr) {
        const std::string title = ProjectUtility::GetLocal(theme->_name);
        text_Title->SetText(title);
        if (eng::Text* shadow = text_Title_Shadow.Get()) {
            shadow->SetText(title);
        }
    }
    RedrawRemainTime();
    RedrawWaitTime();
}

void PopupSeasonalEntry::RedrawRemainTime() {
    GameRoot& root = Root();
    if (text_RemainTime.Get() == nullptr) {
        return;
    }
    const double seconds = root.SeasonalSystem().GetActiveRemainTime().TotalSeconds();
    if (eng::GameObject* time = obj_Time.Get()) {
        time->SetActive(seconds > 0);
    }
    text_RemainTime->SetText(ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(std::max(seconds, 0.0))));
}

void PopupSeasonalEntry::RedrawWaitTime() {
    GameRoot& root = Root();
    if (!isWait || text_WaitTime.Get() == nullptr) {
        return;
    }
    const double seconds = root.SeasonalSystem().GetNextStartRemainTime().TotalSeconds();
    text_WaitTime->SetText(ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(std::max(seconds, 0.0))));
}

void PopupSeasonalEntry::OnClick_Entry() {
    GameRoot& root = Root();
    switch (root.SeasonalSystem().GetEntryState()) {
    case EntryState::ENTER:
        root.SeasonalSystem().StartNewSeason();
        [[fallthrough]];
    case EntryState::CONTINUE:
        isEnter = true;
        Hide();
        root.ChangeGameType(GameType::Seasonal, false, {}, false);
        return;
    case EntryState::REWARD:
    case EntryState::WAIT:
        Hide();
        return;
    }
}

void PopupSeasonalEntry::Hide() {
    UIBase::Hide();
    GameRoot& root = Root();
    if (!isEnter) {
        if (HUDTotal* hud = root.UISystem().GetUI<HUDTotal>()) {
            hud->CheckSniperOpenTutorial(false);
        }
    }
}

void PopupSeasonalEntry::Update() {
    timer += eng::Time::DeltaTime();
    if (timer < 1.f) {
        return;
    }
    timer = 0.f;
    GameRoot& root = Root();
    if (isWait && root.SeasonalSystem().GetEntryState() != EntryState::WAIT) {
        Redraw();
    } else {
        RedrawRemainTime();
        RedrawWaitTime();
    }
}
