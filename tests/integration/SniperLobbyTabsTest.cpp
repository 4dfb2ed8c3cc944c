/*
 * Drives the sniper lobby mostly through its own buttons and compares what the widgets show with
 * what the rules and the player's data hold. Each fixture test starts from a freshly booted game,
 * so a test may write currency, stage or parts directly to reach a state; the screen must then be
 * redrawn or entered again before it is read. Nearly every tap is followed by frames to step or a
 * condition to wait for, because screens, drawings and stages arrive later than the press. One
 * test checks a plain calculation without a game, and another draws the screens through the real
 * renderer.
 */
#include "SniperLobbyFixture.h"

namespace {

// The weapon tab stands between the page's currency counters and its tabs: the rifle's name, its panel, the
// grade toggles and the rifle cards clear of both, on the screen.
TEST_F(SniperLobbyTabsTest, TheWeaponTabKeepsClearOfTheCurrencyCountersAndTheTabs) {
    TapTab(PageSniperMain::E_SNIPER_LOBBY::WEAPON);
    SniperContents_Weapon* tab = WeaponTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(Shown(tab->text_Name));
    EXPECT_FALSE(TextOf(tab->text_Name).empty());
    const eng::Transform* page = Lobby()->transform();
    const eng::Transform* goods = page->Find("Body/Goods");
    const eng::Transform* tabs = page->Find("Body/Tabs");
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(tabs, nullptr);
    // The root canvas covers the screen, and its corners are in the same world space as the parts,
    // so the boxes compare directly.
    const Box screen = BoxOf(Lobby()->GetComponentInParent<eng::Canvas>()->rootCanvas()->transform());
    const eng::Transform* detail = tab->text_Name->transform()->Parent();
    // The toggles and the name are widened to their parents, so the whole toggle group and the
    // whole detail panel are measured, not just one child.
    const eng::Transform* parts[] = {tab->text_Name->transform(), detail, tab->list_Toggles[0]->transform()->Parent(),
                                     tab->obj_Weapon_Rare->transform()};
    for (const eng::Transform* part : parts) {
        const Box box = BoxOf(part);
        EXPECT_TRUE(screen.Holds(box)) << part->gameObject()->Name() << " runs off the screen";
        EXPECT_FALSE(BoxOf(tabs).Crosses(box)) << part->gameObject()->Name() << " runs under the tabs";
        // The counters are tested one by one: a part may lie over the empty space of their
        // container, only not over a counter.
        for (int i = 0; i < goods->ChildCount(); ++i) {
            const eng::Transform* counter = goods->GetChild(i);
            EXPECT_FALSE(BoxOf(counter).Crosses(box))
                << part->gameObject()->Name() << " runs under " << counter->gameObject()->Name();
        }
    }
}

// Relies on the sample save having rifle 1 open, equipped and below its top level.
TEST_F(SniperLobbyTabsTest, TheRareCardsShowWhatEachRifleNeedsAndOnlyOpenOnesEquip) {
    TapTab(PageSniperMain::E_SNIPER_LOBBY::WEAPON);
    SniperContents_Weapon* tab = WeaponTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->gameObject()->activeInHierarchy());
    EXPECT_EQ(tab->curTap, Grade::RARE);
    EXPECT_EQ(tab->curSelectIdx, 1) << "the equipped rifle is shown first";

    // The first rifle is open; the second waits for the first at its top level (shown, not equipped); the third
    // waits for the second, which is closed, so its card takes no press.
    struct Case {
        int idx;
        bool lock;
        bool pressable;
        float alpha;
    };
    // The alpha separates three states: 1 for an open rifle, 0.6 for a closed one whose
    // predecessor is open, 0.5 for one whose predecessor is closed too.
    const Case cases[] = {{1, false, true, 1.f}, {2, true, true, 0.6f}, {3, true, false, 0.5f}};
    for (const Case& c : cases) {
        Item_Weapon_Rare* card = RareCard(c.idx);
        ASSERT_NE(card, nullptr) << c.idx;
        EXPECT_EQ(Shown(card->obj_Lock), c.lock) << c.idx;
        EXPECT_EQ(card->btn_Select->interactable(), c.pressable) << c.idx;
        EXPECT_FLOAT_EQ(card->img_Icon->color.a, c.alpha) << c.idx;
        EXPECT_EQ(Shown(card->obj_Select), c.idx == 1) << c.idx;
    }

    // A press on the third does nothing; on the second it only shows the rifle, with the way to open it.
    ASSERT_TRUE(game->Tap(RareCard(3)->gameObject()));
    game->Step(2);
    // The tap itself succeeds on a card that takes no press, so the unchanged selection is what
    // proves that nothing happened.
    EXPECT_EQ(tab->curSelectIdx, 1);
    ASSERT_TRUE(game->Tap(RareCard(2)->gameObject()));
    game->Step(2);
    EXPECT_EQ(tab->curSelectIdx, 2);
    // The shown rifle and the equipped one are separate: the selection is now 2 while 1 is still
    // carried into battle.
    EXPECT_EQ(Sniper().GetEquipWeaponIdx(), 1);
    EXPECT_FALSE(Shown(tab->btn_Upgrade));
    EXPECT_TRUE(Shown(tab->text_UnlockDesc));
    // The name of rifle 1 is searched for inside the text, because the description is a sentence
    // built around it.
    EXPECT_NE(TextOf(tab->text_UnlockDesc).find(ProjectUtility::GetLocal("str_sniper_weapon_name_1")),
              std::string::npos);
    EXPECT_EQ(TextOf(tab->text_Name), ProjectUtility::GetLocal("str_sniper_weapon_name_2"));
}

// Level the first rifle to its top through the button: the second opens with a toast and its unlock effect,
// equips on a press, and the next battle loads its larger magazine.
TEST_F(SniperLobbyTabsTest, LevellingTheFirstRifleOpensTheSecondWhichTheNextBattleUses) {
    // Enough for all the levels, and set before the tab is entered so that its first drawing
    // already sees the money.
    Stage().CurrencySlot(CID::Sniper_Upgrade).SetValue(100000);
    TapTab(PageSniperMain::E_SNIPER_LOBBY::WEAPON);
    SniperContents_Weapon* tab = WeaponTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(Shown(tab->btn_Upgrade));
    ASSERT_NE(tab->btn_Upgrade->GetComponent<TutorialRegister>(), nullptr) << "the upgrade tutorial's target";

    const int maxLevel = Sniper().GetWeaponMaxLevel(1);
    // Starts at level 1, so a top level of 5 would take four presses. The price is read before
    // each press, as the label shows the cost of the coming level.
    for (int level = 1; level < maxLevel; ++level) {
        EXPECT_EQ(TextOf(tab->text_UpgradePrice), std::to_string(Sniper().GetWeaponUpgradePrice(1))) << level;
        const auto before = Stage().GetCurrency(CID::Sniper_Upgrade);
        ASSERT_TRUE(game->Tap(tab->btn_Upgrade->gameObject()));
        game->Step(2);
        EXPECT_EQ(Sniper().GetWeaponLevel(1), level + 1);
        // Only the drop is checked here; that the label matches the rules' price is checked above.
        EXPECT_LT(Stage().GetCurrency(CID::Sniper_Upgrade), before);
    }
    int lit = 0;
    for (const auto& pip : tab->list_WeaponGrade) {
        lit += Shown(pip) ? 1 : 0;
    }
    // One pip per level reached, so at the top the lit pips equal the top level.
    EXPECT_EQ(lit, maxLevel);
    EXPECT_EQ(TextOf(tab->text_UpgradePrice), ProjectUtility::GetLocal("str_max"));
    EXPECT_FALSE(tab->btn_Upgrade->interactable());
    EXPECT_TRUE(Sniper().IsWeaponOpen(2));
    // The toast is waited for, since it may open some frames after the last level is bought.
    ASSERT_TRUE(game->StepUntil([this] { return ToastShown(); }, 30));
    EXPECT_TRUE(Shown(RareCard(2)->obj_UnlockEff));
    EXPECT_FALSE(Shown(RareCard(2)->obj_Lock));

    // The same press that only showed the closed rifle now equips it, because the rifle is open.
    ASSERT_TRUE(game->Tap(RareCard(2)->gameObject()));
    game->Step(2);
    EXPECT_EQ(Sniper().GetEquipWeaponIdx(), 2);
    EXPECT_EQ(game->Data().Sniperdata.Equipweaponidx, 2) << "the choice is saved";

    // Goes back to the main tab before pressing the button that starts the battle.
    TapTab(PageSniperMain::E_SNIPER_LOBBY::MAIN);
    ASSERT_TRUE(game->Tap(Lobby()->btn_Enter->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<HudSniper>(*game) != nullptr; }));
    game->Step(10);
    // No shot has been fired yet, so the current count is the full magazine.
    EXPECT_EQ(Sniper().CurBullet, 4) << "the second rifle's magazine";
}

// A closed EPIC rifle shows neither button and opens only by its parts, when the tab is entered.
TEST_F(SniperLobbyTabsTest, AnEpicRifleOpensByItsPartsWhenTheTabIsEntered) {
    TapTab(PageSniperMain::E_SNIPER_LOBBY::WEAPON);
    SniperContents_Weapon* tab = WeaponTab();
    ASSERT_NE(tab, nullptr);
    // Toggle 0 is RARE and toggle 1 is EPIC; the assert on curTap confirms it before any card is
    // looked up.
    ASSERT_TRUE(game->Tap(tab->list_Toggles[1]->gameObject()));
    game->Step(5);
    ASSERT_EQ(tab->curTap, Grade::EPIC);
    // The rifle that collects parts is asked of the rules, so the test is not tied to one index in
    // the table.
    const int first = Sniper().GetPartTargetWeaponIdx();
    ASSERT_GT(first, 0);
    Item_Weapon_Epic* card = EpicCard(first);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->obj_Lock));
    EXPECT_EQ(TextOf(card->text_Lock), ProjectUtility::GetLocalFormat("str_gun_parts", 0, 6));
    EXPECT_FALSE(card->btn_Select->interactable());
    // The drawing arrives after the card itself, so it is null at first and has to be waited for.
    ASSERT_TRUE(game->StepUntil([card] { return card->Drawing() != nullptr; }, 60)) << "the rifle's drawing loads";
    SniperWeaponImage* drawing = card->Drawing();
    ASSERT_EQ(drawing->PartCount(), 6);
    // With no parts owned even the first part is a silhouette. Only the alpha is compared.
    EXPECT_FLOAT_EQ(drawing->GetPart(0)->color.a, SniperWeaponImage::color_Silhouette.a);

    // The pass rifle's card takes presses (it leads to the pass) and shows its hint.
    Item_Weapon_Epic* pass = EpicCard(SniperSystem::WeaponIapIdx);
    ASSERT_NE(pass, nullptr);
    // The exception among closed rifles: the one above takes no press, while this one must, or the
    // offer could not be reached from its card.
    EXPECT_TRUE(pass->btn_Select->interactable());
    EXPECT_TRUE(Shown(pass->obj_InappBG));
    EXPECT_EQ(TextOf(pass->text_Lock), ProjectUtility::GetLocal("str_gun_desc_2_107"));

    // Four parts: two of six in silhouette.
    Sniper().AddWeaponPart(first, 4);
    // The parts were added through the rules, not through the screen, so the tab is told to redraw
    // before its cards are read.
    tab->Redraw();
    game->Step(2);
    EXPECT_EQ(TextOf(card->text_Lock), ProjectUtility::GetLocalFormat("str_gun_parts", 4, 6));
    // Parts 0 to 3 are owned and 4 and 5 are not, so indexes 3 and 4 sit on either side of the
    // border.
    EXPECT_FLOAT_EQ(drawing->GetPart(3)->color.a, 1.f);
    EXPECT_FLOAT_EQ(drawing->GetPart(4)->color.a, SniperWeaponImage::color_Silhouette.a);

    // A save that holds all the parts of a closed rifle (the reward boxes open it at once): entering the tab
    // again opens it.
    Sniper().GetWeaponData(first, true)->Partscount = SniperSystem::WeaponEpicNeedPart;
    // Writing the count directly leaves the rifle closed. Without this check the later one could
    // pass even if entering the tab did nothing.
    ASSERT_FALSE(Sniper().IsWeaponOpen(first));
    // The weapon tab is already in front, so it has to be left first for the next press to count
    // as entering it.
    TapTab(PageSniperMain::E_SNIPER_LOBBY::MAIN);
    TapTab(PageSniperMain::E_SNIPER_LOBBY::WEAPON);
    EXPECT_TRUE(Sniper().IsWeaponOpen(first));
    ASSERT_TRUE(game->StepUntil([this] { return ToastShown(); }, 30));
    // EPIC is chosen again, as the test does not count on the tab remembering the grade.
    ASSERT_TRUE(game->Tap(tab->list_Toggles[1]->gameObject()));
    game->Step(5);
    ASSERT_TRUE(game->Tap(EpicCard(first)->gameObject()));
    game->Step(2);
    EXPECT_EQ(Sniper().GetEquipWeaponIdx(), first);
    // An open rifle is levelled, so the upgrade button takes the place of the closed state, in
    // which neither button shows.
    EXPECT_TRUE(Shown(tab->btn_Upgrade));
    EXPECT_FALSE(Shown(tab->btn_Gem));
}

// The bottom panel by the next node's state: points, gems, a stage lock and the last node.
TEST_F(SniperLobbyTabsTest, TheUpgradeTabsBottomPanelFollowsTheNextNodesState) {
    // bought is the number of nodes already owned, so the panel describes node bought + 1. The
    // flags after points are what the panel must then show.
    struct Case {
        const char* what;
        int bought;
        int points;
        bool pointButton;
        bool pointPressable;
        bool gemButton;
        bool arrow;
    };
    const int last = Sniper().GetNodeMaxIdx();
    ASSERT_GE(last, 10);
    // The third case owns 9 nodes, so its next is node 10. The case means something only while
    // that node's stage lies ahead of the player's.
    ASSERT_GT(Sniper().GetNodeInfo(10)->_unlock_stage_idx, Sniper().GetStage()) << "fixture: node 10 waits";
    // Gems are offered only for a shortage of points: with node 10 waiting for its stage, the
    // points button stays visible but dead and no gem button appears. After the last node nothing
    // follows, so both buttons and the arrow are gone.
    const Case cases[] = {
        {"affordable", 0, 100000, true, true, false, true},
        {"short of points", 0, 0, false, false, true, true},
        {"waits for a stage", 9, 100000, true, false, false, true},
        {"the last node", last, 100000, false, false, false, false},
    };
    TapTab(PageSniperMain::E_SNIPER_LOBBY::UPGRADE);
    SniperContents_PointUpgrade* tab = UpgradeTab();
    ASSERT_NE(tab, nullptr);
    for (const Case& c : cases) {
        game->Data().Sniperdata.Nodeupgradeidx.SetValue(c.bought);
        Stage().CurrencySlot(CID::Sniper_Point).SetValue(c.points);
        // Both values are written first and the panel is refreshed once, so it never draws a mix
        // of two cases.
        tab->SetInfo();
        game->Step(2);
        EXPECT_TRUE(Shown(tab->obj_BottomUpInfo)) << c.what;
        EXPECT_EQ(Shown(tab->btn_Upgrade), c.pointButton) << c.what;
        // Whether a hidden button can be pressed says nothing, so it is skipped.
        if (c.pointButton) {
            EXPECT_EQ(tab->btn_Upgrade->interactable(), c.pointPressable) << c.what;
        }
        EXPECT_EQ(Shown(tab->btn_Upgrade_Gem), c.gemButton) << c.what;
        EXPECT_EQ(Shown(tab->img_Value_ArrowIcon), c.arrow) << c.what;
        // The value after the upgrade and its arrow belong together: both need a next node.
        EXPECT_EQ(Shown(tab->text_Value_After), c.arrow) << c.what;
    }
}

// Buying nodes through the button: points are paid, the ladder moves on, the backdrop shrinks from full height.
TEST_F(SniperLobbyTabsTest, BuyingANodeWithPointsAdvancesTheLadder) {
    Stage().CurrencySlot(CID::Sniper_Point).SetValue(1000);
    TapTab(PageSniperMain::E_SNIPER_LOBBY::UPGRADE);
    SniperContents_PointUpgrade* tab = UpgradeTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->gameObject()->activeInHierarchy());
    // The dimmed backdrop is measured against its parent, which spans the whole ladder.
    const auto* ladder = dynamic_cast<const eng::RectTransform*>(tab->rect_Dim_BG->Parent());
    ASSERT_NE(ladder, nullptr);
    EXPECT_FLOAT_EQ(tab->rect_Dim_BG->sizeDelta().y, ladder->rect().height) << "nothing bought: all dimmed";

    // The slots show nodes 1, 2, ... from the bottom up, and a higher node is drawn over a lower one.
    int previousNode = 0;
    // Starts below the first sibling index, 0, as previousNode starts below the first node, 1, so
    // the first slot passes the comparison.
    int previousSibling = -1;
    bool ordered = true;
    // Children are walked in sibling order, which is also the drawing order, so node numbers that
    // rise along the walk mean the higher node lies on top.
    for (int sibling = 0; sibling < tab->scroll->content->ChildCount(); ++sibling) {
        eng::GameObject* slot = tab->scroll->content->GetChild(sibling)->gameObject();
        const int node = tab->NodeOfSlot(slot);
        // Slots are reused by the list: an inactive one, or one that holds node 0, shows nothing
        // and does not break the order.
        if (!slot->activeSelf() || node == 0) {
            continue;
        }
        ordered = ordered && node > previousNode && sibling > previousSibling;
        previousNode = node;
        previousSibling = sibling;
    }
    EXPECT_TRUE(ordered);
    // Guards against a list that is empty or ends at node 1, for which the order would hold
    // trivially.
    EXPECT_GT(previousNode, 1);

    // Read before the purchase, because afterwards the label moves on to the cost of node 2.
    const int cost = Sniper().GetNodeCost(1);
    ASSERT_TRUE(Shown(tab->btn_Upgrade));
    EXPECT_EQ(TextOf(tab->text_Cost), std::to_string(cost));
    ASSERT_TRUE(game->Tap(tab->btn_Upgrade->gameObject()));
    game->Step(30);
    EXPECT_EQ(Sniper().GetNodeUpgradeIdx(), 1);
    EXPECT_EQ(Stage().GetCurrency(CID::Sniper_Point).ToInt32(), 1000 - cost);
    EXPECT_LT(tab->rect_Dim_BG->sizeDelta().y, ladder->rect().height);
    // Shorter but not gone: one node is lit and the rest are still dimmed.
    EXPECT_GT(tab->rect_Dim_BG->sizeDelta().y, 0.f);
    EXPECT_EQ(TextOf(tab->text_Cost), std::to_string(Sniper().GetNodeCost(2)));
}

// The pass rifle's card offers the VIP track; once bought, the pass opens on the step that holds the rifle.
TEST_F(SniperLobbyTabsTest, ThePassRifleIsBoughtThroughTheVipTrack) {
    using Track = SniperPassSystem::E_PASS_TRACK;
    TapTab(PageSniperMain::E_SNIPER_LOBBY::WEAPON);
    SniperContents_Weapon* tab = WeaponTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(game->Tap(tab->list_Toggles[1]->gameObject()));
    game->Step(5);
    // The rifle is not owned yet, so the press opens the offer instead of equipping it.
    ASSERT_TRUE(game->Tap(EpicCard(SniperSystem::WeaponIapIdx)->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupPassPurchase>(*game) != nullptr; }, 60));
    game->Step(30);
    PopupPassPurchase* offer = Open<PopupPassPurchase>(*game);
    EXPECT_EQ(offer->GetTrack(), Track::VIP);
    EXPECT_TRUE(Shown(offer->obj_Vip));
    EXPECT_TRUE(Shown(offer->btn_Buy_Vip));
    EXPECT_FALSE(Shown(offer->btn_Buy_Premium));
    const size_t lines = game->Root().SniperPassSystem().GetTrackRewardList(Track::VIP).size();
    size_t shownCells = 0;
    for (const auto& cell : offer->list_Rewards) {
        shownCells += Shown(cell) ? 1 : 0;
    }
    // The popup has a fixed number of cells. Seven rewards in five cells would show 5, three
    // rewards would show 3 and leave two cells hidden.
    EXPECT_EQ(shownCells, std::min(lines, offer->list_Rewards.size()));
    EXPECT_EQ(Sniper().GetEquipWeaponIdx(), 1) << "the offer alone changes nothing";

    // The store's answer has to be set before the press that asks it.
    game->Store().answer = gametest::FakeStore::Answer::Pay;
    ASSERT_TRUE(game->Tap(offer->btn_Buy_Vip->gameObject()));
    // The purchase, the closing of the offer and the opening of the pass follow one another, so
    // the limit is longer than for a single screen.
    ASSERT_TRUE(game->StepUntil([this] { return Open<PageSniperPass>(*game) != nullptr; }, 240));
    EXPECT_TRUE(game->Root().SniperPassSystem().IsTrackOpen(Track::VIP));
    game->Step(30);
    PageSniperPass* pass = Open<PageSniperPass>(*game);
    // Steps count from 1; a value of 0 or less would mean there is no step to focus on.
    const int step = game->Root().SniperPassSystem().GetWeaponRewardIdx(SniperSystem::WeaponIapIdx);
    ASSERT_GT(step, 0);
    EXPECT_EQ(pass->FocusIdx(), step);
    EXPECT_FALSE(Shown(pass->btn_VIP)) << "a bought track is offered no more";
    // The tracks are sold separately, so buying VIP leaves PREMIUM on offer.
    EXPECT_TRUE(Shown(pass->btn_Primium));
    EXPECT_EQ(Open<PopupPassPurchase>(*game), nullptr);
}

// The pass page: the first step's FREE reward is claimed once by a press on its cell.
TEST_F(SniperLobbyTabsTest, APassRowClaimsItsFreeRewardOnce) {
    using Track = SniperPassSystem::E_PASS_TRACK;
    SniperPassSystem& passRules = game->Root().SniperPassSystem();
    ASSERT_GT(passRules.GetPassCount(), 1);
    // One stage past the one step 1 asks for: if the step asks for stage 5, the player stands at
    // 6. It is set before the page opens, because the page picks its focus from what can be
    // claimed.
    Sniper().SetStage(passRules.GetPassInfo(1)->_stage + 1);
    ASSERT_TRUE(passRules.IsRewardable(1, Track::FREE));
    ASSERT_TRUE(game->Tap(Lobby()->btn_Pass->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PageSniperPass>(*game) != nullptr; }, 60));
    game->Step(30);
    PageSniperPass* pass = Open<PageSniperPass>(*game);
    ItemSniperPass* first = nullptr;
    // The list reuses its slots, so the row is found by the step it shows, not by its place;
    // inactive slots may hold an old step.
    for (const auto& slot : pass->scroll->GetSlotList()) {
        auto* row = slot.Get() != nullptr ? slot->GetComponent<ItemSniperPass>() : nullptr;
        if (row != nullptr && slot->activeSelf() && row->Idx() == 1) {
            first = row;
        }
    }
    ASSERT_NE(first, nullptr) << "the focus is the first step with a FREE reward to claim";
    // Index 0 of the lock and check lists is the FREE track and index 1 is PREMIUM.
    EXPECT_FALSE(Shown(first->list_Lock[0]));
    EXPECT_EQ(first->text_Stage->text(),
              "1-" + std::to_string(SniperSystem::GetStageIdx(passRules.GetPassInfo(1)->_stage)));
    ASSERT_TRUE(game->Tap(first->btn_Reward_Normal->gameObject()));
    game->Step(5);
    EXPECT_TRUE(passRules.IsRewarded(1, Track::FREE));
    EXPECT_TRUE(Shown(first->list_Check[0]));
    // The second press must neither undo the claim nor bring the row back to a claimable look.
    ASSERT_TRUE(game->Tap(first->btn_Reward_Normal->gameObject()));
    game->Step(5);
    EXPECT_TRUE(passRules.IsRewarded(1, Track::FREE));
    EXPECT_TRUE(Shown(first->list_Lock[1])) << "PREMIUM is not bought";
}

// A stage marker: its number, the current frame, and the bubble of a bonus stage; a stage without a row keeps
// the bubble as it was.
TEST_F(SniperLobbyTabsTest, AStageMarkerShowsItsNumberAndTheBonusBubble) {
    // The marker is assembled by hand with the references that SetInfo is checked on, so no lobby
    // prefab is involved.
    eng::GameObject* root = eng::GameObject::Create("Marker");
    auto* cell = root->AddComponent<Item_SniperStage>();
    cell->obj_Current = eng::Ref<eng::GameObject>(eng::GameObject::Create("Current", root->transform()));
    cell->obj_RewardBubble = eng::Ref<eng::GameObject>(eng::GameObject::Create("Bubble", root->transform()));
    cell->text_Stage =
        eng::Ref<eng::Text>(eng::GameObject::Create("Stage", root->transform())->AddComponent<eng::Text>());
    int bonus = 0;
    int plain = 0;
    for (int stage = 1; stage <= 25; ++stage) {
        // Keeps the first stage of each kind: the reference picks which of the two to fill, and a
        // value that is no longer 0 stays.
        int& first = Sniper().IsBonusStage(stage) ? bonus : plain;
        first = first == 0 ? stage : first;
    }
    ASSERT_GT(bonus, 0);
    ASSERT_GT(plain, 0);
    struct Case {
        int stage;
        bool current;
        bool bubble;
    };
    // The order matters. Stage 9999 has no row, so it inherits the bubble of the case before it,
    // which is on; placed after the plain stage it would have to be off.
    const Case cases[] = {{bonus, true, true}, {plain, false, false}, {bonus, false, true}, {9999, true, true}};
    for (const Case& c : cases) {
        cell->SetInfo(c.stage, c.current);
        EXPECT_EQ(cell->text_Stage->text(), std::to_string(c.stage));
        EXPECT_EQ(cell->obj_Current->activeSelf(), c.current) << c.stage;
        EXPECT_EQ(cell->obj_RewardBubble->activeSelf(), c.bubble) << c.stage;
    }
    // The marker belongs to no screen, so the test removes it itself, with its children below it.
    eng::Object::Destroy(root);
}

// A focus past the pass's end or before its start still shows a full list.
TEST_F(SniperLobbyTabsTest, APassFocusOutsideThePassStaysInTheList) {
    ASSERT_TRUE(game->Tap(Lobby()->btn_Pass->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PageSniperPass>(*game) != nullptr; }, 60));
    game->Step(10);
    PageSniperPass* pass = Open<PageSniperPass>(*game);
    const int count = game->Root().SniperPassSystem().GetPassCount();
    // One focus past the end, one before the start, and then a valid one, to see that the list
    // recovers from both.
    for (int focus : {count + 50, -3, 1}) {
        pass->SetFocusIdx(focus);
        game->Step(2);
        // The list's index counts from 0 while the focus counts from 1, so the valid range here is
        // 0 to count - 1.
        const int first = pass->scroll->DataIndex();
        EXPECT_GE(first, 0) << focus;
        EXPECT_LT(first, count) << focus;
        int rows = 0;
        for (const auto& slot : pass->scroll->GetSlotList()) {
            rows += slot.Get() != nullptr && slot->activeSelf() ? 1 : 0;
        }
        // A valid first index is not enough: a list pushed to its very end could show a single
        // row.
        EXPECT_GT(rows, 3) << focus;
    }
}

// The ladder's first line puts the next node mid-view, never before the list's start.
TEST(SniperUpgradeFocus, TheNextNodeSitsMidView) {
    // FocusIndex is static and works on numbers alone, so no game is booted.
    struct Case {
        int next;
        float view;
        float slot;
        int line;
    };
    const Case cases[] = {
        {1, 1200.f, 150.f, 0}, {5, 1200.f, 150.f, 0},  {6, 1200.f, 150.f, 1}, {40, 1200.f, 150.f, 35},
        {40, 1200.f, 0.f, 39}, {40, 100.f, 150.f, 39}, {40, -5.f, 150.f, 39},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SniperContents_PointUpgrade::FocusIndex(c.next, c.view, c.slot), c.line)
            << c.next << " " << c.view << " " << c.slot;
    }
}

// Draws both tabs through the real renderer. Set PELLORIN_SNIPER_SCREENSHOTS to a folder to keep them,
// PELLORIN_SNIPER_SCREEN (WxH, 540x960 unless given) and PELLORIN_SNIPER_LANGUAGE (en, ru, ...) to pick the
// window and the language.
class SniperLobbyTabsScreenshotTest : public SniperLobbyTabsTest {
protected:
    // Replaces the base SetUp, so Start runs once, and with this renderer.
    void SetUp() override {
        eng::SdlRenderer::Options options;
        options.mode = eng::SdlRenderer::Mode::Offscreen;
        if (const char* size = std::getenv("PELLORIN_SNIPER_SCREEN"); size != nullptr) {
            int w = 0, h = 0;
            // Both numbers must be read and be positive; a value such as "540x" yields only one
            // and leaves the default size in place.
            if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
                options.size = {w, h};
            }
        }
        renderer = std::make_unique<eng::SdlRenderer>(options);
        const char* language = std::getenv("PELLORIN_SNIPER_LANGUAGE");
        // An unset variable becomes an empty string, which keeps the save's language; a
        // std::string must not be built from null.
        Start(renderer.get(), language != nullptr ? language : "");
    }
    // The game holds a bare pointer to the renderer. Members of this class are destroyed before
    // those of the base, so without this reset the renderer would go first and the game would be
    // left pointing at it.
    void TearDown() override { game.reset(); }
    void Shot(const std::string& name) {
        const char* keep = std::getenv("PELLORIN_SNIPER_SCREENSHOTS");
        // Unset and empty both mean the pictures are not kept: they go to the test's temporary
        // folder.
        const std::filesystem::path out =
            keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : scratch.Path();
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    }
    eng::TempDir scratch;
    std::unique_ptr<eng::SdlRenderer> renderer;
};

// Checks that each screen can be drawn and saved, not how it looks; the pictures are for the eye.
TEST_F(SniperLobbyTabsScreenshotTest, TheWeaponAndUpgradeTabsDraw) {
    Stage().CurrencySlot(CID::Sniper_Point).SetValue(100);
    TapTab(PageSniperMain::E_SNIPER_LOBBY::WEAPON);
    game->Step(10);
    Shot("sniper_weapons_rare.png");
    ASSERT_TRUE(game->Tap(WeaponTab()->list_Toggles[1]->gameObject()));
    game->Step(20);
    Shot("sniper_weapons_epic.png");
    TapTab(PageSniperMain::E_SNIPER_LOBBY::UPGRADE);
    game->Step(10);
    Shot("sniper_upgrades.png");
    ASSERT_TRUE(game->Tap(Lobby()->btn_Pass->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PageSniperPass>(*game) != nullptr; }, 60));
    game->Step(30);
    Shot("sniper_pass.png");
    // Opened directly instead of through a card, and on top of the pass page, which is still open.
    game->Root().UISystem().OpenUI<PopupPassPurchase>(
        [](PopupPassPurchase* popup) { popup->SetInfo(SniperPassSystem::E_PASS_TRACK::VIP, {}); });
    game->Step(40);
    Shot("sniper_pass_vip.png");
    // The popup is closed before the page beneath it, so the reward page opens over the lobby
    // again.
    game->Root().UISystem().CloseUI<PopupPassPurchase>();
    game->Root().UISystem().CloseUI<PageSniperPass>();
    game->Root().UISystem().OpenUI<PageSniperReward>([](PageSniperReward* page) { page->SetInfo(3); });
    game->StepSeconds(1.0);
    Shot("sniper_reward.png");
    // The pages opened in between must not have changed the lobby's tab: UPGRADE is still the
    // active one.
    EXPECT_TRUE(UpgradeTab()->gameObject()->activeInHierarchy());
}

} // namespace

namespace {

// An overlay canvas is drawn without a camera, so null is passed for it; the other modes convert
// through the canvas's own camera.
eng::Vector2 ScreenOf(const eng::GameObject& object) {
    const eng::Canvas* canvas = object.GetComponentInParent<eng::Canvas>(true);
    const eng::Camera* camera = canvas != nullptr && canvas->renderMode != eng::RenderMode::ScreenSpaceOverlay
                                    ? canvas->worldCamera.Get()
                                    : nullptr;
    return eng::RectTransformUtility::WorldToScreenPoint(camera, object.transform()->Position());
}

// One revive a battle: the first defeat offers it (an ad), the battle goes on at full health, the second
// defeat does not offer it again.
TEST_F(SniperLobbyTabsTest, ADefeatOffersOneReviveABattle) {
    // One revive costs one ticket, so 4 must remain after the first defeat and still 4 after the
    // second.
    Stage().CurrencySlot(CID::Ads_Ticket).SetValue(5);
    ASSERT_TRUE(game->Tap(Lobby()->btn_Enter->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<HudSniper>(*game) != nullptr; }));
    game->Step(10);
    // Brings the battle to a defeat by leaving the player 1 health and holding the scope up. A
    // failed assert only leaves the lambda, which is why callers check for the result popup
    // themselves.
    auto loseOnce = [this] {
        Sniper().PlayerHP = 1;
        HudSniper* hud = Open<HudSniper>(*game);
        ASSERT_NE(hud, nullptr);
        // The gunmen wake at the first shot and fire while the scope is up.
        const eng::Vector2 aim = ScreenOf(*hud->img_Aim->gameObject());
        // Pressing raises the scope and releasing fires, so this is the opening shot that wakes
        // the gunmen. It is skipped when they are already attacking.
        if (!Mode()->IsEnemyAttackActive()) {
            game->PointerDown(aim);
            ASSERT_TRUE(game->StepUntil([this] { return Mode()->IsAimReady(); }, 120));
            game->PointerUp();
            // The recoil and a possible reload must be over, or the next press might not raise the
            // scope.
            ASSERT_TRUE(game->StepUntil([this] { return !Mode()->IsRecoiling() && !Mode()->IsReloading(); }, 600));
        }
        // Set again, so that the next hit ends the battle whatever happened during the opening
        // shot.
        Sniper().PlayerHP = 1;
        game->PointerDown(aim);
        // The gunmen decide when they hit, so the limit is far longer than for a screen change.
        ASSERT_TRUE(game->StepUntil([this] { return Mode()->IsBattleEnd(); }, 60 * 60));
        game->PointerUp();
        ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSniperResult>(*game) != nullptr; }, 240));
        game->Step(30);
    };
    loseOnce();
    PopupSniperResult* result = Open<PopupSniperResult>(*game);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsWin());
    ASSERT_TRUE(Shown(result->btn_Lose_ReviveAds));
    ASSERT_TRUE(game->Tap(result->btn_Lose_ReviveAds->gameObject()));
    // The revive runs through the ad ticket and then closes the popup, which is the sign that the
    // battle is on again.
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSniperResult>(*game) == nullptr; }, 240));
    EXPECT_FALSE(Mode()->IsBattleEnd());
    EXPECT_EQ(Sniper().PlayerHP, Sniper().GetPlayerMaxHP());
    EXPECT_EQ(Stage().GetCurrency(CID::Ads_Ticket).ToInt32(), 4);
    game->Step(10);

    loseOnce();
    result = Open<PopupSniperResult>(*game);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(Shown(result->btn_Lose_ReviveAds)) << "one revive a battle";
    // The button is hidden and cannot be tapped, so its handler is called directly: the rule
    // itself must refuse, leaving the battle ended and the tickets untouched.
    result->OnClick_Revive();
    game->Step(30);
    EXPECT_TRUE(Mode()->IsBattleEnd());
    EXPECT_EQ(Stage().GetCurrency(CID::Ads_Ticket).ToInt32(), 4);
}

} // namespace

namespace {

// Lobby refreshes that overlap (each loads a stage) leave one stage in the scene: the newest request's.
TEST_F(SniperLobbyTabsTest, OverlappingStageLoadsKeepOnlyTheNewest) {
    // Counts the scene's root objects that carry a stage; no active scene counts as 0.
    auto stagesInScene = [this] {
        int count = 0;
        eng::Scene* scene = game->Engine().ActiveScene();
        for (eng::GameObject* object :
             scene != nullptr ? scene->GetRootGameObjects() : std::vector<eng::GameObject*>{}) {
            count += object->GetComponent<InGameSniperStage>() != nullptr ? 1 : 0;
        }
        return count;
    };
    ASSERT_EQ(stagesInScene(), 1);
    // No frame is stepped between the three requests, so the loads for stages 2 and 3 are still
    // under way when stage 4 is asked for.
    for (int stage : {2, 3, 4}) {
        Sniper().SetStage(stage);
        Mode()->RefreshLobbyStage();
    }
    ASSERT_TRUE(game->StepUntil([this] { return Mode()->Stage() != nullptr; }, 240));
    // The current stage may be ready before the older loads finish. These frames let latecomers
    // arrive, so a stage left behind would be counted below.
    game->Step(30);
    EXPECT_EQ(stagesInScene(), 1);
    ASSERT_NE(Mode()->Stage(), nullptr);
    const std::string wanted = Sniper().GetStageInfo(4)->_prefab;
    // rfind from position 0 tests the prefix only. The stage object is named after its prefab
    // without the folder, so "Sniper/Abc" would have to appear as "Abc".
    EXPECT_EQ(wanted.rfind("Sniper/", 0), 0u);
    EXPECT_EQ(Mode()->Stage()->Name(), wanted.substr(std::string("Sniper/").size())) << "the last request's stage";
}

} // namespace
