/*
 * Boots a real game, opens the cross-promotion page from its HUD button and checks the page's
 * lists, links, pictures and gem rewards. The fixture replaces the URL launcher, so a tap on an
 * item records an address where a browser would open. A test then plays the player's return,
 * either by pausing the root directly or through the harness's window events, and compares the
 * gems with the count taken earlier. The harness's set of installed apps is what a test changes to
 * make a return count as an install.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/OpenUrl.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/platform/screens/CrossPromotionComponent.h"
#include "game/platform/screens/PageCrossPromotion.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The desktop opener replaced by one that keeps the addresses.
class RecordingOpener {
public:
    // The launcher captures this object's address, so the opener must stay in place for as long as
    // it is installed.
    RecordingOpener() {
        eng::SetUrlLauncher([this](const std::vector<std::string>& argv) {
            // The address is the last argument of the launch command, so a program name ahead of
            // it is not recorded.
            opened.push_back(argv.back());
            return true;
        });
    }
    // Puts an empty launcher in place, because the installed lambda would otherwise keep pointing
    // at a destroyed object when the next test opens a link.
    ~RecordingOpener() { eng::SetUrlLauncher({}); }
    std::vector<std::string> opened;
};

bool PlayWorld(gametest::GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    // All three conditions are needed before a tap can land: the stage exists, the loading screen
    // is hidden and the HUD is there to be tapped. The result is false if they are not met before
    // the harness stops waiting.
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf() && game.Root().UISystem().GetUI<HUDTotal>() != nullptr;
    });
}

class CrossPromotionTest : public ::testing::Test {
public:
    void SetUp() override {
        // A fatal failure anywhere in SetUp keeps the test body from running, so the tests can use
        // page without checking it again.
        ASSERT_TRUE(PlayWorld(game));
        ASSERT_TRUE(game.Tap(game.Root().UISystem().GetUI<HUDTotal>()->btn_CrossPromotion->gameObject()));
        ASSERT_TRUE(game.StepUntil([this] { return game.Root().UISystem().isOpenUI<PageCrossPromotion>(); }));
        game.StepSeconds(1);
        page = game.Root().UISystem().GetUI<PageCrossPromotion>();
        ASSERT_NE(page, nullptr);
    }
    // The item of a game in the page, by its name.
    CrossPromotionComponent* Item(const std::string& name) {
        // Matches the whole visible text, so the name must be spelled as the page shows it.
        // Returns null when no item fits, which is why callers assert on the result before
        // tapping.
        for (const eng::Ref<CrossPromotionComponent>& item : page->listItem) {
            if (item && item->textDesc && item->textDesc->text() == "Go to " + name) {
                return item.Get();
            }
        }
        return nullptr;
    }
    // An item belongs to a tab when it sits below that tab's list object. This looks at the
    // hierarchy and not at visibility, so the lists of unselected tabs can be read too. The result
    // keeps the order of listItem, which the expected vectors therefore fix as well.
    std::vector<std::string> Listed(PageCrossPromotion::CPTab tab) {
        std::vector<std::string> out;
        eng::GameObject* list = page->list_tap_object[tab].Get();
        for (const eng::Ref<CrossPromotionComponent>& item : page->listItem) {
            if (item && item->transform()->IsChildOf(list->transform())) {
                out.push_back(item->textDesc->text());
            }
        }
        return out;
    }
    void AwayAndBack() {
        game.Root().OnApplicationPause(true);
        // One frame runs while the game is paused, so leaving and returning do not fall into the
        // same frame.
        game.Step();
        game.Root().OnApplicationPause(false);
        game.StepSeconds(3); // the gems' flight
    }
    // How the desktop sees the player leave for the browser and come back.
    enum class Away { Focus, Minimise };
    // Focus sends one signal in each direction, Minimise sends two. No step is requested between
    // them, so a reward that answered both the resume and the focus would show up as a double
    // payment.
    void AwayAndBack(Away how) {
        if (how == Away::Minimise) {
            // A minimised window loses its focus as well: both arrive, on the way out and back.
            game.Pause();
            game.SetFocus(false);
            game.Resume();
            game.SetFocus(true);
        } else {
            game.SetFocus(false);
            game.SetFocus(true);
        }
        game.StepSeconds(3);
    }
    int Gems() { return game.Data().Cash.Value(); }

    // Declared before game, so it is installed before the harness exists and is destroyed after
    // it.
    RecordingOpener opener;
    gametest::GameHarness game;
    PageCrossPromotion* page = nullptr;
};

TEST_F(CrossPromotionTest, ThePageListsTheShownGamesOfEachTabWithoutItsOwn) {
    using Tab = PageCrossPromotion::CPTab;
    // The comparison is exact, so an extra entry such as the game's own, a missing one or a
    // changed order fails it.
    EXPECT_EQ(Listed(Tab::Tycoon),
              (std::vector<std::string>{"Go to Harbor Baron", "Go to Noodle Empire", "Go to Mine Mogul"}));
    EXPECT_EQ(Listed(Tab::Casual), (std::vector<std::string>{"Go to Bubble Parade", "Go to Pocket Chef"}));
    EXPECT_EQ(Listed(Tab::Quillon), (std::vector<std::string>{"Go to Quillon Tales", "Go to Quillon Run"}));
    // Tycoon is the tab the page opens on, which is why the later tests can tap a Tycoon item
    // straight away.
    EXPECT_TRUE(page->list_tap_object[Tab::Tycoon]->activeSelf());
    EXPECT_FALSE(page->list_tap_object[Tab::Casual]->activeSelf());
    // Only the chosen tab wears the selected look.
    const auto selectedLook = [this](Tab tab) {
        // The toggles are indexed by the tab's enum value, so list_toggle must keep the order of
        // CPTab, and each toggle needs a child called Check_Bg.
        return page->list_toggle[static_cast<size_t>(tab)]->transform()->Find("Check_Bg")->gameObject()->activeSelf();
    };
    EXPECT_TRUE(selectedLook(Tab::Tycoon));
    EXPECT_FALSE(selectedLook(Tab::Casual));
    // Only Casual is switched on here. Tycoon has to lose its look by itself within one step.
    page->list_toggle[static_cast<size_t>(Tab::Casual)]->SetIsOn(true);
    game.Step();
    EXPECT_FALSE(selectedLook(Tab::Tycoon));
    EXPECT_TRUE(selectedLook(Tab::Casual));
}

TEST_F(CrossPromotionTest, ARewardComesBackOnlyAfterTheInstallAndNeverTwice) {
    CrossPromotionComponent* harbor = Item("Harbor Baron");
    ASSERT_NE(harbor, nullptr);
    ASSERT_TRUE(game.Tap(harbor->gameObject()));
    ASSERT_EQ(opener.opened.size(), 1u);
    // The space in the game's name must arrive encoded as %20.
    EXPECT_EQ(opener.opened[0], "https://vostrand.onelink.me/Hb7k?af_xp=custom&pid=Cross_Promotion&"
                                "c=pellorin_xpromo&af_og_title=Harbor%20Baron");
    const int before = Gems();
    AwayAndBack(); // not installed
    EXPECT_EQ(Gems(), before);
    EXPECT_TRUE(harbor->objReward->activeSelf());
    AwayAndBack(); // nothing waits for a return any more
    EXPECT_EQ(Gems(), before);

    // From here on the game counts as installed, but gems still need a new tap, because the
    // earlier returns used up the first one.
    game.Apps().installed.insert("com.vostrand.harborbaron");
    ASSERT_TRUE(game.Tap(harbor->gameObject()));
    AwayAndBack();
    const int reward = Tables::Instance()->GetDefineValue("crosspromotion_gem_reward");
    EXPECT_EQ(Gems(), before + reward);
    EXPECT_FALSE(harbor->objReward->activeSelf());
    EXPECT_EQ(game.Data().GetRecordCountByName("harborbaron_xpromo"), 1);

    // The app is still installed and the link is tapped again, so only the memory of the earlier
    // payment can keep the gems at before + reward.
    ASSERT_TRUE(game.Tap(harbor->gameObject()));
    AwayAndBack();
    EXPECT_EQ(Gems(), before + reward);

    // A pre-registration pays on return without an install.
    page->list_toggle[static_cast<size_t>(PageCrossPromotion::CPTab::Quillon)]->SetIsOn(true);
    // The step lets the tab switch take effect, since the next item is in a list that was hidden
    // until now and must be visible to be tapped.
    game.Step();
    CrossPromotionComponent* tales = Item("Quillon Tales");
    ASSERT_NE(tales, nullptr);
    ASSERT_TRUE(game.Tap(tales->gameObject()));
    AwayAndBack();
    // Two payments in total, one for each game. If the repeated Harbor Baron tap had paid as well,
    // this would be before + 3 * reward.
    EXPECT_EQ(Gems(), before + 2 * reward);
}

TEST_F(CrossPromotionTest, TheWindowsFocusComingBackAfterTheLinkIsTheReturnAndPaysOnce) {
    CrossPromotionComponent* harbor = Item("Harbor Baron");
    ASSERT_NE(harbor, nullptr);
    const int before = Gems();
    const int reward = Tables::Instance()->GetDefineValue("crosspromotion_gem_reward");
    // Focus that goes and comes back before any link opened is no return.
    game.Apps().installed.insert("com.vostrand.harborbaron");
    // The app is already installed, so the missing tap is the only thing that can hold the reward
    // back.
    AwayAndBack(Away::Focus);
    EXPECT_EQ(Gems(), before);

    // Takes the install away again, so that the first return after a real tap is one without the
    // app.
    game.Apps().installed.clear();
    ASSERT_TRUE(game.Tap(harbor->gameObject()));
    AwayAndBack(Away::Focus); // back from the browser, not installed
    EXPECT_EQ(Gems(), before);
    EXPECT_TRUE(harbor->objReward->activeSelf());

    game.Apps().installed.insert("com.vostrand.harborbaron");
    ASSERT_TRUE(game.Tap(harbor->gameObject()));
    AwayAndBack(Away::Focus);
    EXPECT_EQ(Gems(), before + reward);
    EXPECT_FALSE(harbor->objReward->activeSelf());

    // Minimised and restored: the resume and the focus both say "back", and the reward comes once.
    page->list_toggle[static_cast<size_t>(PageCrossPromotion::CPTab::Quillon)]->SetIsOn(true);
    game.Step();
    CrossPromotionComponent* tales = Item("Quillon Tales");
    ASSERT_NE(tales, nullptr);
    ASSERT_TRUE(game.Tap(tales->gameObject()));
    AwayAndBack(Away::Minimise);
    // Harbor Baron paid once and Quillon Tales once. A second payment for the double signal would
    // give before + 3 * reward and a record count of 2.
    EXPECT_EQ(Gems(), before + 2 * reward);
    EXPECT_EQ(game.Data().GetRecordCountByName("quillontales_xpromo"), 1);
}

TEST_F(CrossPromotionTest, EveryListedGameShowsItsOwnIconAndBanner) {
    ASSERT_NE(page->spriteAtlas.Get(), nullptr);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(page->listItem.empty());
    // The item the lists are made from never shows on its own: the open page shows only the games.
    EXPECT_FALSE(page->instItme->activeInHierarchy());
    for (const eng::Ref<CrossPromotionComponent>& item : page->listItem) {
        ASSERT_TRUE(item);
        // Adds the item's text to any failure inside the loop, so the message tells which game it
        // concerns.
        SCOPED_TRACE(item->textDesc->text());
        ASSERT_NE(item->imgIcon->sprite(), nullptr);
        ASSERT_NE(item->imgBG->sprite(), nullptr);
        // A search that may only match at position 0 returns 0 when the name starts with the
        // prefix and npos otherwise.
        EXPECT_EQ(item->imgIcon->sprite()->Name().rfind("CP_Icon_", 0), 0u);
        EXPECT_EQ(item->imgBG->sprite()->Name().rfind("CP_Banner_", 0), 0u);
    }
}

} // namespace
