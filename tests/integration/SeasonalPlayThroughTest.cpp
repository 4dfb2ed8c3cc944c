// The season as a player meets it: from the idle world where the seasonal button has just opened, through the
// season's tutorials by tapping what the finger shows, a first visit's play on the stage up to the first step
// reward, and home again with one press of the close button.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/samples/WorldSampleSave.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HUD_ItemPackage_Seasonal.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/Item_SeasonalReward.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/screens/PopupSeasonalReward.h"
#include "game/seasonal/screens/SeasonalPackageGuide.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalDelivery.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/seasonal/stage/SeasonalFacilityUI.h"
#include "game/seasonal/stage/SeasonalUnlockUI.h"
#include "game/seasonal/stage/SeasonalUpgradeUI.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/tutorial/screens/TutorialConversation.h"
#include "game/tutorial/screens/TutorialEntity.h"
#include "game/tutorial/screens/TutorialEntityClickWait.h"
#include "game/tutorial/screens/TutorialMap.h"
#include "game/ui_common/ButtonPressed.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/InGameFloatingUI.h"
#include "support/game/GameHarness.h"
#include "support/game/TutorialReads.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;
constexpr int kSeasonalOpen = TutorialSystem::Tutorial_SeasonalOpen;
constexpr int kSeasonalEnter = TutorialSystem::Tutorial_SeasonalEnter;
constexpr int kSeasonalStepReward = TutorialSystem::Tutorial_SeasonalStepReward;

// A chapter-4 player (the seasonal button has opened and its notice was seen) on the second day of the
// calendar's fourteenth season, who has played every tutorial but the season's three.
class SeasonalPlayThroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.startUtc = eng::DateTime(2026, 12, 27, 10, 0, 0);
        ASSERT_TRUE(
            gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime now) {
                WorldSampleSave::Fill(data, now);
                data.CurMode->StageData.Missiondata.Chapter.SetValue(4);
                data.SetRecordValue(ConfigEnums::RecordKeys::ContentsUnlock_Notified, 1,
                                    static_cast<int>(ConfigEnums::E_CONTENTS_OPEN::SEASONAL));
                data.Tutorial.clear();
                for (int k = 1; k <= 14; ++k) {
                    if (k != kSeasonalOpen && k != kSeasonalEnter && k != kSeasonalStepReward) {
                        data.Tutorial.push_back(std::to_string(k));
                    }
                }
            }));
        options.dataFolder = folder.Path();
        options.playTutorials = true;
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] { return ProjectUtility::GetIngameStage() != nullptr && CoverDown(); }));
    }
    void TearDown() override { TimeSystem::ResetClock(); }

    bool CoverDown() {
        const ::Loading* loading = game->Root().Loading();
        return loading != nullptr && !loading->gameObject()->activeSelf();
    }
    template <class T>
    T* Open() {
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() ? screen : nullptr;
    }
    InGameSeasonal* Mode() { return game->Root().InGameSystem().GetInGame<InGameSeasonal>(); }
    SeasonalSystem& Seasons() { return game->Root().SeasonalSystem(); }
    TutorialSystem& Tutorials() { return game->Root().TutorialSystem(); }
    eng::Vector2 ScreenSize() {
        const eng::Vector2Int s = game->Engine().Service<eng::RenderService>().ScreenSize();
        return {static_cast<float>(s.x), static_cast<float>(s.y)};
    }

    // Plays the running scenario to its end as a player: each line of dialogue tapped once it has shown, each
    // highlighted target tapped in the middle of its hole, which must lie on screen. Empty when it ended.
    std::string FollowTheFinger(int key) {
        const TutorialEntity* handled = nullptr;
        int idle = 0;
        while (Tutorials().IsTuto && Tutorials().ActiveTutorialKey == key) {
            TutorialMap* map = gametest::RunningMap(*game);
            TutorialEntity* step = map != nullptr ? map->curEntity.Get() : nullptr;
            if (step == nullptr || step == handled || step->Complete()) {
                game->Step();
                if (++idle > 60 * 15) {
                    return step != nullptr ? "held on " + step->gameObject()->Name() : "no step";
                }
                continue;
            }
            handled = step;
            idle = 0;
            const eng::Ref<TutorialEntity> ref(step);
            if (auto* talk = dynamic_cast<TutorialEntityConversation*>(step)) {
                for (size_t i = 0; i < talk->Conversations.size(); ++i) {
                    game->StepSeconds(0.75);
                    gametest::TapAt(*game, ScreenSize() * 0.5f);
                }
            } else if (auto* tap = dynamic_cast<TutorialEntityClickWait*>(step)) {
                if (!game->StepUntil([&ref, tap] { return ref.Get() == nullptr || tap->HasClickArea(); }, 60 * 12) ||
                    ref.Get() == nullptr) {
                    return "the finger of " + std::to_string(static_cast<int>(tap->id)) + " never showed";
                }
                game->StepSeconds(0.5); // the hole closes in on its target
                if (ref.Get() == nullptr) {
                    return "the step went before its tap";
                }
                const eng::Vector2 at = gametest::Centre(tap->ClickAble);
                const eng::Vector2 s = ScreenSize();
                if (at.x < 0.f || at.y < 0.f || at.x > s.x || at.y > s.y) {
                    return "the finger of " + std::to_string(static_cast<int>(tap->id)) + " points off screen";
                }
                // Nothing lies over the hole: the first thing a tap there meets is the scenario's own.
                std::vector<eng::RaycastResult> hits;
                eng::EventSystem::current()->RaycastAll(at, hits);
                const eng::Transform* hit = hits.empty() ? nullptr : hits.front().gameObject->transform();
                while (hit != nullptr && hit->gameObject() != map->gameObject()) {
                    hit = hit->Parent();
                }
                if (hit == nullptr) {
                    return "the finger of " + std::to_string(static_cast<int>(tap->id)) + " is covered by " +
                           (hits.empty() ? std::string("nothing") : hits.front().gameObject->Name());
                }
                gametest::TapAt(*game, at);
            }
        }
        return {};
    }

    // From the idle world into the stage as the season's first two tutorials lead.
    void EnterThroughTheTutorials() {
        // The idle world points at the seasonal button; the finger's tap opens the entry.
        ASSERT_TRUE(game->StepUntil([this] { return Tutorials().IsActive(kSeasonalOpen); }, 60 * 10));
        EXPECT_EQ(FollowTheFinger(kSeasonalOpen), "");
        EXPECT_TRUE(Tutorials().IsClearTuto(kSeasonalOpen));
        ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalEntry>() != nullptr; }, 120));
        ASSERT_TRUE(game->Tap(Open<PopupSeasonalEntry>()->btn_Entry->gameObject()));

        // The stage comes up and introduces itself.
        ASSERT_TRUE(game->StepUntil(
            [this] {
                return Mode() != nullptr && Mode()->Stage() != nullptr && Open<HudSeasonal>() != nullptr && CoverDown();
            },
            900));
        ASSERT_TRUE(game->StepUntil([this] { return Tutorials().IsActive(kSeasonalEnter); }, 60 * 10));
        EXPECT_EQ(FollowTheFinger(kSeasonalEnter), "");
        EXPECT_TRUE(Tutorials().IsClearTuto(kSeasonalEnter));
        game->StepSeconds(1.0);
    }

    // Every offer in front put away with its own close button, as the next one comes up.
    void CloseOffers() {
        for (int i = 0; i < 4 && game->Root().UISystem().GetFrontUI() != nullptr; ++i) {
            UIBase* offer = game->Root().UISystem().GetFrontUI();
            ASSERT_NE(offer->btn_Close.Get(), nullptr) << offer->gameObject()->Name();
            ASSERT_TRUE(game->Tap(offer->btn_Close->gameObject()));
            game->StepSeconds(1.5);
        }
        ASSERT_EQ(game->Root().UISystem().GetFrontUI(), nullptr);
    }

    // A tap on the stage at a world point, which must lie in the camera's view.
    bool TapOnStage(eng::Vector3 world) {
        eng::Camera* camera = Mode() != nullptr ? Mode()->MainCamera() : nullptr;
        if (camera == nullptr) {
            return false;
        }
        const eng::Vector3 p = camera->WorldToScreenPoint(world);
        const eng::Vector2 s = ScreenSize();
        if (p.x < 0.f || p.y < 0.f || p.x > s.x || p.y > s.y) {
            return false;
        }
        return game->TapWorld(world);
    }
    bool TapFacility(SeasonalFacility* facility) {
        return facility != nullptr && TapOnStage(facility->transform()->Position() + eng::Vector3{0.f, 1.5f, 0.f});
    }

    // A first visit's play, as a player with one finger: claims every full stall, opens each stall's box and its
    // cat's, buys the next stall when the money covers it and otherwise levels the first one up, one tap at a
    // time, until stop() or the time runs out. Leaves at once when a tutorial comes up; answers the seconds played.
    double PlayStage(double seconds, const std::function<bool()>& stop) {
        InGameSeasonalStage* stage = Mode() != nullptr ? Mode()->Stage() : nullptr;
        if (stage == nullptr) {
            ADD_FAILURE() << "no stage to play";
            return 0.0;
        }
        const int frames = static_cast<int>(seconds * 60.0);
        for (int frame = 0; frame < frames; frame += 15) {
            if (stop() || Tutorials().IsTuto) {
                return frame / 60.0;
            }
            game->Step(15);
            // A new offer's finger: the player taps the button it lifts above the dim.
            if (HudSeasonal* hud = Open<HudSeasonal>(); followsOffers && hud != nullptr && hud->IsPackageGuideShow()) {
                HUD_ItemPackage_Seasonal* offer = hud->packageGuide->Target();
                ++guidesFollowed;
                EXPECT_TRUE(offer != nullptr && offer->Btn() != nullptr && game->Tap(offer->Btn()->gameObject()));
                continue;
            }
            // An offer that opened on its own is put away with its close button.
            if (UIBase* front = game->Root().UISystem().GetFrontUI()) {
                if (front->btn_Close.Get() != nullptr && front->btn_Close->gameObject()->activeInHierarchy() &&
                    Uncovered(front->btn_Close->gameObject())) {
                    game->Tap(front->btn_Close->gameObject());
                }
                continue;
            }
            // The level-up panel stands over the stall's own claim: a full stall first puts it away.
            for (const eng::Ref<SeasonalFacility>& ref : stage->List_Facilities()) {
                SeasonalFacility* f = ref.Get();
                SeasonalFacilityUI* panel = f != nullptr && f->IsOpen() ? f->FacilityUI() : nullptr;
                if (panel != nullptr && panel->IsFull() && panel->btn_Claim->gameObject()->activeInHierarchy() &&
                    !Uncovered(panel->btn_Claim->gameObject()) && stage->TouchFacility() != nullptr) {
                    TapFacility(stage->TouchFacility());
                    break;
                }
            }
            for (const eng::Ref<SeasonalFacility>& ref : stage->List_Facilities()) {
                SeasonalFacility* f = ref.Get();
                if (f == nullptr) {
                    continue;
                }
                if (f->IsBox()) {
                    EXPECT_TRUE(TapFacility(f));
                }
                SeasonalFacilityUI* panel = f->IsOpen() ? f->FacilityUI() : nullptr;
                if (panel != nullptr && panel->IsFull() && panel->btn_Claim->gameObject()->activeInHierarchy() &&
                    Uncovered(panel->btn_Claim->gameObject())) {
                    EXPECT_TRUE(game->Tap(panel->btn_Claim->gameObject()));
                }
            }
            for (const eng::Ref<SeasonalDelivery>& cat : stage->List_Deliveries()) {
                if (cat.Get() != nullptr && cat->IsBox() && cat->gameObject()->activeInHierarchy()) {
                    TapOnStage(cat->transform()->Position() + eng::Vector3{0.f, 0.5f, 0.f});
                }
            }
            Buy(*stage);
        }
        return seconds;
    }
    // Every button of the floating panels and bubbles in the window, each with whether a tap at its middle
    // meets the running scenario first (the button stands below the scenario and its dim).
    std::vector<std::pair<std::string, bool>> StageButtonsUnderTheScenario() {
        std::vector<std::pair<std::string, bool>> out;
        const TutorialMap* map = gametest::RunningMap(*game);
        eng::EventSystem* events = eng::EventSystem::current();
        if (map == nullptr || events == nullptr) {
            return out;
        }
        std::vector<eng::Button*> buttons;
        for (eng::Scene* scene : game->Engine().LoadedScenes()) {
            for (eng::GameObject* root : scene->GetRootGameObjects()) {
                for (InGameFloatingUI* panel : root->GetComponentsInChildren<InGameFloatingUI>()) {
                    for (eng::Button* button : panel->gameObject()->GetComponentsInChildren<eng::Button>()) {
                        buttons.push_back(button);
                    }
                }
            }
        }
        const eng::Vector2 size = ScreenSize();
        for (eng::Button* button : buttons) {
            auto* rect = dynamic_cast<eng::RectTransform*>(button->transform());
            const eng::Canvas* canvas = button->gameObject()->GetComponentInParent<eng::Canvas>();
            if (rect == nullptr || canvas == nullptr || !button->isActiveAndEnabled()) {
                continue;
            }
            const eng::Vector2 at =
                gametest::Centre(eng::RectTransformUtility::ScreenRect(rect, canvas->rootCanvas()->EventCamera()));
            if (at.x < 0.f || at.y < 0.f || at.x > size.x || at.y > size.y) {
                continue;
            }
            std::vector<eng::RaycastResult> hits;
            events->RaycastAll(at, hits);
            bool under = false;
            for (const eng::Transform* t = hits.empty() ? nullptr : hits.front().gameObject->transform(); t != nullptr;
                 t = t->Parent()) {
                under = under || t->gameObject() == map->gameObject();
            }
            out.emplace_back(button->transform()->Parent() != nullptr
                                 ? button->transform()->Parent()->gameObject()->Name() + "/" + button->Name()
                                 : button->Name(),
                             under);
        }
        return out;
    }
    // What a tap at the middle of a UI object reaches first is the object or one of its children.
    static bool Uncovered(eng::GameObject* target) {
        auto* rect = dynamic_cast<eng::RectTransform*>(target->transform());
        eng::Canvas* canvas = target->GetComponentInParent<eng::Canvas>();
        eng::EventSystem* events = eng::EventSystem::current();
        if (rect == nullptr || canvas == nullptr || events == nullptr) {
            return false;
        }
        const eng::Rect screen = eng::RectTransformUtility::ScreenRect(rect, canvas->rootCanvas()->EventCamera());
        std::vector<eng::RaycastResult> hits;
        events->RaycastAll({screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f}, hits);
        for (const eng::Transform* t = hits.empty() ? nullptr : hits.front().gameObject->transform(); t != nullptr;
             t = t->Parent()) {
            if (t->gameObject() == target) {
                return true;
            }
        }
        return false;
    }
    void Buy(InGameSeasonalStage& stage) {
        const eng::BigInteger money = Seasons().GetCurrency(CID::Seasonal_Money);
        SeasonalFacility* cheapest = nullptr;
        eng::BigInteger cheapestPrice;
        for (const eng::Ref<SeasonalFacility>& ref : stage.List_Facilities()) {
            SeasonalFacility* f = ref.Get();
            if (f == nullptr || !f->IsOpen() || Seasons().IsFacilityMaxLevel(f->idx)) {
                continue;
            }
            const eng::BigInteger price = Seasons().GetFacilityUpgradeGold(f->idx);
            if (cheapest == nullptr || price < cheapestPrice) {
                cheapest = f;
                cheapestPrice = price;
            }
        }
        for (const eng::Ref<SeasonalFacility>& ref : stage.List_Facilities()) {
            SeasonalFacility* f = ref.Get();
            if (f == nullptr || f->IsOpen() || f->IsBox()) {
                continue;
            }
            const eng::BigInteger unlock = Seasons().GetFacilityUnlockGold(f->idx);
            if (money < unlock && cheapest != nullptr && money >= cheapestPrice) {
                Upgrade(stage, *cheapest);
            } else if (money >= unlock) {
                if (stage.UnlockUI() == nullptr || stage.TouchFacility() != f ||
                    stage.TouchUI() != InGameSeasonalStage::E_TOUCH_UI::UNLOCK) {
                    TapFacility(f);
                }
                if (SeasonalUnlockUI* panel = stage.UnlockUI();
                    panel != nullptr && panel->btn_Unlock->gameObject()->activeInHierarchy()) {
                    game->Tap(panel->btn_Unlock->gameObject());
                }
            }
            return; // the stalls open in order
        }
        if (cheapest != nullptr && money >= cheapestPrice) {
            Upgrade(stage, *cheapest);
        }
    }
    // One press of the level-up button on the facility's panel, the panel brought up first.
    void Upgrade(InGameSeasonalStage& stage, SeasonalFacility& facility) {
        if (stage.TouchFacility() != &facility || stage.TouchUI() != InGameSeasonalStage::E_TOUCH_UI::UPGRADE) {
            TapFacility(&facility);
        }
        SeasonalUpgradeUI* panel = stage.UpgradeUI();
        if (panel != nullptr && panel->btn_Upgrade.Get() != nullptr &&
            panel->btn_Upgrade->gameObject()->activeInHierarchy() && Uncovered(panel->btn_Upgrade->gameObject())) {
            game->Tap(panel->btn_Upgrade->gameObject());
        }
    }

    int guidesFollowed = 0;
    bool followsOffers = true;
    eng::TempDir folder;
    gametest::HarnessOptions options;
    std::unique_ptr<gametest::GameHarness> game;
};

TEST_F(SeasonalPlayThroughTest, AFirstVisitLeadsThroughTheTutorialsToTheFirstStepAndHomeWithOnePress) {
    EnterThroughTheTutorials();
    if (HasFatalFailure()) {
        return;
    }

    // Ten minutes of a first visit bring the first step, and its tutorial.
    const double played = PlayStage(10 * 60, [this] { return Seasons().HasReceivableStep(); });
    ASSERT_TRUE(Seasons().HasReceivableStep())
        << "score " << Seasons().GetMilestoneScore().ToString() << " after " << played << " s, tutorial "
        << (Tutorials().IsTuto ? Tutorials().ActiveTutorialKey : 0);
    EXPECT_GT(guidesFollowed, 0) << "the first stall's level 101 brings its offer";
    ASSERT_TRUE(game->StepUntil([this] { return Tutorials().IsActive(kSeasonalStepReward); }, 60 * 10));
    // While the lord speaks, the stage's bubbles and panels (the coin-ads character's coins among them) stand
    // below the scenario and its dim.
    game->StepSeconds(0.75);
    const std::vector<std::pair<std::string, bool>> buttons = StageButtonsUnderTheScenario();
    EXPECT_FALSE(buttons.empty()) << "the stage shows its bubbles and panels";
    for (const auto& [name, under] : buttons) {
        EXPECT_TRUE(under) << name << " stands over the scenario";
    }
    EXPECT_EQ(FollowTheFinger(kSeasonalStepReward), "");
    EXPECT_TRUE(Tutorials().IsClearTuto(kSeasonalStepReward));

    // The step's row takes its reward; the popup's button closes it.
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalReward>() != nullptr; }, 120));
    PopupSeasonalReward* rewards = Open<PopupSeasonalReward>();
    Item_SeasonalReward* first = rewards->list_Tiers.front().list_Items.front().Get();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->StageIdx(), 1);
    ASSERT_TRUE(game->Tap(first->btn_Receive->gameObject()));
    EXPECT_EQ(Seasons().GetLastStepReward(), 1);
    game->StepSeconds(2.0);
    ASSERT_TRUE(game->Tap(rewards->btn_Confirm->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalReward>() == nullptr; }, 300));
    game->StepSeconds(1.0);
    EXPECT_FALSE(Tutorials().IsTuto);

    // Closing the reward list brings the season's start offer; the player puts it away with its own button.
    ASSERT_TRUE(game->StepUntil([this] { return game->Root().UISystem().GetFrontUI() != nullptr; }, 120));
    CloseOffers();

    // One press of the close button, where the finger finds it, goes home.
    HudSeasonal* hud = Open<HudSeasonal>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Uncovered(hud->btn_Close->gameObject()));
    auto* rect = dynamic_cast<eng::RectTransform*>(hud->btn_Close->transform());
    const eng::Canvas* canvas = hud->btn_Close->gameObject()->GetComponentInParent<eng::Canvas>();
    const eng::Vector2 at =
        gametest::Centre(eng::RectTransformUtility::ScreenRect(rect, canvas->rootCanvas()->EventCamera()));
    int presses = 0;
    for (; presses < 4 && Mode() != nullptr; ++presses) {
        gametest::TapAt(*game, at);
        game->StepSeconds(1.5);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(
        game->StepUntil([this] { return ProjectUtility::GetIngameStage() != nullptr && Mode() == nullptr; }, 600));
    EXPECT_EQ(game->Root().CurGameType, GameType::Main);
}

// A new offer's finger holds the whole screen under its dim; the step reward's tutorial waits until the player
// has followed it, so that its own finger never points under that dim.
TEST_F(SeasonalPlayThroughTest, TheStepRewardTutorialWaitsForANewOffersFingerToGo) {
    EnterThroughTheTutorials();
    if (HasFatalFailure()) {
        return;
    }
    followsOffers = false;
    PlayStage(10 * 60, [this] { return Open<HudSeasonal>()->IsPackageGuideShow(); });
    HudSeasonal* hud = Open<HudSeasonal>();
    ASSERT_TRUE(hud->IsPackageGuideShow()) << "the first stall past level 100 brings its offer";
    if (!Seasons().HasReceivableStep()) {
        const Seasonal_StepData* first = Seasons().GetStepInfo(Seasons().GetCurBalanceGroup(), 1);
        ASSERT_NE(first, nullptr);
        Seasons().AddMilestoneScore(first->_step_target_value - Seasons().GetMilestoneScore());
    }
    ASSERT_TRUE(Seasons().HasReceivableStep());
    game->StepSeconds(3.0);
    EXPECT_FALSE(Tutorials().IsTuto) << "no finger under the offer's dim";

    // The player follows the offer's finger and puts the offer away; then the step's tutorial comes.
    HUD_ItemPackage_Seasonal* offer = hud->packageGuide->Target();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(game->Tap(offer->Btn()->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return game->Root().UISystem().GetFrontUI() != nullptr; }, 120));
    CloseOffers();
    ASSERT_TRUE(game->StepUntil([this] { return Tutorials().IsActive(kSeasonalStepReward); }, 60 * 10));
    EXPECT_EQ(FollowTheFinger(kSeasonalStepReward), "");
    EXPECT_NE(Open<PopupSeasonalReward>(), nullptr);
}

} // namespace
