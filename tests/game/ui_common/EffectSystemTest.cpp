/*
 * Exercises how EffectSystem hands out, reuses, parents and drops effect instances. A test asks
 * for an effect with MultiPlay or Play and catches the instance in a callback: a new one arrives
 * when a later frame is stepped, a free one inside the call itself. ReturnMultiEffect moves an
 * instance from the in-use list to the free list of its class, from which the next MultiPlay
 * draws. Clear empties the in-use list and removes the free list. Parents are compared with the
 * canvases and the root that the fixture sets up.
 */
#include "game/ui_common/EffectSystem.h"

#include "EffectTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/IconTextEffect.h"
#include "game/ui_common/MoneyDirectionalEffect.h"
#include "game/ui_common/MoneyRainEffect.h"
#include "game/ui_common/TextEffectUI_Battle.h"
#include "game/ui_common/TextEffectUI_Battle_Skill.h"
#include "game/ui_common/TextEffectUI_Currency.h"
#include "game/ui_common/TextEffect_RankUp.h"
#include "game/world/stage/BuildingOpenEffect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Grouped, but neither on the UI root nor on the world canvas.
class GroupedAtTheRoot : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/Click", false, false};
    // The group name alone gives this class no holder: with both flags of the path off, its parent
    // resolves to the root's own transform.
    static constexpr EffectUIGroupAttribute EffectUIGroup{"Grouped", EffectUISortTier::Top};
};
// No template at all.
class WithoutPath : public Effect {};

class EffectSystemTest : public fxtest::EffectFixture {
protected:
    // A pooled click ring, handed out once it has loaded (or at once when reused).
    ClickEffect* PlayClick(eng::Vector3 at = {}) {
        // Still null after the call when the instance has to be loaded first. The callback writes
        // to this local by reference, so the load has to complete within the single frame stepped
        // below, before the function returns.
        ClickEffect* played = nullptr;
        Effects().MultiPlay<ClickEffect>(at, 1.f, [&](ClickEffect* e) { played = e; });
        if (played == nullptr) {
            Frames(1);
        }
        return played;
    }
    int ClickObjects() const {
        // Counted in the object tree under mainUI, where click effects are placed, so an instance
        // that the in-use and free lists have lost track of still shows up.
        return static_cast<int>(mainUI->gameObject()->GetComponentsInChildren<ClickEffect>(true).size());
    }
};

TEST_F(EffectSystemTest, TwoRequestsInOneFrameMakeTwoInstancesReusedInReturnOrder) {
    std::vector<ClickEffect*> made;
    // The two requests differ in position and scale, so each delivered instance can be matched to
    // its own request.
    Effects().MultiPlay<ClickEffect>({10.f, 20.f, 0.f}, 1.f, [&](ClickEffect* e) { made.push_back(e); });
    Effects().MultiPlay<ClickEffect>({30.f, 40.f, 0.f}, 2.f, [&](ClickEffect* e) { made.push_back(e); });
    EXPECT_TRUE(made.empty()) << "instances arrive on a later frame";
    Frames(1);
    ASSERT_EQ(made.size(), 2u);
    ASSERT_NE(made[0], made[1]);
    // x 30 and scale 2 belong to the second request. Had both loads shared the first request's
    // arguments, these would read 10 and 1.
    EXPECT_EQ(made[1]->transform()->Position().x, 30.f);
    EXPECT_EQ(made[1]->transform()->LocalScale().x, 2.f);
    EXPECT_EQ(Effects().InUse().size(), 2u);

    // Returned second first: handed out again in that order, with no new instance.
    Effects().ReturnMultiEffect(made[1]);
    Effects().ReturnMultiEffect(made[0]);
    Effects().ReturnMultiEffect(made[0]); // twice: still one entry
    // The third return adds nothing: two instances, two entries. A duplicate would let one
    // instance be handed to two callers at once.
    ASSERT_EQ(Effects().FreeList<ClickEffect>()->size(), 2u);
    EXPECT_FALSE(made[0]->gameObject()->activeSelf());
    EXPECT_TRUE(Effects().InUse().empty());
    std::vector<ClickEffect*> reused;
    // No frame is stepped between these calls and the size check, so both callbacks must have run
    // inside MultiPlay.
    Effects().MultiPlay<ClickEffect>({}, 1.f, [&](ClickEffect* e) { reused.push_back(e); });
    Effects().MultiPlay<ClickEffect>({}, 1.f, [&](ClickEffect* e) { reused.push_back(e); });
    ASSERT_EQ(reused.size(), 2u) << "a free instance plays at once";
    // First returned, first reused: made[1] went back before made[0], so it comes out first.
    EXPECT_EQ(reused[0], made[1]);
    EXPECT_EQ(reused[1], made[0]);
    EXPECT_TRUE(reused[0]->gameObject()->activeSelf());
    // Gives a load started by mistake the time to arrive before the objects are counted.
    Frames(1);
    EXPECT_EQ(ClickObjects(), 2);
}

TEST_F(EffectSystemTest, ADestroyedFreeEntryPlaysNothingAndLeavesTheList) {
    ClickEffect* first = PlayClick();
    ASSERT_NE(first, nullptr);
    Effects().ReturnMultiEffect(first);
    // The free list still holds an entry for this object, but the object behind it is now gone.
    eng::Object::DestroyImmediate(first->gameObject());

    int loads = 0;
    Effects().MultiPlay<ClickEffect>({}, 1.f, [&](ClickEffect*) { ++loads; });
    Frames(1);
    // The request used up the dead entry and ended there: no callback, and no replacement load
    // either, since a frame has passed in which it would have arrived.
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(Effects().FreeList<ClickEffect>()->empty());
    // The list is empty now, so the next request makes a new one.
    Effects().MultiPlay<ClickEffect>({}, 1.f, [&](ClickEffect*) { ++loads; });
    // Zero right after the call shows that this request went down the loading path; the count
    // moves with the next frame.
    EXPECT_EQ(loads, 0);
    Frames(1);
    EXPECT_EQ(loads, 1);
}

// Play keeps one shared instance per class, unlike MultiPlay. The second request finds a load
// under way, gets a null callback at once and does not change the position, so callers must be
// ready for null.
TEST_F(EffectSystemTest, ASingleInstancePlayedTwiceBeforeItLoadsPlaysAtTheFirstPosition) {
    std::vector<MoneyDirectionalEffect*> heard;
    Effects().Play<MoneyDirectionalEffect>({1.f, 2.f, 0.f}, [&](MoneyDirectionalEffect* e) { heard.push_back(e); });
    Effects().Play<MoneyDirectionalEffect>({5.f, 6.f, 0.f}, [&](MoneyDirectionalEffect* e) { heard.push_back(e); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], nullptr) << "the second request only hears that nothing is there yet";
    EXPECT_EQ(Effects().Get<MoneyDirectionalEffect>(), nullptr);
    Frames(1);
    ASSERT_EQ(heard.size(), 2u);
    // Index 0 holds the null given to the second request, so the loaded instance, which answers
    // the first one, is at index 1.
    MoneyDirectionalEffect* effect = heard[1];
    ASSERT_NE(effect, nullptr);
    // 1 is the x of the first request; 5 would mean that the second had overwritten it.
    EXPECT_EQ(effect->transform()->Position().x, 1.f);
    EXPECT_EQ(Effects().Get<MoneyDirectionalEffect>(), effect);

    // Switched off elsewhere: the next play switches it on again where asked.
    effect->gameObject()->SetActive(false);
    // Played without a callback and checked without stepping a frame: an instance that exists is
    // moved and switched on inside the call.
    Effects().Play<MoneyDirectionalEffect>({7.f, 8.f, 0.f});
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->transform()->Position().y, 8.f);
}

TEST_F(EffectSystemTest, ClearEndsEveryEffectInUseOnceThenReleasesAll) {
    ClickEffect* a = PlayClick();
    ClickEffect* b = PlayClick();
    ClickEffect* kept = PlayClick();
    // None of the three has been returned, so they are separate instances, all in use when Clear
    // runs.
    ASSERT_TRUE(a && b && kept);
    int keptEnds = 0;
    kept->action_endCB = [&] { ++keptEnds; };
    // These references read as null once their object is destroyed. The raw pointers cannot tell,
    // so survival is checked through the references after the frame below.
    eng::Ref<ClickEffect> refA(a), refB(b), refKept(kept);
    // One still loading when the clear comes: it must never arrive.
    int late = 0;
    Effects().MultiPlay<ClickEffect>({}, 1.f, [&](ClickEffect*) { ++late; });

    Effects().Clear();
    EXPECT_EQ(keptEnds, 1);
    // Read before the next frame is stepped. After that frame refA is expected to be null, and the
    // raw pointer must not be followed any more.
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "ended through its own force-collect";
    EXPECT_TRUE(Effects().InUse().empty());
    // Null, not merely empty: Clear removes the list itself, whereas a list drained by requests
    // stays in place with no entries.
    EXPECT_EQ(Effects().FreeList<ClickEffect>(), nullptr);
    Frames(1);
    EXPECT_EQ(refA.Get(), nullptr);
    EXPECT_EQ(refB.Get(), nullptr);
    EXPECT_NE(refKept.Get(), nullptr) << "an effect with an end of its own is forgotten, not released";
    EXPECT_EQ(late, 0);
    // The one left is the kept effect, which still hangs under mainUI although the system no
    // longer tracks it.
    EXPECT_EQ(ClickObjects(), 1);

    ClickEffect* fresh = PlayClick();
    ASSERT_NE(fresh, nullptr);
    // A forgotten effect is not pooled either, so the next request must build a new instance.
    EXPECT_NE(fresh, kept);
}

TEST_F(EffectSystemTest, ACompletionWhoseParentIsGoneLeavesNothing) {
    int loads = 0;
    Effects().MultiPlay<ClickEffect>({}, 1.f, [&](ClickEffect*) { ++loads; });
    // Destroyed between the request and its completion: mainUI is the parent a click effect would
    // have been placed under.
    eng::Object::DestroyImmediate(mainUI->gameObject());
    Frames(2);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(Effects().InUse().empty());
}

TEST_F(EffectSystemTest, AClassWithoutATemplatePlaysNothing) {
    int loads = 0;
    // Both entry points are tried, and the counter would also catch a callback made with null: a
    // class without a path gets no answer at all.
    Effects().MultiPlay<WithoutPath>({}, 1.f, [&](WithoutPath*) { ++loads; });
    Effects().Play<WithoutPath>({}, [&](WithoutPath*) { ++loads; });
    Frames(2);
    EXPECT_EQ(loads, 0);
}

template <class T>
eng::Transform* ParentOfPlayed(fxtest::EffectFixture& f) {
    // Finds the parent by really playing the effect, not by asking the resolver. Stays null if
    // nothing arrives, which the caller's first assertion reports.
    T* played = nullptr;
    f.Effects().MultiPlay<T>({}, 1.f, [&](T* e) { played = e; });
    f.Frames(1);
    return played != nullptr ? played->transform()->Parent() : nullptr;
}

TEST_F(EffectSystemTest, EachClassGoesUnderItsParentWithItsCanvasOrder) {
    // Describes one of two shapes. With a parent given, the effect sits directly under it; with a
    // null parent, it sits in a holder named after cls, and the last two fields describe that
    // holder.
    struct Expect {
        const char* cls;
        eng::Transform* parent;
        eng::Transform* holderBase; // for holders: what they hang under
        int order;                  // the holder's canvas order, -1 without one
    };
    eng::Transform* world = worldCanvas->transform();
    eng::Transform* top = root->transform();
    const auto check = [&](const Expect& e, eng::Transform* parent) {
        SCOPED_TRACE(e.cls);
        // A failed ASSERT leaves just this lambda, so the remaining classes are still checked.
        ASSERT_NE(parent, nullptr);
        if (e.parent != nullptr) {
            EXPECT_EQ(parent, e.parent);
            return;
        }
        EXPECT_EQ(parent->gameObject()->Name(), e.cls);
        EXPECT_EQ(parent->Parent(), e.holderBase);
        auto* canvas = parent->gameObject()->GetComponent<eng::Canvas>();
        if (e.order < 0) {
            EXPECT_EQ(canvas, nullptr);
        } else {
            ASSERT_NE(canvas, nullptr);
            // A nested canvas follows its parent's sorting unless it overrides it, so the order
            // below would have no effect without this flag.
            EXPECT_TRUE(canvas->overrideSorting);
            EXPECT_EQ(canvas->sortingOrder, e.order);
        }
    };
    check({"ClickEffect", mainUI, nullptr, -1}, ParentOfPlayed<ClickEffect>(*this));
    check({"BuildingOpenEffect", mainUI, nullptr, -1}, ParentOfPlayed<BuildingOpenEffect>(*this));
    check({"IconTextEffect", nullptr, world, -1}, ParentOfPlayed<IconTextEffect>(*this));
    check({"MoneyDirectionalEffect", top, nullptr, -1}, ParentOfPlayed<MoneyDirectionalEffect>(*this));
    check({"MoneyRainEffect", top, nullptr, -1}, ParentOfPlayed<MoneyRainEffect>(*this));
    check({"TextEffectUI_Battle", nullptr, mainUI, 5000}, ParentOfPlayed<TextEffectUI_Battle>(*this));
    check({"TextEffectUI_Battle_Skill", nullptr, mainUI, 5000}, ParentOfPlayed<TextEffectUI_Battle_Skill>(*this));
    check({"TextEffectUI_Currency", nullptr, mainUI, 28000}, ParentOfPlayed<TextEffectUI_Currency>(*this));
    check({"TextEffect_RankUp", world, nullptr, -1}, ParentOfPlayed<TextEffect_RankUp>(*this));

    // The floating holder is the UI system's, ordered by its depth.
    eng::GameObject* floating = root->UISystem().GetFloatingHolder<IconTextEffect>();
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->Name(), "IconTextEffect");
    // The resolver returns the holder the UI system already owns, so floating effects do not get a
    // second one of the same name.
    EXPECT_EQ(Effects().ResolveEffectInstantiateParent<IconTextEffect>(), floating->transform());
    EXPECT_EQ(Effects().ResolveEffectInstantiateParent<GroupedAtTheRoot>(), top);
    // A tier made by a cast, not by name, gets 5000, the same order as the two battle text
    // holders.
    EXPECT_EQ(EffectUISortTierUtility::ToSortingOrder(static_cast<EffectUISortTier>(7)), 5000);
    EXPECT_EQ(EffectUISortTierUtility::ToSortingOrder(EffectUISortTier::Back), 50);
}

TEST_F(EffectSystemTest, ABattleSkillIconDrawsItsPictureOrHidesItsBlankSquare) {
    eng::Sprite picture("Skill", "", eng::Rect(0.f, 0.f, 100.f, 100.f));
    struct Case {
        const char* name;
        eng::Sprite* icon;
        bool shown;
    };
    for (const Case& c : {Case{"with an icon", &picture, true}, Case{"without one", nullptr, false}}) {
        TextEffectUI_Battle_Skill* played = nullptr;
        Effects().MultiPlay<TextEffectUI_Battle_Skill>({}, 1.f, [&](TextEffectUI_Battle_Skill* e) {
            // The icon is set inside the callback because the instance does not exist until the
            // frame below delivers it.
            e->SetAni_SkillIcon(c.icon, 0.f, true);
            played = e;
        });
        Frames(1);
        ASSERT_NE(played, nullptr) << c.name;
        eng::Image* image = played->img_Icon.Get();
        ASSERT_NE(image, nullptr) << c.name;
        EXPECT_EQ(image->gameObject()->activeSelf(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(image->sprite(), c.icon) << c.name;
        }
    }
}

TEST_F(EffectSystemTest, AGroupHolderAdoptsADirectChildOnly) {
    // Builds mainUI > Adopted > Deep > Deeper, so that just the first of the three is a direct
    // child of mainUI.
    eng::GameObject* direct = eng::RectTransform::CreateObject("Adopted", mainUI);
    eng::GameObject* inner = eng::RectTransform::CreateObject("Deep", direct->transform());
    eng::GameObject::Create("Deeper", inner->transform());

    eng::Transform* adopted = Effects().GetOrCreateUIGroupParent(mainUI, "Adopted", 50);
    EXPECT_EQ(adopted, direct->transform());
    ASSERT_NE(direct->GetComponent<eng::Canvas>(), nullptr) << "a canvas is added when it has none";
    EXPECT_EQ(direct->GetComponent<eng::Canvas>()->sortingOrder, 50);
    // Asked again: the same holder, its canvas left alone.
    direct->GetComponent<eng::Canvas>()->sortingOrder = 7;
    EXPECT_EQ(Effects().GetOrCreateUIGroupParent(mainUI, "Adopted", 50), adopted);
    EXPECT_EQ(direct->GetComponent<eng::Canvas>()->sortingOrder, 7);

    eng::Transform* made = Effects().GetOrCreateUIGroupParent(mainUI, "Deeper", 28000);
    EXPECT_NE(made, inner->transform());
    // The parent tells the new holder from the nested Deeper, which hangs under Deep.
    EXPECT_EQ(made->Parent(), mainUI);
    EXPECT_EQ(EffectSystem::FindDirectChild(mainUI, "Deep"), nullptr);
}

} // namespace
