#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/WorldSampleSave.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HUD_Btn_SeasonalCoinSupply.h"
#include "game/seasonal/screens/HUD_Btn_SeasonalSupply.h"
#include "game/seasonal/screens/HUD_ItemPackage_Seasonal.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/screens/SeasonalMission.h"
#include "game/seasonal/screens/SeasonalPackageGuide.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalCameraPadding.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalCharacterUI.h"
#include "game/seasonal/stage/SeasonalCoinAds.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/seasonal/stage/SeasonalFacilityUI.h"
#include "game/seasonal/stage/SeasonalUnlockUI.h"
#include "game/seasonal/stage/SeasonalUpgradeUI.h"
#include "game/ui_common/ButtonPressed.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/InGameFloatingUI.h"
#include "support/game/GameHarness.h"
#include "support/game/HudReads.h"
#include "support/game/SeasonEntry.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct WindowCase {
    int width;
    int height;
};

std::string Describe(const eng::Rect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height) + ")";
}

eng::Rect ScreenRectOf(const InGameFloatingUI& panel, const eng::Camera& camera) {
    const auto* rect = dynamic_cast<const eng::RectTransform*>(panel.transform());
    const eng::CameraView view = camera.View();
    eng::Vector2 lo{1e30f, 1e30f};
    eng::Vector2 hi{-1e30f, -1e30f};
    auto cover = [&](const eng::RectTransform* r) {
        eng::Vector3 corners[4];
        r->GetWorldCorners(corners);
        for (const eng::Vector3& corner : corners) {
            const eng::Vector3 p = view.WorldToScreenPoint(corner);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    };
    cover(rect);
    // Its shown parts too: a badge or a price can stand out of the panel's own rect.
    for (const eng::RectTransform* part : panel.gameObject()->GetComponentsInChildren<eng::RectTransform>(false)) {
        cover(part);
    }
    return eng::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool Shown(const InGameFloatingUI& panel) {
    return panel.gameObject()->activeInHierarchy() && eng::CanvasGroup::GroupAlpha(panel.gameObject()) > 0.f;
}

// A chapter-4 player in the first shipped season, every stall bought, entered through the seasonal button in a
// window of the case's size.
class SeasonalPanelHudTest : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        options.startUtc = eng::DateTime(2026, 6, 3, 10, 0, 0);
        ASSERT_TRUE(gametest::WriteWorldSave(folder.Path(), options.startUtc, gametest::FillSeasonReadyWorld));
        options.dataFolder = folder.Path();
        game = std::make_unique<gametest::GameHarness>(options);
        game->Engine().Service<eng::RenderService>().SetDefaultScreenSize({GetParam().width, GetParam().height});
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil(
            [this] { return ProjectUtility::GetIngameStage() != nullptr && gametest::LoadingCoverDown(*game); }));
        stage = gametest::EnterSeason(*game);
        ASSERT_NE(stage, nullptr);
        for (const auto& facility : stage->List_Facilities()) {
            if (facility.Get() != nullptr) {
                game->Root().SeasonalSystem().OpenFacility(facility->idx);
            }
        }
        stage->RedrawFacilities();
        game->Step(30);
    }
    InGameSeasonal* Mode() { return game->Root().InGameSystem().GetInGame<InGameSeasonal>(); }
    // The window, the stage's camera with the range it pans over, and the season HUD, as the panel tests read them.
    struct StageView {
        std::string at;
        eng::Rect screen;
        eng::Camera* camera = nullptr;
        HudSeasonal* hud = nullptr;
        float minX = 0.f, maxX = 0.f, minY = 0.f, maxY = 0.f;
        float z = 0.f;
    };
    void Look(StageView& view) {
        const WindowCase window = GetParam();
        view.at = std::to_string(window.width) + "x" + std::to_string(window.height);
        view.screen = {0.f, 0.f, static_cast<float>(window.width), static_cast<float>(window.height)};
        view.camera = Mode()->MainCamera();
        PanAndZoom* controller = Mode()->IngameCamera();
        view.hud = Open<HudSeasonal>();
        ASSERT_NE(view.camera, nullptr);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(view.hud, nullptr);
        controller->GetCameraMoveRange(view.minX, view.maxX, view.minY, view.maxY);
        view.z = view.camera->transform()->Position().z;
    }
    template <class T>
    T* Open() {
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() ? screen : nullptr;
    }

    eng::TempDir folder;
    gametest::HarnessOptions options;
    std::unique_ptr<gametest::GameHarness> game;
    InGameSeasonalStage* stage = nullptr;
};

// The stall panels a player opens on the stage: the upgrade panel of a bought stall and the build panel.
struct PanelCase {
    const char* what;
    // Plain functions rather than member pointers: the sanitized build misreads a call through a member pointer
    // held in a table.
    void (*show)(InGameSeasonalStage&, SeasonalFacility*);
    InGameFloatingUI* (*panel)(const InGameSeasonalStage&);
};

const PanelCase kPanels[] = {
    {"upgrade panel", [](InGameSeasonalStage& s, SeasonalFacility* f) { s.ShowUpgradeUI(f, false); },
     [](const InGameSeasonalStage& s) -> InGameFloatingUI* { return s.UpgradeUI(); }},
    {"build panel", [](InGameSeasonalStage& s, SeasonalFacility* f) { s.ShowUnlockUI(f, false); },
     [](const InGameSeasonalStage& s) -> InGameFloatingUI* { return s.UnlockUI(); }},
};

// Wherever the player pans the stage, with any stall's upgrade or build panel open, no world panel shows under the
// season HUD's bars, rows and buttons (one that would fades and takes no taps), and every stall's panel still comes
// clear somewhere the camera can go.
TEST_P(SeasonalPanelHudTest, NoShownPanelRunsUnderTheSeasonHudAndEveryStallPanelComesClear) {
    StageView view;
    ASSERT_NO_FATAL_FAILURE(Look(view));
    const auto& [at, screen, camera, hudPtr, minX, maxX, minY, maxY, z] = view;
    HudSeasonal& hud = *hudPtr;
    // The world canvas the stage's panels hang on.
    eng::Transform* panelsRoot = stage->UpgradeUI()->transform();
    while (panelsRoot->Parent() != nullptr) {
        panelsRoot = panelsRoot->Parent();
    }
    int stalls = 0;
    for (const PanelCase& kind : kPanels) {
        InGameFloatingUI* opened = kind.panel(*stage);
        ASSERT_NE(opened, nullptr) << kind.what;
        for (const auto& ref : stage->List_Facilities()) {
            SeasonalFacility* facility = ref.Get();
            if (facility == nullptr) {
                continue;
            }
            ++stalls;
            const std::string stall = at + " stall " + std::to_string(facility->idx) + " " + kind.what;
            kind.show(*stage, facility);
            game->Step(2);
            ASSERT_TRUE(opened->gameObject()->activeInHierarchy()) << stall;
            bool cameClear = false;
            // The stage is tall and narrow: fine steps up it, and across only where it pans sideways.
            constexpr int kSteps = 24;
            const int across = maxX > minX ? 4 : 0;
            for (int ix = 0; ix <= across; ++ix) {
                for (int iy = 0; iy <= kSteps; ++iy) {
                    const float x = across > 0 ? minX + (maxX - minX) * static_cast<float>(ix) / across : minX;
                    const float y = minY + (maxY - minY) * static_cast<float>(iy) / kSteps;
                    camera->transform()->SetPosition({x, y, z});
                    game->Step(2);
                    const std::vector<eng::Rect> areas = gametest::HudAreasFromWidgets(hud);
                    ASSERT_FALSE(areas.empty()) << stall;
                    // What the stage's panels are kept out of is what the HUD shows.
                    EXPECT_EQ(hud.ScreenAreas().Rects(), areas) << stall << " camera " << x << "," << y;
                    for (const InGameFloatingUI* panel :
                         panelsRoot->gameObject()->GetComponentsInChildren<InGameFloatingUI>(false)) {
                        if (!panel->isWorld || dynamic_cast<const eng::RectTransform*>(panel->transform()) == nullptr) {
                            continue;
                        }
                        if (!Shown(*panel)) {
                            EXPECT_FALSE(panel->gameObject()->activeInHierarchy() &&
                                         eng::CanvasGroup::GroupsBlockRaycasts(panel->gameObject()))
                                << stall << ": " << panel->gameObject()->Name() << " is faded but takes taps";
                            continue;
                        }
                        const eng::Rect rect = ScreenRectOf(*panel, *camera);
                        for (const eng::Rect& area : areas) {
                            EXPECT_FALSE(area.Overlaps(rect))
                                << stall << " camera " << x << "," << y << ": " << panel->gameObject()->Name() << " "
                                << Describe(rect) << " under the season HUD's " << Describe(area);
                        }
                        if (panel == opened && rect.Overlaps(screen)) {
                            cameClear = true;
                        }
                    }
                }
            }
            EXPECT_TRUE(cameClear) << stall << ": the panel never comes clear of the HUD";
        }
    }
    EXPECT_GE(stalls, 2 * static_cast<int>(std::size(kPanels))) << at;
}

// At the view the stage opens on, each working stall's gauge shows whole and clear of the season HUD, or stands out of
// the window altogether: none opens under the top bar, faded, as the second stall's once did.
TEST_P(SeasonalPanelHudTest, AtTheStartingViewEveryStallsGaugeShowsClearOfTheSeasonHudOrOutOfTheWindow) {
    const std::string at = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    eng::Camera* camera = Mode()->MainCamera();
    const auto* padding = stage->gameObject()->GetComponent<InGameSeasonalCameraPadding>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(padding, nullptr);
    // Where the stage put the camera as it opened: the offers the fixture's purchases brought may have moved it since.
    camera->transform()->SetPosition({0.f, padding->camStartY, camera->transform()->Position().z});
    game->Step(2);
    HudSeasonal& hud = *Open<HudSeasonal>();
    const std::vector<eng::Rect> areas = gametest::HudAreasFromWidgets(hud);
    ASSERT_FALSE(areas.empty()) << at;
    const eng::Rect screen{0.f, 0.f, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    int inView = 0;
    for (const auto& ref : stage->List_Facilities()) {
        const SeasonalFacility* facility = ref.Get();
        ASSERT_NE(facility, nullptr) << at;
        const SeasonalFacilityUI* gauge = facility->FacilityUI();
        const std::string stall = at + " stall " + std::to_string(facility->idx);
        ASSERT_TRUE(gauge != nullptr && gauge->gameObject()->activeInHierarchy()) << stall;
        const eng::Rect rect = ScreenRectOf(*gauge, *camera);
        if (!rect.Overlaps(screen)) {
            continue;
        }
        ++inView;
        EXPECT_TRUE(Shown(*gauge)) << stall << ": faded at " << Describe(rect);
        EXPECT_TRUE(rect.XMin() >= 0.f && rect.YMin() >= 0.f && rect.XMax() <= screen.XMax() &&
                    rect.YMax() <= screen.YMax())
            << stall << ": " << Describe(rect) << " cut at the window's edge";
        for (const eng::Rect& area : areas) {
            EXPECT_FALSE(area.Overlaps(rect))
                << stall << ": " << Describe(rect) << " under the season HUD's " << Describe(area);
        }
    }
    EXPECT_GE(inView, 2) << at << ": the stage opens on the first two stalls";
}

// What a tap at the middle of a UI object reaches first is the object or one of its children.
bool ReachesFirst(const eng::GameObject& target) {
    const auto* rect = dynamic_cast<const eng::RectTransform*>(target.transform());
    const eng::Canvas* canvas = target.GetComponentInParent<eng::Canvas>();
    eng::EventSystem* events = eng::EventSystem::current();
    if (rect == nullptr || canvas == nullptr || events == nullptr) {
        return false;
    }
    const eng::Rect r = eng::RectTransformUtility::ScreenRect(rect, canvas->rootCanvas()->EventCamera());
    std::vector<eng::RaycastResult> hits;
    events->RaycastAll(r.Center(), hits);
    for (const eng::Transform* t = hits.empty() ? nullptr : hits.front().gameObject->transform(); t != nullptr;
         t = t->Parent()) {
        if (t->gameObject() == &target) {
            return true;
        }
    }
    return false;
}

// A stall the player taps wherever the camera stands opens its upgrade panel where it shows whole, clear of the season
// HUD, and its level-up button takes the next tap: one near the view's edge would open under a bar and fade.
TEST_P(SeasonalPanelHudTest, ATappedStallOpensItsPanelClearOfTheSeasonHudWhereverTheCameraStands) {
    StageView view;
    ASSERT_NO_FATAL_FAILURE(Look(view));
    const auto& [at, screen, camera, hudPtr, minX, maxX, minY, maxY, z] = view;
    HudSeasonal& hud = *hudPtr;
    // The stalls bought at once put a new offer on sale, whose finger holds the screen: the player follows it and
    // puts the offer away first.
    if (hud.IsPackageGuideShow()) {
        HUD_ItemPackage_Seasonal* offer = hud.packageGuide->Target();
        ASSERT_TRUE(offer != nullptr && offer->Btn() != nullptr && game->Tap(offer->Btn()->gameObject()));
        ASSERT_TRUE(game->StepUntil([this] { return game->Root().UISystem().GetFrontUI() != nullptr; }, 120));
        // Each offer in front closed with its own button, as the next comes up.
        for (int i = 0; i < 4 && game->Root().UISystem().GetFrontUI() != nullptr; ++i) {
            ASSERT_TRUE(game->Tap(game->Root().UISystem().GetFrontUI()->btn_Close->gameObject()));
            game->StepSeconds(1.5);
        }
        ASSERT_EQ(game->Root().UISystem().GetFrontUI(), nullptr);
    }
    ASSERT_FALSE(hud.IsPackageGuideShow());
    SeasonalUpgradeUI* panel = stage->UpgradeUI();
    ASSERT_NE(panel, nullptr);
    int taps = 0;
    for (const auto& ref : stage->List_Facilities()) {
        SeasonalFacility* facility = ref.Get();
        if (facility == nullptr) {
            continue;
        }
        constexpr int kSteps = 8;
        for (int iy = 0; iy <= kSteps; ++iy) {
            const float y = minY + (maxY - minY) * static_cast<float>(iy) / kSteps;
            const std::string where = at + " stall " + std::to_string(facility->idx) + " camera " + std::to_string(y);
            stage->HideTouchUI();
            camera->transform()->SetPosition({(minX + maxX) * 0.5f, y, z});
            game->Step(2);
            // Where a finger can touch the stall: on screen and not on the HUD.
            const eng::Vector3 touch = facility->transform()->Position() + eng::Vector3{0.f, 1.5f, 0.f};
            const eng::Vector3 p = camera->WorldToScreenPoint(touch);
            const std::vector<eng::Rect> areas = gametest::HudAreasFromWidgets(hud);
            if (!screen.Contains(eng::Vector2{p.x, p.y}) ||
                std::any_of(areas.begin(), areas.end(), [&p](const eng::Rect& area) {
                    return area.Contains(eng::Vector2{p.x, p.y});
                })) {
                continue;
            }
            ++taps;
            ASSERT_TRUE(game->TapWorld(touch)) << where;
            game->StepSeconds(2.0);
            ASSERT_EQ(stage->TouchFacility(), facility) << where;
            ASSERT_TRUE(panel->gameObject()->activeInHierarchy()) << where;
            const eng::Rect rect = ScreenRectOf(*panel, *camera);
            EXPECT_TRUE(Shown(*panel)) << where << ": faded at " << Describe(rect);
            for (const eng::Rect& area : gametest::HudAreasFromWidgets(hud)) {
                EXPECT_FALSE(area.Overlaps(rect))
                    << where << ": " << Describe(rect) << " under the season HUD's " << Describe(area);
            }
            EXPECT_TRUE(ReachesFirst(*panel->btn_Upgrade->gameObject())) << where << ": the level-up button";
        }
    }
    EXPECT_GT(taps, 0) << at;
}

// A mission's go button brings its stall into view and opens the stall's panel there: wherever the stall stands, the
// panel it opens shows whole, on screen and clear of the season HUD.
TEST_P(SeasonalPanelHudTest, AStallBroughtIntoViewShowsItsPanelClearOfTheSeasonHud) {
    const WindowCase window = GetParam();
    const std::string at = std::to_string(window.width) + "x" + std::to_string(window.height);
    eng::Camera* camera = Mode()->MainCamera();
    ASSERT_NE(camera, nullptr);
    HudSeasonal& hud = *Open<HudSeasonal>();
    const eng::Rect screen{0.f, 0.f, static_cast<float>(window.width), static_cast<float>(window.height)};
    for (const PanelCase& kind : kPanels) {
        InGameFloatingUI* opened = kind.panel(*stage);
        ASSERT_NE(opened, nullptr) << kind.what;
        for (const auto& ref : stage->List_Facilities()) {
            SeasonalFacility* facility = ref.Get();
            if (facility == nullptr) {
                continue;
            }
            const std::string stall = at + " stall " + std::to_string(facility->idx) + " " + kind.what;
            stage->HideTouchUI();
            ASSERT_EQ(stage->FocusFacility(facility->idx), facility) << stall;
            kind.show(*stage, facility);
            game->StepSeconds(3.0);
            ASSERT_TRUE(opened->gameObject()->activeInHierarchy()) << stall;
            const eng::Rect rect = ScreenRectOf(*opened, *camera);
            EXPECT_TRUE(Shown(*opened)) << stall << ": faded at " << Describe(rect);
            EXPECT_TRUE(rect.XMin() >= 0.f && rect.YMin() >= 0.f && rect.XMax() <= screen.XMax() &&
                        rect.YMax() <= screen.YMax())
                << stall << ": " << Describe(rect) << " runs off the screen";
            const std::vector<eng::Rect> areas = gametest::HudAreasFromWidgets(hud);
            // What the HUD says it covers is what it shows.
            EXPECT_EQ(hud.ScreenAreas().Rects(), areas) << stall;
            for (const eng::Rect& area : areas) {
                EXPECT_FALSE(area.Overlaps(rect))
                    << stall << ": " << Describe(rect) << " under the season HUD's " << Describe(area);
            }
        }
    }
}

// The mission rows and the package buttons stand inside their list's rect, which is what the stage's panels see of
// the list: rows hanging below it would cover panels the list's rect leaves clear.
TEST_P(SeasonalPanelHudTest, TheMissionRowsAndPackageButtonsStandInsideTheirLists) {
    const std::string at = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    HudSeasonal& hud = *Open<HudSeasonal>();
    auto all = [](const auto& refs) {
        std::vector<const eng::Component*> out;
        for (const auto& ref : refs) {
            out.push_back(ref.Get());
        }
        return out;
    };
    const struct {
        const char* what;
        const eng::GameObject* list;
        std::vector<const eng::Component*> items;
    } lists[] = {
        {"mission rows", hud.obj_MissionList.Get(), all(hud.list_MissionItems)},
        {"package buttons", hud.obj_Packages.Get(), all(hud.list_Packages)},
    };
    for (const auto& c : lists) {
        ASSERT_NE(c.list, nullptr) << c.what;
        ASSERT_FALSE(c.items.empty()) << c.what;
        const eng::Rect list = eng::RectTransformUtility::ScreenRect(
            dynamic_cast<const eng::RectTransform*>(c.list->transform()), nullptr);
        for (const eng::Component* item : c.items) {
            ASSERT_NE(item, nullptr) << c.what;
            const eng::Rect r = eng::RectTransformUtility::ScreenRect(
                dynamic_cast<const eng::RectTransform*>(item->transform()), nullptr);
            EXPECT_TRUE(r.XMin() >= list.XMin() - 0.5f && r.XMax() <= list.XMax() + 0.5f &&
                        r.YMin() >= list.YMin() - 0.5f && r.YMax() <= list.YMax() + 0.5f)
                << at << ": " << c.what << " " << item->gameObject()->Name() << " " << Describe(r) << " outside "
                << Describe(list);
        }
    }
}

// With free coins waiting, the coin character's bubble, its glowing ring included, hangs clear of the star over the
// character's head, so the amount and the star both read.
TEST_P(SeasonalPanelHudTest, TheReadyCoinBubbleHangsClearOfTheStarOverItsCharacter) {
    eng::Camera* camera = Mode()->MainCamera();
    ASSERT_NE(camera, nullptr);
    SeasonalCoinAds* coin = stage->coinAds.Get();
    ASSERT_NE(coin, nullptr);
    // The coin character turns up once the first stall reaches its first step.
    SeasonalSystem& seasons = game->Root().SeasonalSystem();
    for (int step = 0; step < 40 && !seasons.IsCoinSupplyOpen(); ++step) {
        seasons.UpgradeFacility(1);
    }
    ASSERT_TRUE(seasons.IsCoinSupplyTime());
    ASSERT_TRUE(game->StepUntil(
        [coin] { return coin->CharacterUI() != nullptr && Shown(*coin->CharacterUI()) && coin->Art() != nullptr; }));
    game->Step(5);
    eng::Transform* star = coin->Art()->transform()->Find("Fx_ItemActive");
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(star->gameObject()->activeInHierarchy());
    const eng::SpriteRenderer* sprite = star->gameObject()->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    const eng::Bounds bounds = sprite->bounds();
    const eng::CameraView view = camera->View();
    const eng::Vector3 lo = view.WorldToScreenPoint(bounds.Min());
    const eng::Vector3 hi = view.WorldToScreenPoint(bounds.Max());
    const eng::Rect starRect =
        eng::Rect::MinMaxRect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y));
    ASSERT_GT(starRect.width, 0.f);
    const eng::Rect bubble = ScreenRectOf(*coin->CharacterUI(), *camera);
    EXPECT_FALSE(bubble.Overlaps(starRect)) << "bubble " << Describe(bubble) << " star " << Describe(starRect);
}

INSTANTIATE_TEST_SUITE_P(Windows, SeasonalPanelHudTest,
                         ::testing::Values(WindowCase{540, 960}, WindowCase{360, 640}, WindowCase{1000, 600}));

} // namespace
