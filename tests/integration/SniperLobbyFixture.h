/*
 * Boots a whole game from a save written to a temporary folder and walks it by taps, through the
 * world HUD and the entry popup, into the sniper lobby. Start does the boot and hands over to
 * EnterLobby; after that a test taps, steps some frames so the screens can react, and reads
 * widgets or rules back. Lobby, WeaponTab and UpgradeTab look the open screen up again on each
 * call, so a null from them means the lobby is not open. Box and BoxOf turn UI rects into plain
 * rectangles for layout checks.
 */
#pragma once

// A player in the sniper lobby at chapter 2 of the idle world, and what the lobby's tests read off it.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/SniperData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/WorldSampleSave.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/sniper/rules/SniperPassSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/HudSniper.h"
#include "game/sniper/screens/ItemSniperPass.h"
#include "game/sniper/screens/Item_SniperRewardBox.h"
#include "game/sniper/screens/Item_SniperStage.h"
#include "game/sniper/screens/Item_SniperUpgrade.h"
#include "game/sniper/screens/Item_Weapon_Epic.h"
#include "game/sniper/screens/Item_Weapon_Rare.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/PageSniperPass.h"
#include "game/sniper/screens/PageSniperReward.h"
#include "game/sniper/screens/PageSniperRewardGet.h"
#include "game/sniper/screens/PopupPassPurchase.h"
#include "game/sniper/screens/PopupSniperEnter.h"
#include "game/sniper/screens/PopupSniperResult.h"
#include "game/sniper/screens/SniperContents_PointUpgrade.h"
#include "game/sniper/screens/SniperContents_Weapon.h"
#include "game/sniper/screens/SniperWeaponImage.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/sniper/stage/InGameSniperStage.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/ui_common/RecycleScrollRect.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/FakeStore.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using gametest::GameHarness;
using CID = ConfigEnums::CurrencyID;
using Grade = SniperContents_Weapon::E_WEAPON_GRADE;

// Null both for a screen that does not exist and for one that exists but is closed, so the same
// call serves as a wait condition and as a check that a screen has gone.
template <class T>
T* Open(GameHarness& game) {
    T* screen = game.Root().UISystem().GetUI<T>();
    return screen != nullptr && screen->IsOpen() ? screen : nullptr;
}

// A missing reference reads as an empty string, so a comparison fails with a message instead of
// crashing the run.
inline std::string TextOf(const eng::Ref<eng::Text>& text) {
    return text.Get() != nullptr ? text->text() : std::string();
}

// Looks at the whole parent chain: an active object under a hidden panel is not shown. A missing
// reference also counts as not shown.
template <class T>
bool Shown(const eng::Ref<T>& ref) {
    if (ref.Get() == nullptr) {
        return false;
    }
    if constexpr (std::is_same_v<T, eng::GameObject>) {
        return ref->activeInHierarchy();
    } else {
        return ref->gameObject()->activeInHierarchy();
    }
}

// A player at chapter 2 of the idle world, where the sniper mode opens, in the sniper lobby.
class SniperLobbyTabsTest : public ::testing::Test {
protected:
    void SetUp() override { Start(nullptr); }
    // language: the player's (en, ko, es, ja, ru, vi); the save's own when empty.
    void Start(eng::Renderer* renderer, std::string language = {}) {
        gametest::HarnessOptions options;
        // The save has to be on disk before the harness is built on the same folder. It is stamped
        // with the harness's own start time, so save and game clock agree.
        ASSERT_TRUE(gametest::WriteWorldSave(
            folder.Path(), options.startUtc, [language](UserDataSystem& data, eng::DateTime now) {
                // The sample fills the data first; the chapter and language below then override
                // it.
                WorldSampleSave::Fill(data, now);
                data.CurMode->StageData.Missiondata.Chapter.SetValue(2);
                if (!language.empty()) {
                    data.Language = static_cast<int>(ConfigEnums::LanguageFromName(language));
                }
            }));
        options.dataFolder = folder.Path();
        // The language goes into both the save and the harness locale, so the two cannot disagree.
        if (!language.empty()) {
            options.locale = language;
        }
        game = std::make_unique<GameHarness>(options);
        // Set before Boot, so the loading screens already use this renderer.
        if (renderer != nullptr) {
            game->Engine().Service<eng::RenderService>().SetRenderer(renderer);
        }
        ASSERT_TRUE(game->Boot());
        // An inactive loading screen alone is not enough: the HUD must exist too, because
        // EnterLobby starts from its button.
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return loading != nullptr && !loading->gameObject()->activeSelf() &&
                   game->Root().UISystem().GetUI<HUDTotal>() != nullptr;
        }));
        // Popups opened during the boot could cover the HUD's sniper button; the frames after give
        // them time to close.
        game->Root().UISystem().ClosePopupAll();
        game->Step(30);
        EnterLobby();
    }
    InGameSniper* Mode() { return game->Root().InGameSystem().GetInGame<InGameSniper>(); }
    SniperSystem& Sniper() { return game->Root().SniperSystem(); }
    StageData& Stage() { return game->Data().CurMode->StageData; }
    PageSniperMain* Lobby() { return Open<PageSniperMain>(*game); }

    void EnterLobby() {
        HUDTotal* hud = game->Root().UISystem().GetUI<HUDTotal>();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(game->Tap(hud->btn_Sniper->gameObject()));
        ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSniperEnter>(*game) != nullptr; }));
        game->Step(30);
        ASSERT_TRUE(game->Tap(Open<PopupSniperEnter>(*game)->btn_Enter->gameObject()));
        // The mode, the lobby page and the stage are waited for separately, and the loading screen
        // must be down, or the first tap of a test could land on it.
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return Mode() != nullptr && Lobby() != nullptr && Mode()->Stage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        game->Step(30);
    }

    // The enum value is the index into list_Toggles, so the two must keep the same order.
    void TapTab(PageSniperMain::E_SNIPER_LOBBY page) {
        PageSniperMain* lobby = Lobby();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(game->Tap(lobby->list_Toggles[static_cast<size_t>(page)]->gameObject()));
        game->Step(5);
    }
    // Does not ask whether the tab is the one in front; it is returned while another tab covers it
    // too.
    SniperContents_Weapon* WeaponTab() {
        PageSniperMain* lobby = Lobby();
        return lobby != nullptr ? lobby->contents_Weapon->GetComponent<SniperContents_Weapon>() : nullptr;
    }
    SniperContents_PointUpgrade* UpgradeTab() {
        PageSniperMain* lobby = Lobby();
        return lobby != nullptr ? lobby->contents_PointUpgrade->GetComponent<SniperContents_PointUpgrade>() : nullptr;
    }
    // Needs the lobby open. Inactive cards are passed over, since they may still carry an index;
    // activeSelf ignores the parents, so a card is found even while its grade's list is hidden.
    Item_Weapon_Rare* RareCard(int idx) {
        for (const auto& card : WeaponTab()->list_RareItems) {
            if (card.Get() != nullptr && card->gameObject()->activeSelf() && card->Idx() == idx) {
                return card.Get();
            }
        }
        return nullptr;
    }
    Item_Weapon_Epic* EpicCard(int idx) {
        for (const auto& card : WeaponTab()->list_EpicItems) {
            if (card.Get() != nullptr && card->gameObject()->activeSelf() && card->Idx() == idx) {
                return card.Get();
            }
        }
        return nullptr;
    }
    // The text is compared as well, so a toast about something else does not count.
    bool ToastShown() {
        auto* toast = Open<PopupToastmessage>(*game);
        return toast != nullptr && TextOf(toast->desc) == ProjectUtility::GetLocal("str_gun_new");
    }

    // Declared before game, hence destroyed after it: the folder outlives the game that uses it.
    eng::TempDir folder;
    std::unique_ptr<GameHarness> game;
};

// Corners in world space: bottom-left and top-right.
struct Box {
    float x0, y0, x1, y1;
    // Strict comparisons: boxes that only share an edge, such as 0..10 and 10..20, do not cross.
    bool Crosses(const Box& o) const { return o.x0 < x1 && x0 < o.x1 && o.y0 < y1 && y0 < o.y1; }
    bool Holds(const Box& o) const {
        // Half a unit of tolerance absorbs rounding in the layout, so 960.3 still fits in 960.
        constexpr float kSlack = 0.5f;
        return o.x0 >= x0 - kSlack && o.y0 >= y0 - kSlack && o.x1 <= x1 + kSlack && o.y1 <= y1 + kSlack;
    }
};

// Corners run from bottom-left clockwise, so 0 and 2 are opposite. The transform must be a
// RectTransform, as the cast does not check it.
inline Box BoxOf(const eng::Transform* t) {
    eng::Vector3 c[4];
    static_cast<const eng::RectTransform*>(t)->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

} // namespace
