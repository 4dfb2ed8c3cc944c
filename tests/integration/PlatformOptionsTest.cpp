/*
 * Plays the options popup as a player would and checks that a language choice reaches the open
 * HUD, the dropdown itself and the save. Titles shown on screen are compared with titles freshly
 * built from the text tables, so the two only agree once the screen has redrawn. The restart case
 * runs two harnesses one after the other on the same data folder. A last test checks the support
 * mail link as plain text, without starting a game.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/LocalizeExtention.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/platform/screens/PopupOption.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/LocalizeString.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudChapterMission.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The value stored in the player's data for Korean; it matches the dropdown entry whose object
// name starts with "Item 1:".
constexpr int kKorean = 1;

// The chapter strip's title on the HUD, as it shows now.
std::string ChapterTitle(gametest::GameHarness& game) {
    // The HUD is dereferenced unchecked, so this may only be called after PlayWorld has succeeded.
    return game.Root().UISystem().GetUI<HUDTotal>()->hud_ChapterMission->text_Chapter->text();
}

// The same title as the texts give it in the player's language now.
std::string ExpectedChapterTitle(gametest::GameHarness& game) {
    // Worked out anew on each call, so the result changes with the language and the chapter; a
    // copy kept from before a switch holds the old language's text.
    return ProjectUtility::GetLocalFormat("str_chapter", game.Root().MissionSystem().GetChapter());
}

// Booted, the loading cover gone and the HUD up, as a player first sees the game.
bool PlayWorld(gametest::GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf() && game.Root().UISystem().GetUI<HUDTotal>() != nullptr;
    });
}

// Searches the descendants depth first and returns the first whose name starts with the prefix, or
// null; the starting object itself is not tested. The colon in a prefix such as "Item 1:" matters,
// because without it "Item 10:" would match as well.
eng::GameObject* ChildNamedFrom(eng::Transform* at, const std::string& prefix) {
    for (int i = 0; i < at->ChildCount(); ++i) {
        eng::Transform* child = at->GetChild(i);
        if (child->gameObject()->Name().rfind(prefix, 0) == 0) {
            return child->gameObject();
        }
        if (eng::GameObject* found = ChildNamedFrom(child, prefix)) {
            return found;
        }
    }
    return nullptr;
}

TEST(PlatformOptionsTest, KoreanChosenInTheOptionsRedrawsTheOpenHudAndStaysAfterARestart) {
    // Declared outside both runs, so the folder and the save in it outlast the first game and the
    // second one can load them.
    eng::TempDir folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    {
        // The inner scope ends the first game before the second starts, so the two never share the
        // folder at the same time.
        gametest::GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        const std::string english = ChapterTitle(game);
        EXPECT_EQ(english, ExpectedChapterTitle(game));
        ASSERT_TRUE(game.Tap(game.Root().UISystem().GetUI<HUDTotal>()->btn_Option->gameObject()));
        ASSERT_TRUE(game.StepUntil([&game] { return game.Root().UISystem().isOpenUI<PopupOption>(); }));
        game.StepSeconds(1);
        PopupOption* popup = game.Root().UISystem().GetUI<PopupOption>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(game.Tap(popup->langDropdown->gameObject()));
        game.Step(2);
        ASSERT_TRUE(popup->langDropdown->IsExpanded());
        eng::GameObject* korean = ChildNamedFrom(popup->langDropdown->listObject()->transform(), "Item 1:");
        ASSERT_NE(korean, nullptr);
        ASSERT_TRUE(game.Tap(korean));
        game.Step(2);

        EXPECT_EQ(game.Data().Language, kKorean);
        // The HUD that stayed open redraws.
        EXPECT_EQ(ChapterTitle(game), ExpectedChapterTitle(game));
        // The check above would also hold if nothing had changed, as both sides would still be
        // English; this one proves the switch.
        EXPECT_NE(ChapterTitle(game), english);
        EXPECT_TRUE(game.Data().IsSavePending());
        // The choice is saved after a delay, so the test plays one second past it and then waits
        // for the write to finish. Leaving the scope earlier would not show that the deferred save
        // works.
        game.StepSeconds(UserDataSystem::kDeferredSaveSeconds + 1);
        EXPECT_TRUE(game.Data().WaitForSave());
    }
    gametest::GameHarness again(options);
    ASSERT_TRUE(PlayWorld(again));
    EXPECT_EQ(again.Data().Language, kKorean);
    EXPECT_EQ(ChapterTitle(again), ExpectedChapterTitle(again));
    // Builds the title a second way, straight from the text table, so that the helper is not only
    // compared with itself.
    EXPECT_EQ(ExpectedChapterTitle(again),
              LocalizeExtention::GetFormat(Tables::Instance()->GetTable<LocalizeData>(), "str_chapter",
                                           {eng::FormatArg(again.Root().MissionSystem().GetChapter())}));
    EXPECT_EQ(LocalizeExtention::CurrentLanguage(), kKorean);
}

TEST(PlatformOptionsTest, TheLanguageListNamesEveryLanguageInTheLanguageJustChosen) {
    gametest::GameHarness game;
    ASSERT_TRUE(PlayWorld(game));
    ASSERT_TRUE(game.Tap(game.Root().UISystem().GetUI<HUDTotal>()->btn_Option->gameObject()));
    ASSERT_TRUE(game.StepUntil([&game] { return game.Root().UISystem().isOpenUI<PopupOption>(); }));
    game.StepSeconds(1);
    PopupOption* popup = game.Root().UISystem().GetUI<PopupOption>();
    ASSERT_NE(popup, nullptr);
    eng::Dropdown& list = *popup->langDropdown;
    // One choice from the list and what the dropdown must read afterwards: its caption, then the
    // texts of entries 1 and 3. After "Item 3:" the caption is 日本語 and entry 1, Korean, reads 韓国語.
    struct Pick {
        const char* item;
        std::string caption;
        std::string korean;
        std::string japanese;
    };
    // Korean first, then Japanese from the Korean screen: each list reads in its own language.
    const Pick picks[] = {
        {"Item 1:", "한국어", "한국어", "일본어"},
        {"Item 3:", "日本語", "韓国語", "日本語"},
    };
    for (const Pick& pick : picks) {
        ASSERT_TRUE(game.Tap(list.gameObject())) << pick.item;
        game.Step(2);
        ASSERT_TRUE(list.IsExpanded()) << pick.item;
        eng::GameObject* item = ChildNamedFrom(list.listObject()->transform(), pick.item);
        ASSERT_NE(item, nullptr) << pick.item;
        ASSERT_TRUE(game.Tap(item)) << pick.item;
        game.Step(2);
        EXPECT_EQ(list.captionText->text(), pick.caption);
        // The size is asserted before entries 1 and 3 are indexed, so a short list fails here
        // instead of being read past its end.
        ASSERT_EQ(list.options.size(), 6u);
        EXPECT_EQ(list.options[1].text, pick.korean);
        EXPECT_EQ(list.options[3].text, pick.japanese);
    }
}

TEST(PopupOptionTest, TheSupportMailWritesSpacesAsPercentTwenty) {
    // Covers the characters that would break a mail link: the space becomes %20, the plus %2B, the
    // ampersand %26 and the line break %0A. In a mailto link a plus stands for itself, so a space
    // written as one would show up in the message.
    EXPECT_EQ(PopupOption::EscapeURL("a b+c&d\n"), "a%20b%2Bc%26d%0A");
    const std::string link = PopupOption::MailLink("support@vostrand.games", "u 1");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(link.rfind("mailto:support@vostrand.games?subject=Question&body=Please%20Insert%20Message%0A", 0), 0u)
        << link;
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    // The user id is escaped too: " : " becomes %20%3A%20 and "u 1" becomes u%201.
    EXPECT_NE(link.find("User%20ID%20%3A%20u%201"), std::string::npos);
}

} // namespace
