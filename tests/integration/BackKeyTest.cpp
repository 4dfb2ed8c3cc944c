/*
 * Boots the game in a harness and checks what the back key does to screens, in two ways. A table
 * holds the expected answer for each screen template; one test compares it with the asset folders
 * on disk, then builds each listed template and asks UISystem's own rule about it, without
 * pressing a key. The other test opens two pages and the HUD's task panel and sends real back
 * presses. Both rely on the fixture having emptied the popup and page layers first, because the
 * back key acts on whatever is in front.
 */
#include "engine/assets/AssetService.h"
#include "engine/core/GameObject.h"
#include "game/framework/UIBase.h"
#include "game/framework/UISystem.h"
#include "game/platform/screens/PageCrossPromotion.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// What the back key does to each screen template when it is in front: true, it closes.
struct BackKeyCase {
    // Serves both as the key given to Instantiate and as the file's path under the asset root
    // without its extension, so it must match the folder and file name exactly, with forward
    // slashes.
    const char* address;
    // The expected answer for a freshly made instance that was never opened through UISystem.
    bool closes;
};

// A page closes only when it has a close button of its own; a popup unless it keeps itself open.
constexpr BackKeyCase kScreens[] = {
    {"UI/Page/LoadingBasic", false},
    {"UI/Page/PageAdsPackage", true},
    {"UI/Page/PageCrossPromotion", true},
    {"UI/Page/PageGacha", false},
    {"UI/Page/PageGachaInfo", false},
    {"UI/Page/PageGacha_Seasonal", false},
    {"UI/Page/PageManager", true},
    {"UI/Page/PageMergeTap", true},
    {"UI/Page/PagePiggyBankInfo", true},
    {"UI/Page/PageSeasonalPackage", true},
    {"UI/Page/PageSeasonalPackageBest", true},
    {"UI/Page/PageSeasonalPackageDouble", true},
    {"UI/Page/PageSeasonalTap", false},
    {"UI/Page/PageShop", true},
    {"UI/Page/PageSniperMain", false},
    {"UI/Page/PageSniperPass", true},
    {"UI/Page/PageSniperReward", false},
    {"UI/Page/PageSniperRewardGet", true},
    {"UI/Popup/PopupAdSupply", false},
    {"UI/Popup/PopupAdditionalBox", true},
    {"UI/Popup/PopupAdditionalBox_Purchase", true},
    {"UI/Popup/PopupAdsBuff", true},
    {"UI/Popup/PopupBattleEntry", true},
    {"UI/Popup/PopupBattleSweep", true},
    {"UI/Popup/PopupCharacterAdsSupply", false},
    {"UI/Popup/PopupContentsUnlock", true},
    {"UI/Popup/PopupFollowerRecharge", true},
    {"UI/Popup/PopupGuideCurrency", true},
    {"UI/Popup/PopupLegendManagerExchange", true},
    {"UI/Popup/PopupLegendManagerPackage", true},
    {"UI/Popup/PopupManagerBoxInfo", true},
    {"UI/Popup/PopupManagerGradeUp", true},
    {"UI/Popup/PopupManagerInfo", true},
    {"UI/Popup/PopupManagerMatching", true},
    {"UI/Popup/PopupManagerRecruitInfo", true},
    {"UI/Popup/PopupManagerUpgrade", true},
    {"UI/Popup/PopupMergeBestiary", true},
    {"UI/Popup/PopupMergeBubble", true},
    {"UI/Popup/PopupMergeCurrencyTrade", true},
    {"UI/Popup/PopupMergeGuide", true},
    {"UI/Popup/PopupMergeGuideInfo", true},
    {"UI/Popup/PopupMergeItemGuide", true},
    {"UI/Popup/PopupMergeItemShop", true},
    {"UI/Popup/PopupMergeMissionDetail", true},
    {"UI/Popup/PopupMergeMissionInfo", true},
    {"UI/Popup/PopupMergeMultiplyReward", true},
    {"UI/Popup/PopupMergeQuest", true},
    {"UI/Popup/PopupMergeReward", true},
    {"UI/Popup/PopupMergeSpawnTimeInfo", true},
    {"UI/Popup/PopupMergeSpawnerAlert", true},
    {"UI/Popup/PopupMergeSpawnerCharge", false},
    {"UI/Popup/PopupMessage", true},
    {"UI/Popup/PopupNewChapter", true},
    {"UI/Popup/PopupOfflineNotice", false},
    {"UI/Popup/PopupOfflineRewards", false},
    {"UI/Popup/PopupOption", true},
    {"UI/Popup/PopupPackage", false},
    {"UI/Popup/PopupPassPurchase", true},
    {"UI/Popup/PopupPiggyBank", true},
    {"UI/Popup/PopupPurchaseFeedback", true},
    {"UI/Popup/PopupReview", true},
    {"UI/Popup/PopupSaveLoad", true},
    {"UI/Popup/PopupSeasonalAdSupply", true},
    {"UI/Popup/PopupSeasonalAuto", true},
    {"UI/Popup/PopupSeasonalBoxInfo", true},
    {"UI/Popup/PopupSeasonalClose", false},
    {"UI/Popup/PopupSeasonalEntry", true},
    {"UI/Popup/PopupSeasonalManager", true},
    {"UI/Popup/PopupSeasonalManagerUpgrade", true},
    {"UI/Popup/PopupSeasonalModify", true},
    {"UI/Popup/PopupSeasonalModifyInfo", true},
    {"UI/Popup/PopupSeasonalOffline", false},
    {"UI/Popup/PopupSeasonalReward", true},
    {"UI/Popup/PopupSimple", true},
    {"UI/Popup/PopupSkillLevelUp", true},
    {"UI/Popup/PopupSniperEnter", true},
    {"UI/Popup/PopupSniperRecharge", true},
    {"UI/Popup/PopupSniperResult", false},
    {"UI/Popup/PopupSpawnerShop", true},
    {"UI/Popup/PopupSubscribePackage", true},
    {"UI/Popup/PopupTimeInfo", true},
    {"UI/Popup/PopupTimeSkip", true},
    {"UI/Popup/PopupToastmessage", true},
    {"UI/Popup/PopupToastmessageCapo", true},
    {"UI/Popup/PopupUpdate", true},
    {"UI/Popup/PopupUpdateReward", true},
};

// Screens that mark themselves at every show rather than when made: the battle and its result keep
// themselves open while a fight is on.
const std::set<std::string> kMarkedWhenShown = {"UI/Popup/PopupBattle", "UI/Popup/PopupBattleResult"};

// GoogleTest builds a new fixture for each test, so each one boots its own game and no open screen
// carries over.
class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        // The second test uses the HUD pointer without a null check and depends on this wait.
        ASSERT_TRUE(game.StepUntil([this] { return game.Root().UISystem().GetUI<HUDTotal>() != nullptr; }));
        // Screens that start-up opens a little late must be up before the loop below, or they
        // would escape it and end up in front during a test.
        game.StepSeconds(2);
        // Whatever the start-up showed goes first: each test stacks its own screens.
        for (const UIBaseType layer : {UIBaseType::Popup, UIBaseType::Page}) {
            for (UIBase* screen : Ui().GetOpenScreens(layer)) {
                screen->Hide();
            }
        }
        // Hiding may take some frames, so the front is checked only after a pause.
        game.StepSeconds(1);
        // The message is evaluated only when the assertion fails, that is when the front screen is
        // not null, so the Name call never goes through a null pointer.
        ASSERT_EQ(Ui().GetFrontUI(), nullptr) << Ui().GetFrontUI()->Name();
    }
    UISystem& Ui() { return game.Root().UISystem(); }
    // For failure messages, where having no front screen at all is one of the possible outcomes.
    std::string FrontName() {
        UIBase* front = Ui().GetFrontUI();
        return front != nullptr ? front->Name() : std::string("nothing");
    }

    gametest::GameHarness game;
};

// Works in both directions: a file without a row fails in the first pass, a row without a template
// in the second.
TEST_F(BackKeyTest, EveryScreenTemplateClosesOnTheBackKeyAsItsRowSays) {
    // Every shipped page and popup has a row: a new screen must say what the back key does to it.
    const std::filesystem::path assets = game.Engine().Service<eng::AssetService>().Root();
    std::set<std::string> listed;
    for (const BackKeyCase& row : kScreens) {
        listed.insert(row.address);
    }
    for (const char* folder : {"UI/Page", "UI/Popup"}) {
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder)) {
            // The stem drops the extension, so the file for PopupMessage in UI/Popup gives
            // "UI/Popup/PopupMessage", the same form as the table's rows.
            const std::string address = std::string(folder) + "/" + entry.path().stem().string();
            // The HUD lies in the page folder but has no row. The screens marked at show time are
            // skipped because an instance that was never shown would not carry their mark yet.
            if (address == "UI/Page/HUDTotal" || kMarkedWhenShown.count(address) > 0) {
                continue;
            }
            // A non-fatal check, so one run names all the files that lack a row.
            EXPECT_EQ(listed.count(address), 1u) << address << " has no back-key row";
        }
    }
    eng::AssetService& service = game.Engine().Service<eng::AssetService>();
    for (const BackKeyCase& row : kScreens) {
        // Made directly under the UI root instead of through OpenUI, so the answer depends on the
        // template alone and not on what opening it would set.
        eng::GameObject* instance = service.Instantiate(row.address, Ui().UIRootT());
        ASSERT_NE(instance, nullptr) << row.address;
        const UIBase* screen = instance->GetComponent<UIBase>();
        ASSERT_NE(screen, nullptr) << row.address;
        EXPECT_EQ(UISystem::ClosesOnBackKey(*screen), row.closes) << row.address;
        // Switched off and handed back before the next row, so the templates do not pile up active
        // under the UI root.
        instance->SetActive(false);
        service.ReleaseInstance(instance);
    }
}

TEST_F(BackKeyTest, TheBackKeyClosesPagesWithACloseButtonAndTheTasksPanel) {
    Ui().OpenUI<PageCrossPromotion>();
    ASSERT_TRUE(game.StepUntil([this] { return Ui().isOpenUI<PageCrossPromotion>(); }));
    game.StepSeconds(1);
    // Being open is not enough: with another screen in front, the press would go to that one and
    // the check after it would say nothing about this page.
    ASSERT_EQ(Ui().GetFrontUI(), Ui().GetUI<PageCrossPromotion>()) << FrontName();
    game.PressBack();
    game.StepSeconds(1);
    EXPECT_FALSE(Ui().isOpenUI<PageCrossPromotion>()) << "More games";

    // This page is given its purchase location through the callback, unlike the one above, which
    // opens without any setup.
    Ui().OpenUI<PageAdsPackage>([](PageAdsPackage* page) { page->SetInfo(InAppPurchaseLocation::hud); });
    ASSERT_TRUE(game.StepUntil([this] { return Ui().isOpenUI<PageAdsPackage>(); }));
    game.StepSeconds(1);
    ASSERT_EQ(Ui().GetFrontUI(), Ui().GetUI<PageAdsPackage>()) << FrontName();
    game.PressBack();
    game.StepSeconds(1);
    EXPECT_FALSE(Ui().isOpenUI<PageAdsPackage>()) << "the package offer";

    HUDTotal* hud = game.Root().UISystem().GetUI<HUDTotal>();
    hud->ShowTaskMission(true);
    ASSERT_TRUE(hud->IsTaskMissionOpen());
    // The open task panel does not count as a front screen, so this press covers the case where
    // UISystem has no page or popup to close.
    ASSERT_EQ(Ui().GetFrontUI(), nullptr) << FrontName();
    game.PressBack();
    // Checked with no wait after the press, unlike the pages, so the panel has to report itself
    // closed as soon as PressBack returns.
    EXPECT_FALSE(hud->IsTaskMissionOpen()) << "Tasks";
}

} // namespace
