/*
 * Checks the currency labels, the believer counter and the reward icons that fly to them, on
 * widgets built in code and flights made from the game's templates. A label draws in its first
 * frame and from then on follows its stored value at once, even while hidden. A reward granted
 * without the HUD changes the value but leaves the label's number until a flight of that currency
 * lands. Time moves only when a test asks for frames, so landings are pinned between two moments.
 */
#include "../root/UtilityTestSupport.h"
#include "engine/assets/AssetService.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/root/HudSystem.h"
#include "game/root/TimeSystem.h"
#include "game/ui_common/TweenScriptComponent.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/screens/HudGoods.h"
#include "game/world/screens/HudVesk.h"
#include "game/world/screens/Reward_Currency.h"
#include "game/world/screens/Reward_Goods.h"

#include <memory>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;

// A loaded fresh game and labels made in code as the HUD's template makes them.
class HudLabelsTest : public utiltest::UtilityFixture {
protected:
    // The base fixture prepares the game first; only then is the time replaced by a fixed moment,
    // so results do not depend on when the tests run.
    void SetUp() override {
        UtilityFixture::SetUp();
        TimeSystem::SetClock(eng::DateTime(2026, 3, 10, 12, 0, 0));
    }
    // The clock is static and would otherwise stay replaced for the tests that follow.
    void TearDown() override { TimeSystem::ResetClock(); }
    // The test clock and the engine move by the same sixtieth of a second, so neither runs ahead
    // of the other.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60);
            engine.Step(1.0 / 60);
        }
    }
    // Rounds to the nearest frame. 1.7 s is 102 frames; a product that comes out slightly under a
    // whole number would lose a frame if it were just cut off.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // UI components need a RectTransform, which a plain object does not get by itself. A null
    // parent makes a root object.
    static eng::GameObject* Widget(const char* name, eng::Transform* parent) {
        return eng::GameObject::Create(name, parent, std::make_unique<eng::RectTransform>());
    }
    // A label of a currency on a page; with a bar and its full-bar effect when asked.
    HudGoods* Goods(CID currency, E_HudGoodsScope scope = E_HudGoodsScope::Common, bool withBar = false) {
        eng::GameObject* object = Widget("Label", nullptr);
        if (withBar) {
            // Added before the label, so it is already on the object when the label needs it.
            TweenScriptComponent* effect = object->AddComponent<TweenScriptComponent>();
            // Neither plays by itself nor starts enabled, so an enabled effect later on can only
            // be the label's doing.
            effect->AutoPlay = false;
            TweenScriptComponent::TweenInfo grow;
            grow.TweenType = TweenScriptComponent::Type::Scale;
            grow.To = {1.2f, 1.2f, 1.f};
            // At 0.2 s the effect is well over within the half second the test waits.
            grow.Duration = 0.2f;
            effect->Tweens.push_back(grow);
            effect->SetEnabled(false);
        }
        HudGoods* label = object->AddComponent<HudGoods>();
        // Filled in after AddComponent, so tests run a frame before they read the text.
        label->currencyID = currency;
        label->hudScope = scope;
        label->text_Value = Widget("text_Value", object->transform())->AddComponent<eng::Text>();
        eng::GameObject* icon = Widget("img_Icon", object->transform());
        // Placed away from the origin so that a returned icon position cannot be mistaken for a
        // default one.
        icon->transform()->SetPosition({4.f, 2.f, 0.f});
        label->img_Icon = icon->AddComponent<eng::Image>();
        if (withBar) {
            label->slider = Widget("slider", object->transform())->AddComponent<eng::Slider>();
        }
        return label;
    }
    StageData& Stage() { return Data().CurMode->StageData; }
    // Gives null when the template or its component cannot be had; a caller can assert on that
    // before using it.
    Reward_Currency* Flight() {
        eng::GameObject* object = engine.Service<eng::AssetService>().Instantiate("UI/Component/Reward_Currency");
        return object != nullptr ? object->GetComponent<Reward_Currency>() : nullptr;
    }
    // Counts the direct children of the gem group by their own active flag, whether or not the
    // group itself is shown.
    static int ShownGems(const Reward_Currency& flight) {
        int shown = 0;
        const eng::Transform* group = flight.GemItem->transform();
        for (int i = 0; i < group->ChildCount(); ++i) {
            shown += group->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(HudLabelsTest, TheAdTicketLabelHidesWithoutTickets) {
    HudGoods* tickets = Goods(CID::Ads_Ticket);
    Frames(1);
    EXPECT_FALSE(tickets->gameObject()->activeSelf());
    // The label has switched itself off, yet it still has to hear this change and come back
    // without a frame in between.
    Stage().CurrencySlot(CID::Ads_Ticket).SetValue(1);
    EXPECT_TRUE(tickets->gameObject()->activeSelf());
    EXPECT_EQ(tickets->text_Value->text(), "1");
}

TEST_F(HudLabelsTest, CohesionIsAPercentageWithABarThatCelebratesReachingFull) {
    Stage().CurrencySlot(CID::Cohesion).SetValue(37);
    HudGoods* cohesion = Goods(CID::Cohesion, E_HudGoodsScope::Common, true);
    Frames(1);
    EXPECT_EQ(cohesion->text_Value->text(), "37%");
    // The value is out of 100, so 37 fills 37 / 100 of the bar.
    EXPECT_FLOAT_EQ(cohesion->slider->value(), 0.37f);
    auto* effect = cohesion->GetComponent<TweenScriptComponent>();
    EXPECT_FALSE(effect->enabled());
    // Steps through 99 so that full is reached from just below; it is this crossing that starts
    // the effect.
    Stage().CurrencySlot(CID::Cohesion).SetValue(99);
    Stage().CurrencySlot(CID::Cohesion).SetValue(100);
    EXPECT_TRUE(effect->enabled());
    EXPECT_TRUE(effect->isPlaying());
    Seconds(0.5);
    EXPECT_FALSE(effect->isPlaying());
    // Redrawn at 100 again: no second celebration.
    cohesion->Refresh();
    EXPECT_FALSE(effect->isPlaying());
    // A label first drawn at a full bar celebrates nothing.
    HudGoods* second = Goods(CID::Cohesion, E_HudGoodsScope::Common, true);
    Frames(1);
    EXPECT_EQ(second->text_Value->text(), "100%");
    EXPECT_FALSE(second->GetComponent<TweenScriptComponent>()->enabled());
}

TEST_F(HudLabelsTest, GemsAreShownInPlainDigitsAndOtherCurrenciesShort) {
    // Gems live in the user data itself, the other currencies in slots of the stage. The same
    // number goes into both so that only the format differs: 1234567 is 1.23 million, shown as
    // "1.2m".
    Data().Cash.SetValue(1234567);
    Stage().CurrencySlot(CID::Gun).SetValue(1234567);
    HudGoods* gems = Goods(CID::Cash);
    HudGoods* guns = Goods(CID::Gun);
    Frames(1);
    EXPECT_EQ(gems->text_Value->text(), "1234567");
    EXPECT_EQ(guns->text_Value->text(), "1.2m");
}

TEST_F(HudLabelsTest, TheLookUpFindsTheLabelOfTheAskedPageAndTheBelieversAsCommon) {
    // The merge label is made first, so a look-up that took the first label of the currency and
    // ignored the page would return the wrong one.
    HudGoods* merge = Goods(CID::Cash, E_HudGoodsScope::Merge);
    HudGoods* common = Goods(CID::Cash, E_HudGoodsScope::Common);
    eng::GameObject* believersObject = Widget("Believers", nullptr);
    HudVesk* believers = believersObject->AddComponent<HudVesk>();
    HudSystem& huds = root->HudSystem();
    // No frame has run and the labels got their currency after being added, so the look-up works
    // from what they hold at the moment of asking.
    EXPECT_EQ(huds.GetHud(CID::Cash, E_HudGoodsScope::Common), common);
    EXPECT_EQ(huds.GetHud(CID::Cash, E_HudGoodsScope::Merge), merge);
    EXPECT_EQ(huds.GetHud(CID::None, E_HudGoodsScope::Common), believers);
    EXPECT_EQ(huds.GetHud(CID::None, E_HudGoodsScope::Merge), nullptr);
    // The fly-ins aim at the centre of the icon.
    EXPECT_EQ(common->GetIconPos(), (eng::Vector3{4.f, 2.f, 0.f}));
    eng::Object::DestroyImmediate(common->gameObject());
    // The merge label still exists but does not stand in for the common one.
    EXPECT_EQ(huds.GetHud(CID::Cash, E_HudGoodsScope::Common), nullptr);
}

TEST_F(HudLabelsTest, AGrantedRewardShowsWhenItsIconsLand) {
    HudGoods* gems = Goods(CID::Cash);
    Frames(1);
    ASSERT_EQ(gems->text_Value->text(), "0");
    // Granted without the HUD: the label keeps its number.
    Data().SetReward(CID::Cash, 30, false);
    EXPECT_EQ(Data().Cash.Value(), 30);
    EXPECT_EQ(gems->text_Value->text(), "0");
    Reward_Currency* flight = Flight();
    ASSERT_NE(flight, nullptr);
    int ended = 0;
    // Flies 30 gems to the label with no delay; the last argument asks for the amount to be shown
    // beside the icons.
    flight->Set(
        static_cast<int>(CID::Cash), 30, {}, gems->GetIconPos(), [&] { ++ended; }, 0.f, true);
    // The landing lies between 1.5 and 1.7 s. The number and the callback have to change together
    // in that window.
    Seconds(1.5);
    EXPECT_EQ(gems->text_Value->text(), "0");
    EXPECT_EQ(ended, 0);
    Seconds(0.2);
    EXPECT_EQ(gems->text_Value->text(), "30");
    EXPECT_EQ(ended, 1);
    // It lingers, then removes itself.
    const eng::Ref<Reward_Currency> gone(flight);
    Seconds(5);
    EXPECT_EQ(gone.Get(), nullptr);
    // Removing itself after landing must not report the end a second time.
    EXPECT_EQ(ended, 1);
}

TEST_F(HudLabelsTest, AFewGemsFlyAsOneIconAndMoreAsTheWholeCloud) {
    Reward_Currency* few = Flight();
    // The limit lies between 2 and 3: two gems give a single icon, three give the whole group.
    few->Set(static_cast<int>(CID::Cash), 2, {}, {}, {}, 0.f, false);
    Frames(1);
    EXPECT_EQ(ShownGems(*few), 1);
    EXPECT_TRUE(few->GemItem->activeSelf());
    EXPECT_FALSE(few->MoneyItem->activeSelf());
    EXPECT_FALSE(few->RewardCount->gameObject()->activeSelf());
    Reward_Currency* many = Flight();
    many->Set(static_cast<int>(CID::Cash), 3, {}, {}, {}, 0.f, true);
    Frames(1);
    EXPECT_EQ(ShownGems(*many), many->GemItem->transform()->ChildCount());
    // Guards the check above: with just one icon in the template, the cloud and the single icon
    // would look the same.
    EXPECT_GT(ShownGems(*many), 1);
    EXPECT_EQ(many->RewardCount->text(), "3");
}

TEST_F(HudLabelsTest, AnyOtherCurrencyFliesTheMoneyGroupWithItsIconAndUnfreezesItsLabels) {
    // Loading takes some frames, and the icon's sprite comes from this atlas, so it has to be
    // there before the flight is set.
    AtlasManager::Instance()->LoadAtlas(Atlas::Atlas_UI_Dynamic);
    HudGoods* meat = Goods(CID::Meat);
    Frames(3);
    ASSERT_TRUE(AtlasManager::Instance()->IsLoaded(Atlas::Atlas_UI_Dynamic));
    Data().SetReward(CID::Meat, 12, false);
    EXPECT_EQ(meat->text_Value->text(), "0");
    Reward_Currency* flight = Flight();
    flight->Set(static_cast<int>(CID::Meat), 12, {}, {}, {}, 0.f, true);
    Frames(1);
    EXPECT_TRUE(flight->MoneyItem->activeSelf());
    const auto* icon = flight->MoneyItem->transform()->GetChild(0)->gameObject()->GetComponent<eng::Image>();
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(icon->sprite()->Name(), "Dynamic_Icon_Currency_06");
    // Long enough for the flight to land, which releases the label's number.
    Seconds(1.7);
    EXPECT_EQ(meat->text_Value->text(), "12");
}

TEST_F(HudLabelsTest, AFlightDestroyedBeforeItLandsStillEndsOnce) {
    Reward_Currency* flight = Flight();
    int ended = 0;
    flight->Set(
        static_cast<int>(CID::Cash), 5, {}, {}, [&] { ++ended; }, 0.5f, true);
    // Ten frames are about 0.17 s, so the flight is destroyed while still waiting out its 0.5 s
    // delay.
    Frames(10);
    eng::Object::Destroy(flight->gameObject());
    // Destroy takes effect with the frame, and that is when the end has to be reported, so that
    // whoever waits for the flight is not left waiting.
    Frames(1);
    EXPECT_EQ(ended, 1);
    // Longer than the delay and the flight together would have lasted, so a late second report
    // would be caught.
    Seconds(3);
    EXPECT_EQ(ended, 1);
}

TEST_F(HudLabelsTest, AGoodsFlightPausesForItsTitleOnlyWhenItHasOne) {
    struct Case {
        std::string title;
        double arrives;
    };
    // With the template's times: 0.5 s to the middle, 0.7 s there, 1.5 s to the end; a title adds 1.5 s.
    for (const Case& c : {Case{"", 2.7}, Case{"Welcome back", 4.2}}) {
        eng::GameObject* object = engine.Service<eng::AssetService>().Instantiate("UI/Component/Reward_Goods");
        Reward_Goods* flight = object->GetComponent<Reward_Goods>();
        ASSERT_NE(flight, nullptr);
        bool landed = false;
        flight->Set(
            {}, {10.f, 0.f, 0.f}, {20.f, 0.f, 0.f}, static_cast<int>(ConfigEnums::RewardType::Manager), 1,
            eng::BigInteger(0), [&] { landed = true; }, 0.f, c.title, false, "Show");
        Frames(1);
        EXPECT_EQ(flight->titleText->gameObject()->activeSelf(), !c.title.empty()) << c.title;
        EXPECT_EQ(flight->itemCnt->text(), "") << "a count of 0 shows nothing";
        // The landing is bracketed: without a title it is checked at about 2.6 and 2.8 s, with one
        // at about 4.1 and 4.3 s.
        Seconds(c.arrives - 0.1);
        EXPECT_FALSE(landed) << c.title;
        Seconds(0.2);
        EXPECT_TRUE(landed) << c.title;
    }
}

TEST_F(HudLabelsTest, TheBelieverCounterShowsBelieversOverTheirMaximum) {
    eng::GameObject* object = Widget("Believers", nullptr);
    HudVesk* believers = object->AddComponent<HudVesk>();
    believers->text_Value = Widget("text_Value", object->transform())->AddComponent<eng::Text>();
    // The two halves of the text come from different places: the count from the stage's data, the
    // maximum from the character system.
    Stage().Believercount.SetValue(4);
    root->CharacterSystem().BelieverMaxCount.SetValue(6);
    Frames(1);
    EXPECT_EQ(believers->text_Value->text(), "4/6");
    // A new maximum alone has to redraw the text, again without a frame.
    root->CharacterSystem().BelieverMaxCount.SetValue(7);
    EXPECT_EQ(believers->text_Value->text(), "4/7");
    // Believers are no currency; None is the value under which the look-up finds this counter.
    EXPECT_EQ(believers->GetCurrencyID(), CID::None);
}

} // namespace
