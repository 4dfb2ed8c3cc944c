/*
 * Loads the follower camp's scene and checks that its figures, its widget and its offer of an
 * extra place follow the camp's rules. Tests change the count through CampRules, or the chapter
 * and package flags, and then look at the scene objects. Some changes show at once, while others
 * need time: figures walk to their places, so those tests wait for CampSettled before measuring
 * positions. The widget may appear some time after loading, so tests that read it first wait until
 * it exists.
 */
#include "SceneTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/stage/FollowerCampUI.h"

#include <string>

namespace {

using Content = ConfigEnums::E_CONTENTS_OPEN;

class FollowerCampSceneTest : public worldtest::SceneFixture {
protected:
    // Dereferences the widget directly, so UI_FollowerCamp must be non-null by then.
    FollowerCampUI& Widget() { return *Camp().UI_FollowerCamp(); }
    std::string CountText() { return Widget().text_FollowerCount->text(); }
    bool Shown(const eng::Ref<eng::GameObject>& object) { return object->activeSelf(); }
    // Compares x and y within 0.05 and ignores z. A miss records both positions as a failure
    // before returning false, since EXPECT_TRUE alone would not tell where the figure stood.
    bool StandsAt(InGameFollower& f, int place) {
        const eng::Vector3 at = Camp().list_Pos[static_cast<size_t>(place)]->Position();
        const eng::Vector3 is = f.transform()->Position();
        // A walk ends within a step's rounding of its point.
        const bool there = std::abs(at.x - is.x) < 0.05f && std::abs(at.y - is.y) < 0.05f;
        if (!there) {
            ADD_FAILURE() << "place " << place << " at " << at.x << "," << at.y << "; the figure at " << is.x << ","
                          << is.y;
        }
        return there;
    }
};

TEST_F(FollowerCampSceneTest, OneFigurePerFollowerStandsAtItsOwnPlaceAndMoreWalkInAsTheCountGrows) {
    // Set before the scene loads, so these two already stand at their places instead of walking
    // in.
    Stage().Followercampdata.Followercount.SetValue(2);
    ASSERT_TRUE(LoadScene());
    const auto& figures = Camp().Followers();
    // Fatal on a mismatch, because the loop and the checks below index the list up to 4.
    ASSERT_EQ(figures.size(), 5u) << "a figure for every place of the camp's maximum";
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(figures[i].Get(), nullptr);
        EXPECT_EQ(figures[i]->gameObject()->Name(), "Follower_" + std::to_string(i + 1));
        EXPECT_EQ(figures[i]->gameObject()->activeSelf(), i < 2);
    }
    EXPECT_TRUE(StandsAt(*figures[0], 0));
    EXPECT_TRUE(StandsAt(*figures[1], 1));
    EXPECT_EQ(figures[0]->curDir, Camp().GetWorkDir(0));

    // Two more on top of two gives four: the figures at index 2 and 3 walk in and the one at index
    // 4 stays inactive.
    CampRules().AddFollowerByTimer(2);
    ASSERT_TRUE(Until([this] { return CampSettled(); }, 10));
    EXPECT_EQ(Camp().GetActiveFollowers().size(), 4u);
    EXPECT_TRUE(StandsAt(*figures[2], 2));
    EXPECT_TRUE(StandsAt(*figures[3], 3));
    EXPECT_FALSE(figures[4]->gameObject()->activeSelf());
}

TEST_F(FollowerCampSceneTest, TheWidgetShowsTheCountTheCountdownAndTheRefillWhenEmpty) {
    ASSERT_TRUE(LoadScene());
    ASSERT_TRUE(Until([this] { return Camp().UI_FollowerCamp() != nullptr; }, 5));
    EXPECT_EQ(CountText(), "5/5");
    EXPECT_FALSE(Shown(Widget().obj_CoolTime));
    EXPECT_FALSE(Shown(Widget().obj_Skip));
    EXPECT_FALSE(Widget().btn_Cheat->gameObject()->activeSelf());

    // The camp starts full at 5, so this empties it, which is the state that shows the skip object
    // as well as the countdown.
    CampRules().AddFollowerCount(-5);
    // The root's loop runs the camp's rules each frame.
    CampRules().Update();
    Seconds(0.2);
    EXPECT_EQ(CountText(), "0/5");
    EXPECT_TRUE(Shown(Widget().obj_CoolTime));
    EXPECT_TRUE(Shown(Widget().obj_Skip));
    EXPECT_FALSE(Widget().text_CoolTime->text().empty());

    // With the extra place the same full camp is one short and counts down.
    CampRules().FullRechargeFollowerCount(false);
    // Has to come after the refill: with the maximum already at 6 the refill would give 6/6 and no
    // countdown. One follower short is not empty, so the skip object stays hidden.
    root->ShopSystem().IsPackageFollowerAdd.SetValue(true);
    Seconds(0.2);
    EXPECT_EQ(CountText(), "5/6");
    EXPECT_TRUE(Shown(Widget().obj_CoolTime));
    EXPECT_FALSE(Shown(Widget().obj_Skip));
}

TEST_F(FollowerCampSceneTest, BeforeItsContentOpensTheExtraPlaceAndItsOfferWait) {
    ASSERT_TRUE(LoadScene());
    ASSERT_TRUE(Until([this] { return Camp().UI_FollowerCamp() != nullptr; }, 5));
    EXPECT_FALSE(Camp().obj_EmptyAddImg->activeSelf());
    EXPECT_FALSE(Widget().btn_Inapp->gameObject()->activeSelf());
    ContentsOpenSystem& contents = root->ContentsOpenSystem();
    EXPECT_TRUE(contents.HasSubscription(Content::PACKAGE_FOLLOWER_ADD, "FollowerCamp_Add"));
    EXPECT_TRUE(contents.HasSubscription(Content::PACKAGE_FOLLOWER_ADD, "FollowerCampUI_Inapp"));
    // The content opens with chapter 2.
    Stage().Missiondata.Chapter.SetValue(2);
    // No frame passes before the checks, so both subscribers must update their objects within this
    // call.
    contents.SetContentsOpen(Content::PACKAGE_FOLLOWER_ADD);
    EXPECT_TRUE(Camp().obj_EmptyAddImg->activeSelf());
    EXPECT_TRUE(Widget().btn_Inapp->gameObject()->activeSelf());
}

TEST_F(FollowerCampSceneTest, TheExtraPlaceIsOfferedUntilThePackageIsOwnedAndThenFilled) {
    // The content is open before loading, so the offer has to show from the camp's own setup,
    // without an opening event.
    Stage().Missiondata.Chapter.SetValue(2);
    ASSERT_TRUE(LoadScene());
    EXPECT_TRUE(Camp().obj_EmptyAddImg->activeSelf());
    root->ShopSystem().IsPackageFollowerAdd.SetValue(true);
    EXPECT_FALSE(Camp().obj_EmptyAddImg->activeSelf());
    EXPECT_EQ(CampRules().GetFollowerMaxCount(), 6);
    CampRules().FullRechargeFollowerCount(false);
    ASSERT_TRUE(Until([this] { return CampSettled(); }, 10));
    // Fatal if the sixth figure is absent, since index 5 is read next.
    ASSERT_EQ(Camp().GetActiveFollowers().size(), 6u);
    EXPECT_TRUE(StandsAt(*Camp().Followers()[5], 5)) << "the sixth stands where the offer stood";
    // Owned for good: a later change of the flag no longer shows the offer.
    root->ShopSystem().IsPackageFollowerAdd.SetValue(false);
    EXPECT_FALSE(Camp().obj_EmptyAddImg->activeSelf());
}

} // namespace
