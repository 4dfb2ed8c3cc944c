/*
 * Checks that red dots follow the entries of the notification system. Badges().Create makes the
 * entries; a view binds to one or more of them, on waking or through Init or Add, and shows or
 * hides its dot as their values change. Most tests build the view on an inactive holder, fill in
 * its fields, wake it, and then change the game data or an entry and read the dot. Views must also
 * let go of their entries when removed or destroyed.
 */
#include "engine/ui/Text.h"
#include "game/data/SniperData.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/sniper/rules/SniperPassSystem.h"
#include "game/ui_common/GameNotificationIgnoreRegister.h"
#include "game/ui_common/GameNotificationMultiRegister.h"
#include "game/ui_common/GameNotificationRegister.h"

#include "game/root/UtilityTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Category = GameNotificationSystem::NotificationCategory;
using CID = ConfigEnums::CurrencyID;

class BadgeViewsTest : public utiltest::UtilityFixture {
protected:
    GameNotificationSystem& Badges() { return root->GameNotification(); }
    StageData& Stage() { return Data().CurMode->StageData; }
    // Goes through the game data, so the ManagerKey entry works out its own state: on with at
    // least one key, off with 0.
    void SetKey(int keys) { Stage().CurrencySlot(CID::Key).SetValue(keys); }
    // Writes the entry directly, past the rule that normally decides it, for categories whose game
    // data would be laborious to set up.
    void SetOn(Category c, bool on) { Badges().GetData(c)->on.SetValue(on); }

    // An inactive holder so the view's fields are set before it wakes; the dot starts hidden.
    template <class View>
    View* MakeView(eng::GameObject*& dot) {
        eng::GameObject* holder = eng::GameObject::Create("Tab");
        holder->SetActive(false);
        // Handed back through the reference parameter. Tests read activeSelf, the dot's own flag,
        // so the state of the holder does not affect the result.
        dot = eng::GameObject::Create("Reddot", holder->transform());
        dot->SetActive(false);
        auto* view = holder->AddComponent<View>();
        view->redDot = dot;
        return view;
    }
    static void Wake(eng::Component* view) { view->gameObject()->SetActive(true); }
};

TEST_F(BadgeViewsTest, AViewMadeBeforeTheBadgesBindsWhenItsCategoryArrives) {
    eng::GameObject* dot = nullptr;
    auto* view = MakeView<GameNotificationRegister>(dot);
    view->awakeRegit = true;
    view->category = Category::ManagerKey;
    SetKey(3);
    Wake(view);
    // Three keys are there already, but without an entry the view has nothing to show.
    EXPECT_FALSE(dot->activeSelf());

    // The entry is made from the current 3 keys, and the waiting view takes over its state without
    // a further change of the keys.
    Badges().Create();
    EXPECT_TRUE(dot->activeSelf());
    SetKey(0);
    EXPECT_FALSE(dot->activeSelf());
    SetKey(1);
    EXPECT_TRUE(dot->activeSelf());
}

TEST_F(BadgeViewsTest, ReverseShowsTheDotWhileTheEntryIsOff) {
    Badges().Create();
    eng::GameObject* dot = nullptr;
    auto* view = MakeView<GameNotificationRegister>(dot);
    view->awakeRegit = true;
    view->reverse = true;
    view->category = Category::ManagerKey;
    Wake(view);
    // No keys have been set, so the entry is off and the reversed view shows its dot straight
    // away.
    EXPECT_TRUE(dot->activeSelf());
    SetKey(2);
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(BadgeViewsTest, TheCountTextFollowsOnCountIncludingZero) {
    Badges().Create();
    eng::GameObject* dot = nullptr;
    auto* view = MakeView<GameNotificationRegister>(dot);
    auto* count = eng::GameObject::Create("Count", view->transform())->AddComponent<eng::Text>();
    // A text the view would not write itself, so the "0" below proves that Init filled in the
    // count.
    count->SetText("?");
    view->reddotCount = count;
    Wake(view);
    view->Init(Category::Sniper_Pass, -1, -1, false);
    EXPECT_EQ(count->text(), "0");
    EXPECT_FALSE(dot->activeSelf());

    // Four free pass steps, cleared, then claimed.
    UseTable("Sniper_Pass", "_idx,_stage,_free_reward_type,_free_reward_index,_free_reward_value\n"
                            "1,1,1,1,10\n2,1,1,1,10\n3,2,1,1,10\n4,2,1,1,10\n");
    // The four rows lie in stages 1 and 2, two in each. With stage 2 reached, all four free
    // rewards can be claimed, hence the count of 4.
    Data().Sniperdata.Maxstage = 2;
    Badges().UpdateNotification(Category::Sniper_Pass, -1);
    EXPECT_EQ(count->text(), "4");
    EXPECT_TRUE(dot->activeSelf());
    for (int step = 1; step <= 4; ++step) {
        Data().Sniperdata.Passdata[step].Isfree = true;
    }
    // Setting the claimed flags is followed by an explicit update, which counts again: four steps
    // less four claimed leaves 0.
    Badges().UpdateNotification(Category::Sniper_Pass, -1);
    EXPECT_EQ(count->text(), "0");
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(BadgeViewsTest, RemoveRegistHidesTheDotAndStopsListening) {
    Badges().Create();
    eng::GameObject* dot = nullptr;
    auto* view = MakeView<GameNotificationRegister>(dot);
    Wake(view);
    view->Init(Category::ManagerKey, -1, -1, false);
    SetKey(1);
    ASSERT_TRUE(dot->activeSelf());
    view->RemoveRegist();
    EXPECT_FALSE(dot->activeSelf());
    // Going to 0 and then to 5 switches the entry off and on again. A view that still listened
    // would show its dot at the second change.
    SetKey(0);
    SetKey(5);
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(view->targetIdx, -1);
}

TEST_F(BadgeViewsTest, AWholeCategoryViewFollowsEveryEntryOfIt) {
    Badges().Create();
    eng::GameObject* dot = nullptr;
    auto* view = MakeView<GameNotificationRegister>(dot);
    view->awakeRegit = true;
    view->anyCheckInCategory = true;
    view->category = Category::Package_Battle_DailyReward;
    Wake(view);
    EXPECT_FALSE(dot->activeSelf());
    SetOn(Category::Package_Battle_DailyReward, true);
    EXPECT_TRUE(dot->activeSelf());
}

TEST_F(BadgeViewsTest, AMultiViewShowsWhileAnyEntryIsOn) {
    Badges().Create();
    eng::GameObject* dot = nullptr;
    auto* view = MakeView<GameNotificationMultiRegister>(dot);
    // The leading true lets the entry bind when the view wakes. Entries with false wait for Init.
    view->listNoti.emplace_back(true, Category::ManagerNew, -1, -1, false);
    view->listNoti.emplace_back(true, Category::ManagerUpgrade, -1, -1, false);
    Wake(view);
    view->Add(Category::ManagerLegendExchange, -1, -1, false);
    EXPECT_FALSE(dot->activeSelf());

    SetOn(Category::ManagerUpgrade, true);
    EXPECT_TRUE(dot->activeSelf());
    // The second entry goes on before the first goes off, so the dot must depend on all entries
    // together and not on the latest change.
    SetOn(Category::ManagerLegendExchange, true);
    SetOn(Category::ManagerUpgrade, false);
    EXPECT_TRUE(dot->activeSelf());
    SetOn(Category::ManagerLegendExchange, false);
    EXPECT_FALSE(dot->activeSelf());
    SetOn(Category::ManagerNew, true);
    EXPECT_TRUE(dot->activeSelf());
}

TEST_F(BadgeViewsTest, AMultiViewRebindsAnEntryToNewTargets) {
    Badges().Create();
    eng::GameObject* dot = nullptr;
    auto* view = MakeView<GameNotificationMultiRegister>(dot);
    view->listNoti.emplace_back(false, Category::ManagerKey, 5, -1, false); // no such target yet
    Wake(view);
    view->Init(Category::ManagerKey, 5, -1);
    SetKey(1);
    EXPECT_FALSE(dot->activeSelf());
    // Finds the listed entry by its category and moves it to the new targets. The key is already
    // 1, so the dot must take the current state at once, without waiting for a change.
    view->Init(Category::ManagerKey, -1, -1);
    EXPECT_TRUE(dot->activeSelf());
    SetKey(0);
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(BadgeViewsTest, AnIgnoreViewHidesWhileTheIgnoredEntryIsOn) {
    Badges().Create();
    eng::GameObject* dot = nullptr;
    auto* view = MakeView<GameNotificationIgnoreRegister>(dot);
    view->notiData = GameNotificationIgnoreRegister::Data(true, Category::Package_Battle_DailyReward, -1, -1, false);
    view->ignoreData =
        GameNotificationIgnoreRegister::Data(true, Category::Package_AdsTicket_DailyReward, -1, -1, false);
    // Sets the ignored entry off before the view wakes, so the starting state does not depend on
    // what Create worked out for it.
    SetOn(Category::Package_AdsTicket_DailyReward, false);
    Wake(view);
    EXPECT_FALSE(dot->activeSelf());

    SetOn(Category::Package_Battle_DailyReward, true);
    EXPECT_TRUE(dot->activeSelf());
    // The watched entry is still on here. The dot needs it on and the ignored one off, so both on
    // hides it.
    SetOn(Category::Package_AdsTicket_DailyReward, true);
    EXPECT_FALSE(dot->activeSelf());
    SetOn(Category::Package_AdsTicket_DailyReward, false);
    EXPECT_TRUE(dot->activeSelf());
    SetOn(Category::Package_Battle_DailyReward, false);
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(BadgeViewsTest, AnIgnoreViewTakesAMissingIgnoredEntryAsOff) {
    Badges().Create();
    eng::GameObject* dot = nullptr;
    auto* view = MakeView<GameNotificationIgnoreRegister>(dot);
    view->notiData = GameNotificationIgnoreRegister::Data(false, Category::ManagerKey, -1, -1, false);
    view->ignoreData = GameNotificationIgnoreRegister::Data(false, Category::HavePost, 9, -1, false);
    Wake(view);
    // Both entries were made with false, so waking alone binds neither and Init has to do it.
    view->Init();
    SetKey(1);
    // No entry exists for HavePost with target 9. Were that taken as on, the dot could never
    // appear.
    EXPECT_TRUE(dot->activeSelf());
}

TEST_F(BadgeViewsTest, ADestroyedViewHearsNothingMore) {
    Badges().Create();
    eng::GameObject* dot = nullptr;
    auto* view = MakeView<GameNotificationMultiRegister>(dot);
    view->listNoti.emplace_back(true, Category::ManagerKey, -1, -1, false);
    Wake(view);
    // Checked first, because finding no observers after the destruction would prove nothing if
    // there had been none before.
    ASSERT_TRUE(Badges().GetData(Category::ManagerKey)->on.HasObservers());
    // Destroys only the component. The holder and the dot live on, so the dot can still be read
    // below.
    eng::Object::DestroyImmediate(view);
    EXPECT_FALSE(Badges().GetData(Category::ManagerKey)->on.HasObservers());
    SetKey(1);
    EXPECT_FALSE(dot->activeSelf());
}

} // namespace
