/*
 * Opens the merge bestiary by its tab in the bar and checks its families, the place it scrolls to,
 * the reward a tap pays, the drifting background and a redraw in place. PlayAndEnter comes first
 * and sets up the save: a level, a quest step and the items found, each with a flag that is true
 * once its reward is taken. ClosePopups then clears the way to the bar, and OpenBestiary taps the
 * tab and returns the popup, which each test checks for null before using it.
 */
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/ScrollViewFocusFunctions.h"
#include "game/merge/screens/Item_Creature.h"
#include "game/merge/screens/Item_Creature_Group.h"
#include "game/merge/screens/PopupMergeBestiary.h"
#include "game/merge/screens/TileComponent.h"
#include "integration/MergeScreensFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace mergetest;

class MergeBestiaryTest : public MergeScreensTest {
protected:
    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. A
    // failed opening therefore reaches the caller as the pointer, which must be asserted there.
    PopupMergeBestiary* OpenBestiary() {
        EXPECT_TRUE(game->Tap(Bar().list_TapButtons[static_cast<int>(Tap::BESTIARY)]->gameObject()));
        game->StepSeconds(1);
        return Open<PopupMergeBestiary>();
    }
    // The list can hold groups that are not shown, so its size would not answer how many families
    // the player sees.
    static int ShownGroups(const PopupMergeBestiary& popup) {
        int n = 0;
        for (const auto& g : popup.list_CreatureGroups) {
            n += Shown(g) ? 1 : 0;
        }
        return n;
    }
    // Gems are read from the user data's Cash, not from the stage's currencies.
    int64_t Gems() { return game->Data().Cash.Value(); }
};

TEST_F(MergeBestiaryTest, TheBarsTabOpensOnTheFirstRewardWaitingAndATapTakesIt) {
    // Quest step 2: the cats and foxes are open, the wolves (step 2) still locked. Fox 402 waits for its reward.
    PlayAndEnter({.mergeLevel = 4,
                  .gems = 0,
                  .questStep = 2,
                  .bestiary = {{100, true}, {101, true}, {300, true}, {402, false}, {403, false}}});
    ClosePopups();
    PopupMergeBestiary* popup = OpenBestiary();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Bar().CurTap(), Tap::BESTIARY);
    EXPECT_GT(Bar().SortingOrder(), popup->canvas()->sortingOrder) << "the bar stays above the bestiary";
    ASSERT_EQ(ShownGroups(*popup), 8) << "one family per hundred of the item table";
    // Groups are numbered from 0 and item hundreds from 1, so items 100 and up are group 0 and fox
    // 402 is in group 3.
    const Item_Creature_Group& mice = *popup->list_CreatureGroups[0];
    EXPECT_EQ(mice.ShownCount(), 7);
    // Two of the seven mice are found, 100 and 101: 2 / 7 is 28.57 percent, shown without its
    // fraction.
    EXPECT_EQ(TextOf(mice.text_CompletePercent), "28% found");
    const Item_Creature_Group& wolves = *popup->list_CreatureGroups[4];
    // Tests the limit itself: being at step 2 opens the foxes, while the wolves need step 2 to be
    // completed.
    EXPECT_TRUE(wolves.IsLocked());
    EXPECT_EQ(TextOf(wolves.text_Lock), "Opens after quest step 2");
    EXPECT_FALSE(popup->list_CreatureGroups[3]->IsLocked());

    Item_Creature* fox = popup->list_CreatureGroups[3]->GetClaimableCreature();
    ASSERT_NE(fox, nullptr);
    // Both 402 and 403 are waiting, and the earlier one must be offered first.
    EXPECT_EQ(fox->ItemIdx(), 402);
    const float expected = ScrollViewFocusFunctions::CalculateFocusedScrollPosition(
                               popup->scroll.Get(), fox->GetComponent<eng::RectTransform>())
                               .y;
    // A position of 1 is the top of the list. Without this check, a list that had not scrolled at
    // all could pass the next one.
    EXPECT_LT(expected, 1.f) << "the fox's cell lies below the first screen";
    EXPECT_NEAR(popup->scroll->verticalNormalizedPosition(), expected, 1e-3f);

    ASSERT_TRUE(game->Tap(fox->btn_Get->gameObject()));
    game->StepSeconds(1);
    // The save began with no gems, so the 15 are the fox's reward and nothing else.
    EXPECT_EQ(Gems(), 15);
    EXPECT_TRUE(Rules().IsBestiaryReward(402));
    EXPECT_TRUE(Shown(fox->obj_Complete.Get()));
    EXPECT_FALSE(Shown(fox->btn_Get)) << "nothing left to tap a second time";

    ASSERT_TRUE(game->Tap(Bar().btn_Close->gameObject()));
    game->StepSeconds(1);
    EXPECT_EQ(Open<PopupMergeBestiary>(), nullptr);
    EXPECT_EQ(Bar().CurTap(), Tap::NONE);
    // Opened again, it starts on the next reward waiting.
    popup = OpenBestiary();
    ASSERT_NE(popup, nullptr);
    Item_Creature* next = popup->list_CreatureGroups[3]->GetClaimableCreature();
    ASSERT_NE(next, nullptr);
    // With 402 taken, the same family now offers 403, so the claim was remembered across closing
    // and opening.
    EXPECT_EQ(next->ItemIdx(), 403);
}

// Behind the families the board's tile pattern drifts: its drawn texture moves from frame to frame.
TEST_F(MergeBestiaryTest, TheBackgroundPatternDrifts) {
    PlayAndEnter({.mergeLevel = 4, .questStep = 1, .bestiary = {{100, true}}});
    ClosePopups();
    PopupMergeBestiary* popup = OpenBestiary();
    ASSERT_NE(popup, nullptr);
    eng::Transform* tile = popup->transform()->Find("Panel/BG_Tile");
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->gameObject()->GetComponent<TileComponent>(), nullptr);
    eng::Image* image = tile->gameObject()->GetComponent<eng::Image>();
    ASSERT_NE(image, nullptr);
    // The lambda below follows this pointer without a check, so a missing material has to stop the
    // test here.
    ASSERT_NE(image->material.Get(), nullptr) << "the pattern draws with a material that carries its offset";
    const auto offset = [image] {
        return eng::Vector2{image->material.Get()->GetFloat("_MainTex_OffsetX"),
                            image->material.Get()->GetFloat("_MainTex_OffsetY")};
    };
    const eng::Vector2 before = offset();
    game->StepSeconds(1);
    const eng::Vector2 after = offset();
    // The absolute value leaves the direction open. The tolerance of 0.02 equals a fifth of a
    // second of drift, enough to absorb a few frames more or less.
    EXPECT_NEAR(std::abs(after.x - before.x), 0.1f, 0.02f) << "a tenth of a tile a second";
    EXPECT_NEAR(std::abs(after.y - before.y), 0.1f, 0.02f);
}

// Drawn again in place, the list is laid out at once when a family opened or closed (the families below it
// move) and left as it is when nothing changed; either way it is laid out as a full pass would lay it out.
TEST_F(MergeBestiaryTest, ARedrawLeavesTheListLaidOutAsAFullPassWould) {
    PlayAndEnter({.mergeLevel = 4, .questStep = 1, .bestiary = {{100, true}}});
    ClosePopups();
    PopupMergeBestiary* popup = OpenBestiary();
    ASSERT_NE(popup, nullptr);
    eng::RectTransform* content = popup->scroll->content.Get();
    ASSERT_NE(content, nullptr);
    // Records the position and the height of each family. Positions alone would miss a change in
    // size of the last one, which has nothing below it to push down.
    const auto places = [popup] {
        std::vector<float> out;
        for (const auto& g : popup->list_CreatureGroups) {
            const auto* rect = g->GetComponent<eng::RectTransform>();
            out.push_back(rect->anchoredPosition().y);
            out.push_back(rect->rect().height);
        }
        return out;
    };
    struct Case {
        const char* label;
        std::function<void()> change;
        bool moves; // the families below the change move
    };
    // The cases run in order on one popup and each builds on the state before it. The last repeats
    // the redraw after the quest step has changed, to show that the list then stays put.
    const Case cases[] = {
        {"nothing new", [] {}, false},
        {"a cat made", [this] { Rules().AddBestiaryData(300); }, true},
        {"the quest step passes the foxes", [this] { game->Data().CurMode->StageData.Mergedata.Mergequestidx = 2; },
         true},
        {"the same again", [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<float> before = places();
        c.change();
        popup->RedrawGroups();
        // Taken before the forced rebuild below, which would otherwise repair an outdated layout
        // and hide it. The first check asks whether the redraw moved anything, the second whether
        // a full pass still would.
        const std::vector<float> drawn = places();
        EXPECT_EQ(drawn != before, c.moves);
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        EXPECT_EQ(places(), drawn) << "the redraw left the layout out of date";
    }
}

TEST_F(MergeBestiaryTest, NothingWaitingLeavesTheListAtTheTop) {
    PlayAndEnter({.mergeLevel = 4, .questStep = 1, .bestiary = {{100, true}}});
    ClosePopups();
    PopupMergeBestiary* popup = OpenBestiary();
    ASSERT_NE(popup, nullptr);
    // The one item found has its reward taken, so there is nothing to scroll to and the list stays
    // at 1, its top.
    EXPECT_FLOAT_EQ(popup->scroll->verticalNormalizedPosition(), 1.f);
    EXPECT_TRUE(popup->list_CreatureGroups[2]->IsLocked()) << "a new player's cats wait for quest step 2";
    EXPECT_FALSE(popup->list_CreatureGroups[1]->IsLocked()) << "the lizards come from the start";
}

TEST_F(MergeBestiaryTest, TheBestiaryDraws) {
    eng::TempDir scratch;
    const char* keep = std::getenv("PELLORIN_MERGE_SCREENSHOTS");
    // Pictures go to the folder named by the variable. If it is unset or empty they go to the
    // temporary folder, which does not outlast the test.
    const std::filesystem::path out = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : scratch.Path();
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    // Put in place before PlayAndEnter, so that the game comes up with a renderer that can save
    // pictures.
    renderer = std::make_unique<eng::SdlRenderer>(options);
    PlayAndEnter({.mergeLevel = 4, .questStep = 1, .bestiary = {{100, true}, {101, false}, {200, true}}});
    ClosePopups();
    PopupMergeBestiary* popup = OpenBestiary();
    ASSERT_NE(popup, nullptr);
    // Lets a second pass before each picture, so that the opening or a new scroll position has
    // been drawn by then.
    auto shot = [&](const std::string& name) {
        game->StepSeconds(1);
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    };
    shot("merge_bestiary.png");
    // Further down, the families still locked.
    popup->scroll->SetVerticalNormalizedPosition(0.55f);
    // At 0.55 the list stands a little less than halfway down, counting from 1 at the top.
    shot("merge_bestiary_locked.png");
}

} // namespace
