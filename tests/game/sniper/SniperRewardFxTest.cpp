/*
 * Checks where reward icons fly and how many of them do. Counter() builds small HUD counters under
 * a world or a screen object, CounterPos() is asked for the target position, and
 * FlyCurrencyIcons() must agree with it: icons fly when there is a target and none do without one.
 * The search also reaches counters outside the screen, so a test destroys its objects before the
 * next case builds new ones.
 */
#include "game/sniper/screens/SniperRewardFx.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/root/UtilityTestSupport.h"
#include "game/ui_common/EffectSystem.h"
#include "game/world/screens/HudGoods.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;

class SniperRewardFxTest : public utiltest::UtilityFixture {
protected:
    void SetUp() override {
        UtilityFixture::SetUp();
        root->InitGameSystem();
    }
    // A counter whose icon sits at (x, 0) under parent.
    HudGoods* Counter(eng::GameObject* parent, CID currency, E_HudGoodsScope scope, float x) {
        eng::GameObject* holder = eng::RectTransform::CreateObject("Goods", parent ? parent->transform() : nullptr);
        auto* goods = holder->AddComponent<HudGoods>();
        goods->currencyID = currency;
        goods->hudScope = scope;
        eng::GameObject* icon = eng::RectTransform::CreateObject("img_Icon", holder->transform());
        // The position goes on the icon and not on the holder, because the expected target is
        // compared with the icon's x.
        icon->transform()->SetPosition({x, 0.f, 0.f});
        goods->img_Icon = eng::Ref<eng::Image>(icon->AddComponent<eng::Image>());
        return goods;
    }
};

// Where a reward flies: the screen's own sniper counter of the currency, else the first sniper counter of it
// anywhere, else nowhere; counters of other screens' scopes or of other currencies never count.
TEST_F(SniperRewardFxTest, TheScreensOwnCounterFirstThenTheSniperHuds) {
    struct Case {
        const char* name;
        bool elsewhere; // a sniper gem counter on another screen, registered first, at x = 100
        bool common;    // a main-HUD gem counter, at x = 300
        int onScreen;   // the screen's counter at x = 200: 0 none, 1 gems, 2 points, 3 gems but hidden
        std::optional<float> x;
    };
    const std::vector<Case> cases = {
        {"the screen's own", true, true, 1, 200.f},
        {"another sniper screen's", true, true, 0, 100.f},
        {"the screen counts another currency", true, false, 2, 100.f},
        {"the screen's is hidden", true, false, 3, 100.f},
        {"only the main HUD's", false, true, 0, std::nullopt},
        {"none", false, false, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* world = eng::RectTransform::CreateObject("World");
        eng::GameObject* screen = eng::RectTransform::CreateObject("Screen");
        if (c.elsewhere) {
            Counter(world, CID::Cash, E_HudGoodsScope::Sniper, 100.f);
        }
        if (c.common) {
            Counter(world, CID::Cash, E_HudGoodsScope::Common, 300.f);
        }
        if (c.onScreen > 0) {
            HudGoods* own =
                Counter(screen, c.onScreen == 2 ? CID::Sniper_Point : CID::Cash, E_HudGoodsScope::Sniper, 200.f);
            // Case 3 keeps the counter in place but inactive. The search must pass over it and go
            // on to the other sniper counter at x = 100.
            own->gameObject()->SetActive(c.onScreen != 3);
        }
        const std::optional<eng::Vector3> at = SniperRewardFx::CounterPos(screen, CID::Cash);
        // Stops the test when one side has a position and the other has none, so both values exist
        // when they are compared below.
        ASSERT_EQ(at.has_value(), c.x.has_value());
        if (at) {
            EXPECT_FLOAT_EQ(at->x, *c.x);
        }
        // Counted before the call because the effect system is shared by the cases; the check is
        // on the growth, not on the total.
        const size_t before = root->EffectSystem().FlyingImages().size();
        // Three lies under the limit of five, so the result is either the full 3 or, without a
        // counter, 0.
        const int flown = SniperRewardFx::FlyCurrencyIcons(screen, CID::Cash, 3, {});
        EXPECT_EQ(flown, c.x ? 3 : 0);
        EXPECT_EQ(root->EffectSystem().FlyingImages().size(), before + static_cast<size_t>(flown));
        // Destroyed at once: a counter left over from this case could be found as the target in
        // the next one.
        eng::Object::DestroyImmediate(world);
        eng::Object::DestroyImmediate(screen);
    }
}

TEST_F(SniperRewardFxTest, AtMostFiveIconsFlyAndNoneForNothing) {
    eng::GameObject* screen = eng::RectTransform::CreateObject("Screen");
    Counter(screen, CID::Sniper_Upgrade, E_HudGoodsScope::Sniper, 50.f);
    // Pairs of amount and expected icons. One icon flies per unit up to five, so 4 gives 4 and 6
    // gives 5; zero and negative amounts give none.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {4, 4}, {5, 5}, {6, 5}, {100000, 5}, {0, 0}, {-3, 0}};
    for (const auto& [amount, icons] : cases) {
        EXPECT_EQ(SniperRewardFx::FlyCurrencyIcons(screen, CID::Sniper_Upgrade, amount, {}), icons) << amount;
    }
    eng::Object::DestroyImmediate(screen);
}

} // namespace
