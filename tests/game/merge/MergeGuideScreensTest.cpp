/*
 * Drives the merge guide popups inside the running game: the chain guide, the mission guide and
 * the item guide with its looping demo. A test opens a popup through the UI system with SetInfo as
 * its set-up, steps the game's clock and reads the widgets. Demo checks depend on exact amounts of
 * stepped time, so Open returns as soon as the popup shows. Cases that share one game close their
 * popups before the next one, and some tests replace Spawner_Info first so that the expected
 * spawners and chances are known.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/Item_MergeGuide.h"
#include "game/merge/screens/Item_MergeItemGuide.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PopupMergeGuide.h"
#include "game/merge/screens/PopupMergeGuideInfo.h"
#include "game/merge/screens/PopupMergeItemGuide.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/IconTextInfo.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The running game on its idle world; the guide screens are opened through the UI system as their buttons do.
class MergeGuideScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        // Booting is not enough: the stage must exist and the loading screen must be gone before
        // popups can be judged.
        ASSERT_TRUE(game.StepUntil([this] {
            const ::Loading* loading = game.Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        // Closes whatever popups are open after the start and gives them half a second to go, so
        // that each test begins on an empty screen.
        game.Root().UISystem().ClosePopupAll();
        game.StepSeconds(0.5);
    }

    UISystem& UI() { return game.Root().UISystem(); }
    MergeSystem& Rules() { return game.Root().MergeSystem(); }
    // The assertion ends only this helper and not the calling test, which carries on with the
    // failure recorded.
    void UseTable(std::string_view name, std::string_view csv) {
        ASSERT_NE(Tables::Instance()->LoadTableText(name, csv, "test"), nullptr) << name;
    }
    template <class T>
    T* Opened() {
        // A popup that is playing its closing animation counts as not open, which lets a test tell
        // a guide that hid itself from one that stays.
        T* screen = UI().GetUI<T>();
        return screen != nullptr && screen->IsOpen() && !screen->IsHiding() ? screen : nullptr;
    }
    // Opens T with its set-up and returns on the frame it shows (its demo, if any, has just begun).
    template <class T>
    T* Open(std::function<void(T*)> setUp) {
        UI().OpenUI<T>(std::move(setUp));
        // Waits at most 120 frames. If the popup has not shown by then the result is null, so
        // callers assert on it before use.
        game.StepUntil([this] { return Opened<T>() != nullptr; }, 120);
        return Opened<T>();
    }
    void CloseAll() {
        UI().ClosePopupAll();
        // The second of waiting lets the closing animations finish before the next case opens the
        // same popup.
        game.StepSeconds(1);
    }
    // Reads the object's own flag and not its parents', and treats null as hidden. The overloads
    // below bring references and components to the same rule.
    static bool Shown(const eng::GameObject* obj) { return obj != nullptr && obj->activeSelf(); }
    static bool Shown(const eng::Ref<eng::GameObject>& obj) { return Shown(obj.Get()); }
    template <class T>
    static bool Shown(const eng::Ref<T>& c) {
        return c.Get() != nullptr && c->gameObject()->activeSelf();
    }
    static std::string TextOf(const eng::Ref<eng::Text>& t) { return t.Get() != nullptr ? t->text() : ""; }
    // A missing image and an image without a sprite both give an empty string, so comparisons need
    // no null checks.
    static std::string SpriteOf(const eng::Ref<eng::Image>& image) {
        return image.Get() != nullptr && image->sprite() != nullptr ? image->sprite()->Name() : "";
    }
    // Keeps the list's order and leaves out hidden rows, which the popup holds on to after showing
    // a longer chain.
    static std::vector<Item_MergeGuide*> ShownRows(PopupMergeGuideInfo& popup) {
        std::vector<Item_MergeGuide*> rows;
        for (const auto& row : popup.list_ItemGuides) {
            if (Shown(row)) {
                rows.push_back(row.Get());
            }
        }
        return rows;
    }
    static std::vector<Item_MergeItemGuide*> ShownCells(PopupMergeItemGuide& popup) {
        std::vector<Item_MergeItemGuide*> cells;
        for (const auto& cell : popup.list_ItemSub) {
            if (Shown(cell)) {
                cells.push_back(cell.Get());
            }
        }
        return cells;
    }
    // Allows half a unit on either axis, since a cell that was moved by a tween need not land on
    // the exact float.
    static bool At(PopupMergeItemGuide& popup, const Item_MergeItemGuide& cell, int tile) {
        const eng::Vector2 want = popup.GetTilePos(tile);
        const eng::Vector2 got = cell.Position();
        return std::abs(want.x - got.x) < 0.5f && std::abs(want.y - got.y) < 0.5f;
    }

    gametest::GameHarness game;
};

// ---- the chain guide ----

TEST_F(MergeGuideScreensTest, AChainOpenedOnLevelThreeMarksItAndKeepsUndiscoveredHigherLevelsSecret) {
    // The mouse chain 100-106; of the levels above 102 only 104 was ever made.
    Rules().AddBestiaryData(104);
    PopupMergeGuideInfo* popup = Open<PopupMergeGuideInfo>([](PopupMergeGuideInfo* p) { p->SetInfo(102); });
    ASSERT_NE(popup, nullptr);
    struct Case {
        int itemIdx;
        bool selected;
        bool silhouette;
        const char* level;
        const char* feed;
    };
    // Levels above the one opened are blacked out unless the player has made them: 103, 105 and
    // 106 are, 104 is not. The levels up to 102 show in full without having been added to the
    // bestiary here. The last step reads MAX in place of 7.
    const Case cases[] = {
        {100, false, false, "Lv.1", "5"},   {101, false, false, "Lv.2", "10"}, {102, true, false, "Lv.3", "15"},
        {103, false, true, "Lv.4", "20"},   {104, false, false, "Lv.5", "25"}, {105, false, true, "Lv.6", "30"},
        {106, false, true, "Lv.MAX", "35"},
    };
    const std::vector<Item_MergeGuide*> rows = ShownRows(*popup);
    // The loop indexes the cases by row, so a different number of rows has to stop the test here.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        Item_MergeGuide& row = *rows[i];
        EXPECT_EQ(row.ItemIdx(), c.itemIdx) << i;
        EXPECT_EQ(Shown(row.obj_Select.Get()), c.selected) << c.itemIdx;
        const eng::Color colour = row.img_Icon->color;
        // A silhouette is the normal icon tinted black, so red, green and blue must all be zero.
        // Alpha is not looked at.
        EXPECT_EQ(colour.r == 0.f && colour.g == 0.f && colour.b == 0.f, c.silhouette) << c.itemIdx;
        EXPECT_EQ(TextOf(row.text_Level), c.level) << c.itemIdx;
        EXPECT_TRUE(Shown(row.obj_FeedInfo.Get())) << c.itemIdx;
        EXPECT_FALSE(Shown(row.obj_CostInfo.Get())) << c.itemIdx;
        EXPECT_EQ(TextOf(row.text_FeedValue), c.feed) << c.itemIdx;
    }
    // Opened again on a shorter chain, the rows left over hide.
    popup->SetInfo(10402);
    const std::vector<Item_MergeGuide*> shorter = ShownRows(*popup);
    ASSERT_EQ(shorter.size(), 3u);
    EXPECT_EQ(shorter[0]->ItemIdx(), 10401);
    // 10402 is the second step of its chain, so the mark moves to the second row.
    EXPECT_TRUE(Shown(shorter[1]->obj_Select.Get()));
}

TEST_F(MergeGuideScreensTest, SpawnerLevelsShowTheirRefillCostUnlessTimedAndReadProductsToTheShorterList) {
    // The nest chain 1-5 with products and chances of unequal length; 5 is a timer spawner, 99999 no row.
    UseTable("Spawner_Info", "_idx,_spawner_level,_spawner_type,_recharge_meat_need_value,_recharge_meat_reward,"
                             "_spawner_tap_creature_idx,_spawner_tap_creature_percent\n"
                             "1,1,1,10,20,100|101|102,60|40\n2,2,1,20,25,100,50|50\n3,3,1,30,30,100|101|102,-1\n"
                             "4,4,1,40,35,100|101|102|103|104,20|20|20|20|20\n5,5,2,50,40,99999|101,50|50\n");
    PopupMergeGuideInfo* popup = Open<PopupMergeGuideInfo>([](PopupMergeGuideInfo* p) { p->SetInfo(3); });
    ASSERT_NE(popup, nullptr);
    struct Case {
        int itemIdx;
        bool cost;
        const char* costText;
        std::vector<std::string> ratios; // shown widgets' texts, "-" for a widget without one
    };
    // Products and chances are paired up to the shorter list: item 1 has three products and two
    // chances and shows two widgets, item 2 has one product and two chances and shows one. A
    // chance list of -1 counts as none, so all three products of item 3 show without a text.
    const Case cases[] = {
        {1, true, "-10", {"60%", "40%"}},
        {2, true, "-20", {"50%"}},
        {3, true, "-30", {"-", "-", "-"}},              // no chances: the products in turn
        {4, true, "-40", {"20%", "20%", "20%", "20%"}}, // more products than widgets
        {5, false, "-50", {"50%"}},                     // the missing product is skipped, the timer costs nothing
    };
    const std::vector<Item_MergeGuide*> rows = ShownRows(*popup);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        Item_MergeGuide& row = *rows[i];
        ASSERT_EQ(row.ItemIdx(), c.itemIdx);
        EXPECT_FALSE(Shown(row.obj_FeedInfo.Get())) << c.itemIdx;
        EXPECT_EQ(Shown(row.obj_CostInfo.Get()), c.cost) << c.itemIdx;
        // The cost text is filled in for the timer spawner too. Its panel is what stays hidden.
        EXPECT_EQ(TextOf(row.text_CostValue), c.costText) << c.itemIdx;
        std::vector<std::string> ratios;
        for (const auto& widget : row.list_ItemRatios) {
            if (Shown(widget)) {
                // A widget that is shown with its text switched off is recorded as "-", which sets
                // it apart from a widget that is not shown.
                ratios.push_back(Shown(widget->text_Value) ? TextOf(widget->text_Value) : "-");
            }
        }
        EXPECT_EQ(ratios, c.ratios) << c.itemIdx;
    }
    // The popup was opened on item 3, which stands in the third row.
    EXPECT_TRUE(Shown(rows[2]->obj_Select.Get()));
}

// ---- the mission guide ----

TEST_F(MergeGuideScreensTest, TheMissionGuideNamesTheSpawnerOrHidesWithoutOne) {
    struct Case {
        int itemIdx;
        int spawner; // -1: the guide hides
        const char* spawnerLevel;
        const char* itemLevel;
    };
    const Case cases[] = {
        {102, 1, "Lv.1", "Lv.3"},  // nest 1 makes 100-102
        {105, 1, "Lv.1", "Lv.6"},  // no nest makes 103-105: the walk back finds 102
        {501, 20, "Lv.1", "Lv.2"}, // 21 (level 2) makes 501, and 20 (level 1) makes 500 below it
        {10101, -1, "", ""},       // an action item comes from no spawner
        {99999, -1, "", ""},
    };
    // Nest 2 stands before nest 1 and both make 100, so the level has to decide and not the order
    // of the rows. Nest 1 has three products and two chances, yet 102, the one without a chance,
    // still counts as made by it.
    UseTable("Spawner_Info", "_idx,_spawner_level,_spawner_type,_spawner_tap_creature_idx,"
                             "_spawner_tap_creature_percent\n"
                             "2,2,1,100|200,50|50\n1,1,1,100|101|102,60|30\n21,2,2,501,100\n20,1,2,500,-1\n");
    for (const Case& c : cases) {
        // Opens without the Open helper, because a guide without a spawner is expected not to stay
        // and there would be nothing to wait for. The lambda holds c by reference, which is fine
        // while the steps run inside the same pass of the loop.
        UI().OpenUI<PopupMergeGuide>([&c](PopupMergeGuide* p) { p->SetInfo(c.itemIdx); });
        game.StepSeconds(1);
        PopupMergeGuide* popup = Opened<PopupMergeGuide>();
        if (c.spawner == -1) {
            EXPECT_EQ(popup, nullptr) << c.itemIdx;
            // The guide has already hidden itself, so there is nothing to close.
            continue;
        }
        ASSERT_NE(popup, nullptr) << c.itemIdx;
        EXPECT_EQ(popup->SpawnerIdx(), c.spawner) << c.itemIdx;
        // Sprite names end in the item index, so the name shows which item is drawn.
        EXPECT_EQ(SpriteOf(popup->img_Spawner), "Merge_Item_" + std::to_string(c.spawner)) << c.itemIdx;
        EXPECT_EQ(TextOf(popup->text_SpawnerLevel), c.spawnerLevel) << c.itemIdx;
        EXPECT_EQ(TextOf(popup->text_ItemLevel), c.itemLevel) << c.itemIdx;
        EXPECT_EQ(SpriteOf(popup->img_Item), "Merge_Item_" + std::to_string(c.itemIdx)) << c.itemIdx;
        EXPECT_FALSE(TextOf(popup->text_Desc).empty()) << c.itemIdx;
        CloseAll();
    }
}

// ---- the action item guide ----

TEST_F(MergeGuideScreensTest, TheItemGuideOpensOnlyForActionItems) {
    struct Case {
        int itemIdx;
        bool opens;
    };
    // Creatures, spawners, the other kinds of item and an index without a row are refused. 10101
    // and 11100 are the two that open.
    const Case cases[] = {{100, false},   {1, false},    {10021, false}, {1000001, false},
                          {99999, false}, {10101, true}, {11100, true}};
    for (const Case& c : cases) {
        UI().OpenUI<PopupMergeItemGuide>([&c](PopupMergeItemGuide* p) { p->SetInfo(c.itemIdx); });
        game.StepSeconds(1);
        PopupMergeItemGuide* popup = Opened<PopupMergeItemGuide>();
        EXPECT_EQ(popup != nullptr, c.opens) << c.itemIdx;
        if (popup != nullptr) {
            // The demo starts with the popup and needs no tap.
            EXPECT_TRUE(popup->IsDemoRunning()) << c.itemIdx;
        }
        CloseAll();
    }
}

TEST_F(MergeGuideScreensTest, TheChargeAllDemoCountsThreeSpawnersUpToTheSpawnCountAndStartsAgain) {
    const Spawner_InfoData* demoSpawner = MergeViews::Row<Spawner_InfoData>(PopupMergeItemGuide::IDX_DemoSpawner);
    ASSERT_NE(demoSpawner, nullptr);
    // Read from the loaded table, so the expected counts below follow the game's data.
    const int spawnCount = demoSpawner->_recharge_meat_reward;
    PopupMergeItemGuide* popup = Open<PopupMergeItemGuide>([](PopupMergeItemGuide* p) { p->SetInfo(10601); });
    ASSERT_NE(popup, nullptr);
    // Reads the cells anew at every call, so the same lambda serves before the tap, after it and
    // after the restart of the loop.
    auto counts = [&] {
        std::vector<std::string> out;
        for (const auto& cell : popup->TargetItems()) {
            out.push_back(Shown(cell->obj_Count) ? TextOf(cell->text_Count) : "-");
        }
        return out;
    };
    const std::string n = std::to_string(spawnCount);
    ASSERT_EQ(popup->TargetItems().size(), 3u);
    // The three spawners start on different counts, so reaching one common number shows that all
    // of them were filled.
    EXPECT_EQ(counts(), (std::vector<std::string>{"0", "1", "2"}));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(At(*popup, *popup->TargetItems()[i], PopupMergeItemGuide::Tiles_TargetAll[i])) << i;
        EXPECT_EQ(SpriteOf(popup->TargetItems()[i]->img_Icon), "Merge_Item_2") << i;
    }
    EXPECT_TRUE(popup->ani_UseItem_Finger->enabled()) << "a tapped item shows the finger";
    // The checks fall at 1.5, 1.8 and 3.4 seconds after the popup shows: still the old counts,
    // then all full with the used item gone, then the next round of the loop.
    game.StepSeconds(1.5); // the start delay and most of the tap
    EXPECT_EQ(counts(), (std::vector<std::string>{"0", "1", "2"}));
    game.StepSeconds(0.3);
    EXPECT_EQ(counts(), (std::vector<std::string>{n, n, n}));
    EXPECT_FALSE(Shown(popup->img_UseItem));
    game.StepSeconds(1.6);
    EXPECT_EQ(counts(), (std::vector<std::string>{"0", "1", "2"})) << "the loop starts again";
    EXPECT_TRUE(Shown(popup->img_UseItem));
}

TEST_F(MergeGuideScreensTest, EachDragDemoEndsAsItsItemWould) {
    struct Case {
        int itemIdx;
        const char* before; // the target's count, "-" without one
        const char* after;
        const char* targetIcon; // after the use, "" when hidden
        bool bubbleBefore;
        std::vector<int> resultTiles; // cells that came out of the target
        const char* resultIcon;
    };
    // before and after are the target's count around the use. Charge takes 25 to 35, so the item
    // adds 10, while free swaps the number for the infinity sign. Scissors leave no target icon
    // and put two cells of 104 on tiles 3 and 11; copy keeps the target and adds an equal cell on
    // tile 3.
    const Case cases[] = {
        {10101, "-", "-", "Merge_Item_105", true, {}, ""},                 // the needle pops the bubble
        {10201, "-", "-", "", false, {3, 11}, "Merge_Item_104"},           // scissors: two of the level below
        {10301, "-", "-", "Merge_Item_106", false, {}, ""},                // wild: one level up
        {10402, "25", "35", "Merge_Item_2", false, {}, ""},                // charge: the item's value on top
        {10501, "0", "\u221E", "Merge_Item_2", false, {}, ""},             // free: no end
        {10901, "-", "-", "Merge_Item_105", false, {3}, "Merge_Item_105"}, // copy: one more alike
    };
    for (const Case& c : cases) {
        PopupMergeItemGuide* popup = Open<PopupMergeItemGuide>([&c](PopupMergeItemGuide* p) { p->SetInfo(c.itemIdx); });
        ASSERT_NE(popup, nullptr) << c.itemIdx;
        ASSERT_EQ(popup->TargetItems().size(), 1u) << c.itemIdx;
        // The cell is the same object during the whole demo, so the reference taken here also
        // shows the state after the use.
        Item_MergeItemGuide& target = *popup->TargetItems()[0];
        auto count = [&] { return Shown(target.obj_Count) ? TextOf(target.text_Count) : std::string("-"); };
        EXPECT_TRUE(At(*popup, target, PopupMergeItemGuide::Tile_Target)) << c.itemIdx;
        EXPECT_EQ(Shown(target.img_Bubble), c.bubbleBefore) << c.itemIdx;
        EXPECT_EQ(count(), c.before) << c.itemIdx;
        // The finger animation belongs to items that are tapped. A dragged item must leave it off.
        EXPECT_FALSE(popup->ani_UseItem_Finger->enabled()) << c.itemIdx;
        // The start delay, the move, the result cells' move.
        game.StepSeconds(0.5 + 0.7 + 0.4);
        // 1.6 seconds have passed: the used item is consumed, and the loop has not yet begun its
        // next round.
        EXPECT_FALSE(Shown(popup->img_UseItem)) << c.itemIdx;
        EXPECT_FALSE(Shown(target.img_Bubble)) << c.itemIdx;
        EXPECT_EQ(count(), c.after) << c.itemIdx;
        // A hidden icon may still hold its sprite, so visibility is asked first and a hidden one
        // counts as empty.
        EXPECT_EQ(Shown(target.img_Icon) ? SpriteOf(target.img_Icon) : "", c.targetIcon) << c.itemIdx;
        std::vector<Item_MergeItemGuide*> results;
        // What remains without the target are the cells that came out of it. The dragged item is
        // drawn by img_UseItem and is not among them.
        for (Item_MergeItemGuide* cell : ShownCells(*popup)) {
            if (cell != &target) {
                results.push_back(cell);
            }
        }
        ASSERT_EQ(results.size(), c.resultTiles.size()) << c.itemIdx;
        for (std::size_t i = 0; i < results.size(); ++i) {
            // Results are compared in list order, so for scissors the first cell must stand on
            // tile 3 and the second on tile 11.
            EXPECT_TRUE(At(*popup, *results[i], c.resultTiles[i])) << c.itemIdx << " result " << i;
            EXPECT_EQ(SpriteOf(results[i]->img_Icon), c.resultIcon) << c.itemIdx;
        }
        CloseAll();
    }
}

TEST_F(MergeGuideScreensTest, ClosingTheItemGuideStopsItsDemoAndLeavesNoTweenRunning) {
    PopupMergeItemGuide* popup = Open<PopupMergeItemGuide>([](PopupMergeItemGuide* p) { p->SetInfo(10201); });
    ASSERT_NE(popup, nullptr);
    // Held as a reference that can be asked for null, because the popup may go away while the game
    // steps on. The cast is needed to read anchoredPosition below.
    eng::Ref<eng::RectTransform> use(dynamic_cast<eng::RectTransform*>(popup->img_UseItem->transform()));
    ASSERT_NE(use.Get(), nullptr);
    // The start delay takes 0.5 seconds and the move 0.7, so the item is 0.3 seconds into its move
    // when the popup closes.
    game.StepSeconds(0.8); // half-way through the move
    ASSERT_TRUE(eng::DOTween::IsTweening(use.Get()));
    ASSERT_TRUE(popup->IsDemoRunning());
    game.PressBack();
    // One frame is enough for the back press to be handled and too short for the closing animation
    // to end.
    game.Step(1);
    // Still on screen while it hides, but nothing of the demo moves any more.
    ASSERT_NE(use.Get(), nullptr);
    EXPECT_FALSE(popup->IsDemoRunning());
    EXPECT_FALSE(eng::DOTween::IsTweening(use.Get()));
    // The cells have movements of their own besides the dragged item's, and these must be stopped
    // as well.
    for (const auto& cell : popup->list_ItemSub) {
        EXPECT_FALSE(cell->IsTweening());
    }
    // The position is compared over a further 0.1 seconds, which would show a movement that the
    // tween query does not report.
    const eng::Vector2 stopped = use->anchoredPosition();
    game.StepSeconds(0.1);
    ASSERT_NE(use.Get(), nullptr);
    EXPECT_FLOAT_EQ(use->anchoredPosition().x, stopped.x);
    EXPECT_FLOAT_EQ(use->anchoredPosition().y, stopped.y);
    // Long enough for the popup to finish hiding, so that by then it no longer counts as open.
    game.StepSeconds(3);
    EXPECT_EQ(Opened<PopupMergeItemGuide>(), nullptr);
}

} // namespace
