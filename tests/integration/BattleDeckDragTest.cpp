#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleResult.h"
#include "game/battle/stage/BattleManager.h"
#include "game/data/FacilityData.h"
#include "game/data/ManagerData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/BattleSetup.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gametest::GameHarness;
using Deck = std::vector<int>;

// Far enough apart on screen that no case confuses the two.
bool Near(eng::Vector3 a, eng::Vector3 b) {
    return eng::Vector3::Distance(a, b) < 0.01f;
}

// A player with the Dungeon built and managers 1, 2 and 3 stands in the battle area with the popup open, managers
// 1 and 2 on the first two tiles.
class BattleDeckDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gametest::BootWithTheDungeonBuilt(game));
        GameRoot& root = game.Root();
        for (int m : {1, 2, 3}) {
            root.ManagerSystem().GetManagerData(m)->Level = 1;
        }
        ASSERT_NE(Battles().GetBattleManager(), nullptr);
        Battles().SetBattleScene(true);
        root.UISystem().OpenUI<PopupBattle>();
        ASSERT_TRUE(game.StepUntil([this] { return Popup() != nullptr; }, 180));
        game.StepSeconds(0.5);
        SetDeck({1, 2, 0, 0, 0});
    }

    BattleSystem& Battles() { return game.Root().BattleSystem(); }
    BattleManager& Engine() { return *Battles().GetBattleManager(); }
    PopupBattle* Popup() {
        PopupBattle* popup = game.Root().UISystem().GetUI<PopupBattle>();
        return popup != nullptr && popup->IsOpen() ? popup : nullptr;
    }
    Deck SavedDeck() { return game.Data().CurMode->StageData.Battledata.Battledeck; }
    void SetDeck(const Deck& deck) {
        game.Data().CurMode->StageData.Battledata.Battledeck = deck;
        Battles().RefreshManagerDeckView();
        game.Step();
    }
    InGameBattleChar* Fighter(int managerIdx) {
        for (const auto& f : Engine().list_ManagerChar) {
            if (f.Get() != nullptr && f->CharIdx == managerIdx) {
                return f.Get();
            }
        }
        return nullptr;
    }
    eng::Vector2 Screen(eng::Vector3 world) {
        const eng::Vector3 at = Engine().GetBattleCam()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    static eng::Vector2 ScreenCentre(eng::GameObject* widget) {
        auto* rect = dynamic_cast<eng::RectTransform*>(widget->transform());
        const eng::Canvas* root = widget->GetComponentInParent<eng::Canvas>()->rootCanvas();
        const eng::Camera* camera =
            root->EffectiveRenderMode() == eng::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        const eng::Rect r = eng::RectTransformUtility::ScreenRect(rect, camera);
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    eng::Vector2 ManagerTile(int slot) { return Screen(Engine().GetPos_Manager(slot)); }
    eng::Vector2 EnemyTile(int slot) { return Screen(Engine().GetPos_Enemy(slot)); }

    GameHarness game;
};

// Where a gesture starts and ends, and what the line-up is afterwards.
struct DragCase {
    const char* name;
    bool fromButton;   // the press lands on the popup's start button instead of tile 0
    int toManagerTile; // -1: use toEnemyTile or the open ground
    int toEnemyTile;   // -1: the open ground between the sides
    float slopOnly;    // above 0: move only this many pixels from the press
    Deck deck;
    int slotOfManager1;      // where manager 1 stands once everything has settled
    bool outAndBack = false; // out over the open ground first, then to the drop point
};

TEST_F(BattleDeckDragTest, DropsSwapMoveOrGlideBack) {
    const DragCase cases[] = {
        {"press on a button", true, 3, -1, 0.f, {1, 2, 0, 0, 0}, 0},
        {"move under the slop", false, -1, -1, 6.f, {1, 2, 0, 0, 0}, 0},
        {"onto an empty tile", false, 3, -1, 0.f, {0, 2, 0, 1, 0}, 3},
        {"onto another manager", false, 1, -1, 0.f, {2, 1, 0, 0, 0}, 1},
        {"onto the open ground", false, -1, -1, 0.f, {1, 2, 0, 0, 0}, 0},
        {"onto an enemy tile", false, -1, 0, 0.f, {1, 2, 0, 0, 0}, 0},
        {"back onto its own tile", false, 0, -1, 0.f, {1, 2, 0, 0, 0}, 0, true},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetDeck({1, 2, 0, 0, 0});
        InGameBattleChar* one = Fighter(1);
        ASSERT_NE(one, nullptr);
        const eng::Vector3 home = Engine().GetPos_Manager(0);
        ASSERT_TRUE(Near(one->transform()->Position(), home));

        eng::Vector2 from = ManagerTile(0);
        if (c.fromButton) {
            from = ScreenCentre(Popup()->btn_StartBattle->gameObject());
        }
        eng::Vector2 to;
        if (c.slopOnly > 0.f) {
            to = {from.x + c.slopOnly, from.y};
        } else if (c.toManagerTile >= 0) {
            to = ManagerTile(c.toManagerTile);
        } else if (c.toEnemyTile >= 0) {
            to = EnemyTile(c.toEnemyTile);
        } else {
            to = (ManagerTile(2) + EnemyTile(2)) * 0.5f;
        }
        game.PointerDown(from);
        if (c.outAndBack) {
            game.PointerMove((ManagerTile(2) + EnemyTile(2)) * 0.5f, 8);
        }
        game.PointerMove(to, 8);
        const bool dragging = !c.fromButton && c.slopOnly <= 0.f;
        EXPECT_EQ(Engine().isDrag, dragging);
        if (c.outAndBack) {
            // Over its own tile again: where it lands is what counts.
        } else if (dragging) {
            EXPECT_FALSE(Near(one->transform()->Position(), home)) << "the fighter follows the pointer";
        } else {
            EXPECT_TRUE(Near(one->transform()->Position(), home));
        }
        game.PointerUp();
        EXPECT_FALSE(Engine().isBattleStart);
        EXPECT_FALSE(Engine().isDrag);
        EXPECT_FALSE(Engine().isPointerConsumedByUI);
        EXPECT_EQ(Engine().dragManagerChar.Get(), nullptr);
        EXPECT_EQ(SavedDeck(), c.deck);
        game.StepSeconds(0.2);
        InGameBattleChar* after = Fighter(1);
        ASSERT_NE(after, nullptr);
        EXPECT_TRUE(Near(after->transform()->Position(), Engine().GetPos_Manager(c.slotOfManager1)));
        if (c.deck[1] == 2) {
            EXPECT_TRUE(Near(Fighter(2)->transform()->Position(), Engine().GetPos_Manager(1)));
        } else {
            EXPECT_TRUE(Near(Fighter(2)->transform()->Position(), Engine().GetPos_Manager(0)));
        }
    }
}

TEST_F(BattleDeckDragTest, AGlideBackTakesAMomentNotAFrame) {
    InGameBattleChar* one = Fighter(1);
    ASSERT_NE(one, nullptr);
    const eng::Vector3 home = Engine().GetPos_Manager(0);
    game.PointerDown(ManagerTile(0));
    game.PointerMove((ManagerTile(2) + EnemyTile(2)) * 0.5f, 8);
    const float away = eng::Vector3::Distance(one->transform()->Position(), home);
    game.PointerUp();
    game.Step(2);
    const float afterRelease = eng::Vector3::Distance(one->transform()->Position(), home);
    EXPECT_GT(afterRelease, 0.3f * away) << "a few frames of a 0.15 s glide";
    EXPECT_LT(afterRelease, away);
    game.StepSeconds(0.1);
    EXPECT_FALSE(Near(one->transform()->Position(), home));
    game.StepSeconds(0.1);
    EXPECT_TRUE(Near(one->transform()->Position(), home));
}

TEST_F(BattleDeckDragTest, NoDragDuringABattleOrATrial) {
    // A battle under way: the line-up stays as it is whatever the pointer does.
    ASSERT_TRUE(game.Tap(Popup()->btn_StartBattle->gameObject()));
    ASSERT_TRUE(Engine().isBattleStart);
    game.PointerDown(ManagerTile(0));
    game.PointerMove(ManagerTile(3), 8);
    EXPECT_EQ(Engine().dragManagerChar.Get(), nullptr);
    EXPECT_FALSE(Engine().isDrag);
    game.PointerUp();
    EXPECT_EQ(SavedDeck(), (Deck{1, 2, 0, 0, 0}));
    ASSERT_TRUE(game.StepUntil([this] { return !Engine().isBattleStart; }, 60 * 120));
    game.StepSeconds(1);
    // The result stays until it is closed.
    if (auto* result = game.Root().UISystem().GetUI<PopupBattleResult>()) {
        result->Hide();
    }
    game.Root().UISystem().ClosePopupAll();
    game.StepSeconds(1);
    if (Popup() == nullptr) {
        Battles().SetBattleScene(true);
        game.Root().UISystem().OpenUI<PopupBattle>();
        ASSERT_TRUE(game.StepUntil([this] { return Popup() != nullptr; }, 180));
    }
    SetDeck({1, 2, 0, 0, 0});

    // A trial from the area: its guests stand on the tiles and cannot be moved either.
    Battles().StartTrialBattle(5);
    ASSERT_TRUE(Battles().IsTrialBattle());
    game.StepSeconds(1);
    ASSERT_FALSE(Engine().list_ManagerChar.empty());
    InGameBattleChar* guest = Engine().list_ManagerChar.front().Get();
    const eng::Vector3 at = guest->transform()->Position();
    game.PointerDown(Screen(at));
    game.PointerMove(ManagerTile(4), 8);
    EXPECT_FALSE(Engine().isDrag);
    EXPECT_TRUE(Near(guest->transform()->Position(), at));
    game.PointerUp();
    EXPECT_EQ(SavedDeck(), (Deck{1, 2, 0, 0, 0}));
    Battles().EndTrialBattle();
    game.StepSeconds(1);

    // The stage clear may have queued a popup of its own (a content opening); the player closes it.
    game.Root().UISystem().ClosePopupAll();
    game.StepSeconds(1);
    // Back in the area the same gesture moves the manager.
    game.PointerDown(ManagerTile(0));
    game.PointerMove(ManagerTile(4), 8);
    game.PointerUp();
    EXPECT_EQ(SavedDeck(), (Deck{0, 2, 0, 0, 1}));
}

} // namespace
