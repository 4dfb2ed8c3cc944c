/*
 * Checks the registry that passes refresh and subscribe calls on to the currency counters on
 * screen. Fake counters write each call to a log shared through the fixture, so a test compares
 * the log to see who was reached and in what order. Registration order matters throughout: it
 * decides which counter a lookup returns and the order of the calls. The last test covers a
 * separate path, the offer changes that a screen listens to for as long as it lives.
 */
#include "game/root/HudSystem.h"

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;
using Scope = E_HudGoodsScope;

// A counter that writes down what it is asked: "<name>.Refresh". A goods counter has a scope; one
// without stands for the believer counter.
class FakeHud : public eng::Component, public IHud {
public:
    // The counter keeps only a pointer to the log, so the log must exist whenever a counter is
    // called. The fixture owns it.
    FakeHud(std::string name, CID currency, std::optional<Scope> scope, std::vector<std::string>* log)
        : name_(std::move(name)), currency_(currency), scope_(scope), log_(log) {}
    CID GetCurrencyID() const override { return currency_; }
    eng::Vector3 GetIconPos() const override { return {}; }
    void Refresh() override { Note("Refresh"); }
    // The two spellings let the tests tell whether the skip flag was passed on: SubscribeAllHud is
    // expected to give the plain one.
    void Subscribe(bool isSkipLatestValue) override { Note(isSkipLatestValue ? "Subscribe(skip)" : "Subscribe"); }
    void Unsubscribe() override { Note("Unsubscribe"); }
    std::optional<Scope> GetGoodsScope() const override { return scope_; }
    const std::string& Name() const { return name_; }

private:
    void Note(const char* what) { log_->push_back(name_ + "." + what); }
    std::string name_;
    CID currency_;
    std::optional<Scope> scope_;
    std::vector<std::string>* log_;
};

class HudSystemTest : public ::testing::Test {
protected:
    // Creates a counter without registering it, which the removal test needs for its stranger. Add
    // does both.
    FakeHud* Make(const std::string& name, CID currency, std::optional<Scope> scope) {
        return eng::GameObject::Create(name)->AddComponent<FakeHud>(name, currency, scope, &log);
    }
    FakeHud* Add(const std::string& name, CID currency, std::optional<Scope> scope) {
        FakeHud* hud = Make(name, currency, scope);
        huds.AddHud(hud);
        return hud;
    }
    // Turns the lookup into a name, with "none" for null, so that the rows can compare plain text.
    std::string Found(CID currency, Scope scope) {
        IHud* hud = huds.GetHud(currency, scope);
        return hud == nullptr ? "none" : dynamic_cast<FakeHud*>(hud)->Name();
    }

    // Declared before the registry, so the engine is built first and is still there when the
    // registry is destroyed.
    eng::Engine engine;
    HudSystem huds;
    std::vector<std::string> log;
};

TEST_F(HudSystemTest, GetHudFindsTheFirstCounterOfTheCurrencyOnThatScreen) {
    // Registered before the Merge counters of the same currency, so finding mergeGems shows that
    // the scope is checked too. mergeGems2 comes later and is never the answer.
    Add("commonGems", CID::Cash, Scope::Common);
    Add("mergeGems", CID::Cash, Scope::Merge);
    Add("mergeGems2", CID::Cash, Scope::Merge);
    // A counter without a scope is found under Common and not under Merge, as the two Contract
    // rows show.
    Add("believers", CID::Contract, std::nullopt);
    Add("shopMeat", CID::Meat, Scope::Shop);
    const struct {
        CID currency;
        Scope scope;
        const char* found;
    } cases[] = {
        {CID::Cash, Scope::Merge, "mergeGems"}, {CID::Cash, Scope::Common, "commonGems"},
        {CID::Cash, Scope::Shop, "none"},       {CID::Contract, Scope::Common, "believers"},
        {CID::Contract, Scope::Merge, "none"},  {CID::Meat, Scope::Shop, "shopMeat"},
        {CID::Meat, Scope::Common, "none"},     {CID::Gun, Scope::Common, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.currency)) + "/" + std::to_string(static_cast<int>(c.scope)));
        EXPECT_EQ(Found(c.currency, c.scope), c.found);
    }
}

// Per-currency calls reach the goods counters of that currency, once per registration; the "all" calls
// reach every counter.
TEST_F(HudSystemTest, CallsReachTheRightCounters) {
    FakeHud* gems = Add("gems", CID::Cash, Scope::Common);
    Add("mergeGems", CID::Cash, Scope::Merge);
    Add("believers", CID::Cash, std::nullopt); // not a goods counter, even on the same currency
    Add("meat", CID::Meat, Scope::Common);
    // The second registration goes to the end of the list. That is why gems appears before and
    // after mergeGems in the expected calls, and last in the calls to all counters.
    huds.AddHud(gems); // registered twice
    const struct {
        const char* label;
        std::function<void(HudSystem&)> call;
        std::vector<std::string> expected;
    } cases[] = {
        {"refresh one currency",
         [](HudSystem& h) { h.RefreshHud(CID::Cash); },
         {"gems.Refresh", "mergeGems.Refresh", "gems.Refresh"}},
        {"unsubscribe one currency", [](HudSystem& h) { h.UnsubscribeHud(CID::Meat); }, {"meat.Unsubscribe"}},
        {"subscribe, skipping the current value",
         [](HudSystem& h) { h.SubscribeHud(CID::Cash, true); },
         {"gems.Subscribe(skip)", "mergeGems.Subscribe(skip)", "gems.Subscribe(skip)"}},
        {"a currency nobody shows", [](HudSystem& h) { h.RefreshHud(CID::Ruby); }, {}},
        {"refresh all",
         [](HudSystem& h) { h.RefreshAllHud(); },
         {"gems.Refresh", "mergeGems.Refresh", "believers.Refresh", "meat.Refresh", "gems.Refresh"}},
        {"subscribe all",
         [](HudSystem& h) { h.SubscribeAllHud(); },
         {"gems.Subscribe", "mergeGems.Subscribe", "believers.Subscribe", "meat.Subscribe", "gems.Subscribe"}},
        {"unsubscribe all",
         [](HudSystem& h) { h.UnsubscribeAllHud(); },
         {"gems.Unsubscribe", "mergeGems.Unsubscribe", "believers.Unsubscribe", "meat.Unsubscribe",
          "gems.Unsubscribe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The registrations stay the same from row to row; only the log starts empty, so each row
        // sees just its own calls.
        log.clear();
        c.call(huds);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(HudSystemTest, RemovingDestroyingAndInitLeaveNoCounterBehind) {
    FakeHud* a = Add("a", CID::Cash, Scope::Common);
    FakeHud* b = Add("b", CID::Cash, Scope::Common);
    huds.AddHud(a);
    // Count counts registrations, not different counters: a is in the list twice, around b.
    ASSERT_EQ(huds.Count(), 3u);

    // Only the first registration goes; removing a stranger changes nothing.
    huds.RemoveHud(a);
    FakeHud* stranger = Make("stranger", CID::Cash, Scope::Common);
    huds.RemoveHud(stranger);
    log.clear();
    huds.RefreshHud(CID::Cash);
    // The list was a, b, a. Dropping the first a leaves b ahead of the remaining one, which this
    // order proves.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Refresh", "a.Refresh"}));

    // A counter destroyed without unregistering is never called again.
    eng::Object::DestroyImmediate(b->gameObject());
    log.clear();
    huds.RefreshAllHud();
    EXPECT_EQ(log, std::vector<std::string>{"a.Refresh"});
    // Of the two registrations left, the one for the destroyed b is no longer counted.
    EXPECT_EQ(huds.Count(), 1u);
    EXPECT_EQ(Found(CID::Cash, Scope::Common), "a");

    // A reload empties the registry; live counters stay out until they register again.
    huds.Init();
    log.clear();
    huds.RefreshAllHud();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(huds.GetHud(CID::Cash), nullptr);
}

// A redraw that destroys another counter (a screen closing) doesn't reach the destroyed one.
TEST_F(HudSystemTest, ACounterDestroyedDuringACallIsSkipped) {
    // Logs its own refresh through the base class first and then destroys the victim, so the
    // destruction happens while RefreshHud is still going through its counters.
    class Closer : public FakeHud {
    public:
        using FakeHud::FakeHud;
        void Refresh() override {
            FakeHud::Refresh();
            if (victim != nullptr) {
                eng::Object::DestroyImmediate(victim);
            }
        }
        eng::GameObject* victim = nullptr;
    };
    auto* closer = eng::GameObject::Create("closer")->AddComponent<Closer>("closer", CID::Cash, Scope::Common, &log);
    // Must be registered before the victim. The other way round, the victim would be refreshed
    // before it was destroyed, and the test would prove nothing.
    huds.AddHud(closer);
    FakeHud* victim = Add("victim", CID::Cash, Scope::Common);
    closer->victim = victim->gameObject();
    huds.RefreshHud(CID::Cash);
    EXPECT_EQ(log, std::vector<std::string>{"closer.Refresh"});
}

} // namespace

// A screen showing offers of its own redraws on every offer change but the main HUD's own, and only while
// it lives.
TEST_F(HudSystemTest, AScreenRedrawsItsOffersOnTheChangesItShowsWhileItLives) {
    // One row: the changes sent in order, whether the screen is destroyed before them, and how
    // many redraws must result. For the mixed row, false, true, false gives 2, as the middle
    // change is for the main HUD alone.
    struct Case {
        const char* name;
        std::vector<bool> changes; // mainOnly of each change, in order
        bool destroyedFirst;
        int redraws;
    };
    const Case cases[] = {
        {"a change for every screen", {false}, false, 1},
        {"the main HUD's own change", {true}, false, 0},
        {"both kinds", {false, true, false}, false, 2},
        {"the screen is gone", {false, false}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* screen = eng::GameObject::Create("Screen");
        auto* owner = screen->AddComponent<eng::Behaviour>();
        int redraws = 0;
        // The owner passed here decides how long the subscription lasts; the callback itself knows
        // nothing about the screen.
        huds.OnScreenPackagesChanged(*owner, [&redraws] { ++redraws; });
        if (c.destroyedFirst) {
            eng::Object::DestroyImmediate(screen);
        }
        for (bool mainOnly : c.changes) {
            huds.PackageGroupsChanged.OnNext({.mainOnly = mainOnly});
        }
        EXPECT_EQ(redraws, c.redraws);
        // The registry is shared by the rows, and the callback refers to the local redraws of this
        // pass. Destroying the screen ends its subscription before that variable goes out of
        // scope.
        if (!c.destroyedFirst) {
            eng::Object::DestroyImmediate(screen);
        }
    }
}
