/*
 * Shows the name and icon of newly opened content, then on closing hands the icon to the effect
 * system, which moves it to the matching HUD button. SetInfo must run before the popup is shown,
 * because OnShowBefore and the flight both read the content it stores. Hide starts the flight
 * before the base class begins hiding, and the HUD button is revealed when the flight's callback
 * runs. If the HUD is inactive, the button is revealed at once without a flight.
 */
#include "game/world/screens/PopupContentsUnlock.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/EffectSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/screens/HUDTotal.h"

namespace {

using Opened = ConfigEnums::E_CONTENTS_OPEN;

// The flight locks the screen for the seasonal or sniper icon until the matching one of these
// tutorials has been cleared.
constexpr int kTutorialSeasonalOpen = 8;
constexpr int kTutorialSniperOpen = 11;

// Prefers the active season and falls back to the next one, so there is a name to show between
// seasons. The result is empty when neither exists or the season's theme is not found.
std::string SeasonName() {
    GameRoot& root = Root();
    const SeasonalSystem& seasons = root.SeasonalSystem();
    const Seasonal_DateData* season = seasons.GetActiveSeasonInfo();
    if (season == nullptr) {
        season = seasons.GetNextSeasonInfo();
    }
    const Seasonal_ThemeData* theme = season != nullptr ? seasons.GetThemeInfo(season->_theme_index) : nullptr;
    return theme != nullptr ? ProjectUtility::GetLocal(theme->_name) : std::string();
}

// Returns null when there is no atlas manager, for example if it is already gone, so the icon is
// then set to no sprite.
eng::Sprite* DynamicSprite(const char* name) {
    return AtlasManager::HasInstance() ? AtlasManager::Instance()->GetSprite(Atlas::Atlas_UI_Dynamic, name) : nullptr;
}

} // namespace

void PopupContentsUnlock::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Name", text_Name);
    f.Field("img_Icon", img_Icon);
}

bool PopupContentsUnlock::IsAnnounced() const {
    return _contentsOpen == Opened::SEASONAL || _contentsOpen == Opened::SNIPER;
}

void PopupContentsUnlock::SetInfo(Opened content) {
    _contentsOpen = content;
    // Lets a reused popup fly its icon again. The icon is reactivated below for the same reason,
    // since the previous flight switched it off.
    isMoveStart = false;
    eng::Image* icon = img_Icon.Get();
    if (icon != nullptr) {
        icon->gameObject()->SetActive(true);
    }
    eng::Text* name = text_Name.Get();
    if (content == Opened::SEASONAL) {
        if (name != nullptr) {
            name->SetText(SeasonName());
        }
        if (icon != nullptr) {
            icon->SetSprite(DynamicSprite("Dynamic_Icon_SeasonalUnlock"));
        }
    } else if (content == Opened::SNIPER) {
        if (name != nullptr) {
            name->SetText(ProjectUtility::GetLocal("str_sniper"));
        }
        if (icon != nullptr) {
            icon->SetSprite(DynamicSprite("Dynamic_Icon_SniperUnlock"));
        }
    }
}

void PopupContentsUnlock::OnShowBefore() {
    UIBase::OnShowBefore();
    GameRoot& root = Root();
    HUDTotal* hud = root.UISystem().GetUI<HUDTotal>();
    // Tells the HUD which button is coming before the popup appears, so that the flight later has
    // a prepared target.
    if (hud != nullptr && IsAnnounced()) {
        hud->ReadyContentsButton(_contentsOpen);
    }
}

void PopupContentsUnlock::Hide() {
    // Only the first Hide of an open popup starts the flight; calls made while it is hiding go
    // straight to the base. The flight comes first because it reads the icon's position and size
    // while the popup is still up.
    if (IsOpen() && !IsHiding()) {
        StartIconFlight();
    }
    UIBase::Hide();
}

void PopupContentsUnlock::StartIconFlight() {
    if (isMoveStart || !IsAnnounced()) {
        return;
    }
    GameRoot& root = Root();
    HUDTotal* hud = root.UISystem().GetUI<HUDTotal>();
    if (hud == nullptr) {
        return;
    }
    // Set only once a HUD is found, so an attempt without one does not use up the flight.
    isMoveStart = true;
    const Opened content = _contentsOpen;
    if (!hud->gameObject()->activeInHierarchy()) {
        hud->ShowContentsButton(content);
        return;
    }
    eng::Image* icon = img_Icon.Get();
    eng::Sprite* sprite = icon != nullptr ? icon->sprite() : nullptr;
    const eng::Vector3 start = icon != nullptr ? icon->transform()->Position() : transform()->Position();
    const eng::Vector3 end = hud->GetContentsButtonPos(content);
    float scale = 1.f;
    // Makes the flying sprite start at the size drawn in the popup: an icon 120 wide showing a
    // sprite 240 wide gives 0.5. The width test avoids dividing by zero, and without a usable
    // sprite the scale stays 1.
    if (icon != nullptr && sprite != nullptr && sprite->rect().width > 0.f) {
        if (auto* rect = dynamic_cast<eng::RectTransform*>(icon->transform())) {
            scale = rect->rect().width / sprite->rect().width;
        }
    }
    // Hidden as the flight begins, so the icon is not seen twice. Its position, sprite and size
    // have been read by now.
    if (icon != nullptr) {
        icon->gameObject()->SetActive(false);
    }
    TutorialSystem& tutorials = root.TutorialSystem();
    const bool lock = (content == Opened::SEASONAL && !tutorials.IsClearTuto(kTutorialSeasonalOpen)) ||
                      (content == Opened::SNIPER && !tutorials.IsClearTuto(kTutorialSniperOpen));
    ContentsOpenSystem& contents = root.ContentsOpenSystem();
    if (lock) {
        // Held by the system, not this popup: it is released after it hides, before the icon lands.
        contents.LockScreenForFlight(hud->gameObject());
    }
    // The HUD is held through a Ref and looked up again on landing, as it may be gone by then. The
    // lock is released first and does not depend on the HUD, so a lost HUD cannot leave the screen
    // locked.
    const eng::Ref<HUDTotal> target(hud);
    root.EffectSystem().StartMoveContentOpenIcon(sprite, start, end, scale, [target, content, lock] {
        GameRoot& r = Root();
        if (lock) {
            r.ContentsOpenSystem().ReleaseFlightLock();
        }
        if (HUDTotal* shown = target.Get()) {
            shown->ShowContentsButton(content);
        }
    });
}
