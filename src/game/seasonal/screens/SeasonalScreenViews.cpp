/*
 * Holds the small helpers that the seasonal screens share: access to the season's rules and stage,
 * text and card progress, atlas sprites, sounds and layout. They keep no state of their own and
 * fetch the system they need on each call. Many accept a missing object and then do nothing or
 * return null, which lets callers pass a lookup straight in.
 */
#include "game/seasonal/screens/SeasonalScreenViews.h"

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/Config.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalUpgradeDirection.h"
#include "game/world/rules/InGameSystem.h"

#include <algorithm>

namespace SeasonalScreenViews {

SeasonalSystem* Seasons() {
    return &Root().SeasonalSystem();
}

// Null whenever the seasonal mode is not there to be found, so callers must check it before use.
InGameSeasonalStage* Stage() {
    GameRoot& root = Root();
    InGameSeasonal* mode = root.InGameSystem().GetInGame<InGameSeasonal>();
    return mode != nullptr ? mode->Stage() : nullptr;
}

void PlayManagerDirection(int managerIdx) {
    InGameSeasonalStage* stage = Stage();
    if (SeasonalUpgradeDirection* direction = stage != nullptr ? stage->UpgradeDirection() : nullptr) {
        direction->PlayManager(managerIdx);
    }
}

void PlayFacilityDirection(int facilityIdx) {
    InGameSeasonalStage* stage = Stage();
    if (SeasonalUpgradeDirection* direction = stage != nullptr ? stage->UpgradeDirection() : nullptr) {
        direction->PlayFacility(facilityIdx);
    }
}

void RestartFx(eng::GameObject* fx) {
    if (fx != nullptr) {
        // Switching off first matters: an effect that is already active would not be enabled anew
        // by SetActive(true) alone.
        fx->SetActive(false);
        fx->SetActive(true);
    }
}

std::string LevelText(int level) {
    return ProjectUtility::GetLocalFormat("str_seasonal_level", level);
}

std::string MultiplierText(const eng::BigInteger& value) {
    return "x" + VsUtility::CalculateMoneyToStringKMBT(value, true);
}

// Returns the number unchanged when there is enough, else wrapped in a rich text colour tag, so
// the text that shows it must read such tags.
std::string LackText(const std::string& number, bool isShort) {
    if (!isShort) {
        return number;
    }
    std::string hex = "FF5A5A";
    if (const Config* config = Config::Instance()) {
        hex = config->GetTextColor("TextColor_Btn_Lack").ToHtmlRGB();
    }
    // The tag below adds its own hash sign, so one that came with the colour is removed to avoid a
    // double.
    if (!hex.empty() && hex.front() == '#') {
        hex.erase(0, 1);
    }
    return "<color=#" + hex + ">" + number + "</color>";
}

void SetCardProgress(eng::Slider* slider, eng::Text* text, int managerIdx) {
    SeasonalSystem* seasons = Seasons();
    if (seasons == nullptr) {
        return;
    }
    // At the top level there is no next card goal, so the bar is full and the text says so instead
    // of giving a count.
    if (seasons->IsManagerMaxLevel(managerIdx)) {
        if (slider != nullptr) {
            slider->SetValue(1.f);
        }
        if (text != nullptr) {
            text->SetText(ProjectUtility::GetLocal("str_level_max"));
        }
        return;
    }
    const int owned = seasons->GetManagerCardCount(managerIdx);
    const int need = seasons->GetManagerNeedCard(managerIdx);
    if (text != nullptr) {
        text->SetText(std::to_string(owned) + "/" + std::to_string(need));
    }
    if (slider != nullptr) {
        // Owning 3 of 4 cards gives 0.75 and 7 of 4 is held at 1, though the text still reads 7/4.
        // A need of zero or less counts as full and avoids the division.
        slider->SetValue(need <= 0 ? 1.f : std::clamp(static_cast<float>(owned) / static_cast<float>(need), 0.f, 1.f));
    }
}

namespace {
// All four sprite lookups below pass through here, so each gives null while there is no atlas
// manager.
eng::Sprite* AtlasSprite(Atlas atlas, std::string_view name) {
    return AtlasManager::HasInstance() ? AtlasManager::Instance()->GetSprite(atlas, name) : nullptr;
}
} // namespace

eng::Sprite* UISprite(std::string_view name) {
    return AtlasSprite(Atlas::Atlas_UI_Seasonal, name);
}
eng::Sprite* CommonSprite(std::string_view name) {
    return AtlasSprite(Atlas::Atlas_UI_Common, name);
}
eng::Sprite* DynamicSprite(std::string_view name) {
    return AtlasSprite(Atlas::Atlas_UI_Dynamic, name);
}
eng::Sprite* ManagerAtlasSprite(std::string_view name) {
    return AtlasSprite(Atlas::Atlas_UI_Manager, name);
}

void PlaySound(std::string_view key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

void ScrollToTop(eng::ScrollRect* scroll) {
    if (scroll == nullptr) {
        return;
    }
    if (eng::RectTransform* content = scroll->content.Get()) {
        // The layout is rebuilt now, because rows just shown or hidden change the content's height
        // and the position below is a fraction of it. 1 is the top and 0 the bottom.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
    scroll->SetVerticalNormalizedPosition(1.f);
}

void Rebuild(eng::Component* anyInside) {
    if (anyInside == nullptr) {
        return;
    }
    // Rebuilds the rect of the object that holds the component, not of a parent; a transform that
    // is not a RectTransform is left alone.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(anyInside->transform())) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

} // namespace SeasonalScreenViews
